// The delivered content passes the content checker, and the checker finds each kind of
// fault in a copy of it.
#include "common/gifwriter.h"
#include "contentcheck/contentcheck.h"
#include "shell/fonts.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Loads the real sources; a load failure aborts the whole run through qFatal, because no test can
// go on without them.
QVector<contentsource::UnitSource> loadSources()
{
    QString error;
    const auto sources = contentsource::loadAll(testsupport::sourceDir(), &error);
    if (!sources)
        qFatal("sources: %s", qPrintable(error));
    return *sources;
}

// Overwrites the file from the start and returns true only if every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Returns ordinary question k of the given set, for editing in place, or nullptr. The callers
// dereference the result directly, so they rely on the question existing.
contentsource::Question *ordinary(QVector<contentsource::UnitSource> &sources, int set, int k)
{
    for (auto &s : sources) {
        if (s.contentSet != set)
            continue;
        for (auto &q : s.ordinary) {
            if (q.number == k)
                return &q;
        }
    }
    return nullptr;
}

} // namespace

class TestContentCheck : public QObject {
    Q_OBJECT
private slots:
    // Chinese fonts are installed once, before any picture is decoded or rendered.
    void initTestCase() { fonts::installChineseFonts(); }

    void deliveredContentPasses()
    {
        // kRequireAllQuestions makes an unfinished unit a problem; the progress table is only
        // logged, not checked.
        const auto report = contentcheck::check(testsupport::programDir(), loadSources(),
                                                contentcheck::kRequireAllQuestions);
        qInfo().noquote() << "\n" + report.progressTable();
        QCOMPARE(report.units.size(), 55);
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
        // 浓度问题 is complete: the worked example of a unit.
        QCOMPARE(report.units[9].written, 14);
    }

    void faultsAreFound_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        // Each row damages one thing, in a copy of the content or in the sources, then looks for
        // its message among all the problems reported.
        QTest::newRow("GIF89a") << 0 << "q1.gif is not GIF87a";
        QTest::newRow("question too high") << 1 << "q2.gif is 538 x 200 pixels, more than 538 x 190";
        QTest::newRow("damaged picture") << 2 << "s3.gif cannot be decoded";
        QTest::newRow("more than N") << 3 << "q15.gif is beyond the set's 14 ordinary questions";
        QTest::newRow("wrong typical answer") << 4 << "typical answer 5 is \"25,37.50\", must be \"25,37.5\"";
        QTest::newRow("wrong count") << 5 << "count is \"15\", not 14";
        QTest::newRow("stray set") << 6 << "content/ttForm56: not a content set";
        QTest::newRow("missing index") << 7 << "ttForm3 (还原问题): index.txt missing";
        QTest::newRow("picture without source") << 8 << "q14.gif has no question in the sources";
        QTest::newRow("same question twice") << 9 << "题 2 is the same question as 题 1";
        QTest::newRow("full-width comma") << 10 << "题 3 answer \"40，460\"";
        QTest::newRow("missing picture") << 11 << "题 5 has no pictures";
        QTest::newRow("incomplete unit") << 12 << "ttForm1 (巧算1): only";
        QTest::newRow("unreduced fraction") << 13 << "fraction not reduced";
        QTest::newRow("stray file") << 14 << "stray file notes.txt";
        QTest::newRow("typical in a set without") << 15 << "典型 1 is not a typical question of this set";
    }

    void faultsAreFound()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Only the content directory is copied, so the damage never touches the delivered files.
        QVERIFY(testsupport::copyProgramDir(dir.path(), {QStringLiteral("content")}));
        const QString set10 = dir.path() + QStringLiteral("/content/ttForm10/");
        auto sources = loadSources();
        // Incomplete units are not reported by default; only case 12 turns this on.
        bool requireAll = false;
        // This is a valid set 10 index up to answer 4; case 4 appends a fifth answer with a
        // trailing zero.
        const QByteArray index10 = "count=14\ntypical=1\nanswer1=3800\nanswer2=16.8,43.2\nanswer3=95\nanswer4=1.5\n";
        switch (fault) {
        case 0: {
            QFile f(set10 + QStringLiteral("q1.gif"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Overwrites only the 6-byte signature in place and leaves the rest of the picture
            // intact.
            QVERIFY(f.write("GIF89a") == 6);
            break;
        }
        case 1: {
            // 538 x 200 exceeds the 538 x 190 limit for question pictures in height only.
            QImage tall(538, 200, QImage::Format_RGB32);
            tall.fill(Qt::white);
            QVERIFY(gif::writeGif87a(tall, set10 + QStringLiteral("q2.gif")));
            break;
        }
        case 2: {
            QFile f(set10 + QStringLiteral("s3.gif"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cut to 40 bytes, the file still starts like a GIF but cannot be decoded.
            QVERIFY(f.resize(40));
            break;
        }
        case 3:
            // A copy of a good picture is numbered 15, beyond set 10's 14.
            QVERIFY(QFile::copy(set10 + QStringLiteral("q1.gif"), set10 + QStringLiteral("q15.gif")));
            break;
        case 4:
            QVERIFY(writeFile(set10 + QStringLiteral("index.txt"), index10 + "answer5=25,37.50\n"));
            break;
        case 5:
            // count=15 disagrees with set 10's 14 questions.
            QVERIFY(writeFile(set10 + QStringLiteral("index.txt"), "count=15\ntypical=1\n"));
            break;
        case 6:
            // Sets run from 1 to 55, so a ttForm56 folder is not a set.
            QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/content/ttForm56")));
            break;
        case 7:
            QVERIFY(QFile::remove(dir.path() + QStringLiteral("/content/ttForm3/index.txt")));
            break;
        case 8:
            // Drops question 14 from the sources while q14.gif stays on disk.
            for (auto &s : sources) {
                if (s.contentSet == 10)
                    s.ordinary.removeLast();
            }
            break;
        case 9:
            // Question 2 becomes question 1 plus a newline and must still be reported as the same
            // question, so a trailing newline does not tell the two apart.
            ordinary(sources, 10, 2)->question = ordinary(sources, 10, 1)->question + QStringLiteral("\n");
            break;
        case 10:
            // The answer uses a full-width comma, which the notation rejects.
            ordinary(sources, 10, 3)->answer = QStringLiteral("40，460");
            break;
        case 11:
            QVERIFY(QFile::remove(set10 + QStringLiteral("q5.gif")));
            break;
        case 12:
            // Only the all-questions rule changes here; the expected report names ttForm1 (巧算1).
            requireAll = true;
            break;
        case 13:
            // 4分之2 reduces to 2分之1, so it must be reported as not reduced.
            ordinary(sources, 10, 4)->answer = QStringLiteral("4分之2");
            break;
        case 14:
            // Any file other than the set's pictures and index is stray.
            QVERIFY(writeFile(set10 + QStringLiteral("notes.txt"), "x"));
            break;
        case 15: {
            // Adds a second source unit for set 12 that holds only typical question 1, which must
            // be reported as not a typical question of the set.
            contentsource::UnitSource extra;
            extra.contentSet = 12;
            extra.unitName = QStringLiteral("列方程解应用题");
            contentsource::Question q;
            q.number = 1;
            q.question = QStringLiteral("问题");
            q.solution = QStringLiteral("解答");
            q.answer = QStringLiteral("1");
            extra.typical << q;
            sources << extra;
            break;
        }
        }
        const auto report = contentcheck::check(dir.path(), sources, requireAll);
        bool found = false;
        // The test passes if any problem contains the fragment; other problems are allowed
        // alongside it.
        for (const QString &p : report.problems)
            found = found || p.contains(message);
        QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(message, report.problems.join(QLatin1Char('\n')))));
    }
};

int main(int argc, char **argv)
{
    // A QGuiApplication exists for the whole run, since font installation and picture handling
    // need one in Qt.
    QGuiApplication app(argc, argv);
    TestContentCheck t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_content_check.moc"
