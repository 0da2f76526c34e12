/*
 * Tests contentcheck::isAnswerNotation, the rule for how answers are written, in three ways: a
 * table of accepted and rejected strings with reduction required, a case where an unreduced
 * fraction passes only when reduction is off, and the fixed typical-answer table from
 * contentcheck::sets(). A rejection must come with a reason and an acceptance with none.
 */
#include "contentcheck/contentcheck.h"

#include <QtTest>

class TestAnswerNotation : public QObject {
    Q_OBJECT
private slots:
    void notation_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("valid");
        // Accepted forms include integers, decimals, N分之M fractions, mixed numbers, lists split by
        // ',' or ';', times written with 时/分 or ':', and signed values.
        const char *good[] = {"2500", "0", "7443.7", "0.6", "64分之31", "5又64分之47", "13又4分之1", "26,14,8",
                              "16,10又3分之2", "7;33", "甲;2", "8时48分", "9:30", "0:05", "-3", "-2分之1",
                              "3分之4", "12时", "甲", "25,37.5"};
        for (const char *a : good)
            QTest::newRow(a) << QString::fromUtf8(a) << true;
        // Rejected forms include stray blanks, leading or trailing zeros, full-width punctuation
        // and digits, units, unreduced or improper fractions, zero parts, empty list items and
        // incomplete forms.
        const char *bad[] = {"", " 25", "25 ", "2 500", "2,500.", "2500.0", "0.50", "007", "05.5", ".5", "+3",
                             "-0", "25，37.5", "7；33", "９", "9：30", "9:5", "25:00", "8时60分", "12%",
                             "40克", "36分之28", "4分之8", "1分之3", "5又4分之5", "5又0分之1", "0分之3", "3分之0",
                             "26,,8", "26,14,", ";7", "a", "3/4", "1e3", "12又", "分之3", "8时48"};
        for (const char *a : bad)
            QTest::newRow(a) << QString::fromUtf8(a) << false;
    }

    void notation()
    {
        QFETCH(QString, answer);
        QFETCH(bool, valid);
        QString why;
        QCOMPARE(contentcheck::isAnswerNotation(answer, true, &why), valid);
        // why is filled exactly when the answer is rejected.
        QCOMPARE(why.isEmpty(), valid);
    }

    // The unreduced form is only accepted where reduction is not asked for.
    void unreducedFractions()
    {
        QVERIFY(contentcheck::isAnswerNotation(QStringLiteral("36分之28"), false));
        // A mixed number with an improper fractional part still fails, even without reduction.
        QVERIFY(!contentcheck::isAnswerNotation(QStringLiteral("5又4分之5"), false));
    }

    // The fixed typical answers themselves are written in the notation; "36分之28" (比和比例,
    // typical question 1) is the one that is not reduced. The table matches the catalogue.
    void typicalAnswerTable()
    {
        int sets = 0, typical = 0;
        for (const auto &e : contentcheck::sets()) {
            // Entries must be numbered 1, 2, 3 and so on, in order.
            QCOMPARE(e.set, ++sets);
            if (!e.hasTypical())
                continue;
            for (int k = 0; k < 5; ++k) {
                QVERIFY(e.typical[size_t(k)]);
                const QString a = QString::fromUtf16(e.typical[size_t(k)]);
                // Set 11, k 0 (typical question 1) is the one unreduced answer. It must pass with
                // reduction off and fail with it on.
                const bool unreduced = e.set == 11 && k == 0;
                QString why;
                QVERIFY2(contentcheck::isAnswerNotation(a, !unreduced, &why), qPrintable(a + QLatin1Char(' ') + why));
                QCOMPARE(contentcheck::isAnswerNotation(a, true), !unreduced);
                ++typical;
            }
        }
        // Each set with typical questions has 5 answers, so 95 answers means 19 such sets.
        QCOMPARE(typical, 95);
        // Positions are 0-based while sets are 1-based, so index 9 is set 10 and index 3 is set 4.
        QCOMPARE(QString::fromUtf16(contentcheck::sets()[9].typical[4]), QStringLiteral("25,37.5"));
        QCOMPARE(QString::fromUtf16(contentcheck::sets()[3].typical[4]), QStringLiteral("7;33"));
    }
};

QTEST_APPLESS_MAIN(TestAnswerNotation)
#include "test_answer_notation.moc"
