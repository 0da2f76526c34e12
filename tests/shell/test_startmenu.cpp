// The start screen and the main menu: leaving the start screen, the named controls, the
// frame animations and the ripple, the picture buttons, the items and the exit.
#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/ui/controls.h"
#include "shell/ui/instructionsviewer.h"
#include "shell/ui/mainmenu.h"
#include "shell/ui/program.h"
#include "shell/ui/startscreen.h"
#include "shell/ui/startup.h"
#include "shell/ui/unitmap.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Looks the menu up in the shared program state on every call, so a test sees whichever menu is
// stored at that moment; qobject_cast gives null when nothing is stored or the stored object is
// not a MainMenu.
MainMenu *menu() { return qobject_cast<MainMenu *>(program().menu.data()); }

using testsupport::child;

// Reduces a shown picture to its cache key, so tests can tell which frame a control shows without
// comparing pixels. Only ui::Picture and ui::Image are understood; any other widget, or a null
// child, gives -1.
qint64 pictureKey(QWidget *w)
{
    if (auto *p = qobject_cast<ui::Picture *>(w))
        return p->picture().cacheKey();
    if (auto *i = qobject_cast<ui::Image *>(w))
        return i->picture().cacheKey();
    return -1;
}

// Resolves links and relative parts, so two spellings of the same folder compare equal; a path
// that does not exist gives an empty string.
QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

// The panel's place by the openers' rule.
void verifyCentred(QWidget *panel)
{
    // The horizontal place uses the window's inner width but the vertical place uses its frame
    // height, so the two axes follow different rules. Integer division rounds down: a 1001-pixel
    // window and an 800-pixel panel give x = 100.
    QWidget *win = panel->window();
    QCOMPARE(panel->x(), (win->width() - panel->width()) / 2);
    QCOMPARE(panel->y(), (win->frameGeometry().height() - panel->height()) / 2);
}

} // namespace

// Every test shares the one program state and the current folder; cleanup puts both back after
// each test, so tests may create menus with new and never delete them.
class TestStartMenu : public QObject {
    Q_OBJECT

private slots:
    // Fonts are installed before any widget is built. Missing artwork fails here once with a clear
    // message, instead of failing every picture check later.
    void initTestCase()
    {
        fonts::installChineseFonts();
        m_startFolder = QDir::currentPath();
        QVERIFY2(QFileInfo::exists(testsupport::programDir() + QStringLiteral("/art/menu_panel.gif")),
                 "the test program directory has no menu artwork");
    }

    // Deletes every window a test left open, including menus created with new and never parented,
    // then resets the program state. The current folder must be restored because several tests
    // switch into a temporary folder that is removed when its QTemporaryDir goes out of scope.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            delete w;
        resetProgram();
        QDir::setCurrent(m_startFolder);
    }

    // The click that leaves the start screen, from each of its clickable parts.
    void leaveStartScreen_data()
    {
        QTest::addColumn<QString>("part");
        // An empty part means the click lands on the window's own background rather than on a
        // child control.
        QTest::newRow("window") << QString();
        QTest::newRow("Picture1") << QStringLiteral("Picture1");
        QTest::newRow("Image1") << QStringLiteral("Image1");
        QTest::newRow("Image2") << QStringLiteral("Image2");
        QTest::newRow("Label1") << QStringLiteral("Label1");
    }
    void leaveStartScreen()
    {
        QFETCH(QString, part);
        QTemporaryDir folder;
        // Only the art subfolder is copied, which is enough for the start screen and the menu to
        // find their pictures in the new current folder.
        QVERIFY(testsupport::copyProgramDir(folder.path(), {QStringLiteral("art")}));
        QVERIFY(QDir::setCurrent(folder.path()));

        // A QPointer turns null once the screen is destroyed, which the check after the click
        // depends on.
        QPointer<StartScreen> start = startup::run();
        QVERIFY(start && start->isVisible());
        QCOMPARE(start->objectName(), QStringLiteral("frmSplash0"));
        // The folder list must point at the folder that was current when the screen was created.
        QCOMPARE(canonical(start->dir1Path()), canonical(folder.path()));
        auto *panel = child<ui::Picture>(start, QStringLiteral("Picture1"));
        QVERIFY(panel);
        verifyCentred(panel);
        // The menu is loaded, hidden, and lends its picture to the start screen.
        QPointer<MainMenu> m = menu();
        QVERIFY(m);
        QVERIFY(!m->isVisible());
        // Equal cache keys show that the start screen's panel holds the menu's own background
        // picture rather than a separate copy loaded again.
        QVERIFY(!program().menuBackground.isNull());
        QCOMPARE(panel->picture().cacheKey(), program().menuBackground.cacheKey());
        // The program directory stays empty until the start screen is left.
        QVERIFY(program().programDirectory.isEmpty());
        testsupport::saveShot(start, QStringLiteral("frmSplash0"));

        // Started elsewhere afterwards: the folder is the one at creation.
        QVERIFY(QDir::setCurrent(m_startFolder));
        // Without a part the click goes to the start screen itself; otherwise to the named child.
        QWidget *target = part.isEmpty() ? static_cast<QWidget *>(start.data()) : child(start, part);
        QVERIFY(target);
        // The window's own background: the top left corner lies outside the panel.
        const QPoint at = part.isEmpty() ? QPoint(1, 1) : QPoint(3, 3);
        if (part.isEmpty())
            QVERIFY(!panel->geometry().contains(at));
        // Because the current folder was switched away before this click, the program directory
        // below must come from the folder remembered at creation, not from the current one.
        QTest::mouseClick(target, Qt::LeftButton, {}, at);

        QCOMPARE(canonical(program().programDirectory), canonical(folder.path()));
        QVERIFY(m->isVisible());
        QVERIFY(m->windowState() & Qt::WindowMaximized);
        verifyCentred(child(m, QStringLiteral("Picture1")));
        // Destruction may only happen once events are processed, so this check is retried while
        // the event loop runs.
        QTRY_VERIFY(!start); // closed and destroyed
        QCOMPARE(menu(), m.data());
        testsupport::saveShot(m, QStringLiteral("frmSplash1"));
    }

    // Every named control of both screens exists, of its kind, where it belongs.
    void namedControls()
    {
        // Sets the program directory directly, skipping the start screen's click, so the menu can
        // find its pictures.
        program().programDirectory = testsupport::programDir();
        auto *start = new StartScreen;
        // The test expects that creating the start screen also creates the menu in the program
        // state.
        MainMenu *m = menu();
        QVERIFY(m);
        QCOMPARE(m->objectName(), QStringLiteral("frmSplash1"));

        // Places are in twips; a left of -1 marks a control whose position is set by centring, so
        // only its size is checked.
        struct Placed { QString name; double left, top, width, height; };
        const Placed startControls[] = {
            {QStringLiteral("Picture1"), -1, -1, 9855, 8175}, {QStringLiteral("Image1"), 0, 0, 9720, 4560},
            {QStringLiteral("Label1"), 4400, 5040, 1425, 285}, {QStringLiteral("Image2"), 120, 7200, 9765, 765}};
        for (const Placed &c : startControls) {
            QWidget *w = child(start, c.name);
            QVERIFY2(w, qPrintable(c.name));
            // twips::rect converts the twip values to the pixel rectangle the control must have.
            if (c.left >= 0)
                QCOMPARE(w->geometry(), twips::rect(c.left, c.top, c.width, c.height));
            else
                QCOMPARE(w->size(), twips::size(c.width, c.height));
        }
        auto *dir1 = child<FolderList>(start, QStringLiteral("Dir1"));
        // The folder list exists but is never shown.
        QVERIFY(dir1 && dir1->isHidden());
        auto *edition = child<ui::Label>(start, QStringLiteral("Label1"));
        QCOMPARE(edition->text(), QStringLiteral("训练考试版"));
        QCOMPARE(edition->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QCOMPARE(edition->font().family(), fonts::kHei);
        // Pictures drawn for these places fit them exactly.
        QCOMPARE(child<ui::Image>(start, QStringLiteral("Image1"))->picture().size(), twips::size(9720, 4560));
        QCOMPARE(child<ui::Image>(start, QStringLiteral("Image2"))->picture().size(), twips::size(9765, 765));

        // The four item groups sit in one column 2010 twips apart; Image29 and Image30 are the
        // zones around the two buttons.
        const Placed menuControls[] = {
            {QStringLiteral("Picture1"), -1, -1, 12990, 9090},  {QStringLiteral("Picture13"), 9420, 120, 1935, 1350},
            {QStringLiteral("Picture12"), 9420, 2130, 1935, 1350}, {QStringLiteral("Picture14"), 9420, 4140, 1935, 1350},
            {QStringLiteral("Picture20"), 9420, 6150, 1935, 1350}, {QStringLiteral("Picture19"), 10500, 8070, 810, 795},
            {QStringLiteral("Image25"), 7770, 8340, 1185, 495},    {QStringLiteral("Image27"), 6120, 8340, 1185, 495},
            {QStringLiteral("Image29"), 7500, 7860, 1785, 1275},   {QStringLiteral("Image30"), 5760, 7860, 1785, 1275}};
        for (const Placed &c : menuControls) {
            QWidget *w = child(m, c.name);
            QVERIFY2(w, qPrintable(c.name));
            if (c.left >= 0)
                QCOMPARE(w->geometry(), twips::rect(c.left, c.top, c.width, c.height));
            else
                QCOMPARE(w->size(), twips::size(c.width, c.height));
        }
        QCOMPARE(child<ui::Picture>(m, QStringLiteral("Picture1"))->picture().size(), twips::size(12990, 9090));

        // The items: group, clickable parts, caption (one character a line, dark red, 黑体).
        struct Item { QString group; QStringList parts; QString caption; };
        const Item items[] = {
            {QStringLiteral("Picture13"), {QStringLiteral("Picture16"), QStringLiteral("Picture7"), QStringLiteral("Label4")}, QStringLiteral("单元地图")},
            {QStringLiteral("Picture12"), {QStringLiteral("Picture3"), QStringLiteral("Image5"), QStringLiteral("Label1")}, QStringLiteral("综合考试")},
            {QStringLiteral("Picture14"), {QStringLiteral("Picture15"), QStringLiteral("Picture5"), QStringLiteral("Label2")}, QStringLiteral("水平评价")},
            {QStringLiteral("Picture20"), {QStringLiteral("Picture21"), QStringLiteral("Picture22"), QStringLiteral("Label5")}, QStringLiteral("用户档案")}};
        for (const Item &item : items) {
            auto *group = child<ui::Picture>(m, item.group);
            for (const QString &part : item.parts)
                QVERIFY2(child(group, part), qPrintable(item.group + QLatin1Char('/') + part));
            // The caption is always the last part listed for each item.
            auto *caption = child<ui::Label>(group, item.parts.last());
            QVERIFY(caption);
            QCOMPARE(caption->text(), item.caption);
            // 255 twips wide and 975 high leaves room for one character a line, four lines for the
            // four-character captions.
            QCOMPARE(caption->size(), twips::size(255, 975));
            QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(128, 0, 0));
            QCOMPARE(caption->font().family(), fonts::kHei);
        }
        QVERIFY(qobject_cast<ui::Image *>(child(m, QStringLiteral("Image5"))));
        QVERIFY(qobject_cast<ui::Picture *>(child(m, QStringLiteral("Picture7"))));
        // The exit picture is a child of Picture19, not a direct child of the menu.
        auto *exitPicture = child<ui::Picture>(child(m, QStringLiteral("Picture19")), QStringLiteral("Picture4"));
        QVERIFY(exitPicture);
        QCOMPARE(exitPicture->toolTip(), QStringLiteral("退 出"));

        // The hidden frames.
        auto *frames = child<ui::Picture>(m, QStringLiteral("Picture2"));
        QVERIFY(frames && frames->isHidden());
        // These are the frame numbers used by the animations tested below.
        for (int i : {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20, 21, 22}) {
            auto *img = child<ui::Image>(frames, QStringLiteral("Image%1").arg(i));
            QVERIFY2(img && !img->picture().isNull(), qPrintable(QString::number(i)));
        }
        // Six button pictures named through ui::indexedName: three for each of the two buttons,
        // starting at 0 and at 3.
        for (int i = 0; i < 6; ++i) {
            auto *img = child<ui::Image>(m, ui::indexedName(QStringLiteral("Image26"), i));
            QVERIFY2(img && img->isHidden() && img->picture().size() == twips::size(1185, 495), qPrintable(QString::number(i)));
        }
        // The timers and the ripple's centre.
        const QPair<QString, int> timers[] = {{QStringLiteral("Timer1"), 1000}, {QStringLiteral("Timer2"), 3000},
                                              {QStringLiteral("Timer3"), 600},  {QStringLiteral("Timer4"), 300},
                                              {QStringLiteral("Timer6"), 200},  {QStringLiteral("Timer7"), 800}};
        // Each timer must already be running once the menu is constructed, at the listed interval
        // in milliseconds.
        for (const auto &[name, interval] : timers) {
            auto *t = m->findChild<QTimer *>(name);
            QVERIFY2(t && t->isActive() && t->interval() == interval, qPrintable(name));
        }
        auto *line2 = child<ui::Line>(m, QStringLiteral("Line2"));
        QVERIFY(line2);
        // Line2's start is the ripple's centre, in the same units the ripple test checks.
        QCOMPARE(QPointF(line2->x1(), line2->y1()), QPointF(1185, 750));
        // The buttons wear the hand.
        QCOMPARE(child(m, QStringLiteral("Image25"))->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(child(m, QStringLiteral("Image27"))->cursor().shape(), Qt::BitmapCursor);
    }

    // Each animated item shows its frames in order; past 10000 the counter starts again.
    void frameAnimation_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("frames");
        // Each row gives the timer's number, the control that shows the frames and the frame
        // controls in showing order.
        QTest::newRow("Timer3 unit map") << 3 << QStringLiteral("Picture7")
                                         << QStringList{QStringLiteral("Image6"), QStringLiteral("Image7"), QStringLiteral("Image8")};
        QTest::newRow("Timer2 exam") << 2 << QStringLiteral("Image5")
                                     << QStringList{QStringLiteral("Image2"), QStringLiteral("Image1")};
        QTest::newRow("Timer4 evaluation") << 4 << QStringLiteral("Picture5")
                                           << QStringList{QStringLiteral("Image9"), QStringLiteral("Image10")};
        QTest::newRow("Timer7 profile") << 7 << QStringLiteral("Picture22")
                                        << QStringList{QStringLiteral("Image21"), QStringLiteral("Image22")};
        QTest::newRow("Timer6 exit") << 6 << QStringLiteral("Picture4")
                                     << QStringList{QStringLiteral("Image15"), QStringLiteral("Image16"), QStringLiteral("Image17"),
                                                    QStringLiteral("Image18"), QStringLiteral("Image19"), QStringLiteral("Image20")};
    }
    void frameAnimation()
    {
        QFETCH(int, timer);
        QFETCH(QString, target);
        QFETCH(QStringList, frames);
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        // The real timer is stopped so only the manual ticks below move the animation.
        m->findChild<QTimer *>(QStringLiteral("Timer%1").arg(timer))->stop();
        QWidget *shown = child(m, target);
        QVERIFY(shown);
        QList<qint64> keys;
        for (const QString &f : frames) {
            keys.append(pictureKey(child(m, f)));
            // pictureKey gives -1 for a missing control, which the distinctness check below would
            // still accept once, so both checks are needed.
            QVERIFY2(keys.last() != 0, qPrintable(f)); // a real picture, distinct from the others
        }
        // All frames must differ, or a wrong frame could pass the comparisons by chance.
        QCOMPARE(QSet<qint64>(keys.begin(), keys.end()).size(), keys.size());

        const QByteArray handler = QStringLiteral("Timer%1_Timer").arg(timer).toLatin1();
        // The handler is invoked by name through the meta-object system, so it must be a slot or
        // invokable; invokeMethod returns false when no such method exists.
        auto tick = [&] { QVERIFY(QMetaObject::invokeMethod(m, handler.constData())); };
        const int k = int(frames.size());
        QCOMPARE(m->counter(timer), 0);
        // 2k + 1 ticks run two full cycles and one step into a third. With k = 3, tick i shows
        // frame i mod 3 and leaves the counter at i + 1.
        for (int i = 0; i < 2 * k + 1; ++i) {
            tick();
            QCOMPARE(pictureKey(shown), keys[i % k]);
            QCOMPARE(m->counter(timer), i + 1);
        }
        // Up to 10001 the frames run on: tick 10001 shows frame 10000 mod k.
        while (m->counter(timer) < 10001)
            tick();
        QCOMPARE(m->counter(timer), 10001);
        QCOMPARE(pictureKey(shown), keys[10000 % k]);
        // The next tick starts again at 0.
        tick();
        QCOMPARE(m->counter(timer), 1);
        QCOMPARE(pictureKey(shown), keys[0]);
        tick();
        QCOMPARE(pictureKey(shown), keys[1 % k]);
    }

    void frameRule()
    {
        // nextFrame takes the counter by reference: from 10000 it returns 10000 mod 3 = 1 and
        // moves the counter to 10001; from 10001 it returns 0 and sets the counter to 1.
        int c = 10000;
        QCOMPARE(MainMenu::nextFrame(c, 3), 10000 % 3);
        QCOMPARE(c, 10001);
        QCOMPARE(MainMenu::nextFrame(c, 3), 0);
        QCOMPARE(c, 1);
    }

    // Rings of radius r x 500 around Line2's start; wiped at the 50th tick.
    void ripple()
    {
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        // The timer is stopped and the public handler called directly, one ring per call.
        m->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        auto *panel = child<ui::Picture>(m, QStringLiteral("Picture1"));
        const qint64 picture = panel->picture().cacheKey();
        // After tick r the panel holds r drawn circles, the newest with radius r × 500 around
        // Line2's start, in a fixed yellow.
        for (int r = 1; r <= 49; ++r) {
            m->Timer1_Timer();
            QCOMPARE(m->counter(1), r);
            QCOMPARE(panel->drawnCount(), r);
            const ui::Picture::Circle &c = panel->drawnCircles().last();
            QCOMPARE(c.centre, QPointF(1185, 750));
            QCOMPARE(c.radius, r * 500.0);
            QCOMPARE(c.colour, QColor(255, 255, 40));
        }
        // The 50th tick clears the counter and the drawn circles; only the circle list is cleared,
        // and the panel's picture keeps its cache key.
        m->Timer1_Timer();
        QCOMPARE(m->counter(1), 0);
        QCOMPARE(panel->drawnCount(), 0);
        QCOMPARE(panel->picture().cacheKey(), picture); // the picture stays
        // The cycle starts over at radius 500.
        m->Timer1_Timer();
        QCOMPARE(panel->drawnCount(), 1);
        QCOMPARE(panel->drawnCircles().last().radius, 500.0);
        QCOMPARE(m->counter(1), 1);
    }

    // The buttons' pictures follow the mouse: over it, pressed, released, off into the zone.
    void buttonPictures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("zone");
        // first indexes the Image26 family: picture first shows the pointer over the button, first
        // + 1 the normal state and first + 2 the pressed state.
        QTest::addColumn<int>("first");
        QTest::newRow("instructions") << QStringLiteral("Image25") << QStringLiteral("Image29") << 0;
        QTest::newRow("parent lock") << QStringLiteral("Image27") << QStringLiteral("Image30") << 3;
    }
    void buttonPictures()
    {
        QFETCH(QString, button);
        QFETCH(QString, zone);
        QFETCH(int, first);
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        // Mouse movement reaches the control under the pointer of a window on screen.
        m->resize(1000, 700);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        QWidget *panel = child(m, QStringLiteral("Picture1"));
        // Centring happens after showing, so the test waits for it before using any positions.
        QTRY_COMPARE(panel->x(), (m->width() - panel->width()) / 2); // the deferred set-up has run
        auto *b = child<ui::Image>(m, button);
        auto *z = child<ui::Image>(m, zone);
        QVERIFY(b && z);
        auto picture = [&](int i) { return pictureKey(child(m, ui::indexedName(QStringLiteral("Image26"), i))); };
        QSet<qint64> distinct;
        for (int i = first; i < first + 3; ++i)
            distinct.insert(picture(i));
        // The three states must use different pictures, or the checks below could not tell them
        // apart.
        QCOMPARE(distinct.size(), 3);

        QCOMPARE(pictureKey(b), picture(first + 1)); // normal at start
        QTest::mouseMove(b, QPoint(10, 10));
        QCOMPARE(pictureKey(b), picture(first));
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(pictureKey(b), picture(first + 2));
        // Released away from the button: the picture comes back without a click.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(pictureKey(b), picture(first + 1));
        QTest::mouseMove(b, QPoint(14, 12));
        QCOMPARE(pictureKey(b), picture(first));
        // Entering the zone returns the button to normal; the point is at the zone's top centre,
        // above the button and clear of the other zone.
        QTest::mouseMove(z, QPoint(z->width() / 2, 4)); // above the button, clear of the other zone
        QCOMPARE(pictureKey(b), picture(first + 1));
        // The zone lies under the button: the button takes the mouse where they overlap.
        QCOMPARE(panel->childAt(b->geometry().center()), b);
    }

    // "使用说明" opens the instructions viewer, modal, at page 0.
    void instructionsButton()
    {
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        m->show();
        QString opened;
        int page = -1;
        bool modal = false;
        // The viewer is modal, so the click below does not return while it is open; this timer
        // checks every 10 ms, records what opened and closes it, without which the test would
        // hang.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *w = QApplication::activeModalWidget()) {
                opened = w->objectName();
                modal = w->isModal();
                if (auto *viewer = qobject_cast<InstructionsViewer *>(w))
                    page = viewer->np;
                w->close();
            }
        });
        closer.start();
        QTest::mouseClick(child(m, QStringLiteral("Image25")), Qt::LeftButton, {}, QPoint(10, 10));
        closer.stop();
        QCOMPARE(opened, QStringLiteral("smform"));
        QVERIFY(modal);
        QCOMPARE(page, 0);
    }

    // "单元地图" from any part of its group opens the map.
    void unitMapItem_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("Picture16") << QStringLiteral("Picture16");
        QTest::newRow("Picture7") << QStringLiteral("Picture7");
        QTest::newRow("Label4") << QStringLiteral("Label4");
    }
    void unitMapItem()
    {
        QFETCH(QString, part);
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        // No map exists before the click; the click must create it.
        QVERIFY(!program().unitMap);
        QTest::mouseClick(child(m, part), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(program().unitMap);
        QCOMPARE(program().unitMap->objectName(), QStringLiteral("Form1"));
        // Opening the map leaves the menu and its panel in place.
        QVERIFY(m->findChild<QWidget *>(QStringLiteral("Picture1"))); // the menu stays
    }

    // The exit item: the program's end is requested at once, by the exit picture or by
    // closing the menu's window.
    void exitItem()
    {
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        int requests = 0;
        // The handler replaces the default exit, so the test can count requests without ending the
        // event loop.
        m->setExitHandler([&] { ++requests; });
        QTest::mouseClick(child(child(m, QStringLiteral("Picture19")), QStringLiteral("Picture4")), Qt::LeftButton, {},
                          QPoint(5, 5));
        QCOMPARE(requests, 1);
        QVERIFY(m->exitRequested());

        // A second menu shows that closing the window also calls the exit handler, once.
        auto *other = new MainMenu;
        int closeRequests = 0;
        other->setExitHandler([&] { ++closeRequests; });
        other->show();
        other->close();
        QCOMPARE(closeRequests, 1);
    }

    // By default the exit ends the application's event loop.
    void exitEndsEventLoop()
    {
        program().programDirectory = testsupport::programDir();
        auto *m = new MainMenu;
        m->show();
        // The click is queued to run only after exec below has started the event loop.
        QTimer::singleShot(0, m, [m] {
            QTest::mouseClick(child(child(m, QStringLiteral("Picture19")), QStringLiteral("Picture4")), Qt::LeftButton,
                              {}, QPoint(5, 5));
        });
        // If the exit never comes, the loop ends after 5 seconds with 7, so a failure shows as a
        // wrong code rather than a hang; the default exit ends it with 0.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(m->exitRequested());
    }

    // Started in a folder without the data files: no crash, blank pictures, and every
    // store operation fails without creating anything.
    void startedElsewhere()
    {
        QTemporaryDir folder;
        // An empty temporary folder stands for a start outside the program directory.
        QVERIFY(QDir::setCurrent(folder.path()));
        QPointer<StartScreen> start = startup::run();
        QVERIFY(start);
        QVERIFY(child<ui::Image>(start, QStringLiteral("Image1"))->picture().isNull());
        QVERIFY(program().menuBackground.isNull());
        // Leaving the start screen still works and takes the empty folder as the program
        // directory.
        QTest::mouseClick(child(start, QStringLiteral("Label1")), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(canonical(program().programDirectory), canonical(folder.path()));
        MainMenu *m = menu();
        QVERIFY(m && m->isVisible());
        QVERIFY(child<ui::Picture>(m, QStringLiteral("Picture1"))->picture().isNull());
        // Painting with null pictures must not crash.
        m->grab(); // paints without its pictures

        // Each store operation reports failure, and none may create the store's file in the
        // folder, as the last check shows.
        const ProgressStore store = program().store();
        QVERIFY(!store.loadUnitTable());
        QVERIFY(!store.readStudentName());
        QVERIFY(!store.loadUnitQuestionList(QStringLiteral("植树问题")));
        QVERIFY(!store.readParentLock());
        QVERIFY(!store.saveHideFlags(true, true, true));
        QVERIFY(!store.markQuestionCorrect(QStringLiteral("植树问题"), 1, 1));
        QVERIFY(!QFileInfo::exists(folder.filePath(ProgressStore::fileName())));
    }

    // Started in the program directory, the store answers.
    void startedInProgramDirectory()
    {
        QTemporaryDir folder;
        QVERIFY(testsupport::copyProgramDir(folder.path()));
        // Skips rather than fails when the copied program directory has no store file.
        if (!QFileInfo::exists(folder.filePath(ProgressStore::fileName())))
            QSKIP("the test program directory holds no delivered database yet");
        QVERIFY(QDir::setCurrent(folder.path()));
        QPointer<StartScreen> start = startup::run();
        // A click on the window's background at (1, 1) leaves the start screen and fixes the
        // program directory.
        QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(1, 1));
        const auto table = program().store().loadUnitTable();
        QVERIFY(table);
        // The delivered table holds 55 units.
        QCOMPARE(table->count(), 55);
    }

private:
    // The folder current when the tests began, restored after each test.
    QString m_startFolder;
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestStartMenu)
#include "test_startmenu.moc"
