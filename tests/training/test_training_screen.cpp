// Unit training driven through its controls' names, on a copy of the laid-out program
// directory: the road from the map to a recorded answer, paging, judging, the solution
// switch and its lock, the calculator, and the store failing under the screen.
#include "content/progressstore.h"
#include "answers/ui/calculatorwindow.h"
#include "exams/ui/unittraining.h"
#include "shell/fonts.h"
#include "shell/ui/controls.h"
#include "shell/ui/program.h"
#include "shell/ui/startscreen.h"
#include "shell/ui/startup.h"
#include "shell/ui/unitmap.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::child;

namespace {
// The unit that the peak Image1(10) selects; the store helpers below read this unit's records.
const QString kUnit = QStringLiteral("浓度问题");
}

// Each test starts from a reset program state and a fresh temporary copy of the program directory,
// and cleanup closes every window before that copy is deleted.
class TestTrainingScreen : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;

    // Built over the scratch copy at each call, so a check reads what the screen wrote to disk.
    ProgressStore store() const { return ProgressStore(m_dir->path()); }

    // A missing control fails the test through QVERIFY, which returns only from this helper;
    // child's warning names the control. The press lands at (2, 2), inside the control's top-left
    // corner.
    static void click(QWidget *w, const QString &name)
    {
        auto *c = child<QWidget>(w, name);
        QVERIFY(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(2, 2));
    }

    // Opens the map, clicks the peak of the unit and presses "单元训练".
    UnitTraining *openFromMap(const QString &peak)
    {
        // An empty peak skips the peak click, leaving no unit chosen.
        UnitMap *map = UnitMap::open();
        if (!peak.isEmpty())
            click(map, peak);
        click(map, QStringLiteral("Command3"));
        // Events are processed until the training window is registered or 2 s pass; a null return
        // lets the caller's QVERIFY fail.
        if (!QTest::qWaitFor([] { return !program().training.isNull(); }, 2000))
            return nullptr;
        return qobject_cast<UnitTraining *>(program().training.data());
    }

    static void closeAll()
    {
        // Pending deleteLater calls are run at once, so windows are destroyed before the next test
        // resets the program state.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        // The reset comes first, so the program directory and clock set below are not overwritten
        // and no state from an earlier test carries over.
        resetProgram();
        m_dir = new QTemporaryDir;
        // The program directory is set only after the copy succeeds; a failed copy ends init here.
        QVERIFY(testsupport::copyProgramDir(m_dir->path()));
        program().programDirectory = m_dir->path();
        program().clock = std::make_shared<FixedClock>();
    }

    void cleanup()
    {
        closeAll();
        delete m_dir;
        m_dir = nullptr;
    }

    void typicalRoadRecordsAFirstCorrectAnswer()
    {
        // Started in its program directory: the start screen, a click, the menu's map item.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        program().programDirectory.clear();
        QPointer<StartScreen> start = startup::run();
        click(start, QStringLiteral("Label1"));
        // The current directory is restored right after the click, before waiting for the start
        // screen to go.
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(QTest::qWaitFor([&] { return start.isNull(); }, 2000));
        // QDir comparison matches canonical paths, so differences in path spelling don't matter.
        QCOMPARE(QDir(program().programDirectory), QDir(m_dir->path()));
        QWidget *menu = program().menu;
        QVERIFY(menu && menu->isVisible());
        click(menu, QStringLiteral("Picture16")); // "单元地图"
        QWidget *map = program().unitMap;
        QVERIFY(map && map->isVisible());
        click(map, QStringLiteral("Image1(10)"));
        click(map, QStringLiteral("Command3"));
        QVERIFY(QTest::qWaitFor([] { return !program().training.isNull(); }, 2000));
        auto *t = qobject_cast<UnitTraining *>(program().training.data());
        QVERIFY(t);
        QCOMPARE(child<QComboBox>(t, "Combo1")->currentText(), kUnit);
        QCOMPARE(child<QLabel>(t, "Label1")->text(), kUnit);
        QCOMPARE(child<QLabel>(t, "Label9")->text(), QStringLiteral("本题目共有 14道"));
        auto *pages = child<QComboBox>(t, "Combo2");
        QCOMPARE(pages->count(), 14);
        QCOMPARE(pages->itemText(0), QStringLiteral(" 1"));
        QCOMPARE(pages->itemText(13), QStringLiteral(" 14"));
        // Question 1 reads "1" with no leading blank, while other questions reached by paging read
        // " n", as the paging test shows.
        QCOMPARE(child<QLabel>(t, "Label7")->text(), QStringLiteral("1"));
        QVERIFY(!child<ui::Image>(t, "Image1")->picture().isNull());
        QVERIFY(child<QWidget>(t, "Label5")->isHidden());
        QVERIFY(!child<QWidget>(t, "Picture3")->isHidden());
        QCOMPARE(program().calculatorTarget, 2);
        testsupport::saveShot(t, QStringLiteral("training_question"));

        // Text2 holds the standard answer even while it is hidden.
        const QString standard = child<QLineEdit>(t, "Text2")->text();
        QVERIFY(!standard.isEmpty());
        auto *answer = child<QLineEdit>(t, "Text1");
        answer->setText(QLatin1Char(' ') + standard + QLatin1Char(' ')); // blanks around are ignored
        click(t, QStringLiteral("Command5"));
        QCOMPARE(child<QLabel>(t, "Label4")->text(), QStringLiteral("已答对"));
        // The stored count carries a leading blank: " 1", not "1".
        QCOMPARE(storedMark(1), std::optional<QString>(QStringLiteral("已答对")));
        QCOMPARE(storedCorrectCount(), QStringLiteral(" 1"));

        // The same answer judged again changes nothing anywhere.
        click(t, QStringLiteral("Command5"));
        QCOMPARE(storedCorrectCount(), QStringLiteral(" 1"));

        // Back on the still open map the cached count shows, as a number.
        click(t, QStringLiteral("Command3"));
        QVERIFY(QTest::qWaitFor([] { return program().training.isNull(); }, 2000));
        QCOMPARE(program().unitMap.data(), map);
        QVERIFY(child<QWidget>(map, "Label62")->isHidden());
        click(map, QStringLiteral("Image1(10)"));
        QCOMPARE(child<QLineEdit>(map, "Text6")->text(), QStringLiteral("答对试题1道"));

        // After reopening, the map reads the stored leading-blank form.
        click(map, QStringLiteral("Command1"));
        QVERIFY(QTest::qWaitFor([] { return program().unitMap.isNull(); }, 2000));
        UnitMap *again = UnitMap::open();
        click(again, QStringLiteral("Image1(10)"));
        QCOMPARE(child<QLineEdit>(again, "Text6")->text(), QStringLiteral("答对试题 1道"));
    }

    void judging_data()
    {
        QTest::addColumn<QString>("typed"); // %1 stands for the standard answer
        QTest::addColumn<bool>("recorded");
        QTest::newRow("exact") << QStringLiteral("%1") << true;
        QTest::newRow("blanks around") << QStringLiteral("  %1 ") << true;
        // Only plain spaces are trimmed: a tab, a full-width blank (U+3000) or an appended ".0"
        // makes the answer differ.
        QTest::newRow("tab after") << QStringLiteral("%1\t") << false;
        QTest::newRow("full-width blank before") << QStringLiteral("\u3000%1") << false;
        QTest::newRow("appended zero") << QStringLiteral("%1.0") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("wrong") << QStringLiteral("%1%1") << false;
    }
    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(bool, recorded);
        UnitTraining *t = openFromMap(QStringLiteral("Image1(10)"));
        QVERIFY(t);
        const QString standard = child<QLineEdit>(t, "Text2")->text();
        const QString markBefore = child<QLabel>(t, "Label4")->text();
        auto *answer = child<QLineEdit>(t, "Text1");
        // arg replaces every %1, so "%1%1" becomes the standard answer typed twice.
        answer->setText(typed.contains(QLatin1String("%1")) ? typed.arg(standard) : typed);
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_Return); // Enter judges as "结果评判" does
        QCOMPARE(child<QLabel>(t, "Label4")->text(), recorded ? QStringLiteral("已答对") : markBefore);
        // Without a recorded answer the stored count stays "0", with no leading blank.
        QCOMPARE(storedCorrectCount(), recorded ? QStringLiteral(" 1") : QStringLiteral("0"));
        // Both a missing mark and "unreadable" compare unequal, so only a stored "已答对" counts.
        QCOMPARE(storedMark(1) == QStringLiteral("已答对"), recorded);
    }

    void letterCaseCounts()
    {
        // Training compares exactly: an answer that differs only in letter case is wrong.
        UnitTraining *t = openFromMap(QStringLiteral("Image1(10)"));
        QVERIFY(t);
        const QString standard = child<QLineEdit>(t, "Text2")->text();
        if (standard.toUpper() == standard.toLower())
            QSKIP("question 1 has no letters");
        // An answer that is all upper case is sent in lower case; any other is sent in upper case.
        child<QLineEdit>(t, "Text1")->setText(standard.toUpper() == standard ? standard.toLower() : standard.toUpper());
        click(t, QStringLiteral("Command5"));
        QVERIFY(child<QLabel>(t, "Label4")->text() != QStringLiteral("已答对"));
    }

    void paging()
    {
        UnitTraining *t = openFromMap(QStringLiteral("Image1(10)"));
        QVERIFY(t);
        auto *current = child<QLabel>(t, "Label7");
        auto *number = child<QLineEdit>(t, "Text3");
        click(t, QStringLiteral("Command2")); // 上页 on question 1: nothing
        QCOMPARE(current->text(), QStringLiteral("1"));
        click(t, QStringLiteral("Command9")); // 尾页
        QCOMPARE(current->text(), QStringLiteral(" 14"));
        QCOMPARE(number->text(), QStringLiteral("14"));
        QCOMPARE(child<QComboBox>(t, "Combo2")->currentText(), QStringLiteral(" 14"));
        click(t, QStringLiteral("Command7")); // 下页 on the last: nothing
        QCOMPARE(current->text(), QStringLiteral(" 14"));
        click(t, QStringLiteral("Command2"));
        QCOMPARE(current->text(), QStringLiteral(" 13"));
        // PageDown in the answer box pages forward like 下页.
        QTest::keyClick(child<QLineEdit>(t, "Text1"), Qt::Key_PageDown);
        QCOMPARE(current->text(), QStringLiteral(" 14"));
        click(t, QStringLiteral("Command8")); // 首页
        QCOMPARE(current->text(), QStringLiteral("1"));
        auto *pages = child<QComboBox>(t, "Combo2");
        // The signal is emitted directly because setCurrentIndex alone does not emit activated,
        // which only a pick does.
        emit pages->activated(4); // the pupil picks " 5"
        QCOMPARE(current->text(), QStringLiteral(" 5"));
        QCOMPARE(number->text(), QStringLiteral("5"));
        // Typing into the page box does nothing until an item is picked.
        pages->setEditText(QStringLiteral("9"));
        QCOMPARE(current->text(), QStringLiteral(" 5"));

        // Another unit replaces the page list completely: 50 questions, then 14.
        auto *units = child<QComboBox>(t, "Combo1");
        // Choosing another unit rebuilds Combo2 and returns to question 1.
        units->setCurrentText(QStringLiteral("行程1"));
        QCOMPARE(pages->count(), 50);
        QCOMPARE(current->text(), QStringLiteral("1"));
        units->setCurrentText(kUnit);
        QCOMPARE(pages->count(), 14);
        QCOMPARE(pages->itemText(13), QStringLiteral(" 14"));
    }

    void noUnitChosen()
    {
        // Pressing "单元训练" before any peak click opens on "请选择题目".
        UnitTraining *t = openFromMap(QString());
        QVERIFY(t);
        auto *units = child<QComboBox>(t, "Combo1");
        QCOMPARE(units->currentText(), QStringLiteral("请选择题目"));
        QVERIFY(child<QWidget>(t, "Picture3")->isHidden());
        QVERIFY(!child<QWidget>(t, "Label5")->isHidden());
        // Command6 opens the calculator (see calculatorFillsTheAnswerBox) and stays disabled until
        // a unit is chosen.
        QVERIFY(!child<QPushButton>(t, "Command6")->isEnabled());
        click(t, QStringLiteral("Command9")); // paging does nothing without a unit
        QVERIFY(child<QLabel>(t, "Label7")->text().isEmpty());
        testsupport::saveShot(t, QStringLiteral("training_no_unit"));

        units->setCurrentText(kUnit);
        QVERIFY(!child<QWidget>(t, "Picture3")->isHidden());
        QVERIFY(child<QPushButton>(t, "Command6")->isEnabled());
        // Index 0 is the "请选择题目" entry, so Picture3 hides again.
        units->setCurrentIndex(0);
        QVERIFY(child<QWidget>(t, "Picture3")->isHidden());
        units->setCurrentText(kUnit);
        QVERIFY(!child<QWidget>(t, "Picture3")->isHidden());
    }

    void solutionSwitchAndLock_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("open") << false;
        QTest::newRow("locked by the parent") << true;
    }
    void solutionSwitchAndLock()
    {
        QFETCH(bool, locked);
        // The flags are written before the screen opens so it reads them on opening; the first
        // flag locks the Command4 switch.
        QVERIFY(store().saveHideFlags(locked, false, false));
        UnitTraining *t = openFromMap(QStringLiteral("Image1(10)"));
        QVERIFY(t);
        auto *toggle = child<QPushButton>(t, "Command4");
        QCOMPARE(toggle->isEnabled(), !locked);
        const QStringList solution{QStringLiteral("Image2"), QStringLiteral("Text2"), QStringLiteral("Label11")};
        for (const QString &n : solution)
            QVERIFY(child<QWidget>(t, n)->isHidden());
        // With the lock on, only the disabled switch and the hidden solution are checked.
        if (locked)
            return;
        click(t, QStringLiteral("Command4"));
        for (const QString &n : solution)
            QVERIFY(!child<QWidget>(t, n)->isHidden());
        testsupport::saveShot(t, QStringLiteral("training_solution"));
        // Command7 moves to the next question.
        click(t, QStringLiteral("Command7")); // the solution stays shown while paging
        QVERIFY(!child<QWidget>(t, "Image2")->isHidden());
        click(t, QStringLiteral("Command4"));
        for (const QString &n : solution)
            QVERIFY(child<QWidget>(t, n)->isHidden());
    }

    void storeFailureWhileRecording()
    {
        UnitTraining *t = openFromMap(QStringLiteral("Image1(10)"));
        QVERIFY(t);
        const QString standard = child<QLineEdit>(t, "Text2")->text();
        const QString markBefore = child<QLabel>(t, "Label4")->text();
        const QString db = m_dir->path() + QLatin1Char('/') + ProgressStore::fileName();
        // Moving the database file away makes the recording fail while the screen stays open.
        QVERIFY(QFile::rename(db, db + QStringLiteral(".away")));
        child<QLineEdit>(t, "Text1")->setText(standard);
        click(t, QStringLiteral("Command5"));
        // A failed recording shows "no" in the answer box and leaves the mark label unchanged.
        QCOMPARE(child<QLineEdit>(t, "Text1")->text(), QStringLiteral("no"));
        QCOMPARE(child<QLabel>(t, "Label4")->text(), markBefore);
        // The file is moved back before the store is read, so the checks below see what is on
        // disk.
        QVERIFY(QFile::rename(db + QStringLiteral(".away"), db));
        QCOMPARE(storedCorrectCount(), QStringLiteral("0"));
        // The count and the mark are as before the attempt, so nothing was partly written.
        QCOMPARE(storedMark(1), std::optional<QString>(QStringLiteral("未答对")));
        // Nothing was recorded, so the right answer can still be recorded afterwards.
        child<QLineEdit>(t, "Text1")->setText(standard);
        click(t, QStringLiteral("Command5"));
        QCOMPARE(child<QLabel>(t, "Label4")->text(), QStringLiteral("已答对"));
    }

    void calculatorFillsTheAnswerBox()
    {
        UnitTraining *t = openFromMap(QStringLiteral("Image1(10)"));
        QVERIFY(t);
        click(t, QStringLiteral("Command6"));
        // calculator() gives the window Command6 opened, named "dov".
        QWidget *dov = t->calculator();
        QVERIFY(dov);
        QCOMPARE(dov->objectName(), QStringLiteral("dov"));
        QCOMPARE(child<QLineEdit>(dov, "Text3")->text(), QStringLiteral("0"));
        child<QLineEdit>(t, "Text1")->setText(QStringLiteral("old"));
        click(dov, QStringLiteral("Command21")); // 1
        click(dov, QStringLiteral("Command3(0)")); // 分之
        // The "." typed here is removed by DEL, so the sequence 1, 分之, ., DEL, 2 leaves "1分之2".
        click(dov, QStringLiteral("Command27")); // .
        click(dov, QStringLiteral("Command57")); // DEL
        click(dov, QStringLiteral("Command26")); // 2
        click(dov, QStringLiteral("Command1")); // 插入
        // Command1 replaces the old text "old" rather than appending to it.
        QCOMPARE(child<QLineEdit>(t, "Text1")->text(), QStringLiteral("1分之2"));
        // The guard turns null once the calculator is destroyed, which the wait below needs.
        QPointer<QWidget> guard(dov);
        click(t, QStringLiteral("Command3")); // leaving closes the calculator too
        QVERIFY(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
    }

private:
    // The unit's stored correct count, or "unreadable".
    QString storedCorrectCount() const
    {
        const std::optional<UnitTable> table = store().loadUnitTable();
        // findRecord's result is used both as a found test and as the index; a missing table or
        // unit gives "unreadable", which differs from any stored count.
        if (!table || !table->findRecord(kUnit))
            return QStringLiteral("unreadable");
        return table->at(table->findRecord(kUnit)).correctCount;
    }
    std::optional<QString> storedMark(int k) const
    {
        const std::optional<UnitQuestionList> list = store().loadUnitQuestionList(kUnit);
        // A question number past the list's end gives the value "unreadable", not an empty
        // optional; an empty optional comes only from mark itself.
        if (!list || k > list->count())
            return QStringLiteral("unreadable");
        return list->mark(k);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The fonts are installed before the tests run, so every window is built with them.
    fonts::installChineseFonts();
    TestTrainingScreen t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_training_screen.moc"
