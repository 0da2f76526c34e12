// The content store: lookup by unit name, lazy loading, pictures and typical answers,
// and the failures (unknown names, missing or damaged files) that must not crash.
#include "common/gifwriter.h"
#include "content/contentstore.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders first, then writes the file truncated; returns true only if all bytes
// were written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Makes a white w x h picture with every third pixel of the middle row black. The tests read these
// sizes back, for example 538 x 120 for q1.
QImage sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 0; x < w; x += 3)
        img.setPixel(x, h / 2, qRgb(0, 0, 0));
    return img;
}

} // namespace

class TestContentStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives set k's folder with a trailing slash, so file names can be appended directly.
    QString set(int k) const { return m_dir.path() + QStringLiteral("/content/ttForm%1/").arg(k); }

private slots:
    // A small program directory: set 10 with a few pictures (one sound, others damaged),
    // set 52 with typical questions, set 31 without, set 5 with a damaged index.
    void initTestCase()
    {
        // m_dir is shared by every test in this class, so the files written here must stay as they
        // are, or be restored after a change.
        QVERIFY(m_dir.isValid());
        // Set 10 gets a full index with all five typical answers, plus sound pictures q1, s1, t5
        // and q14.
        QVERIFY(writeFile(set(10) + QStringLiteral("index.txt"),
                          "count=14\ntypical=1\nanswer1=3800\nanswer2=16.8,43.2\nanswer3=95\nanswer4=1.5\nanswer5=25,37.5\n"));
        QVERIFY(gif::writeGif87a(sample(538, 120), set(10) + QStringLiteral("q1.gif")));
        QVERIFY(gif::writeGif87a(sample(538, 200), set(10) + QStringLiteral("s1.gif")));
        QVERIFY(gif::writeGif87a(sample(300, 100), set(10) + QStringLiteral("t5.gif")));
        QVERIFY(gif::writeGif87a(sample(538, 150), set(10) + QStringLiteral("q14.gif")));
        QFile whole(set(10) + QStringLiteral("q1.gif"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // Half of q1's bytes, so the header is valid but the image data ends early.
        QVERIFY(writeFile(set(10) + QStringLiteral("q2.gif"), bytes.left(bytes.size() / 2))); // cut short
        QVERIFY(writeFile(set(10) + QStringLiteral("q3.gif"), "not a picture at all"));
        QVERIFY(writeFile(set(10) + QStringLiteral("q4.gif"), QByteArray()));
        QByteArray huge = bytes; // claims to be 60000 x 60000
        // GIF stores the screen width and height as little-endian 16-bit values at bytes 6 to 9,
        // and both are overwritten here.
        huge[6] = char(0x60), huge[7] = char(0xea), huge[8] = char(0x60), huge[9] = char(0xea);
        QVERIFY(writeFile(set(10) + QStringLiteral("q6.gif"), huge));
        QVERIFY(gif::writeGif87a(sample(538, 100), set(10) + QStringLiteral("q15.gif"))); // beyond N
        // Set 52 has N equal to 7 and five typical answers.
        QVERIFY(writeFile(set(52) + QStringLiteral("index.txt"),
                          "count=7\ntypical=1\nanswer1=70,30\nanswer2=5,7,6\nanswer3=7\nanswer4=10,75,15\nanswer5=10,10,28\n"));
        // Set 31 says typical=0 but still gets t1.gif, so the flag can be shown to override the
        // file.
        QVERIFY(writeFile(set(31) + QStringLiteral("index.txt"), "count=14\ntypical=0\n"));
        QVERIFY(gif::writeGif87a(sample(100, 100), set(31) + QStringLiteral("t1.gif")));
        // A count that is not a number damages set 5's index.
        QVERIFY(writeFile(set(5) + QStringLiteral("index.txt"), "count=twelve\ntypical=1\n"));
        QVERIFY(writeFile(set(6) + QStringLiteral("index.txt"), "count=200\ntypical=1\n")); // not this set's N
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // A name must match exactly. Each later row fails for one reason: empty, shortened,
        // trailing blank, full-width digit, no folder, unparsable count, or a count that is not
        // the set's N.
        QTest::newRow("exact") << QStringLiteral("浓度问题") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("misspelt") << QStringLiteral("浓度问") << false;
        QTest::newRow("trailing blank") << QStringLiteral("浓度问题 ") << false;
        QTest::newRow("full-width digit") << QStringLiteral("鸡兔同笼２") << false;
        QTest::newRow("other set, no folder") << QStringLiteral("巧算1") << false;
        // 水流问题 is set 5, whose count is not a number; 年龄问题 below is set 6, whose count is 200.
        QTest::newRow("damaged index") << QStringLiteral("水流问题") << false;
        QTest::newRow("count not N") << QStringLiteral("年龄问题") << false;
    }

    void lookup()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        ContentStore store(m_dir.path());
        QCOMPARE(store.findContentSet(name) != nullptr, found);
        // A failed lookup loads nothing, and a successful one loads only its own set.
        QCOMPARE(store.loadedSetCount(), found ? 1 : 0);
    }

    void concentrationSet()
    {
        ContentStore store(m_dir.path());
        const ContentSet *s = store.findContentSet(QStringLiteral("浓度问题"));
        QVERIFY(s);
        QCOMPARE(ContentStore::questionCount(s), 14);
        QVERIFY(ContentStore::hasTypicalQuestions(s));
        // Typical answers come from the answer1 to answer5 lines of index.txt.
        QCOMPARE(ContentStore::typicalAnswer(s, 5), std::optional<QString>(QStringLiteral("25,37.5")));
        QCOMPARE(ContentStore::typicalAnswer(s, 1), std::optional<QString>(QStringLiteral("3800")));
        // The sizes match the pictures written in initTestCase.
        QCOMPARE(ContentStore::questionPicture(s, 1).size(), QSize(538, 120));
        QCOMPARE(ContentStore::solutionPicture(s, 1).size(), QSize(538, 200));
        QCOMPARE(ContentStore::questionPicture(s, 14).size(), QSize(538, 150));
        QCOMPARE(ContentStore::typicalQuestionPicture(s, 5).size(), QSize(300, 100));
    }

    void noPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("k");
        // Each row names a reader (q, s, t or ts for pictures, a for typical answers) and a number
        // that must give nothing because it is out of range, damaged, missing or absurdly large.
        QTest::newRow("k = 0") << "q" << 0;
        QTest::newRow("k > N") << "q" << 15;
        QTest::newRow("negative") << "s" << -1;
        QTest::newRow("cut short") << "q" << 2;
        QTest::newRow("not a picture") << "q" << 3;
        QTest::newRow("empty file") << "q" << 4;
        QTest::newRow("missing") << "q" << 5;
        QTest::newRow("absurd size") << "q" << 6;
        // Of the solution pictures only s1 was written, so s14 is missing.
        QTest::newRow("missing solution") << "s" << 14;
        QTest::newRow("typical 0") << "t" << 0;
        QTest::newRow("typical 6") << "t" << 6;
        // t5.gif exists, but set 10 has no solution picture for typical question 5.
        QTest::newRow("typical missing") << "ts" << 5;
        QTest::newRow("typical answer 0") << "a" << 0;
        QTest::newRow("typical answer 6") << "a" << 6;
    }

    void noPicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, k);
        ContentStore store(m_dir.path());
        const ContentSet *s = store.findContentSet(QStringLiteral("浓度问题"));
        QVERIFY(s);
        // Any kind other than a, q, s or t falls to the typical solution picture.
        if (kind == QLatin1String("a"))
            QVERIFY(!ContentStore::typicalAnswer(s, k));
        else if (kind == QLatin1String("q"))
            QVERIFY(ContentStore::questionPicture(s, k).isNull());
        else if (kind == QLatin1String("s"))
            QVERIFY(ContentStore::solutionPicture(s, k).isNull());
        else if (kind == QLatin1String("t"))
            QVERIFY(ContentStore::typicalQuestionPicture(s, k).isNull());
        else
            QVERIFY(ContentStore::typicalSolutionPicture(s, k).isNull());
    }

    void typicalFlag()
    {
        ContentStore store(m_dir.path());
        const ContentSet *chickens = store.findContentSet(QStringLiteral("鸡兔同笼2"));
        QVERIFY(chickens);
        QCOMPARE(ContentStore::questionCount(chickens), 7);
        QVERIFY(ContentStore::hasTypicalQuestions(chickens));
        QCOMPARE(ContentStore::typicalAnswer(chickens, 5), std::optional<QString>(QStringLiteral("10,10,28")));
        // Without the flag no typical question is given, even where a picture lies about.
        const ContentSet *multiples = store.findContentSet(QStringLiteral("最小公倍数"));
        QVERIFY(multiples);
        // Set 31's index says typical=0, so its t1.gif is ignored.
        QVERIFY(!ContentStore::hasTypicalQuestions(multiples));
        QVERIFY(ContentStore::typicalQuestionPicture(multiples, 1).isNull());
        QVERIFY(!ContentStore::typicalAnswer(multiples, 1));
        // No set at all: every operation gives nothing.
        QCOMPARE(ContentStore::questionCount(nullptr), 0);
        QVERIFY(!ContentStore::hasTypicalQuestions(nullptr));
        QVERIFY(ContentStore::questionPicture(nullptr, 1).isNull());
        QVERIFY(!ContentStore::typicalAnswer(nullptr, 1));
    }

    // Sets are loaded one at a time, when asked for, kept until released.
    void lazyLoadingAndRelease()
    {
        ContentStore store(m_dir.path());
        // A fresh store has loaded nothing.
        QCOMPARE(store.loadedSetCount(), 0);
        const ContentSet *a = store.findContentSet(QStringLiteral("浓度问题"));
        QVERIFY(a);
        QCOMPARE(store.loadedSetCount(), 1);
        // A second lookup returns the same pointer and loads nothing more.
        QCOMPARE(store.findContentSet(QStringLiteral("浓度问题")), a);
        QCOMPARE(store.loadedSetCount(), 1);
        QVERIFY(store.findContentSet(QStringLiteral("鸡兔同笼2")));
        QCOMPARE(store.loadedSetCount(), 2);
        // Releasing empties the cache of loaded sets.
        store.releaseContentSets();
        QCOMPARE(store.loadedSetCount(), 0);
        // Released sets are read afresh: a changed index shows.
        QVERIFY(writeFile(set(31) + QStringLiteral("index.txt"), "count=14\ntypical=1\nanswer1=9\n"));
        const ContentSet *b = store.findContentSet(QStringLiteral("最小公倍数"));
        QVERIFY(ContentStore::hasTypicalQuestions(b));
        // Restores set 31's original index, since m_dir is shared by all the tests of this class.
        QVERIFY(writeFile(set(31) + QStringLiteral("index.txt"), "count=14\ntypical=0\n"));
    }

    // The delivered content of the program directory.
    void deliveredSets()
    {
        // Reads the delivered program directory rather than m_dir.
        ContentStore store(testsupport::programDir());
        const ContentSet *s = store.findContentSet(QStringLiteral("浓度问题"));
        QVERIFY(s);
        QCOMPARE(ContentStore::questionCount(s), 14);
        QVERIFY(ContentStore::hasTypicalQuestions(s));
        for (int k = 1; k <= 14; ++k) {
            const QImage q = ContentStore::questionPicture(s, k), sol = ContentStore::solutionPicture(s, k);
            // Question pictures must fit in 538 x 190 and solution pictures in 538 x 230.
            QVERIFY(!q.isNull() && q.width() <= 538 && q.height() <= 190);
            QVERIFY(!sol.isNull() && sol.width() <= 538 && sol.height() <= 230);
        }
        QVERIFY(ContentStore::questionPicture(s, 15).isNull());
        const ContentSet *chickens = store.findContentSet(QStringLiteral("鸡兔同笼2"));
        QVERIFY(chickens);
        QCOMPARE(ContentStore::questionCount(chickens), 7);
        QVERIFY(ContentStore::hasTypicalQuestions(chickens));
        QVERIFY(!ContentStore::hasTypicalQuestions(store.findContentSet(QStringLiteral("抽屉原则"))));
        // Three distinct sets were looked up, so three are loaded.
        QCOMPARE(store.loadedSetCount(), 3);
        // Skips the rest while the delivered index of set 10 has no typical answers.
        if (!ContentStore::typicalAnswer(s, 5))
            QSKIP("the typical questions of 浓度问题 are not written yet");
        QCOMPARE(ContentStore::typicalAnswer(s, 5), std::optional<QString>(QStringLiteral("25,37.5")));
        QVERIFY(!ContentStore::typicalQuestionPicture(s, 5).isNull());
    }
};

int main(int argc, char **argv)
{
    // A QGuiApplication exists for the whole run, while pictures are written and decoded.
    QGuiApplication app(argc, argv);
    TestContentStore t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_contentstore.moc"
