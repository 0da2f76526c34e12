// The delivered quvena.pomb, its key handling, and the builder that makes and refreshes it.
#include "storetestutil.h"

#include "content/units.h"
#include "contentsource/contentsource.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace storetest;

namespace {

// Path of the delivered database in the program directory; tests open this one only for reading,
// and any test that writes first copies it into a temporary directory with copyDatabase.
QString deliveredPath() { return testsupport::programDir() + QStringLiteral("/quvena.pomb"); }

// Runs the database builder; its exit code, or -1 when it did not run.
int runBuilder(const QStringList &args)
{
    // Exit code -1 covers a timeout after 60 seconds and a crash alike, so a check such as "> 0"
    // passes only when the builder itself ended with a failure code.
    QProcess p;
    // The builder's standard error goes straight to the test's own output, so its messages show up
    // in the test log.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(BUILD_DATABASE_EXE), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

// Runs the stock sqlcipher tool on a file with the given input; its standard output.
std::optional<QString> runSqlcipher(const QString &file, const QString &input, QString *errors = nullptr)
{
    // Returns nullopt both when the tool is not on PATH and when it times out; callers that need
    // the tool skip early when findExecutable finds nothing.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(tool, {file});
    // Statements go in on standard input. Closing the write channel gives the tool end of input,
    // so it exits; otherwise waitForFinished would wait the full 30 seconds.
    p.write(input.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return std::nullopt;
    // Standard error is kept only when a caller asks for it. A failing statement still returns
    // whatever reached standard output.
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    // Trimmed, so the answers to several queries compare as one string such as "55\n1497".
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList columns(const QString &path, const QString &table, QStringList *types = nullptr)
{
    const auto db = cipherdb::Connection::openExisting(path, passphrase());
    QStringList names;
    if (!db)
        return names;
    const QByteArray sql = "PRAGMA table_info(" + table.toUtf8() + ")";
    cipherdb::Statement s(*db, sql.constData());
    while (s.step() == SQLITE_ROW) {
        // A NULL name or type becomes an empty string, so the names and types lists stay the same
        // length.
        names << s.text(1).value_or(QString());
        if (types)
            *types << s.text(2).value_or(QString());
    }
    return names;
}

} // namespace

// Qt Test cases on the delivered file, read directly, and on temporary copies, which are changed
// through ProgressStore, direct SQL, the builder, or the stock sqlcipher tool.
class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void unreadableWithoutTheKey()
    {
        QFile f(deliveredPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        // A plain SQLite file begins with this header. An encrypted one must not, nor may a unit
        // name or the delivered mm0 value appear as cleartext anywhere in the bytes.
        QVERIFY(!all.startsWith("SQLite format 3"));
        QVERIFY(!all.contains(QStringLiteral("浓度问题").toUtf8()));
        QVERIFY(!all.contains("1234"));

        sqlite3 *db = nullptr;
        // Opening succeeds because SQLite reads nothing yet; the first query then fails with
        // SQLITE_NOTADB because no key was given.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(deliveredPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "SELECT count(*) FROM aa", nullptr, nullptr, nullptr), SQLITE_NOTADB);
        sqlite3_close(db);
        // Nor with another passphrase.
        QVERIFY(!cipherdb::Connection::openExisting(deliveredPath(), "hqt274")->exec("SELECT count(*) FROM aa"));
    }

    void fourTablesWithExactlyTheirFields()
    {
        // Sorted names joined with commas must match exactly, so an extra, missing or renamed
        // table fails.
        QCOMPARE(text(deliveredPath(), "SELECT group_concat(name, ',') FROM "
                                       "(SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name)"),
                 QStringLiteral("aa,bbb,mm,sf"));
        const QList<QPair<QString, QStringList>> tables{
            {"aa", {"问题名称", "问题说明", "难度", "共有试题", "答对试题", "上次考试分数"}},
            {"bbb", {"题目名称", "题号", "答案", "是否做对"}},
            {"sf", {"姓名", "性别", "省份", "年级", "班级", "学校", "电话", "电子邮箱", "邮编", "邮政地址", "综合考试"}},
            {"mm", {"mm0", "mm1", "mm2", "mm3"}},
        };
        for (const auto &[table, fields] : tables) {
            QStringList types;
            QCOMPARE(columns(deliveredPath(), table, &types), fields);
            // Every column is declared TEXT, counts and flags included, so numbers are stored and
            // read back as text.
            QCOMPARE(types, QStringList(fields.size(), QStringLiteral("TEXT")));
        }
    }

    void deliveredRows()
    {
        const QString db = deliveredPath();
        const auto conn = cipherdb::Connection::openExisting(db, passphrase());
        QVERIFY(conn);
        {
            // Rows of aa must follow units::all() in rowid order, one per unit, with no extra row
            // (the check for SQLITE_DONE after the loop).
            cipherdb::Statement aa(*conn, "SELECT * FROM aa ORDER BY rowid");
            for (const UnitInfo &u : units::all()) {
                QCOMPARE(aa.step(), SQLITE_ROW);
                QCOMPARE(aa.text(0), std::optional<QString>(u.unitName()));
                const QString description = aa.text(1).value_or(QString());
                // A description has 20 to 80 characters and two or three sentences, counted by
                // full-width end marks, and ends with a full-width full stop.
                QVERIFY2(description.size() >= 20 && description.size() <= 80, qPrintable(description));
                const qsizetype sentences = description.count(QRegularExpression(QStringLiteral("[。？！]")));
                QVERIFY2(sentences >= 2 && sentences <= 3, qPrintable(description));
                QVERIFY(description.endsWith(QStringLiteral("。")));
                const QString difficulty = aa.text(2).value_or(QString());
                // The difficulty field is a full-width colon followed by exactly two characters.
                QVERIFY2(difficulty.startsWith(QStringLiteral("：")) && difficulty.size() == 3, qPrintable(difficulty));
                // The question count comes from the unit table. The correct count and last exam
                // score start as "0".
                QCOMPARE(aa.text(3), std::optional<QString>(QString::number(u.ordinaryQuestions)));
                QCOMPARE(aa.text(4), std::optional<QString>(QStringLiteral("0")));
                QCOMPARE(aa.text(5), std::optional<QString>(QStringLiteral("0")));
            }
            QCOMPARE(aa.step(), SQLITE_DONE);
        }

        // Standard answers as the question sources give them; SQL NULL where none is written.
        QString error;
        // Answers are taken from the question sources. Only non-empty answers enter the map, so a
        // question missing from it is expected to read as SQL NULL.
        const auto sources = contentsource::loadAll(testsupport::sourceDir(), &error);
        QVERIFY2(sources, qPrintable(error));
        QHash<QString, QHash<int, QString>> answers;
        for (const auto &unit : *sources)
            for (const auto &q : unit.ordinary)
                if (!q.answer.isEmpty())
                    answers[unit.unitName][q.number] = q.answer;

        // One bbb row per ordinary question. The rows follow unit order, and each unit is numbered
        // from 1 to its ordinaryQuestions.
        QCOMPARE(text(db, "SELECT count(*) FROM bbb"), QString::number(units::kTotalOrdinaryQuestions));
        cipherdb::Statement bbb(*conn, "SELECT * FROM bbb ORDER BY rowid");
        for (const UnitInfo &u : units::all()) {
            for (int k = 1; k <= u.ordinaryQuestions; ++k) {
                QCOMPARE(bbb.step(), SQLITE_ROW);
                QCOMPARE(bbb.text(0), std::optional<QString>(u.unitName()));
                QCOMPARE(bbb.text(1), std::optional<QString>(QString::number(k)));
                // Statement::text yields nullopt for SQL NULL, so comparing with nullopt checks
                // that the stored answer is NULL, not an empty string.
                const auto expected = answers.value(u.unitName()).contains(k)
                                          ? std::optional<QString>(answers.value(u.unitName()).value(k))
                                          : std::nullopt;
                QCOMPARE(bbb.text(2), expected);
                // Every question starts with the not-yet-answered-correctly mark.
                QCOMPARE(bbb.text(3), std::optional<QString>(QStringLiteral("未答对")));
            }
        }
        QCOMPARE(bbb.step(), SQLITE_DONE);

        QCOMPARE(text(db, "SELECT count(*) FROM sf"), QStringLiteral("1"));
        QCOMPARE(text(db, "SELECT \"姓名\"||\"性别\"||\"省份\"||\"年级\"||\"班级\"||\"学校\"||\"电话\"||\"电子邮箱\"||"
                          "\"邮编\"||\"邮政地址\"||\"综合考试\" FROM sf"),
                 QStringLiteral("NNNNNNNNNNN"));
        QCOMPARE(text(db, "SELECT count(*) FROM mm"), QStringLiteral("1"));
        // One mm row: the delivered mm0 value followed by three zero flags.
        QCOMPARE(text(db, "SELECT mm0||','||mm1||','||mm2||','||mm3 FROM mm"), QStringLiteral("1234,0,0,0"));
    }

    void rawKeyIsThePassphrasesKey()
    {
        QFile f(deliveredPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The salt is taken from the first kSaltSize bytes of the file.
        const QByteArray salt = f.read(cipherdb::kSaltSize);
        const QByteArray raw = cipherdb::deriveRawKey(passphrase(), salt);
        QCOMPARE(raw.size(), cipherdb::kKeySize);
        // The cached derivation must return the same bytes as a fresh one for the same passphrase
        // and salt.
        QCOMPARE(cipherdb::cachedRawKey(passphrase(), salt), raw);
        QVERIFY(cipherdb::deriveRawKey(passphrase(), QByteArray(16, '\0')) != raw);

        // The same file through SQLCipher's own derivation and through the raw key.
        const auto viaPassphrase = cipherdb::Connection::openExisting(deliveredPath(), passphrase(), cipherdb::Keying::Passphrase);
        // Both keying modes must open the same file.
        QVERIFY(viaPassphrase);
        const auto viaRawKey = cipherdb::Connection::openExisting(deliveredPath(), passphrase(), cipherdb::Keying::RawKey);
        QVERIFY(viaRawKey);
        const char *sql = "SELECT group_concat(\"问题名称\" || \"共有试题\", ',') FROM aa";
        cipherdb::Statement a(*viaPassphrase, sql), b(*viaRawKey, sql);
        QCOMPARE(a.step(), SQLITE_ROW);
        QCOMPARE(b.step(), SQLITE_ROW);
        // The prefix check proves real rows were decrypted, not just an empty or NULL result that
        // would also compare equal.
        QVERIFY(a.text(0)->startsWith(QStringLiteral("巧算1117,巧算2150,")));
        QCOMPARE(b.text(0), a.text(0));

        // A raw key one bit off opens nothing.
        QByteArray wrong = raw;
        // Flips the lowest bit of the first key byte.
        wrong[0] = char(wrong[0] ^ 1);
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(deliveredPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const QByteArray literal = cipherdb::rawKeyLiteral(wrong);
        QCOMPARE(sqlite3_key(db, literal.constData(), int(literal.size())), SQLITE_OK);
        // The store's cipher settings are applied as usual, so the SQLITE_NOTADB below is caused
        // by the key alone.
        QVERIFY(cipherdb::applyCipherSettings(db));
        QCOMPARE(sqlite3_exec(db, "SELECT count(*) FROM aa", nullptr, nullptr, nullptr), SQLITE_NOTADB);
        sqlite3_close(db);
    }

    void stockToolOpensTheFiles()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty())
            QSKIP("the sqlcipher tool is not on PATH");
        // The delivered file, with the passphrase.
        QCOMPARE(runSqlcipher(deliveredPath(), "PRAGMA key = 'hqt273';\nSELECT count(*) FROM aa;\nSELECT count(*) FROM bbb;\n"),
                 std::optional<QString>(QStringLiteral("55\n1497")));
        QString errors;
        // With no key, the tool prints no count and reports "not a database" on standard error.
        const auto without = runSqlcipher(deliveredPath(), "SELECT count(*) FROM aa;\n", &errors);
        QVERIFY(without && !without->contains(QStringLiteral("55")));
        QVERIFY2(errors.contains(QStringLiteral("not a database")), qPrintable(errors));

        // A file the tool writes with its own defaults is one the store reads.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString made = dir.filePath(ProgressStore::fileName());
        // The tool creates a new file with its own cipher defaults. QVERIFY checks only that the
        // tool ran; the store reading the file below is the real test.
        QVERIFY(runSqlcipher(made, "PRAGMA key = 'hqt273';\nCREATE TABLE mm (mm0 TEXT, mm1 TEXT, mm2 TEXT, mm3 TEXT);\n"
                                   "INSERT INTO mm VALUES ('pw', '1', '0', '1');\n"));
        const auto lock = ProgressStore(dir.path()).readParentLock();
        QVERIFY(lock);
        // Password then the three flags, joined: "pw" + "1" + "0" + "1".
        QCOMPARE(lock->password + lock->flag1 + lock->flag2 + lock->flag3, QStringLiteral("pw101"));
        QVERIFY(ProgressStore(dir.path()).saveParentPassword(QStringLiteral("新")));
        // A write by the store must read back through the tool.
        QCOMPARE(runSqlcipher(made, "PRAGMA key = 'hqt273';\nSELECT mm0 FROM mm;\n"), std::optional<QString>(QStringLiteral("新")));
    }

    void anotherProgramHoldingTheFileMakesOperationsFail()
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (tool.isEmpty())
            QSKIP("the sqlcipher tool is not on PATH");
        QTemporaryDir dir;
        QVERIFY(copyDatabase(dir));
        const QString db = dir.filePath(ProgressStore::fileName());
        const QByteArray before = fileHash(db);
        QProcess holder;
        holder.start(tool, {db});
        QVERIFY(holder.waitForStarted());
        // BEGIN EXCLUSIVE takes the file's write lock. The SELECT's answer is the signal that the
        // lock is held.
        holder.write("PRAGMA key = 'hqt273';\nBEGIN EXCLUSIVE;\nSELECT count(*) FROM aa;\n");
        // Its answer to the query comes after BEGIN EXCLUSIVE: from then on it holds the file.
        QByteArray out;
        // Reads until the count appears, or until 10 seconds pass with no output.
        while (!out.contains("55") && holder.waitForReadyRead(10000))
            out += holder.readAllStandardOutput();
        QVERIFY2(out.contains("55"), out.constData());
        const ProgressStore store(dir.path());
        // While the other program holds the lock, each store read and write fails instead of
        // waiting.
        QVERIFY(!store.loadUnitTable());
        QVERIFY(!store.recordFirstCorrectAnswer(QStringLiteral("浓度问题"), 1, nullptr));
        QVERIFY(!store.saveParentPassword(QStringLiteral("x")));
        // COMMIT releases the lock, and closing standard input ends the tool.
        holder.write("COMMIT;\n");
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        // The bytes are unchanged, so none of the failed writes left a partial change.
        QCOMPARE(fileHash(db), before);
        QVERIFY(store.loadUnitTable());
    }

    // ---- the builder -----------------------------------------------------------------

    void refreshKeepsThePupilsFields()
    {
        QTemporaryDir dir;
        QVERIFY(copyDatabase(dir));
        const QString db = dir.filePath(ProgressStore::fileName());
        const ProgressStore store(dir.path());
        // The pupil's progress...
        QVERIFY(store.recordFirstCorrectAnswer(QStringLiteral("浓度问题"), 4, nullptr));
        QVERIFY(store.saveLastExamScore(QStringLiteral("浓度问题"), QStringLiteral("90")));
        Profile p;
        p.name = QStringLiteral("小红");
        p.school = QStringLiteral("实验小学");
        QVERIFY(store.saveProfile(p));
        QVERIFY(store.saveComprehensiveScore(88.5));
        QVERIFY(store.saveHideFlags(true, true, false));
        QVERIFY(store.saveParentPassword(QStringLiteral("4321")));
        // ...and delivered fields gone stale.
        QVERIFY(exec(db, "UPDATE aa SET \"问题说明\" = 'old', \"难度\" = 'old', \"共有试题\" = '99';"
                         "UPDATE bbb SET \"答案\" = 'old';"));

        // The builder, run on a directory that already has a file, refreshes it in place and exits
        // with 0.
        QCOMPARE(runBuilder({dir.path()}), 0);

        // Delivered fields as in a new file.
        const QString delivered = deliveredPath();
        const QString aaSql = QStringLiteral("SELECT group_concat(\"问题名称\"||\"问题说明\"||\"难度\"||\"共有试题\", '|') FROM aa");
        // The delivered fields must equal the delivered file's again, so the stale values were
        // replaced.
        QCOMPARE(text(db, aaSql), text(delivered, aaSql));
        const QString answersSql = QStringLiteral("SELECT count(*) FROM bbb WHERE \"答案\" IS 'old'");
        QCOMPARE(text(db, answersSql), QStringLiteral("0"));
        // ifnull turns NULL answers into a marker, because group_concat would otherwise skip them
        // and hide their positions.
        const QString answerList = QStringLiteral("SELECT group_concat(ifnull(\"答案\", '<null>'), '|') FROM bbb");
        QCOMPARE(text(db, answerList), text(delivered, answerList));
        // The pupil's fields as they were.
        const auto table = store.loadUnitTable();
        QVERIFY(table);
        // Row 37 is expected to be the unit recorded above. The store gives the count " 1", and
        // the comprehensive score " 88.5" below, with a leading space.
        QCOMPARE(table->at(37).correctCount, QStringLiteral(" 1"));
        QCOMPARE(table->at(37).lastExamScore, QStringLiteral("90"));
        QCOMPARE(store.loadUnitQuestionList(QStringLiteral("浓度问题"))->mark(4), std::optional<QString>(ProgressStore::correctMark()));
        QCOMPARE(text(db, "SELECT count(*) FROM bbb WHERE \"是否做对\" = '已答对'"), QStringLiteral("1"));
        const Profile back = *store.readProfile();
        QCOMPARE(back.name, QStringLiteral("小红"));
        QCOMPARE(back.school, QStringLiteral("实验小学"));
        QCOMPARE(back.comprehensiveScore, QStringLiteral(" 88.5"));
        const ParentLock lock = *store.readParentLock();
        // Flags saved as true, true, false read back as "1", "1", "0" after the password.
        QCOMPARE(lock.password + lock.flag1 + lock.flag2 + lock.flag3, QStringLiteral("4321110"));
        QCOMPARE(text(db, "SELECT count(*) FROM aa"), QStringLiteral("55"));
        QCOMPARE(text(db, "SELECT count(*) FROM bbb"), QStringLiteral("1497"));
        QCOMPARE(text(db, "SELECT count(*) FROM sf"), QStringLiteral("1"));
        QCOMPARE(text(db, "SELECT count(*) FROM mm"), QStringLiteral("1"));
    }

    void builderNeverSpoilsAnExistingFile_data()
    {
        QTest::addColumn<QString>("fault");
        // Three faults: a corrupted file, a file under another key, and a file locked by another
        // connection.
        QTest::newRow("damaged file") << "damaged";
        QTest::newRow("another key") << "key";
        QTest::newRow("held by another program") << "locked";
    }
    void builderNeverSpoilsAnExistingFile()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        QVERIFY(copyDatabase(dir));
        const QString db = dir.filePath(ProgressStore::fileName());
        std::unique_ptr<cipherdb::Connection> holder;
        QByteArray before;
        if (fault == QLatin1String("damaged")) {
            QFile f(db);
            // Overwrites 2048 bytes from offset 16 onward, leaving the first 16 bytes but spoiling
            // what follows.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(16) && f.write(QByteArray(2048, 'x')) == 2048);
        } else if (fault == QLatin1String("key")) {
            // Re-encrypts under another passphrase, so the store's key no longer opens the file.
            QVERIFY(exec(db, "PRAGMA rekey = 'other';"));
        } else {
            // Hashed first: closing a descriptor of the file here would drop the lock.
            before = fileHash(db);
            // The connection keeps its exclusive lock until holder.reset() after the builder has
            // run.
            holder = cipherdb::Connection::openExisting(db, passphrase());
            QVERIFY(holder && holder->exec("BEGIN EXCLUSIVE"));
        }
        // For the other two faults, the hash is taken after the damage, so it records the spoiled
        // state that must survive.
        if (!holder)
            before = fileHash(db);
        // The builder must fail with a positive exit code. A crash or timeout gives -1 and fails
        // this check.
        QVERIFY(runBuilder({dir.path()}) > 0);
        holder.reset();
        QCOMPARE(fileHash(db), before);
        // No temporary, backup or journal file may be left beside the database.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{ProgressStore::fileName()});
    }

    void builderWritesNewFilesWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("sub/quvena.pomb"));
        // The subdirectory does not exist yet; the builder must create it and leave only the
        // database file in it.
        QCOMPARE(runBuilder({dir.filePath(QStringLiteral("sub"))}), 0);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{ProgressStore::fileName()});
        QCOMPARE(text(target, "SELECT count(*) FROM bbb"), QStringLiteral("1497"));
        // A fresh salt per file, so a new file never repeats another's key.
        QFile a(target), b(deliveredPath());
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // The first 16 bytes differ from the delivered file's.
        QVERIFY(a.read(16) != b.read(16));
        a.close();

        // --fresh replaces a pupil's file (tests and tools only).
        QVERIFY(ProgressStore(dir.filePath(QStringLiteral("sub"))).saveParentPassword(QStringLiteral("x")));
        QCOMPARE(runBuilder({QStringLiteral("--fresh"), dir.filePath(QStringLiteral("sub"))}), 0);
        // After --fresh, the parent lock holds the delivered mm0 value again.
        QCOMPARE(ProgressStore(dir.filePath(QStringLiteral("sub"))).readParentLock()->password, QStringLiteral("1234"));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{ProgressStore::fileName()});
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
