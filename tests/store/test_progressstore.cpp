// The progress store's operations on a private copy of the delivered database.
#include "storetestutil.h"

#include "content/units.h"

#include <functional>

using namespace storetest;

namespace {

// The tests read this unit's row as record 37 of the unit table and loop over questions 1 to 14.
// Both facts must hold in the copied database for those assertions to mean anything.
const QString kUnit = QStringLiteral("浓度问题"); // record 37, 14 questions

// Only the name is set and every other member keeps its default. Callers use it where only the
// save's success, or the stored name, matters.
Profile named(const QString &name)
{
    Profile p;
    p.name = name;
    return p;
}

using Operation = std::function<bool(const ProgressStore &)>;

// Every operation, each reporting only whether it succeeded.
QList<QPair<const char *, Operation>> allOperations()
{
    // Reads are reduced to has_value() so reads and writes can be checked the same way. The
    // locked-file case re-runs each entry on a usable file and expects success, so every fixed
    // argument here must be valid for the delivered data, including the null cache pointers.
    // Adding an entry adds one row per fault.
    return {
        {"loadUnitTable", [](const ProgressStore &s) { return s.loadUnitTable().has_value(); }},
        {"readStudentName", [](const ProgressStore &s) { return s.readStudentName().has_value(); }},
        {"loadUnitQuestionList", [](const ProgressStore &s) { return s.loadUnitQuestionList(kUnit).has_value(); }},
        {"markQuestionCorrect", [](const ProgressStore &s) { return s.markQuestionCorrect(kUnit, 2, 14); }},
        {"addCorrectAnswer", [](const ProgressStore &s) { return s.addCorrectAnswer(kUnit, nullptr); }},
        {"recordFirstCorrectAnswer", [](const ProgressStore &s) { return s.recordFirstCorrectAnswer(kUnit, 2, nullptr); }},
        {"readLastExamScore", [](const ProgressStore &s) { return s.readLastExamScore(kUnit).has_value(); }},
        {"saveLastExamScore", [](const ProgressStore &s) { return s.saveLastExamScore(kUnit, QStringLiteral("85")); }},
        {"readComprehensiveScore", [](const ProgressStore &s) { return s.readComprehensiveScore().has_value(); }},
        {"saveComprehensiveScore", [](const ProgressStore &s) { return s.saveComprehensiveScore(57.75); }},
        {"readProfile", [](const ProgressStore &s) { return s.readProfile().has_value(); }},
        {"saveProfile", [](const ProgressStore &s) { return s.saveProfile(named(QStringLiteral("小明"))); }},
        {"readHideFlag", [](const ProgressStore &s) { return s.readHideFlag(1).has_value(); }},
        {"readParentLock", [](const ProgressStore &s) { return s.readParentLock().has_value(); }},
        {"saveHideFlags", [](const ProgressStore &s) { return s.saveHideFlags(true, false, true); }},
        {"saveParentPassword", [](const ProgressStore &s) { return s.saveParentPassword(QStringLiteral("abcd")); }},
    };
}

} // namespace

// QtTest calls init() before every test function and every data row, so each row works on its own
// fresh copy of the database.
class TestProgressStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Full path of the database file, taken from the store itself. The helpers below open it
    // directly to check what the store wrote without going through the store.
    QString m_db;

    // A new store is built for each call, so nothing carries over between calls except the file
    // and any cache the test passes in.
    ProgressStore store() const { return ProgressStore(m_dir->path()); }
    // The column name is spliced into the SQL inside double quotes, while the unit name is bound
    // as ?1. Only pass known column names.
    QString aaField(const QString &field, const QString &unit = kUnit) const
    {
        return text(m_db, QStringLiteral("SELECT \"%1\" FROM aa WHERE \"问题名称\" = ?1").arg(field), {unit});
    }
    // The question number is bound as its decimal text, matching the text values the tests insert
    // into 题号.
    QString markOf(int q, const QString &unit = kUnit) const
    {
        return text(m_db, QStringLiteral("SELECT \"是否做对\" FROM bbb WHERE \"题目名称\" = ?1 AND \"题号\" = ?2"),
                    {unit, QString::number(q)});
    }
    // Counts marked rows across all units, so a mark that lands on the wrong unit still changes
    // the count. The delivered copy has none.
    int markedCount() const
    {
        return text(m_db, QStringLiteral("SELECT count(*) FROM bbb WHERE \"是否做对\" = '已答对'")).toInt();
    }

private slots:
    // Assigning the new QTemporaryDir destroys the previous one, which removes the previous copy.
    // m_db comes from store().path() so the checks read exactly the file the store opens.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(copyDatabase(*m_dir));
        m_db = store().path();
    }

    // ---- reads ---------------------------------------------------------------------

    void loadUnitTableInRecordOrder()
    {
        const auto table = store().loadUnitTable();
        QVERIFY(table);
        QCOMPARE(table->count(), units::kCount);
        for (const UnitInfo &u : units::all()) {
            // Rows are indexed by each unit's record number, not by the order of units::all(). In
            // the delivered copy every unit starts at "0" correct answers and a "0" exam score.
            const UnitStatsRow &row = table->at(u.record);
            QCOMPARE(row.name, u.unitName());
            QCOMPARE(row.questionCount, QString::number(u.ordinaryQuestions));
            QCOMPARE(row.correctCount, QStringLiteral("0"));
            QCOMPARE(row.lastExamScore, QStringLiteral("0"));
            QVERIFY(!row.description.isEmpty());
            QVERIFY(!row.difficulty.isEmpty());
        }
        // Maps a unit name back to its record number; for "行程2" that is 25.
        QCOMPARE(table->findRecord(QStringLiteral("行程2")), 25);
    }

    void loadUnitTableTurnsMarkersAndNullIntoEmptyAndZero()
    {
        // 'N' and NULL are mixed across text and number columns to show they load the same way.
        QVERIFY(exec(m_db, "UPDATE aa SET \"问题说明\" = 'N', \"难度\" = NULL, \"共有试题\" = 'N', "
                           "\"答对试题\" = NULL, \"上次考试分数\" = 'N' WHERE \"问题名称\" = '浓度问题'"));
        const auto table = store().loadUnitTable();
        QVERIFY(table);
        const UnitStatsRow &row = table->at(37);
        QCOMPARE(row.name, kUnit);
        // In text columns the marker and NULL both load as an empty string. In number columns
        // (below) they load as "0".
        QCOMPARE(row.description, QString());
        QCOMPARE(row.difficulty, QString());
        QCOMPARE(row.questionCount, QStringLiteral("0"));
        QCOMPARE(row.correctCount, QStringLiteral("0"));
        QCOMPARE(row.lastExamScore, QStringLiteral("0"));
    }

    void readStudentNameAsStored()
    {
        // The delivered name is the marker "N", and readStudentName returns it as stored.
        // readProfile, by contrast, turns it into an empty name.
        QCOMPARE(store().readStudentName(), std::optional<QString>(QStringLiteral("N")));
        QVERIFY(store().saveProfile(named(QStringLiteral("王小明"))));
        QCOMPARE(store().readStudentName(), std::optional<QString>(QStringLiteral("王小明")));
    }

    void loadUnitQuestionListDelivered()
    {
        const auto list = store().loadUnitQuestionList(kUnit);
        QVERIFY(list);
        QCOMPARE(list->count(), 14);
        for (int k = 1; k <= 14; ++k) {
            QCOMPARE(list->number(k), k);
            // Every delivered question of the unit starts unmarked as "未答对".
            QCOMPARE(list->mark(k), std::optional<QString>(QStringLiteral("未答对")));
        }
    }

    void loadUnitQuestionListSortsAlignedAndKeepsNullApart()
    {
        // A unit whose rows are stored 3, 1, 2, each with its own answer and mark; the
        // answer of question 2 is SQL NULL, that of question 1 an empty text.
        QVERIFY(exec(m_db, "DELETE FROM bbb WHERE \"题目名称\" = '数阵';"
                           "INSERT INTO bbb VALUES ('数阵', '3', 'c', '已答对');"
                           "INSERT INTO bbb VALUES ('数阵', '1', '', '未答对');"
                           "INSERT INTO bbb VALUES ('数阵', '2', NULL, 'x');"));
        const auto list = store().loadUnitQuestionList(QStringLiteral("数阵"));
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        // Numbers come back in ascending numeric order, and each answer and mark follows its own
        // number rather than its storage position.
        QCOMPARE(list->numbers, (QVector<int>{1, 2, 3}));
        QCOMPARE(list->answer(1), std::optional<QString>(QString()));
        // Tells an empty answer (present, empty) apart from the NULL answer of question 2, which
        // comes back as nullopt.
        QVERIFY(list->answer(1)->isEmpty() && list->answer(1).has_value());
        QCOMPARE(list->answer(2), std::nullopt);
        QCOMPARE(list->answer(3), std::optional<QString>(QStringLiteral("c")));
        QCOMPARE(list->mark(1), std::optional<QString>(QStringLiteral("未答对")));
        // A mark that is neither of the two usual texts is still returned exactly as stored.
        QCOMPARE(list->mark(2), std::optional<QString>(QStringLiteral("x")));
        QCOMPARE(list->mark(3), std::optional<QString>(QStringLiteral("已答对")));
    }

    void loadUnitQuestionListFailures_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("setup");
        QTest::newRow("unknown unit") << "不存在" << "";
        // A trailing blank makes the name different; names are not trimmed before matching.
        QTest::newRow("names compare exactly") << "浓度问题 " << "";
        // The name is bound as a value, so the quote cannot widen the match; it is treated as an
        // unknown unit.
        QTest::newRow("quote in the name is data") << "浓度问题' OR '1'='1" << "";
        // A unit with no question rows yields nullopt, not an empty list.
        QTest::newRow("unit without rows") << "数阵" << "DELETE FROM bbb WHERE \"题目名称\" = '数阵'";
        // One non-numeric number fails the whole list instead of skipping that row.
        QTest::newRow("题号 not a number") << "数阵" << "UPDATE bbb SET \"题号\" = 'x' WHERE \"题目名称\" = '数阵' AND \"题号\" = '4'";
    }
    void loadUnitQuestionListFailures()
    {
        QFETCH(QString, unit);
        QFETCH(QString, setup);
        // Setup SQL runs on the copy before the store is opened.
        if (!setup.isEmpty())
            QVERIFY(exec(m_db, setup));
        QCOMPARE(store().loadUnitQuestionList(unit), std::nullopt);
    }

    // ---- unit training -------------------------------------------------------------

    void markQuestionCorrectChangesOnlyThatRow()
    {
        QVERIFY(store().markQuestionCorrect(kUnit, 5, 14));
        QCOMPARE(markOf(5), ProgressStore::correctMark());
        // Exactly one row in the whole bbb table is marked, so no other row of this or any other
        // unit changed.
        QCOMPARE(markedCount(), 1);
        // Again: still the one mark.
        QVERIFY(store().markQuestionCorrect(kUnit, 5, 14));
        QCOMPARE(markedCount(), 1);
        QCOMPARE(aaField("答对试题"), QStringLiteral("0")); // the count is addCorrectAnswer's
    }

    void markQuestionCorrectFindsTheNumberNotThePosition()
    {
        // Stored 3, 1, 2: marking question 1 changes the second stored row.
        QVERIFY(exec(m_db, "DELETE FROM bbb WHERE \"题目名称\" = '数阵';"
                           "INSERT INTO bbb VALUES ('数阵', '3', 'c', '未答对');"
                           "INSERT INTO bbb VALUES ('数阵', '1', 'a', '未答对');"
                           "INSERT INTO bbb VALUES ('数阵', '2', 'b', '未答对');"));
        // The third argument is the unit's question count, here 3.
        QVERIFY(store().markQuestionCorrect(QStringLiteral("数阵"), 1, 3));
        const auto list = store().loadUnitQuestionList(QStringLiteral("数阵"));
        QVERIFY(list);
        QCOMPARE(list->mark(1), std::optional<QString>(ProgressStore::correctMark()));
        QCOMPARE(list->mark(2), std::optional<QString>(QStringLiteral("未答对")));
        QCOMPARE(list->mark(3), std::optional<QString>(QStringLiteral("未答对")));
    }

    void addCorrectAnswerCountsInLeadingBlankForm_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("from 0") << "'0'";
        QTest::newRow("from the empty marker") << "'N'";
        QTest::newRow("from NULL") << "NULL";
    }
    // Whether the starting count is '0', the marker or NULL, it counts as zero, and three
    // increments give 3.
    void addCorrectAnswerCountsInLeadingBlankForm()
    {
        QFETCH(QString, start);
        // The start value is pasted into the SQL as-is, so 'N' keeps its quotes and NULL stays a
        // bare keyword.
        QVERIFY(exec(m_db, QStringLiteral("UPDATE aa SET \"答对试题\" = %1 WHERE \"问题名称\" = '浓度问题'").arg(start)));
        auto cache = store().loadUnitTable();
        QVERIFY(cache);
        for (int i = 0; i < 3; ++i)
            QVERIFY(store().addCorrectAnswer(kUnit, &*cache));
        // The file holds the leading-blank form " 3", while the cache holds the plain "3". The two
        // differ in text but not in number.
        QCOMPARE(aaField("答对试题"), QStringLiteral(" 3"));
        QCOMPARE(cache->at(37).correctCount, QStringLiteral("3"));
        // The neighbouring unit at record 36 is unchanged, both in the file and in the cache.
        QCOMPARE(aaField("答对试题", QStringLiteral("工程问题")), QStringLiteral("0"));
        QCOMPARE(cache->at(36).correctCount, QStringLiteral("0"));
        // A fresh load shows the stored form, with its leading blank.
        QCOMPARE(store().loadUnitTable()->at(37).correctCount, QStringLiteral(" 3"));
    }

    void recordFirstCorrectAnswerStoresBoth()
    {
        auto cache = store().loadUnitTable();
        QVERIFY(cache);
        QVERIFY(store().recordFirstCorrectAnswer(kUnit, 3, &*cache));
        QVERIFY(store().recordFirstCorrectAnswer(kUnit, 14, &*cache));
        QCOMPARE(markOf(3), ProgressStore::correctMark());
        QCOMPARE(markOf(14), ProgressStore::correctMark());
        QCOMPARE(markedCount(), 2);
        // After two first answers the count is 2, stored as " 2", and the cache is updated to
        // match.
        QCOMPARE(aaField("答对试题"), QStringLiteral(" 2"));
        QCOMPARE(cache->at(37).correctCount, QStringLiteral("2"));

        // A question already marked is not counted twice.
        const QByteArray before = fileHash(m_db);
        QVERIFY(store().recordFirstCorrectAnswer(kUnit, 3, &*cache));
        // An unchanged file hash means nothing was written at all, not merely the same values
        // rewritten.
        QCOMPARE(fileHash(m_db), before);
        QCOMPARE(cache->at(37).correctCount, QStringLiteral("2"));
    }

    void recordFirstCorrectAnswerIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("setup");
        // 15 is one past the unit's 14 questions.
        QTest::newRow("no such question") << kUnit << 15 << "";
        // Question numbers start at 1.
        QTest::newRow("question 0") << kUnit << 0 << "";
        QTest::newRow("unknown unit") << "不存在" << 1 << "";
        // The bbb row exists but the unit's aa row does not: the mark must not stay.
        QTest::newRow("no aa row") << kUnit << 1 << "UPDATE aa SET \"问题名称\" = 'gone' WHERE \"问题名称\" = '浓度问题'";
    }
    // The setup runs after the cache is loaded, so record 37 is still in the cache. The checks
    // then show that neither the file, the marks nor the cached count moved.
    void recordFirstCorrectAnswerIsAllOrNothing()
    {
        QFETCH(QString, unit);
        QFETCH(int, q);
        QFETCH(QString, setup);
        auto cache = store().loadUnitTable();
        QVERIFY(cache);
        if (!setup.isEmpty())
            QVERIFY(exec(m_db, setup));
        const QByteArray before = fileHash(m_db);
        QVERIFY(!store().recordFirstCorrectAnswer(unit, q, &*cache));
        QCOMPARE(fileHash(m_db), before);
        QCOMPARE(markedCount(), 0);
        QCOMPARE(cache->at(37).correctCount, QStringLiteral("0"));
    }

    // ---- exams, profile, parent lock -----------------------------------------------

    void lastExamScoreRoundTrip()
    {
        // The delivered score reads as "0".
        QCOMPARE(store().readLastExamScore(kUnit), std::optional<QString>(QStringLiteral("0")));
        QVERIFY(store().saveLastExamScore(kUnit, QStringLiteral("85")));
        // The exam score is stored exactly as given ("85"), without the leading blank that counts
        // get.
        QCOMPARE(aaField("上次考试分数"), QStringLiteral("85"));
        QCOMPARE(store().readLastExamScore(kUnit), std::optional<QString>(QStringLiteral("85")));
        // Another unit's score is unchanged.
        QCOMPARE(aaField("上次考试分数", QStringLiteral("工程问题")), QStringLiteral("0"));
        QVERIFY(exec(m_db, "UPDATE aa SET \"上次考试分数\" = 'N' WHERE \"问题名称\" = '浓度问题'"));
        // The marker reads back as "0".
        QCOMPARE(store().readLastExamScore(kUnit), std::optional<QString>(QStringLiteral("0")));
    }

    void comprehensiveScoreRoundTrip()
    {
        QCOMPARE(store().readComprehensiveScore(), std::optional<QString>(QStringLiteral("0")));
        QVERIFY(store().saveComprehensiveScore(57.75));
        // A double is written in the leading-blank form, and both reads return that text as
        // stored.
        QCOMPARE(text(m_db, "SELECT \"综合考试\" FROM sf"), QStringLiteral(" 57.75"));
        QCOMPARE(store().readComprehensiveScore(), std::optional<QString>(QStringLiteral(" 57.75")));
        QCOMPARE(store().readProfile()->comprehensiveScore, QStringLiteral(" 57.75"));
        // Not a number: refused, nothing stored.
        QVERIFY(!store().saveComprehensiveScore(std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(text(m_db, "SELECT \"综合考试\" FROM sf"), QStringLiteral(" 57.75"));
    }

    void profileRoundTrip()
    {
        const Profile delivered = *store().readProfile();
        // Through readProfile, the delivered marker name and the marker score both read as empty.
        QCOMPARE(delivered.name, QString());
        QCOMPARE(delivered.comprehensiveScore, QString());

        // The members are given by position: name, sex, province, school year, class name, school,
        // phone, email, postcode, address, comprehensive score. The comparisons below check each
        // one.
        Profile p{QString(), QStringLiteral("男"), QStringLiteral("江苏"), QStringLiteral("五年"),
                  QStringLiteral("N"), QStringLiteral("实验小学"), QStringLiteral("123"), QStringLiteral("a@b.cn"),
                  QStringLiteral("210000"), QStringLiteral("南京市"), QStringLiteral("ignored")};
        QVERIFY(store().saveProfile(p));
        // Empty entries are stored as the empty marker; a typed "N" is the same marker.
        QCOMPARE(text(m_db, "SELECT \"姓名\" FROM sf"), QStringLiteral("N"));
        QCOMPARE(text(m_db, "SELECT \"班级\" FROM sf"), QStringLiteral("N"));
        // The comprehensive score column still holds the marker after the save, so the profile's
        // last member ("ignored") is not written by saveProfile.
        QCOMPARE(text(m_db, "SELECT \"综合考试\" FROM sf"), QStringLiteral("N"));
        // readStudentName shows the raw marker, while readProfile shows the same name as empty.
        QCOMPARE(store().readStudentName(), std::optional<QString>(QStringLiteral("N")));
        const Profile back = *store().readProfile();
        QCOMPARE(back.name, QString());
        QCOMPARE(back.sex, p.sex);
        QCOMPARE(back.province, p.province);
        QCOMPARE(back.schoolYear, p.schoolYear);
        QCOMPARE(back.className, QString());
        QCOMPARE(back.school, p.school);
        QCOMPARE(back.phone, p.phone);
        QCOMPARE(back.email, p.email);
        QCOMPARE(back.postcode, p.postcode);
        QCOMPARE(back.address, p.address);
        QCOMPARE(back.comprehensiveScore, QString());
    }

    void parentLockRoundTrip()
    {
        const auto delivered = store().readParentLock();
        QVERIFY(delivered);
        // The delivered lock has password "1234" and all three flags "0".
        QCOMPARE(delivered->password, QStringLiteral("1234"));
        QCOMPARE(delivered->flag1 + delivered->flag2 + delivered->flag3, QStringLiteral("000"));

        QVERIFY(store().saveHideFlags(true, false, true));
        // The quote and SQL text are stored verbatim. The later successful read also shows the mm
        // table still exists.
        QVERIFY(store().saveParentPassword(QStringLiteral("猫'; DROP TABLE mm; --")));
        const auto lock = store().readParentLock();
        QVERIFY(lock);
        QCOMPARE(lock->password, QStringLiteral("猫'; DROP TABLE mm; --"));
        QCOMPARE(lock->flag1 + lock->flag2 + lock->flag3, QStringLiteral("101"));
        // Flags are numbered 1 to 3 and read as integers; 0 and 4 are out of range and give
        // nullopt.
        QCOMPARE(store().readHideFlag(1), std::optional<int>(1));
        QCOMPARE(store().readHideFlag(2), std::optional<int>(0));
        QCOMPARE(store().readHideFlag(3), std::optional<int>(1));
        QCOMPARE(store().readHideFlag(0), std::nullopt);
        QCOMPARE(store().readHideFlag(4), std::nullopt);
        // An unset flag reads as 0.
        QVERIFY(exec(m_db, "UPDATE mm SET mm2 = 'N'"));
        QCOMPARE(store().readHideFlag(2), std::optional<int>(0));
    }

    // ---- failures: reported, nothing changed, no file made ---------------------------

    void updatesWithoutMatchingRowStoreNothing_data()
    {
        // Each row picks one case of the switch below.
        QTest::addColumn<int>("which");
        QTest::newRow("markQuestionCorrect, unknown unit") << 0;
        QTest::newRow("markQuestionCorrect, no such 题号") << 1;
        QTest::newRow("addCorrectAnswer, unknown unit") << 2;
        QTest::newRow("saveLastExamScore, unknown unit") << 3;
        QTest::newRow("readLastExamScore, unknown unit") << 4;
        QTest::newRow("addCorrectAnswer, name pasted as SQL") << 5;
        QTest::newRow("saveProfile, no profile row") << 6;
        QTest::newRow("saveHideFlags, no parent-lock row") << 7;
        QTest::newRow("readParentLock, no parent-lock row") << 8;
    }
    void updatesWithoutMatchingRowStoreNothing()
    {
        QFETCH(int, which);
        // Cases 6 to 8 first delete the single row that the operation would update or read.
        if (which == 6)
            QVERIFY(exec(m_db, "DELETE FROM sf"));
        if (which >= 7)
            QVERIFY(exec(m_db, "DELETE FROM mm"));
        // The cache is loaded after the setup, and the hash is taken after it too, so only the
        // operation's own effect is measured.
        auto cache = store().loadUnitTable();
        QVERIFY(cache);
        const QByteArray before = fileHash(m_db);
        const ProgressStore s = store();
        const QString unknown = QStringLiteral("不存在");
        // Starts true, so a row number with no matching case fails the check below.
        bool ok = true;
        switch (which) {
        case 0: ok = s.markQuestionCorrect(unknown, 1, 1); break;
        case 1: ok = s.markQuestionCorrect(kUnit, 15, 14); break;
        case 2: ok = s.addCorrectAnswer(unknown, &*cache); break;
        case 3: ok = s.saveLastExamScore(unknown, QStringLiteral("90")); break;
        case 4: ok = s.readLastExamScore(unknown).has_value(); break;
        // The quote is kept as part of the name, so no row matches and nothing is counted.
        case 5: ok = s.addCorrectAnswer(QStringLiteral("x' OR '1'='1"), &*cache); break;
        case 6: ok = s.saveProfile(named(QStringLiteral("小明"))); break;
        case 7: ok = s.saveHideFlags(true, true, true); break;
        case 8: ok = s.readParentLock().has_value(); break;
        }
        QVERIFY(!ok);
        QCOMPARE(fileHash(m_db), before);
        // A failed addCorrectAnswer leaves every cached count at "0".
        for (const UnitStatsRow &row : cache->rows)
            QCOMPARE(row.correctCount, QStringLiteral("0"));
    }

    void everyOperationFailsCleanly_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("op");
        // Six faults times the sixteen operations give 96 rows, each named after its fault and
        // operation.
        const QStringList faults{"missing file", "locked file", "wrong key", "damaged file", "empty file", "directory"};
        const auto ops = allOperations();
        for (const QString &fault : faults) {
            for (int i = 0; i < ops.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(fault), ops[i].first) << fault << i;
        }
    }
    void everyOperationFailsCleanly()
    {
        QFETCH(QString, fault);
        QFETCH(int, op);
        // Set only by the locked-file fault. It holds an exclusive transaction open on the file
        // while the store runs.
        std::unique_ptr<cipherdb::Connection> holder;
        QByteArray before;
        if (fault == QLatin1String("missing file")) {
            QVERIFY(QFile::remove(m_db));
        } else if (fault == QLatin1String("locked file")) {
            // Another connection (as another copy of the program would) holds the file.
            // The file is hashed before: closing a descriptor of it here would drop the
            // holder's lock.
            before = fileHash(m_db);
            holder = cipherdb::Connection::openExisting(m_db, passphrase());
            QVERIFY(holder && holder->exec("BEGIN EXCLUSIVE"));
        } else if (fault == QLatin1String("wrong key")) {
            const auto db = cipherdb::Connection::openExisting(m_db, passphrase());
            // Re-encrypts the file under a different key, so the store's passphrase no longer
            // opens it. The connection closes at the end of this block.
            QVERIFY(db && db->exec("PRAGMA rekey = 'other';"));
        } else if (fault == QLatin1String("damaged file")) {
            QFile f(m_db);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(16));
            // Overwrites 4096 bytes from offset 16 with one repeated byte.
            QVERIFY(f.write(QByteArray(4096, '\x5a')) == 4096);
        } else if (fault == QLatin1String("empty file")) {
            QFile f(m_db);
            // Opening with Truncate leaves the file at zero length.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else if (fault == QLatin1String("directory")) {
            QVERIFY(QFile::remove(m_db));
            // A directory now stands where the database file was.
            QVERIFY(QDir().mkdir(m_db));
        }
        // Listing the entries before and after catches any file the failing store creates, such as
        // a new empty database or a journal.
        const QStringList entriesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (!holder)
            before = fileHash(m_db);

        // The store is built after the fault is in place, so the fault is already there when it
        // opens the file.
        QVERIFY(!allOperations()[op].second(store()));

        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
        // The holder is rolled back and closed before the file is hashed, so the hash reads the
        // file without the lock.
        const bool wasLocked = bool(holder);
        if (holder) {
            QVERIFY(holder->exec("ROLLBACK"));
            holder.reset();
        }
        QCOMPARE(fileHash(m_db), before);
        // Once the holder lets go, the file is usable again.
        if (wasLocked)
            QVERIFY(allOperations()[op].second(store()));
    }

    void programDirectoryWithoutTrailingSeparator()
    {
        // The store's file is the directory plus "/quvena.pomb", and QTemporaryDir::path() has no
        // trailing separator.
        QCOMPARE(store().path(), m_dir->path() + QStringLiteral("/quvena.pomb"));
        // A directory given with a trailing '/' still opens the database.
        QVERIFY(ProgressStore(m_dir->path() + QLatin1Char('/')).loadUnitTable());
    }
};

// Runs the tests without a GUI. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestProgressStore)
#include "test_progressstore.moc"
