// The content builder: same sources give the same bytes; every set gets its index; faults
// in the sources are reported by file, line and question, not written as pictures.
#include "content/contentbuild.h"
#include "content/contentstore.h"
#include "shell/fonts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Maps each file under root, by its path relative to root, to its SHA-256. Two build trees compare
// equal only when they hold the same files with the same bytes. A file that cannot be opened is
// left out of the map.
QMap<QString, QByteArray> digests(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.insert(QDir(root).relativeFilePath(path), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return out;
}

// Builds a minimal source question. Its line is 10 times its number, so the fault messages expect
// ttForm10.txt:10 for question 1 and ttForm10.txt:150 for question 15.
contentsource::Question question(int number, const QString &text, const QString &answer)
{
    contentsource::Question q;
    q.number = number;
    q.line = 10 * number;
    q.question = text;
    q.solution = QStringLiteral("解答。\n答：%1。").arg(answer);
    q.answer = answer;
    return q;
}

// Gives a unit with no questions; its file path supplies the ttForm<set>.txt name that begins
// every fault message.
contentsource::UnitSource unit(int set, const QString &name)
{
    contentsource::UnitSource u;
    u.contentSet = set;
    u.unitName = name;
    u.file = QStringLiteral("/src/ttForm%1.txt").arg(set);
    return u;
}

} // namespace

class TestContentBuild : public QObject {
    Q_OBJECT
private slots:
    // Chinese fonts are installed once, before any picture is rendered.
    void initTestCase() { fonts::installChineseFonts(); }

    void deterministicAndComplete()
    {
        QString error;
        // Reads the real sources from the directory named by OLY_SOURCE_DIR; on failure loadAll
        // returns nothing and error carries the reason that QVERIFY2 shows.
        const auto sources = contentsource::loadAll(qEnvironmentVariable("OLY_SOURCE_DIR"), &error);
        QVERIFY2(sources, qPrintable(error));
        QTemporaryDir a, b;
        // An empty problem list means the build succeeded; two runs into fresh directories must
        // produce byte-identical trees.
        QCOMPARE(contentbuild::buildAll(*sources, a.path()), QStringList());
        QCOMPARE(contentbuild::buildAll(*sources, b.path()), QStringList());
        const auto da = digests(a.path()), db = digests(b.path());
        QCOMPARE(da, db);
        // Each of the sets 1 to 55 must get an index.txt.
        for (int set = 1; set <= 55; ++set)
            QVERIFY(da.contains(QStringLiteral("content/ttForm%1/index.txt").arg(set)));
        // Set 10 has 14 ordinary questions, so q14 and s14 are its last question and solution
        // pictures.
        QVERIFY(da.contains(QStringLiteral("content/ttForm10/q14.gif")));
        QVERIFY(da.contains(QStringLiteral("content/ttForm10/s14.gif")));
        QFile gif(a.path() + QStringLiteral("/content/ttForm10/q1.gif"));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        // The first six bytes are the GIF signature, and pictures must be GIF87a.
        QCOMPARE(gif.read(6), QByteArrayLiteral("GIF87a"));
        // A second run over an old directory removes pictures whose question is gone.
        auto fewer = *sources;
        // Drops set 10's last ordinary question, number 14, then rebuilds into directory a on top
        // of the old output.
        for (auto &s : fewer) {
            if (s.contentSet == 10)
                s.ordinary.removeLast();
        }
        QCOMPARE(contentbuild::buildAll(fewer, a.path()), QStringList());
        // q14.gif must go while q13.gif stays, so the rebuild prunes only pictures the sources no
        // longer cover.
        QVERIFY(!QFile::exists(a.path() + QStringLiteral("/content/ttForm10/q14.gif")));
        QVERIFY(QFile::exists(a.path() + QStringLiteral("/content/ttForm10/q13.gif")));
    }

    void indexOfASet()
    {
        // Set 52 is given one ordinary and one typical question, yet its index reports a count of
        // 7, not the one question supplied.
        auto u = unit(52, QStringLiteral("鸡兔同笼2"));
        u.ordinary << question(1, QStringLiteral("鸡兔同笼，共10个头。"), QStringLiteral("3"));
        u.typical << question(2, QStringLiteral("典型题二。"), QStringLiteral("5,7,6"));
        QTemporaryDir dir;
        QCOMPARE(contentbuild::buildAll({u}, dir.path()), QStringList());
        ContentStore store(dir.path());
        const ContentSet *s = store.findContentSet(QStringLiteral("鸡兔同笼2"));
        QVERIFY(s);
        QCOMPARE(ContentStore::questionCount(s), 7);
        QVERIFY(ContentStore::hasTypicalQuestions(s));
        // Only typical question 2 was written, so answer 1 is absent; answer 2 comes back exactly
        // as given.
        QCOMPARE(ContentStore::typicalAnswer(s, 2), std::optional<QString>(QStringLiteral("5,7,6")));
        QVERIFY(!ContentStore::typicalAnswer(s, 1));
        QVERIFY(!ContentStore::questionPicture(s, 1).isNull());
        // Number 2 exists only as a typical question, so there is no ordinary picture for it.
        QVERIFY(ContentStore::questionPicture(s, 2).isNull());
        QVERIFY(!ContentStore::typicalSolutionPicture(s, 2).isNull());
        // 抽屉原则 was not among the sources passed to buildAll, yet its set is found with count 19
        // and no typical questions.
        const ContentSet *empty = store.findContentSet(QStringLiteral("抽屉原则"));
        QVERIFY(empty);
        QCOMPARE(ContentStore::questionCount(empty), 19);
        QVERIFY(!ContentStore::hasTypicalQuestions(empty));
    }

    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        // Each row pairs a fault number, built in faults(), with a fragment of the single expected
        // problem. Only the width 538 is matched, not the rendered height.
        QTest::newRow("question too high") << 0 << "ttForm10.txt:10: 题 1: question picture is 538 x";
        QTest::newRow("solution too high") << 1 << "ttForm10.txt:20: 题 2: solution picture is 538 x";
        QTest::newRow("beyond N") << 2 << "ttForm10.txt:150: 题 15: 浓度问题 has only 14 questions";
        QTest::newRow("typical in a set without") << 3 << "ttForm13.txt:10: 典型 1: 抽屉原则 has 0 typical questions";
        QTest::newRow("typical 6") << 4 << "典型 6: 浓度问题 has 5 typical questions";
        QTest::newRow("figure") << 5 << "题 1: question figure line 2: unknown command 'ellipse'";
    }

    void faults()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        auto u = unit(10, QStringLiteral("浓度问题"));
        const QString line = QStringLiteral("这是一行很长的题目文字，用来把图片撑高。");
        switch (fault) {
        case 0:
            // Twelve long lines make the question picture taller than allowed.
            u.ordinary << question(1, QStringList(12, line).join(QLatin1Char('\n')), QStringLiteral("1"));
            break;
        case 1: {
            auto q = question(2, QStringLiteral("短题。"), QStringLiteral("2"));
            // The question stays short while ten long lines overfill the solution, so only the
            // solution picture is reported.
            q.solution = QStringList(10, line).join(QLatin1Char('\n'));
            u.ordinary << q;
            break;
        }
        case 2:
            // Question 15 is added to set 10, which has only 14.
            u.ordinary << question(15, QStringLiteral("多出来的题。"), QStringLiteral("1"));
            break;
        case 3:
            // Set 13 takes no typical questions, so any typical question there is a fault.
            u = unit(13, QStringLiteral("抽屉原则"));
            u.typical << question(1, QStringLiteral("典型题。"), QStringLiteral("1"));
            break;
        case 4:
            // Typical questions are numbered 1 to 5, so 6 is out of range.
            u.typical << question(6, QStringLiteral("典型题。"), QStringLiteral("1"));
            break;
        case 5: {
            auto q = question(1, QStringLiteral("看图。"), QStringLiteral("1"));
            q.figure = QStringLiteral("size 100 100\nellipse 1 2 3");
            u.ordinary << q;
            break;
        }
        }
        QTemporaryDir dir;
        const QStringList problems = contentbuild::buildAll({u}, dir.path());
        // Each fault must give exactly one problem.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(message), qPrintable(problems.first()));
        // A faulty question leaves no picture, not even the sound one of its pair.
        const QStringList gifs = QDir(dir.path() + QStringLiteral("/content/ttForm%1").arg(u.contentSet))
                                     .entryList({QStringLiteral("*.gif")});
        // No GIF at all may be written; in case 1 this includes the question picture q2, whose own
        // size is fine.
        QVERIFY2(gifs.isEmpty(), qPrintable(gifs.join(QLatin1Char(' '))));
    }
};

int main(int argc, char **argv)
{
    // A QGuiApplication exists for the whole run, since font installation and text rendering need
    // one in Qt.
    QGuiApplication app(argc, argv);
    TestContentBuild t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_content_build.moc"
