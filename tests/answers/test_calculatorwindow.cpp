#include "answers/ui/calculatorwindow.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/ui/controls.h"
#include "shell/ui/program.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The plain grey that background() expects at the window's corners when no picture is found;
// pixels are compared exactly.
const QColor kGrey(212, 208, 200);

// Stand-ins for the screens whose answer boxes "插入" fills. The boxes sit in a panel
// that is made after the calculator, so the calculator's own Text1 comes first among
// the screen's children.
struct Screens {
    // Screens owns the three screens through these pointers, and the constructor hands only raw
    // pointers to program(), so every registered screen and its boxes go away when the Screens
    // object does.
    std::unique_ptr<QWidget> training = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> unitExam = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> comprehensive = std::make_unique<QWidget>();

    Screens()
    {
        // These object names are what changed() prints before the colon, e.g.
        // "zForm4:Text1(3)=42".
        training->setObjectName(QStringLiteral("Form2"));
        unitExam->setObjectName(QStringLiteral("zForm4"));
        comprehensive->setObjectName(QStringLiteral("Form4"));
        program().training = training.get();
        program().unitExam = unitExam.get();
        program().comprehensiveExam = comprehensive.get();
    }

    // Adds the answer boxes, all reading "旧".
    void addBoxes()
    {
        // The training screen gets one box named plain "Text1", while the exam screens get indexed
        // boxes, which is why insertByTarget's training row ignores the index.
        auto *panel = new QWidget(training.get());
        auto *box = new QLineEdit(QStringLiteral("旧"), panel);
        box->setObjectName(QStringLiteral("Text1"));
        for (QWidget *exam : {unitExam.get(), comprehensive.get()}) {
            auto *examPanel = new QWidget(exam);
            // The unit exam gets boxes 0 to 9 and the comprehensive exam gets 0 to 11, so
            // insertByTarget's rows for index 10 and index 12 fall just past the last box.
            const int count = exam == unitExam.get() ? 10 : 12;
            for (int i = 0; i < count; ++i) {
                auto *b = new QLineEdit(QStringLiteral("旧"), examPanel);
                // indexedName builds names such as "Text1(3)", the same form the layout checks use
                // for "Command3(5)".
                b->setObjectName(ui::indexedName(QStringLiteral("Text1"), i));
            }
        }
    }

    // "Form2:Text1" or "zForm4:Text1(3)" for every answer box that no longer reads "旧".
    QStringList changed() const
    {
        QStringList out;
        for (QWidget *s : {training.get(), unitExam.get(), comprehensive.get()}) {
            for (QLineEdit *b : s->findChildren<QLineEdit *>()) {
                // The calculator is a child of its screen but a window of its own, so its Text1
                // and Text2 have the calculator as window() and are skipped here; only the
                // screen's answer boxes are reported.
                if (b->window() == s && b->text() != QStringLiteral("旧"))
                    out << s->objectName() + u':' + b->objectName() + u'=' + b->text();
            }
        }
        // Each entry reads "screen:box=text", e.g. "Form2:Text1=3分之2".
        return out;
    }
};

// A missing key only warns and yields null, so each caller decides how to fail, for example with
// QVERIFY(k) in layoutAndCaptions.
QPushButton *key(CalculatorWindow *w, const QString &name)
{
    auto *k = w->findChild<QPushButton *>(name);
    if (!k)
        qWarning("no key %s", qPrintable(name));
    return k;
}

void click(CalculatorWindow *w, const QStringList &names)
{
    for (const QString &n : names) {
        QPushButton *k = key(w, n);
        // QVERIFY2 returns from click() only, not from the calling test, so the failure is
        // recorded and the rest of the list is not clicked.
        QVERIFY2(k, qPrintable(n));
        QTest::mouseClick(k, Qt::LeftButton);
    }
}

QString line(CalculatorWindow *w, const char *name)
{
    // A missing widget would be dereferenced as null, so this helper is called only with "Text1"
    // and "Text2".
    return w->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
}

} // namespace

class TestCalculatorWindow : public QObject {
    Q_OBJECT
private slots:
    // The fonts are installed once before any test, so the Chinese captions are measured with them
    // in the fit check below.
    void initTestCase() { fonts::installChineseFonts(); }

    void init()
    {
        // This runs before every test, so each test's target, screens and program directory start
        // from resetProgram() rather than from the previous test.
        resetProgram();
        program().programDirectory = testsupport::programDir();
    }

    void layoutAndCaptions()
    {
        QWidget owner;
        // The window is given a parent yet is still a top-level window, as isWindow() confirms;
        // the parent ties its lifetime to the owner.
        CalculatorWindow w(&owner);
        QCOMPARE(w.objectName(), QStringLiteral("dov"));
        QCOMPARE(w.windowTitle(), QStringLiteral("计算器及草纸"));
        // Sizes and positions are given in twips and converted by the twips helpers, e.g. a window
        // of 7470 by 3240 twips.
        QCOMPARE(w.size(), twips::size(7470, 3240));
        QVERIFY(w.isWindow());
        QCOMPARE(w.parentWidget(), &owner);

        auto geometry = [&](const char *name) { return w.findChild<QWidget *>(QString::fromUtf8(name))->geometry(); };
        QCOMPARE(geometry("Text2"), twips::rect(480, 240, 2295, 495));
        QCOMPARE(geometry("Text1"), twips::rect(3600, 240, 2535, 495));
        QCOMPARE(geometry("Command9"), twips::rect(2880, 0, 615, 420));
        QCOMPARE(geometry("Command10"), twips::rect(2880, 480, 615, 375));
        QCOMPARE(geometry("Command1"), twips::rect(6240, 240, 975, 375));
        QCOMPARE(geometry("Frame1"), twips::rect(120, 960, 3495, 2175));
        QCOMPARE(geometry("Frame3"), twips::rect(3720, 960, 3615, 2175));
        QCOMPARE(geometry("Command3(5)"), twips::rect(960, 720, 735, 375));
        QCOMPARE(geometry("Command3(15)"), twips::rect(2640, 1680, 735, 375));
        QCOMPARE(geometry("Command42"), twips::rect(3000, 1680, 552, 312));
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("字符"));
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("Frame3"))->title(), QStringLiteral("运算"));
        QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("Text3"))->isHidden());
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("Text1"))->font().pointSize(), 18);

        // Index i of Command3 must carry symbol i. For example, Command3(0) is "分之", Command3(6)
        // is "乘方" and Command3(13) is "≤", which the later tests click by those indices.
        const QStringList symbols = QStringLiteral("分之 又 + - × ÷ 乘方 . , ; = > < ≤ ≥ ≠").split(u' ');
        for (int i = 0; i < 16; ++i) {
            QPushButton *k = key(&w, ui::indexedName(QStringLiteral("Command3"), i));
            QVERIFY(k);
            QCOMPARE(k->text(), symbols[i]);
            QCOMPARE(k->parentWidget()->objectName(), QStringLiteral("Frame1"));
        }
        // There are twenty keys in reading order on a five-column grid. Key i sits at column i % 5
        // and row i / 5; Command42 is i = 19, so it lands at 120 + 720·4 = 3000 and 240 + 480·3 =
        // 1680, matching its rectangle above.
        const QStringList names = QStringLiteral("Command19 Command24 Command29 Command57 Command2 "
                                                 "Command20 Command25 Command30 Command35 Command40 "
                                                 "Command21 Command26 Command31 Command36 Command41 "
                                                 "Command22 Command27 Command32 Command37 Command42").split(u' ');
        const QStringList captions = QStringLiteral("7 8 9 DEL 开始 4 5 6 × ÷ 1 2 3 + - 0 . / 乘方 =").split(u' ');
        for (int i = 0; i < names.size(); ++i) {
            QPushButton *k = key(&w, names[i]);
            QVERIFY(k);
            QCOMPARE(k->text(), captions[i]);
            QCOMPARE(k->parentWidget()->objectName(), QStringLiteral("Frame3"));
            QCOMPARE(k->geometry().topLeft(),
                     twips::point(120 + 720 * (i % 5), 240 + 480 * (i / 5)));
        }
        QCOMPARE(key(&w, QStringLiteral("Command9"))->text(), QStringLiteral("<="));
        QCOMPARE(key(&w, QStringLiteral("Command10"))->text(), QStringLiteral("=>"));
        QCOMPARE(key(&w, QStringLiteral("Command1"))->text(), QStringLiteral("插入"));

        // Every caption fits its key.
        for (QPushButton *k : w.findChildren<QPushButton *>())
            QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) + 6 <= k->width()
                         && k->fontMetrics().height() <= k->height(),
                     qPrintable(k->objectName()));

        // A screenshot with sample text is saved only when OLY_RENDER_DIR is set, so normal runs
        // write no files.
        if (!qEnvironmentVariableIsEmpty("OLY_RENDER_DIR")) {
            w.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("草稿 12+3"));
            w.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("5又64分之47"));
            testsupport::saveShot(&w, QStringLiteral("dov"));
        }
    }

    void background()
    {
        {
            QWidget owner;
            CalculatorWindow w(&owner);
            const QImage shot = w.grab().toImage();
            // The pixel two in from the bottom-right corner must differ from grey while the
            // picture is found in the test program directory.
            QVERIFY(shot.pixelColor(shot.width() - 2, shot.height() - 2) != kGrey);
        }
        // Without the picture the window is plain grey.
        QTemporaryDir empty;
        // The temporary directory lives until the end of the test, so the directory exists but
        // holds no picture.
        program().programDirectory = empty.path();
        QWidget owner;
        CalculatorWindow w(&owner);
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), kGrey);
        QCOMPARE(shot.pixelColor(2, 2), kGrey);
    }

    void keysIntoTrainingAnswerBox()
    {
        Screens screens;
        // Target 2 selects the training screen, whose single Text1 is filled whatever the index.
        program().calculatorTarget = 2;
        CalculatorWindow *w = CalculatorWindow::openFor(screens.training.get());
        screens.addBoxes();
        QVERIFY(key(w, QStringLiteral("Command1"))->isEnabled());
        click(w, {QStringLiteral("Command31"), QStringLiteral("Command3(0)"), QStringLiteral("Command26")});
        // The keys 3, 分之 and 2 build the fraction as text, with no evaluation.
        QCOMPARE(line(w, "Text1"), QStringLiteral("3分之2"));
        click(w, {QStringLiteral("Command1")});
        QCOMPARE(screens.changed(), QStringList{QStringLiteral("Form2:Text1=3分之2")});
        QCOMPARE(line(w, "Text1"), QStringLiteral("3分之2")); // the working line stays

        // Arithmetic through the keys, and the two power keys.
        click(w, {QStringLiteral("Command2"), QStringLiteral("Command21"), QStringLiteral("Command26"),
                  QStringLiteral("Command36"), QStringLiteral("Command31"), QStringLiteral("Command42")});
        // 开始 clears "3分之2", then 1, 2, +, 3 and = give 12 + 3 = 15.
        QCOMPARE(line(w, "Text1"), QStringLiteral("15"));
        click(w, {QStringLiteral("Command3(6)")});
        // The Frame1 乘方 key, Command3(6), only appends "^" as text.
        QCOMPARE(line(w, "Text1"), QStringLiteral("15^"));
        click(w, {QStringLiteral("Command57"), QStringLiteral("Command37"), QStringLiteral("Command26"),
                  QStringLiteral("Command42")});
        // DEL removes that "^", and the Frame3 乘方 key, Command37, then works as an operator, so 15
        // 乘方 2 = 225.
        QCOMPARE(line(w, "Text1"), QStringLiteral("225"));
        // After "=", the pending operation is still reported as 5, while a fresh window reports 0.
        QCOMPARE(w->calculator().pendingOperation(), 5);

        // Scratch line exchange.
        click(w, {QStringLiteral("Command9"), QStringLiteral("Command2"), QStringLiteral("Command32")});
        // "<=" copies 225 into Text2, and 开始 followed by "/" leaves "/" in Text1.
        QCOMPARE(line(w, "Text2"), QStringLiteral("225"));
        QCOMPARE(line(w, "Text1"), QStringLiteral("/"));
        click(w, {QStringLiteral("Command10")});
        QCOMPARE(line(w, "Text1"), QStringLiteral("225"));

        // A message is never inserted.
        click(w, {QStringLiteral("Command40"), QStringLiteral("Command42")});
        // ÷ followed at once by = has no divisor, so Text1 shows the division message instead of a
        // number.
        QCOMPARE(line(w, "Text1"), QStringLiteral("除数不能为0"));
        click(w, {QStringLiteral("Command1")});
        // The list still holds only the first insert, so the message was not copied.
        QCOMPARE(screens.changed(), QStringList{QStringLiteral("Form2:Text1=3分之2")});
    }

    // Target codes are 2 for training, 44 for the unit exam and 4 for the comprehensive exam. The
    // index text is rounded, so "8.6" picks box 9. Indices past the last box, negative indices,
    // and targets 0 and 3 fill nothing.
    void insertByTarget_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("filled"); // empty: nothing is filled
        QTest::newRow("training ignores index") << 2 << QStringLiteral("7") << QStringLiteral("Form2:Text1=42");
        QTest::newRow("unit exam box 3") << 44 << QStringLiteral("3") << QStringLiteral("zForm4:Text1(3)=42");
        QTest::newRow("unit exam box 0") << 44 << QStringLiteral("0") << QStringLiteral("zForm4:Text1(0)=42");
        QTest::newRow("unit exam rounds") << 44 << QStringLiteral("8.6") << QStringLiteral("zForm4:Text1(9)=42");
        QTest::newRow("unit exam no box 10") << 44 << QStringLiteral("10") << QString();
        QTest::newRow("unit exam negative") << 44 << QStringLiteral("-1") << QString();
        QTest::newRow("comprehensive box 11") << 4 << QStringLiteral("11") << QStringLiteral("Form4:Text1(11)=42");
        QTest::newRow("comprehensive box 2") << 4 << QStringLiteral("2") << QStringLiteral("Form4:Text1(2)=42");
        QTest::newRow("comprehensive no box 12") << 4 << QStringLiteral("12") << QString();
        QTest::newRow("no target") << 0 << QStringLiteral("1") << QString();
        QTest::newRow("other target") << 3 << QStringLiteral("1") << QString();
    }

    void insertByTarget()
    {
        QFETCH(int, target);
        QFETCH(QString, index);
        QFETCH(QString, filled);
        Screens screens;
        program().calculatorTarget = target;
        // Targets 0 and 3 have no screen of their own here, so the training screen serves as their
        // owner.
        QWidget *owner = target == 4 ? screens.comprehensive.get() : target == 44 ? screens.unitExam.get()
                                                                                 : screens.training.get();
        CalculatorWindow *w = CalculatorWindow::openFor(owner);
        screens.addBoxes();
        w->setTargetIndex(index);
        QVERIFY(key(w, QStringLiteral("Command1"))->isEnabled());
        // The keys 4 and 2 put "42" on the working line, and 插入 then copies it.
        click(w, {QStringLiteral("Command20"), QStringLiteral("Command26"), QStringLiteral("Command1")});
        QCOMPARE(screens.changed(), filled.isEmpty() ? QStringList() : QStringList{filled});
    }

    void insertNeedsTheScreen()
    {
        // The exam screen has closed (or never registered): nothing happens.
        QWidget owner;
        program().calculatorTarget = 44;
        // No Screens object is made, so target 44 has no exam screen to fill. The working line "1"
        // must stay as it is and nothing may crash.
        CalculatorWindow w(&owner);
        w.setTargetIndex(QStringLiteral("1"));
        click(&w, {QStringLiteral("Command21"), QStringLiteral("Command1")});
        QCOMPARE(line(&w, "Text1"), QStringLiteral("1"));
    }

    void lockedAnswerBoxStays()
    {
        Screens screens;
        program().calculatorTarget = 44;
        CalculatorWindow *w = CalculatorWindow::openFor(screens.unitExam.get());
        screens.addBoxes();
        // A read-only box (1) and a disabled box (2) are each targeted with the key 7 and 插入, and
        // both must keep "旧".
        screens.unitExam->findChild<QLineEdit *>(QStringLiteral("Text1(1)"))->setReadOnly(true);
        screens.unitExam->findChild<QLineEdit *>(QStringLiteral("Text1(2)"))->setEnabled(false);
        for (const char *i : {"1", "2"}) {
            w->setTargetIndex(QString::fromLatin1(i));
            click(w, {QStringLiteral("Command19"), QStringLiteral("Command1")});
        }
        QCOMPARE(screens.changed(), QStringList());
    }

    void enablingInsert_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("atCreation");
        // Only training enables 插入 when the window is created; the other targets wait for a target
        // index.
        QTest::newRow("training") << 2 << true;
        QTest::newRow("unit exam") << 44 << false;
        QTest::newRow("comprehensive exam") << 4 << false;
        QTest::newRow("none") << 0 << false;
    }

    void enablingInsert()
    {
        QFETCH(int, target);
        QFETCH(bool, atCreation);
        Screens screens;
        program().calculatorTarget = target;
        // The owner is the unit exam screen in every row, so whether the key is enabled depends on
        // calculatorTarget alone.
        CalculatorWindow *w = CalculatorWindow::openFor(screens.unitExam.get());
        screens.addBoxes();
        QPushButton *insert = key(w, QStringLiteral("Command1"));
        QCOMPARE(insert->isEnabled(), atCreation);
        // A click on a disabled "插入" does nothing.
        click(w, {QStringLiteral("Command22"), QStringLiteral("Command1")});
        // With the training target, the click does write "0" into Form2:Text1, so changed() is
        // checked only for the other rows.
        if (!atCreation)
            QCOMPARE(screens.changed(), QStringList());
        // Setting the same (empty) index is no change.
        w->setTargetIndex(QString());
        QCOMPARE(insert->isEnabled(), atCreation);
        w->setTargetIndex(QStringLiteral("3"));
        // A non-empty index such as "3" enables the key for every target.
        QVERIFY(insert->isEnabled());
        // Never disabled again, whatever happens next.
        program().calculatorTarget = 0;
        w->setTargetIndex(QString());
        click(w, {QStringLiteral("Command2"), QStringLiteral("Command40"), QStringLiteral("Command42")});
        // Target 0, an empty index, a division message and reopening through openFor() all leave
        // the same key enabled.
        CalculatorWindow::openFor(screens.unitExam.get());
        QVERIFY(insert->isEnabled());
    }

    void typingKeepsCalculatorInStep()
    {
        QWidget owner;
        CalculatorWindow *w = CalculatorWindow::openFor(&owner);
        auto *text1 = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *text2 = w->findChild<QLineEdit *>(QStringLiteral("Text2"));
        QTest::keyClicks(text1, QStringLiteral("12"));
        click(w, {QStringLiteral("Command36")});
        // Typing "12" straight into Text1 counts as entered digits, so + takes 12 as the first
        // operand.
        QCOMPARE(w->calculator().firstOperand(), QStringLiteral("12"));
        QTest::keyClicks(text1, QStringLiteral("3"));
        click(w, {QStringLiteral("Command42")});
        QCOMPARE(text1->text(), QStringLiteral("15"));
        QTest::keyClick(text1, Qt::Key_Backspace);
        click(w, {QStringLiteral("Command24")});
        // Backspace turns 15 into 1, and the 8 key appends to give 18.
        QCOMPARE(text1->text(), QStringLiteral("18"));

        QTest::keyClicks(text2, QStringLiteral("x=4"));
        click(w, {QStringLiteral("Command10")});
        QCOMPARE(text1->text(), QStringLiteral("x=4"));
        // "=>" copies the typed Text2 into both Text1 and the calculator's working line.
        QCOMPARE(w->calculator().workingLine(), QStringLiteral("x=4"));

        // Typing over a message replaces it.
        click(w, {QStringLiteral("Command2"), QStringLiteral("Command29"), QStringLiteral("Command40"),
                  QStringLiteral("Command42")});
        // 开始, 9, ÷ and = make the division message, leaving 9 and ÷ pending.
        QCOMPARE(text1->text(), QStringLiteral("除数不能为0"));
        QTest::keyClicks(text1, QStringLiteral("7"));
        QCOMPARE(text1->text(), QStringLiteral("7"));
        QCOMPARE(w->calculator().workingLine(), QStringLiteral("7"));
        QVERIFY(!w->calculator().showsMessage());
        // And a key after a message starts afresh as well.
        click(w, {QStringLiteral("Command42")});
        // "=" divides the 9 kept from before the message by the typed 7, so 9 ÷ 7 shows to 15
        // significant digits as 1.28571428571429.
        QCOMPARE(text1->text(), QStringLiteral("1.28571428571429"));
    }

    void createdOnceKeptAndDestroyedWithOwner()
    {
        auto owner = std::make_unique<QWidget>();
        CalculatorWindow *w = CalculatorWindow::openFor(owner.get());
        QVERIFY(w->isVisible());
        click(w, {QStringLiteral("Command25"), QStringLiteral("Command35")});
        w->close();
        QVERIFY(!w->isVisible());
        // openFor() on the same owner returns the closed window again and shows it with its state
        // intact, so 5 and × leave "5" as the first operand.
        QCOMPARE(CalculatorWindow::openFor(owner.get()), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->calculator().firstOperand(), QStringLiteral("5"));
        QCOMPARE(owner->findChildren<CalculatorWindow *>().size(), 1);

        QPointer<CalculatorWindow> alive(w);
        owner.reset();
        // Destroying the owner destroys its only calculator, which the QPointer observes.
        QVERIFY(alive.isNull());
        // The next screen gets a fresh one.
        QWidget next;
        CalculatorWindow *fresh = CalculatorWindow::openFor(&next);
        QCOMPARE(line(fresh, "Text1"), QString());
        // A window made for another owner starts empty, with pending operation 0.
        QCOMPARE(fresh->calculator().pendingOperation(), 0);
    }

    void showingKeepsTheAnswerBoxFocus()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 800, 600);
        auto *answer = new QLineEdit(&owner);
        answer->setObjectName(QStringLiteral("Text1"));
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        answer->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), answer);

        CalculatorWindow *w = CalculatorWindow::openFor(&owner);
        // The attribute lets the calculator show without taking activation from the owner's answer
        // box.
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The offscreen platform activates every window it shows; a desktop does not.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
            // The short wait gives a desktop time to move focus if it were going to, before the
            // check.
            QTest::qWait(50);
            QCOMPARE(QApplication::focusWidget(), answer);
        }

        // Keys never take the focus from the line being typed in.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *text2 = w->findChild<QLineEdit *>(QStringLiteral("Text2"));
        text2->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), text2);
        click(w, {QStringLiteral("Command19"), QStringLiteral("Command3(13)"), QStringLiteral("Command9")});
        QCOMPARE(QApplication::focusWidget(), text2);
        // The keys 7 and ≤ build "7≤" in Text1, and "<=" copies it into Text2, while focus stays
        // on Text2 the whole time.
        QCOMPARE(text2->text(), QStringLiteral("7≤"));

        // When another window becomes active, a minimised calculator comes back.
        w->setWindowState(Qt::WindowMinimized);
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        // Activating the owner must bring the minimised calculator back; QTRY_VERIFY waits for the
        // window manager to do so.
        QTRY_VERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widgets, focus and window activation need.
QTEST_MAIN(TestCalculatorWindow)
#include "test_calculatorwindow.moc"
