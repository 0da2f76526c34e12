// bench_store [program dir]
//
// Median time of each progress store operation, open and close included, on a copy of the
// program directory's quvena.pomb (default: the test program directory), beside the floor:
// a plain open with the raw key, one read, close.
#include "content/cipherdb.h"
#include "content/progressstore.h"
#include "content/units.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Each operation runs this many times; the count is even, so medianMs takes the upper of the two
// middle samples.
constexpr int kRounds = 300;

// Calls op with round numbers 0..kRounds-1, timing each call alone; a false result clears *allOk,
// which the caller starts at true, yet its time still counts. nth_element orders just enough to
// put the element of index 150 where a full sort would, and the value is returned in milliseconds.
double medianMs(const std::function<bool(int)> &op, bool *allOk)
{
    std::vector<qint64> ns;
    ns.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        const bool ok = op(i);
        ns.push_back(t.nsecsElapsed());
        *allOk = *allOk && ok;
    }
    std::nth_element(ns.begin(), ns.begin() + kRounds / 2, ns.end());
    return double(ns[kRounds / 2]) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Without an argument the directory comes from the OLY_TEST_PROGRAM_DIR macro.
    const QString source = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(OLY_TEST_PROGRAM_DIR))
                           + QStringLiteral("/quvena.pomb");
    QTemporaryDir dir;
    // The updates below write to a copy inside a fresh temporary folder, under the name the store
    // expects, so the source file is never changed.
    if (!dir.isValid() || !QFile::copy(source, dir.filePath(ProgressStore::fileName()))) {
        std::fprintf(stderr, "bench_store: cannot copy %s\n", qPrintable(source));
        return 1;
    }
    const ProgressStore store(dir.path());
    const QByteArray pass = ProgressStore::passphrase().toUtf8();

    // Every (unit, question) pair, so that each recorded first answer is a real update.
    std::vector<std::pair<QString, int>> questions;
    // The update rows index this list with round numbers 0..299, so the units must hold at least
    // kRounds ordinary questions in all.
    for (const UnitInfo &u : units::all())
        for (int k = 1; k <= u.ordinaryQuestions; ++k)
            questions.emplace_back(u.unitName(), k);
    const QString unit = QStringLiteral("浓度问题");
    auto cache = store.loadUnitTable(); // also derives and caches the raw key
    if (!cache) {
        std::fprintf(stderr, "bench_store: the store cannot be read\n");
        return 1;
    }

    struct Row {
        const char *name;
        const char *kind;
        std::function<bool(int)> op;
    };
    // Opens the copy directly with the chosen keying, steps one row of mm and reports whether a
    // row came back; the connection exists only inside the lambda.
    const auto plainRead = [&](cipherdb::Keying keying) {
        const auto db = cipherdb::Connection::openExisting(store.path(), pass, keying);
        if (!db)
            return false;
        cipherdb::Statement s(*db, "SELECT mm1 FROM mm");
        return s.step() == SQLITE_ROW;
    };
    // The disk's own floor for a durable change: two ordered syncs (journal, then file).
    const QByteArray syncPath = QFile::encodeName(dir.filePath(QStringLiteral("sync-probe")));
    const auto twoSyncs = [&](int i) {
        const int fd = ::open(syncPath.constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            return false;
        // The first byte varies with the round and the rest is zero; the second write and sync run
        // only when the first pair succeeded, and the descriptor is closed either way.
        char page[1024] = {char(i)};
        bool ok = ::pwrite(fd, page, sizeof page, 0) == sizeof page && ::fdatasync(fd) == 0;
        ok = ok && ::pwrite(fd, page, sizeof page, 1024) == sizeof page && ::fdatasync(fd) == 0;
        ::close(fd);
        return ok;
    };
    // readHideFlag cycles through flags 1 to 3, and each save row derives its value from the
    // round, such as saveParentPassword storing "1000" to "1299", so consecutive updates differ.
    const std::vector<Row> rows{
        {"floor: open (raw key), read, close", "", [&](int) { return plainRead(cipherdb::Keying::RawKey); }},
        {"floor: write and sync twice (the disk)", "", twoSyncs},
        {"loadUnitTable", "read", [&](int) { return store.loadUnitTable().has_value(); }},
        {"readStudentName", "read", [&](int) { return store.readStudentName().has_value(); }},
        {"loadUnitQuestionList (14 rows)", "read", [&](int) { return store.loadUnitQuestionList(unit).has_value(); }},
        {"loadUnitQuestionList (150 rows)", "read", [&](int) { return store.loadUnitQuestionList(QStringLiteral("巧算2")).has_value(); }},
        {"readLastExamScore", "read", [&](int) { return store.readLastExamScore(unit).has_value(); }},
        {"readComprehensiveScore", "read", [&](int) { return store.readComprehensiveScore().has_value(); }},
        {"readProfile", "read", [&](int) { return store.readProfile().has_value(); }},
        {"readHideFlag", "read", [&](int i) { return store.readHideFlag(1 + i % 3).has_value(); }},
        {"readParentLock", "read", [&](int) { return store.readParentLock().has_value(); }},
        {"markQuestionCorrect", "update", [&](int i) { return store.markQuestionCorrect(questions[size_t(i)].first, questions[size_t(i)].second, 0); }},
        {"addCorrectAnswer", "update", [&](int) { return store.addCorrectAnswer(unit, &*cache); }},
        {"recordFirstCorrectAnswer", "update", [&](int i) {
             // Walks the list from its end backwards while markQuestionCorrect walks from its
             // front, so the two rows start on different pairs.
             const auto &q = questions[questions.size() - 1 - size_t(i)];
             return store.recordFirstCorrectAnswer(q.first, q.second, &*cache);
         }},
        {"saveLastExamScore", "update", [&](int i) { return store.saveLastExamScore(unit, QString::number(i % 101)); }},
        {"saveComprehensiveScore", "update", [&](int i) { return store.saveComprehensiveScore(i * 0.25); }},
        {"saveProfile", "update", [&](int i) {
             // The name carries the round number, so each save holds a different profile.
             Profile p;
             p.name = QStringLiteral("小明%1").arg(i);
             p.school = QStringLiteral("实验小学");
             return store.saveProfile(p);
         }},
        {"saveHideFlags", "update", [&](int i) { return store.saveHideFlags(i & 1, i & 2, i & 4); }},
        {"saveParentPassword", "update", [&](int i) { return store.saveParentPassword(QString::number(1000 + i)); }},
    };

    std::printf("median of %d runs, open and close included\n\n", kRounds);
    std::printf("%-40s %10s %8s\n", "operation", "ms", "target");
    bool allMet = true;
    for (const Row &r : rows) {
        bool ok = true;
        const double ms = medianMs(r.op, &ok);
        // Read rows must stay within 1 ms and update rows within 5 ms; the floor rows have no
        // target and always count as met.
        const double target = std::strcmp(r.kind, "read") == 0 ? 1.0 : std::strcmp(r.kind, "update") == 0 ? 5.0 : 0.0;
        const bool met = target == 0.0 || ms <= target;
        // A failed operation fails the run even when its time meets the target.
        allMet = allMet && met && ok;
        std::printf("%-40s %10.3f %8s%s%s\n", r.name, ms, target > 0 ? qPrintable(QStringLiteral("<=%1").arg(target)) : "",
                    met ? "" : "  MISSED", ok ? "" : "  (an operation failed)");
    }
    // For comparison: SQLCipher deriving the key from the passphrase on every open.
    bool ok = true;
    QElapsedTimer t;
    t.start();
    // ok stays on the right of the && so plainRead runs all five times even after a failure.
    for (int i = 0; i < 5; ++i)
        ok = plainRead(cipherdb::Keying::Passphrase) && ok;
    // The total nanoseconds over 5e6 give the mean in milliseconds per open; this comparison never
    // affects the exit status.
    std::printf("\n%-40s %10.3f   (mean of 5)%s\n", "open with the passphrase, read, close", double(t.nsecsElapsed()) / 5e6,
                ok ? "" : "  (failed)");
    return allMet ? 0 : 1;
}
