// The conquest percentage and the flag rule of the unit map, on the texts of the cache.
#include "content/conquest.h"

#include <QtTest>

class TestConquest : public QObject {
    Q_OBJECT
private slots:
    void percentAndFlag_data();
    void percentAndFlag();
};

// Each row holds the cache texts for correct, count and score, with the expected percent and flag;
// "N" and empty texts are treated as empty values.
void TestConquest::percentAndFlag_data()
{
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("flag");

    // The percent is the mean of the share answered correctly and the score, cut down to a whole
    // number: 5 of 10 is 50, and with score 80 gives (50 + 80) / 2 = 65.
    QTest::newRow("half and 80") << "5" << "10" << "80" << 65 << false;
    // The flag needs every question correct and a score of 100; a score of 95 gives (100 + 95) / 2
    // = 97 but no flag.
    QTest::newRow("all and 100") << "10" << "10" << "100" << 100 << true;
    QTest::newRow("all and 95") << "10" << "10" << "95" << 97 << false;
    QTest::newRow("fresh unit") << "0" << "117" << "0" << 0 << false;
    // A leading blank in the correct text is accepted.
    QTest::newRow("leading-blank count") << " 14" << "14" << "100" << 100 << true;
    QTest::newRow("one short of all, 100") << " 13" << "14" << "100" << 96 << false;
    // 7/10 + 0.7 = 1.4 exactly in whole numbers; in floating point 0.7 + 0.7 is 1.3999….
    QTest::newRow("7 of 10 and 70") << "7" << "10" << "70" << 70 << false;
    // 1 of 3 is 33.3, halved to 16.6 and cut to 16.
    QTest::newRow("1 of 3 and 0") << "1" << "3" << "0" << 16 << false;
    QTest::newRow("2 of 3 and 0") << "2" << "3" << "0" << 33 << false;
    QTest::newRow("count 0") << "0" << "0" << "100" << 0 << false;
    // An "N" or empty count gives 0, whatever the other values are.
    QTest::newRow("count empty marker") << "3" << "N" << "80" << 0 << false;
    QTest::newRow("count empty") << "0" << "" << "100" << 0 << false;
    // An "N" score counts as 0, so 10 of 10 gives (100 + 0) / 2 = 50.
    QTest::newRow("score empty marker") << "10" << "10" << "N" << 50 << false;
    // (50 + 57.75) / 2 = 53.875, which is cut to 53.
    QTest::newRow("fractional score") << "1" << "2" << "57.75" << 53 << false;
    QTest::newRow("score 0.6 exact") << "0" << "1" << "0.6" << 0 << false;
}

void TestConquest::percentAndFlag()
{
    QFETCH(QString, correct);
    QFETCH(QString, count);
    QFETCH(QString, score);
    QFETCH(int, percent);
    QFETCH(bool, flag);
    QCOMPARE(conquest::percent(correct, count, score), percent);
    QCOMPARE(conquest::conquered(correct, count, score), flag);
}

QTEST_APPLESS_MAIN(TestConquest)
#include "test_conquest.moc"
