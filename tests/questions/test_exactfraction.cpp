// The exact fractions and the answer notation that the question tests work their answers
// out with: reduction and sign, 128-bit working without silent overflow, and every form
// of answer text.
#include "support/exactfraction.h"

#include <QtTest>

#include <limits>

using exact::Fraction;

namespace {
// The largest qint64. Products of two such values need about 126 bits, which is what the 128-bit
// working is tested against.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
}

// QTEST_APPLESS_MAIN runs these tests without any QApplication, since fractions need none.
class TestExactFraction : public QObject {
    Q_OBJECT
private slots:
    // Always in lowest terms with the sign on the numerator.
    void reduced_data()
    {
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<qint64>("reducedNum");
        QTest::addColumn<qint64>("reducedDen");
        QTest::newRow("6/-8") << qint64(6) << qint64(-8) << qint64(-3) << qint64(4);
        QTest::newRow("-4/-6") << qint64(-4) << qint64(-6) << qint64(2) << qint64(3);
        QTest::newRow("12/4") << qint64(12) << qint64(4) << qint64(3) << qint64(1);
        QTest::newRow("0/-5") << qint64(0) << qint64(-5) << qint64(0) << qint64(1);
        QTest::newRow("max/max") << kMax << kMax << qint64(1) << qint64(1);
        QTest::newRow("-max/1") << -kMax << qint64(1) << -kMax << qint64(1);
    }
    void reduced()
    {
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(qint64, reducedNum);
        QFETCH(qint64, reducedDen);
        // The constructor does the reducing, and num() and den() return the stored terms.
        const Fraction f(num, den);
        QCOMPARE(f.num(), reducedNum);
        QCOMPARE(f.den(), reducedDen);
    }

    // Products past 64 bits are worked exactly as long as the reduced result fits; what
    // does not fit, or divides by zero, throws.
    void arithmetic()
    {
        // 1/8 × 100 = 100/8, which reduces to 25/2.
        QCOMPARE(Fraction(1, 8) * 100, Fraction(25, 2));
        QCOMPARE(Fraction(1, 6) + Fraction(1, 3) - Fraction(1, 2), Fraction(0));
        // The product's terms pass 64 bits before the common factors cancel, yet the exact result
        // 1 must still come back.
        QCOMPARE(Fraction(kMax, 2) * Fraction(2, kMax), Fraction(1));
        QCOMPARE(Fraction(1, kMax - 1) / Fraction(1, kMax - 1), Fraction(1));
        QCOMPARE(Fraction(kMax - 1, kMax) + Fraction(1, kMax), Fraction(1));
        // Comparing by cross products means (kMax-1)² against kMax², both past 64 bits, so
        // comparisons must also be worked exactly.
        QVERIFY(Fraction(kMax - 1, kMax) < Fraction(kMax, kMax - 1));
        QVERIFY(Fraction(-1, 2) < Fraction(1, 3));
        QVERIFY(Fraction(7, 3) > Fraction(2));
        // floor rounds down toward minus infinity: -7/3 is about -2.33, so its floor is -3, not
        // -2.
        QCOMPARE(Fraction(-7, 3).floor(), qint64(-3));
        QCOMPARE(Fraction(7, 3).floor(), qint64(2));

        // kMax + 1 does not fit, and 1/kMax × 1/2 has the denominator 2·kMax, which does not fit
        // either. Both must throw rather than wrap.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Fraction(kMax) + 1);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Fraction(1, kMax) * Fraction(1, 2));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Fraction(std::numeric_limits<qint64>::min()));
        // A zero denominator, whether made directly or by dividing, throws domain_error, kept
        // apart from overflow_error.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Fraction(1, 0));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Fraction(1) / Fraction(0));
    }

    void fromDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        // The digits after the point become the denominator and the result is reduced: 1.25
        // becomes 125/100, which is 5/4, and 2.50 becomes 5/2. Text without a point gives a whole
        // number.
        QTest::newRow("1.25") << "1.25" << qint64(5) << qint64(4);
        QTest::newRow("0.037") << "0.037" << qint64(37) << qint64(1000);
        QTest::newRow("744.37") << "744.37" << qint64(74437) << qint64(100);
        QTest::newRow("-0.5") << "-0.5" << qint64(-1) << qint64(2);
        QTest::newRow("12") << "12" << qint64(12) << qint64(1);
        QTest::newRow("2.50") << "2.50" << qint64(5) << qint64(2);
    }
    void fromDecimal()
    {
        QFETCH(QString, text);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QCOMPARE(Fraction::fromDecimal(text), Fraction(num, den));
    }

    void fromDecimalRejectsOtherText_data()
    {
        QTest::addColumn<QString>("text");
        // Empty text, two points, a point with no digit on one side, a lone minus sign, a comma
        // decimal mark and letters must all throw invalid_argument.
        for (const char *bad : {"", "1.2.3", "1.", ".5", "-", "1,5", "x"})
            QTest::newRow(bad) << QString::fromLatin1(bad);
    }
    void fromDecimalRejectsOtherText()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Fraction::fromDecimal(text));
    }

    // Each answer form as the pupil types it.
    void notation_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<QString>("text");
        auto row = [](const char *form, qint64 num, qint64 den, const char *text) {
            // Row names look like "fraction 6/8", so a failing row shows its form and its input.
            QTest::addRow("%s %lld/%lld", form, num, den) << QString::fromLatin1(form) << num << den << QString::fromUtf8(text);
        };
        // In the fraction form the denominator comes first: 6/8 is written 4分之3. Whole values are
        // written as plain integers, and the minus sign goes at the front.
        row("fraction", 6, 8, "4分之3");
        row("fraction", 8, 4, "2");
        row("fraction", -1, 3, "-3分之1");
        row("fraction", 0, 7, "0");
        // The mixed form writes the whole part, then 又, then the remainder: 7/3 gives 2又3分之1. A
        // value below one in size falls back to the plain fraction form.
        row("mixed", 7, 3, "2又3分之1");
        row("mixed", 72, 13, "5又13分之7");
        row("mixed", 2, 3, "3分之2");
        row("mixed", 6, 3, "2");
        row("mixed", -7, 3, "-2又3分之1");
        row("mixed", -2, 3, "-3分之2");
        // Decimals are written out exactly with no trailing zeros. 1/2^62 needs all 62 decimal
        // places.
        row("decimal", 25, 2, "12.5");
        row("decimal", 512, 10, "51.2");
        row("decimal", 3, 100, "0.03");
        row("decimal", 40, 1, "40");
        row("decimal", 0, 1, "0");
        row("decimal", -3, 2, "-1.5");
        row("decimal", 1, 8192, "0.0001220703125");
        row("decimal", 1, qint64(1) << 62, "0.00000000000000000021684043449710088680149056017398834228515625");
        // A value with no finite decimal expansion comes back as a message in angle brackets
        // instead of digits.
        row("decimal", 1, 3, "<not a finite decimal: 1/3>");
        row("decimal", 7, 6, "<not a finite decimal: 7/6>");
    }
    void notation()
    {
        QFETCH(QString, form);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(QString, text);
        const Fraction f(num, den);
        if (form == QLatin1String("fraction"))
            QCOMPARE(exact::fraction(f), text);
        else if (form == QLatin1String("mixed"))
            QCOMPARE(exact::mixed(f), text);
        else {
            QCOMPARE(exact::decimal(f), text);
            // isFiniteDecimal() must be true exactly when decimal() gives digits, which is to say
            // when the text does not start with '<'.
            QCOMPARE(f.isFiniteDecimal(), !text.startsWith(QLatin1Char('<')));
        }
    }

    void lists()
    {
        // The separator is a comma unless one is given, and an empty list gives an empty string.
        QCOMPARE(exact::whole(-5), QStringLiteral("-5"));
        QCOMPARE(exact::list({QStringLiteral("16.8"), QStringLiteral("43.2")}), QStringLiteral("16.8,43.2"));
        QCOMPARE(exact::list({QStringLiteral("25"), QStringLiteral("6")}, QLatin1Char(';')), QStringLiteral("25;6"));
        QCOMPARE(exact::listOf({26, 14, 8}), QStringLiteral("26,14,8"));
        QCOMPARE(exact::listOf({10, 46}, QLatin1Char(';')), QStringLiteral("10;46"));
        QCOMPARE(exact::listOf({}), QString());
    }
};

// QTEST_APPLESS_MAIN runs these tests without any QApplication, since fractions need none.
QTEST_APPLESS_MAIN(TestExactFraction)
#include "test_exactfraction.moc"
