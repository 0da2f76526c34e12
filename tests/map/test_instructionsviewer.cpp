// The instructions viewer: ring paging from the opening pages, the page store, hover
// feedback and closing, on the pages the builder laid out in the test program directory.
#include "shell/fonts.h"
#include "shell/ui/controls.h"
#include "shell/ui/instructionsviewer.h"
#include "shell/ui/program.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Returns the pixmap that Picture1 shows now. The tests compare its cacheKey with a stored page's
// key, which checks that the two pixmaps share the same data rather than comparing pixels.
const QPixmap &shown(InstructionsViewer &v)
{
    return v.findChild<ui::Picture *>("Picture1")->picture();
}

// Looks up page k in the viewer's page store by its indexed name under Image1 and returns that
// pixmap's cache key, so it can be matched against shown().
qint64 storedKey(InstructionsViewer &v, int k)
{
    return v.pageStore()->findChild<ui::Image *>(ui::indexedName("Image1", k))->picture().cacheKey();
}

// Sends a button-less mouse move straight to the centre of the widget with sendEvent, so hover
// handling runs at once without a real cursor. Moving onto a neighbouring control is how the tests
// leave a hovered one.
void moveOver(QWidget *w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget *w)
{
    // A left click at the centre of the widget, which is where every control the tests press takes
    // its click.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls init() before each one.
class TestInstructionsViewer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ringPaging_data();
    void ringPaging();
    void everyPageIsDelivered();
    void missingPagesShowBlank();
    void hoverFeedback();
    void closeReleasesTheStore();
    void openAtIsModalAndStartsOnItsPage();
    void render();
};

// The fonts are installed once, before any test builds a viewer.
void TestInstructionsViewer::initTestCase() { fonts::installChineseFonts(); }

// Each test starts from a reset program that points at the shared test program directory.
// missingPagesShowBlank replaces that directory with an empty one.
void TestInstructionsViewer::init()
{
    resetProgram();
    program().programDirectory = testsupport::programDir();
}

void TestInstructionsViewer::ringPaging_data()
{
    // Each row gives a start page, the button clicked over and over (Image3 for next, Image4 for
    // previous) and the np expected after each click. Example: from 14, thirteen clicks on next
    // give 15 to 26 and then 0, so the pages form a ring whose highest page is 26.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("pages");
    QList<int> fromExam;
    for (int k = 15; k <= 26; ++k)
        fromExam << k;
    fromExam << 0;
    QTest::newRow("comprehensive exam, next 13 times") << 14 << "Image3" << fromExam;
    QTest::newRow("main menu, previous") << 0 << "Image4" << QList<int>{26, 25};
    QTest::newRow("unit map, previous and on") << 3 << "Image4" << QList<int>{2, 1, 0, 26};
    QTest::newRow("last page, next") << 26 << "Image3" << QList<int>{0, 1};
}

void TestInstructionsViewer::ringPaging()
{
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(QList<int>, pages);
    InstructionsViewer v;
    // np is set before show(), so showing the viewer must display page np, and the first QCOMPARE
    // checks exactly that.
    v.np = start;
    v.show();
    QCOMPARE(shown(v).cacheKey(), storedKey(v, start));
    auto *b = v.findChild<ui::Image *>(button);
    QVERIFY(b);
    // Each click must both move np and swap Picture1 to that page's stored pixmap. A viewer that
    // only changed the number would fail the second check.
    for (int expected : pages) {
        click(b);
        QCOMPARE(v.np, expected);
        QCOMPARE(shown(v).cacheKey(), storedKey(v, expected));
    }
}

void TestInstructionsViewer::everyPageIsDelivered()
{
    // The viewer is never shown here, so all pages must already be loaded by construction. Each
    // one must be non-null and 665x376, and the failure message names the file from pageFile(k).
    InstructionsViewer v;
    for (int k = 0; k < InstructionsViewer::kPageCount; ++k) {
        const QPixmap p = v.pageStore()->findChild<ui::Image *>(ui::indexedName("Image1", k))->picture();
        QVERIFY2(!p.isNull(), qPrintable(InstructionsViewer::pageFile(k)));
        QCOMPARE(p.size(), QSize(665, 376));
    }
    // Picture1 is exactly one page large.
    QCOMPARE(v.findChild<QWidget *>("Picture1")->size(), QSize(665, 376));
}

void TestInstructionsViewer::missingPagesShowBlank()
{
    // The temporary directory is removed when it leaves scope, and while it exists it holds no
    // page files.
    QTemporaryDir empty;
    program().programDirectory = empty.path();
    InstructionsViewer v;
    v.np = 5;
    v.show();
    // With no page files the shown pixmap is null, yet paging still works: one click on next takes
    // np from 5 to 6.
    QVERIFY(shown(v).isNull());
    click(v.findChild<QWidget *>("Image3"));
    QCOMPARE(v.np, 6);
    QVERIFY(shown(v).isNull());
}

void TestInstructionsViewer::hoverFeedback()
{
    InstructionsViewer v;
    v.show();
    auto *next = v.findChild<ui::Image *>("Image3");
    auto *prev = v.findChild<ui::Image *>("Image4");
    auto *close = v.findChild<QLabel *>("Label1");
    // The two hover states of next (Image1(0) and Image1(1)) and of previous (Image2(0) and
    // Image2(1)) are separate images held by the viewer. Hovering shows state (1), and moving onto
    // Picture4 or Picture5 brings back state (0).
    const qint64 next0 = v.findChild<ui::Image *>("Image1(0)")->picture().cacheKey();
    const qint64 next1 = v.findChild<ui::Image *>("Image1(1)")->picture().cacheKey();
    const qint64 prev0 = v.findChild<ui::Image *>("Image2(0)")->picture().cacheKey();
    const qint64 prev1 = v.findChild<ui::Image *>("Image2(1)")->picture().cacheKey();
    // If the two states shared one pixmap, every hover comparison below would pass whether or not
    // anything swapped.
    QVERIFY(next0 != next1 && prev0 != prev1);

    moveOver(next);
    QCOMPARE(next->picture().cacheKey(), next1);
    moveOver(v.findChild<QWidget *>("Picture4"));
    QCOMPARE(next->picture().cacheKey(), next0);
    moveOver(prev);
    QCOMPARE(prev->picture().cacheKey(), prev1);
    moveOver(v.findChild<QWidget *>("Picture5"));
    QCOMPARE(prev->picture().cacheKey(), prev0);

    // The close label has no image. Its text colour turns grey (192) on hover and goes back to
    // white once the mouse moves onto Picture3.
    moveOver(close);
    QCOMPARE(close->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    moveOver(v.findChild<QWidget *>("Picture3"));
    QCOMPARE(close->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(close->text(), QStringLiteral("×"));
}

void TestInstructionsViewer::closeReleasesTheStore()
{
    InstructionsViewer v;
    v.show();
    // The page store exists as soon as the viewer is shown, under the object name smForm1, and is
    // never made visible itself.
    QVERIFY(v.pageStore());
    QCOMPARE(v.pageStore()->objectName(), QStringLiteral("smForm1"));
    QVERIFY(!v.pageStore()->isVisible());
    // Clicking Label1 must hide the viewer and also drop the store, so that pageStore() returns
    // null afterwards.
    click(v.findChild<QWidget *>("Label1"));
    QVERIFY(!v.isVisible());
    QVERIFY(!v.pageStore());
}

void TestInstructionsViewer::openAtIsModalAndStartsOnItsPage()
{
    int page = -1;
    bool modal = false;
    // openAt() does not return until the viewer closes, so the checks run from a zero-delay timer
    // that fires inside its modal loop. The timer reads np and modality, then clicks Label1;
    // without that click openAt would not return.
    QTimer::singleShot(0, [&] {
        if (auto *v = qobject_cast<InstructionsViewer *>(QApplication::activeModalWidget())) {
            page = v->np;
            modal = v->isModal();
            click(v->findChild<QWidget *>("Label1"));
        }
    });
    InstructionsViewer::openAt(nullptr, 9);
    // page stays at -1 if no InstructionsViewer was the active modal widget when the timer fired.
    QCOMPARE(page, 9);
    QVERIFY(modal);
}

// With OLY_RENDER_DIR set, saves the viewer on every page to look at.
void TestInstructionsViewer::render()
{
    // The test is skipped unless OLY_RENDER_DIR is set. It starts at page 0 and clicks next after
    // each grab, so viewerK.png is page K for K from 0 to kPageCount - 1.
    const QString dir = qEnvironmentVariable("OLY_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("OLY_RENDER_DIR not set");
    InstructionsViewer v;
    v.np = 0;
    v.show();
    for (int k = 0; k < InstructionsViewer::kPageCount; ++k) {
        QVERIFY(v.grab().save(dir + QStringLiteral("/viewer%1.png").arg(k)));
        click(v.findChild<QWidget *>("Image3"));
    }
}

// QTEST_MAIN creates the QApplication that the widgets and mouse events need.
QTEST_MAIN(TestInstructionsViewer)
#include "test_instructionsviewer.moc"
