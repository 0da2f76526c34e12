// The unit map driven through its controls' names, on a copy of the test program
// directory (a fresh database) or on an empty folder (every store operation fails).
#include "content/units.h"
#include "exams/ui/unittraining.h"
#include "shell/fonts.h"
#include "shell/ui/controls.h"
#include "shell/ui/instructionsviewer.h"
#include "shell/ui/program.h"
#include "shell/ui/unitmap.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The help text expected in both Text4 and Text9 while no unit is selected, and again after the
// help button has been used.
const QString kHelp = QStringLiteral(
    "本界面是单元选择界面.本系统共分设55个单元,每个单元都有试题若干.有些单元还设置了单元考试所需的典型试题,"
    "共计试题1589道(普通试题1494道,典型试题95道).那么你只要点击左图面上的\"山峰\"就选择了它标签所示的单元,"
    "然后你点击“单元训练”按钮就进入单元训练界面,如果你点击“单元考试”按钮就进入单元考试界面。");

using testsupport::child;

QString text(QWidget *map, const QString &name)
{
    // Reads a control's text whatever widget type carries that name, trying a line edit, then a
    // plain text edit, then a label. A missing name gives a marker string, so the comparison fails
    // and shows which name it was.
    if (auto *e = map->findChild<QLineEdit *>(name))
        return e->text();
    if (auto *e = map->findChild<QPlainTextEdit *>(name))
        return e->toPlainText();
    if (auto *l = map->findChild<QLabel *>(name))
        return l->text();
    return QStringLiteral("<missing %1>").arg(name);
}

QColor colourOf(QWidget *map, const QString &label)
{
    // The map marks the selected unit's label with red (255,0,0) text and the other unit labels
    // with blue (0,0,192); the tests read that colour here.
    return child<QWidget>(map, label)->palette().color(QPalette::WindowText);
}

void click(QWidget *map, const QString &name)
{
    QWidget *w = child<QWidget>(map, name);
    // A QVERIFY in this helper returns only from the helper. The failure is recorded, but the
    // calling test carries on.
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

} // namespace

class TestUnitMap : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingOnFreshDatabase();
    void peakClickFillsPanel();
    void secondClickMovesTheRedLabel();
    void conqueredUnitsFromTheStore();
    void flagsRefreshOnlyFromImage2AndImage4();
    void unitWithoutQuestionCountShowsZero();
    void helpButtonRestoresHelpAndKeepsUnit();
    void storeFailure();
    void openCentresPanelAndRegisters();
    void trainingButtonOpensTrainingThroughTimer1();
    void examButtonShowsAndHidesWaitLabel();
    void exitClosesMapAndTraining();
    void labelsStayAbovePeaksAndFlags();
    void render();

private:
    // Each test gets its own copy of the program directory, so what one test writes to the store
    // cannot reach another.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Held as a QPointer so that cleanup() can delete the map. If the map has already been
    // destroyed, the pointer is null and the delete does nothing.
    QPointer<UnitMap> m_map;
    UnitMap *fresh();
};

void TestUnitMap::initTestCase() { fonts::installChineseFonts(); }

void TestUnitMap::init()
{
    resetProgram();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // In QtTest, a failure in init() skips the test function, so no test runs without its copied
    // directory.
    QVERIFY2(testsupport::copyProgramDir(m_dir->path()), "test program directory missing");
    program().programDirectory = m_dir->path();
}

void TestUnitMap::cleanup()
{
    // The training window and the map are deleted first. The temporary directory goes last, after
    // the windows that were opened on it.
    if (program().training)
        delete program().training.data();
    delete m_map.data();
    m_dir.reset();
}

UnitMap *TestUnitMap::fresh()
{
    // The map is stored in m_map so cleanup() deletes it. It is not shown, which is enough for
    // checks that only read texts, colours and visibility.
    m_map = new UnitMap;
    m_map->resize(900, 640);
    return m_map;
}

void TestUnitMap::openingOnFreshDatabase()
{
    UnitMap *map = fresh();
    // On a fresh database no unit is chosen, so Text2 and selectedUnit() both give the prompt
    // text. Opening the map still loads all 55 rows into unitCache.
    QCOMPARE(text(map, "Text2"), QStringLiteral("请选择题目"));
    QCOMPARE(map->selectedUnit(), QStringLiteral("请选择题目"));
    QVERIFY(text(map, "Text1").startsWith(QStringLiteral("用户:")));
    QCOMPARE(program().unitCache.count(), 55);
    QCOMPARE(text(map, "Text4"), kHelp);
    QCOMPARE(text(map, "Text9"), kHelp);
    QCOMPARE(text(map, "Label61"), QStringLiteral("使用说明"));
    // Label62 is the wait label, and it stays hidden until a training or exam button is pressed.
    QVERIFY(child<QWidget>(map, "Label62")->isHidden());
    // There are 56 flags, Image3(0) to Image3(55), and with nothing yet conquered every one of
    // them must be hidden.
    for (int k = 0; k <= 55; ++k)
        QVERIFY2(child<QWidget>(map, ui::indexedName("Image3", k))->isHidden(), qPrintable(QString::number(k)));
}

void TestUnitMap::peakClickFillsPanel()
{
    UnitMap *map = fresh();
    // Peak Image1(10) selects 浓度问题. Its label Label18 turns red, and Label61 changes its caption
    // from the help heading to the contents heading.
    click(map, "Image1(10)");
    QCOMPARE(colourOf(map, "Label18"), QColor(255, 0, 0));
    QCOMPARE(text(map, "Text2"), QStringLiteral("浓度问题"));
    QCOMPARE(map->selectedUnit(), QStringLiteral("浓度问题"));
    QVERIFY(text(map, "Text3").startsWith(QStringLiteral("难度")));
    QCOMPARE(text(map, "Text5"), QStringLiteral("共有试题14道"));
    QCOMPARE(text(map, "Text6"), QStringLiteral("答对试题0道"));
    QCOMPARE(text(map, "Text7"), QStringLiteral("单元测试0分"));
    QCOMPARE(text(map, "Text8"), QStringLiteral("征服度0%"));
    QCOMPARE(text(map, "Label61"), QStringLiteral("内容包含"));
    QCOMPARE(program().unitCache.count(), 55);
    // Cache row 37 belongs to the unit behind Image1(10). Text3 must be "难度" followed by the row's
    // difficulty, and Text4 its description after four spaces.
    const UnitStatsRow &row = program().unitCache.at(37);
    QCOMPARE(text(map, "Text3"), QStringLiteral("难度") + row.difficulty);
    QCOMPARE(text(map, "Text4"), QStringLiteral("    ") + row.description);

    // 巧算1 with its 117 questions.
    click(map, "Image4(1)");
    // A peak in the Image4 group selects its own unit, and all the panel boxes are refilled for
    // it.
    QCOMPARE(text(map, "Text2"), QStringLiteral("巧算1"));
    QCOMPARE(text(map, "Text5"), QStringLiteral("共有试题117道"));
    QCOMPARE(text(map, "Text8"), QStringLiteral("征服度0%"));
}

void TestUnitMap::secondClickMovesTheRedLabel()
{
    UnitMap *map = fresh();
    click(map, "Image1(10)"); // 浓度问题, Label18
    click(map, "Image2(5)");  // 逻辑推理, Label26
    QCOMPARE(colourOf(map, "Label26"), QColor(255, 0, 0));
    QCOMPARE(text(map, "Text2"), QStringLiteral("逻辑推理"));
    // Every numbered label except Label61 and Label62 must be blue or red, and the bool added to
    // red counts the red ones. Exactly one red label means the first selection went back to blue.
    int red = 0;
    for (QLabel *l : map->findChildren<QLabel *>(QRegularExpression("^Label\\d+$"))) {
        if (l->objectName() == "Label61" || l->objectName() == "Label62")
            continue;
        const QColor c = l->palette().color(QPalette::WindowText);
        QVERIFY2(c == QColor(0, 0, 192) || c == QColor(255, 0, 0), qPrintable(l->objectName()));
        red += c == QColor(255, 0, 0);
    }
    QCOMPARE(red, 1);
    QCOMPARE(colourOf(map, "Label18"), QColor(0, 0, 192));
}

void TestUnitMap::conqueredUnitsFromTheStore()
{
    // 倍数2 (record 30, 7 questions): all answered and 100 -> flag, P 100.
    // 鸡兔同笼2 (record 34, 7 questions): all answered and 95 -> no flag, P 97.
    const ProgressStore store = program().store();
    // Seven correct answers per unit, the question count of each as given in the comment above.
    // The store is written before the map exists, so the map reads these figures when it opens.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(store.addCorrectAnswer(QStringLiteral("倍数2"), nullptr));
        QVERIFY(store.addCorrectAnswer(QStringLiteral("鸡兔同笼2"), nullptr));
    }
    QVERIFY(store.saveLastExamScore(QStringLiteral("倍数2"), QStringLiteral("100")));
    QVERIFY(store.saveLastExamScore(QStringLiteral("鸡兔同笼2"), QStringLiteral("95")));

    UnitMap *map = fresh();
    QVERIFY(!child<QWidget>(map, "Image3(30)")->isHidden());
    QVERIFY(child<QWidget>(map, "Image3(34)")->isHidden());
    int shown = 0;
    for (int k = 0; k <= 55; ++k)
        shown += !child<QWidget>(map, ui::indexedName("Image3", k))->isHidden();
    QCOMPARE(shown, 1);

    // Image1(4) brings up the unit with seven answers. Text6 shows its count with a blank before
    // the 7, unlike the "0" a fresh unit shows.
    click(map, "Image1(4)");
    QCOMPARE(text(map, "Text6"), QStringLiteral("答对试题 7道")); // leading-blank form
    QCOMPARE(text(map, "Text7"), QStringLiteral("单元测试100分"));
    QCOMPARE(text(map, "Text8"), QStringLiteral("征服度100%"));
    // Image2(1) shows 97% but still no flag, because a 95 score with every question answered does
    // not set one.
    click(map, "Image2(1)");
    QCOMPARE(text(map, "Text8"), QStringLiteral("征服度97%"));
    QVERIFY(child<QWidget>(map, "Image3(34)")->isHidden());
}

void TestUnitMap::flagsRefreshOnlyFromImage2AndImage4()
{
    UnitMap *map = fresh();
    QCOMPARE(program().unitCache.count(), 55);
    // The cache changes while the map is open (as training's count increment does).
    UnitStatsRow &row = program().unitCache.at(1);
    row.correctCount = row.questionCount;
    row.lastExamScore = QStringLiteral("100");
    // A click on an Image1 peak does not recheck the flags. A click on an Image4 peak does, and
    // the flag of the now-conquered row 1 appears.
    click(map, "Image1(10)");
    QVERIFY(child<QWidget>(map, "Image3(1)")->isHidden());
    click(map, "Image4(2)");
    QVERIFY(!child<QWidget>(map, "Image3(1)")->isHidden());
    // Flags are never hidden again while the map is open.
    row.lastExamScore = QStringLiteral("0");
    // Flags only ever become visible: after the score drops back to 0, a click on an Image2 peak
    // leaves flag 1 shown.
    click(map, "Image2(0)");
    QVERIFY(!child<QWidget>(map, "Image3(1)")->isHidden());
}

void TestUnitMap::unitWithoutQuestionCountShowsZero()
{
    UnitMap *map = fresh();
    QCOMPARE(program().unitCache.count(), 55);
    UnitStatsRow &row = program().unitCache.at(37);
    // The question count "0" and the non-number "N" are both shown as written in Text5. The
    // conquest stays at 0% even with a score of 100.
    for (const QString &count : {QStringLiteral("0"), QStringLiteral("N")}) {
        row.questionCount = count;
        row.correctCount = QStringLiteral("0");
        row.lastExamScore = QStringLiteral("100");
        click(map, "Image1(10)");
        QCOMPARE(text(map, "Text5"), QStringLiteral("共有试题") + count + QStringLiteral("道"));
        QCOMPARE(text(map, "Text8"), QStringLiteral("征服度0%"));
    }
}

void TestUnitMap::helpButtonRestoresHelpAndKeepsUnit()
{
    UnitMap *map = fresh();
    // The map is shown before Command2 is pressed, so the instructions viewer opens over a visible
    // window.
    map->show();
    click(map, "Image1(10)");
    QVERIFY(text(map, "Text4") != kHelp);
    int openedAt = -1;
    // The viewer is modal, so a zero-delay timer records its starting page and closes it from
    // inside the modal loop. The help button opens it at page 3.
    QTimer::singleShot(0, [&] {
        if (auto *v = qobject_cast<InstructionsViewer *>(QApplication::activeModalWidget())) {
            openedAt = v->np;
            v->close();
        }
    });
    click(map, "Command2");
    QCOMPARE(openedAt, 3);
    // After the viewer closes, the help text and help heading are back, but the chosen unit, its
    // counts and its red label remain.
    QCOMPARE(text(map, "Text4"), kHelp);
    QCOMPARE(text(map, "Label61"), QStringLiteral("使用说明"));
    QCOMPARE(text(map, "Text2"), QStringLiteral("浓度问题"));
    QCOMPARE(text(map, "Text5"), QStringLiteral("共有试题14道"));
    QCOMPARE(colourOf(map, "Label18"), QColor(255, 0, 0));
}

void TestUnitMap::storeFailure()
{
    QTemporaryDir empty;
    // An empty folder has no database, so every store operation fails. Text1 then shows "no", and
    // the cache ends up with 0 rows even though 3 leftover rows were set beforehand.
    program().programDirectory = empty.path();
    program().unitCache.rows.resize(3); // anything left from an earlier visit goes
    UnitMap *map = fresh();
    QCOMPARE(text(map, "Text1"), QStringLiteral("no"));
    QCOMPARE(program().unitCache.count(), 0);
    QCOMPARE(text(map, "Text4"), kHelp);
    // Selecting still marks the label and fills the name, but every count box stays empty and no
    // flag appears.
    click(map, "Image1(10)");
    QCOMPARE(colourOf(map, "Label18"), QColor(255, 0, 0));
    QCOMPARE(text(map, "Text2"), QStringLiteral("浓度问题"));
    for (const char *box : {"Text3", "Text5", "Text6", "Text7", "Text8"})
        QVERIFY2(text(map, box).isEmpty(), box);
    QCOMPARE(text(map, "Label61"), QStringLiteral("内容包含"));
    for (int k = 0; k <= 55; ++k)
        QVERIFY(child<QWidget>(map, ui::indexedName("Image3", k))->isHidden());
}

void TestUnitMap::openCentresPanelAndRegisters()
{
    // open() creates the map, shows it and registers it as program().unitMap. m_map is then set so
    // that cleanup() deletes it.
    UnitMap *map = UnitMap::open();
    m_map = map;
    QCOMPARE(program().unitMap.data(), map);
    QVERIFY(map->isVisible());
    QWidget *panel = child<QWidget>(map, "Picture3");
    // The panel sizes follow the comments at 15 twips a pixel: 12555 / 15 = 837, and 8855 / 15 =
    // 590.3, cut down to 590.
    QCOMPARE(panel->width(), 837);  // 12555 twips
    QCOMPARE(panel->height(), 590); // 8855 twips
    // The panel is centred across the client width, while its vertical centre uses the frame
    // height, which includes the title bar.
    QCOMPARE(panel->x(), (map->width() - panel->width()) / 2);
    QCOMPARE(panel->y(), (map->frameGeometry().height() - panel->height()) / 2);
}

void TestUnitMap::trainingButtonOpensTrainingThroughTimer1()
{
    UnitMap *map = UnitMap::open();
    m_map = map;
    auto *timer1 = map->findChild<QTimer *>("Timer1");
    QVERIFY(timer1);
    // Command3 shows the wait label and starts Timer1 at 166 ms. The training window is not
    // created until the timer fires.
    click(map, "Command3");
    QVERIFY(!child<QWidget>(map, "Label62")->isHidden());
    QVERIFY(timer1->isActive());
    QCOMPARE(timer1->interval(), 166);
    QVERIFY(program().training.isNull());
    // QTRY_VERIFY runs the event loop until the timer has fired and the training window exists.
    // After that the timer must have stopped.
    QTRY_VERIFY(!program().training.isNull());
    QVERIFY(!timer1->isActive());
    QWidget *training = program().training;
    // The centring of the training window is checked only for the children it really has.
    if (auto *panel = training->findChild<QWidget *>("Picture1")) {
        QCOMPARE(panel->x(), (training->width() - panel->width()) / 2);
        QCOMPARE(panel->y(), (training->frameGeometry().height() - panel->height()) / 2);
    }
    if (auto *label = training->findChild<QWidget *>("Label10"))
        QCOMPARE(label->x(), (training->width() - label->width()) / 2);
}

void TestUnitMap::examButtonShowsAndHidesWaitLabel()
{
    UnitMap *map = fresh();
    map->show();
    auto *timer2 = map->findChild<QTimer *>("Timer2");
    QVERIFY(timer2);
    // Command4 shows the wait label and starts Timer2 at 66 ms. When the timer fires, it hides the
    // label again and stops.
    click(map, "Command4");
    QVERIFY(!child<QWidget>(map, "Label62")->isHidden());
    QVERIFY(timer2->isActive());
    QCOMPARE(timer2->interval(), 66);
    QTRY_VERIFY(!timer2->isActive());
    QVERIFY(child<QWidget>(map, "Label62")->isHidden());
}

void TestUnitMap::exitClosesMapAndTraining()
{
    UnitMap *map = UnitMap::open();
    m_map = map;
    // With both the map and a training window open, Command1 must get rid of both. QTRY lets any
    // deferred closing or deletion finish first.
    UnitTraining::open();
    QVERIFY(!program().training.isNull());
    click(map, "Command1");
    QTRY_VERIFY(program().unitMap.isNull());
    QTRY_VERIFY(program().training.isNull());
}

void TestUnitMap::labelsStayAbovePeaksAndFlags()
{
    UnitMap *map = fresh();
    QWidget *canvas = child<QWidget>(map, "Picture7");
    QVERIFY(canvas);
    // Among sibling widgets, the ones later in children() are stacked above the earlier ones. An
    // index comparison therefore tells which widget is drawn on top.
    const QObjectList order = canvas->children();
    const QRegularExpression labelName("^Label\\d+$"), pictureName("^Image[1-4]\\(\\d+\\)$");
    int labels = 0, pictures = 0, lines = 0;
    for (QObject *o : order) {
        auto *l = qobject_cast<QLabel *>(o);
        // Only numbered labels are checked here. Label62 is left out, and the last line checks it
        // on its own.
        if (!l || !labelName.match(l->objectName()).hasMatch() || l->objectName() == "Label62")
            continue;
        ++labels;
        QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));
        // Every peak or flag whose rectangle overlaps this label must come earlier in the list,
        // which keeps the label drawn above it.
        for (QObject *q : order) {
            auto *img = qobject_cast<QWidget *>(q);
            if (img && pictureName.match(img->objectName()).hasMatch() && img->geometry().intersects(l->geometry()))
                QVERIFY2(order.indexOf(q) < order.indexOf(o),
                         qPrintable(img->objectName() + " covers " + l->objectName()));
        }
    }
    for (QObject *o : order) {
        // Image1 to Image4 with an index are counted here: 55 peaks and 56 flags come to 111.
        // Widgets whose names start with Line are counted separately, and there must be 54 of
        // them.
        pictures += pictureName.match(o->objectName()).hasMatch();
        lines += o->objectName().startsWith("Line");
    }
    QCOMPARE(labels, 55);
    QCOMPARE(pictures, 55 + 56); // peaks, flags Image3(0..55)
    QCOMPARE(lines, 54);
    // The wait label lies above everything on the canvas.
    QCOMPARE(order.indexOf(child<QObject>(map, "Label62")), order.size() - 1);
}

// With OLY_RENDER_DIR set, saves pictures of the map to look at.
void TestUnitMap::render()
{
    // The test is skipped unless OLY_RENDER_DIR is set. The resize replaces the size that fresh()
    // gave, so the pictures are 860x600.
    const QString dir = qEnvironmentVariable("OLY_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("OLY_RENDER_DIR not set");
    UnitMap *map = fresh();
    map->resize(860, 600);
    map->show();
    if (program().unitCache.count() == 0) { // no store yet: a sample cache to look at
        // The sample rows have the same six fields for every unit and differ only in name and
        // question count.
        for (const UnitInfo &u : units::all())
            program().unitCache.rows.append({u.unitName(), QStringLiteral("溶液、溶质与浓度的计算。"), QStringLiteral("中"),
                                             QString::number(u.ordinaryQuestions), QStringLiteral(" 5"), QStringLiteral("80")});
    }
    click(map, "Image1(10)");
    QVERIFY(map->grab().save(dir + "/map.png"));
    QVERIFY(child<QWidget>(map, "Picture7")->grab().save(dir + "/canvas.png"));
}

QTEST_MAIN(TestUnitMap)
#include "test_unitmap.moc"
