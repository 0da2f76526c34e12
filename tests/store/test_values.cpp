/*
 * Checks the value helpers the store's tests rely on. Only the exact text "N" is the empty marker:
 * it reads as "" as text and "0" as a number, and every other text passes through unchanged.
 * lenientParse reads a number at the start of the text after any blanks and yields 0 when there is
 * none. Non-negative values are written with a leading blank or plain, and what is written must
 * parse back to the same number.
 */
#include "content/values.h"

#include <QtTest>

class TestValues : public QObject {
    Q_OBJECT
private slots:
    void markers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<QString>("asNumber");
        QTest::newRow("marker") << "N" << "" << "0";
        // Only the exact capital "N" is the marker; a lower-case or blank-prefixed form is an
        // ordinary value.
        QTest::newRow("lower-case n is a value") << "n" << "n" << "n";
        QTest::newRow("marker with blank is a value") << " N" << " N" << " N";
        QTest::newRow("text") << "小明" << "小明" << "小明";
        // numberOrZero does not parse: text other than the marker, including " 3", comes back
        // unchanged.
        QTest::newRow("count in leading-blank form") << " 3" << " 3" << " 3";
        QTest::newRow("empty") << "" << "" << "";
    }
    void markers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asText);
        QFETCH(QString, asNumber);
        QCOMPARE(values::textOrEmpty(stored), asText);
        QCOMPARE(values::numberOrZero(stored), asNumber);
    }

    void lenientParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("marker") << "N" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("words") << "abc" << 0.0;
        QTest::newRow("digits") << "85" << 85.0;
        QTest::newRow("leading blank") << " 3" << 3.0;
        QTest::newRow("several blanks") << "   12" << 12.0;
        QTest::newRow("decimal") << " 57.75" << 57.75;
        QTest::newRow("negative") << "-2" << -2.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        // Parsing stops at the first character that cannot continue the number and keeps what it
        // read, so "3分之2" gives 3.
        QTest::newRow("trailing words") << "3分之2" << 3.0;
        QTest::newRow("trailing blank and text") << "12 道" << 12.0;
        QTest::newRow("point then digits") << ".5" << 0.5;
        QTest::newRow("digits then point") << "5." << 5.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // An "e" with no digits after it ends the number instead of making it invalid.
        QTest::newRow("bare e is text") << "4e" << 4.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("blank inside stops") << "1 2" << 1.0;
        // Only ASCII digits count, so a full-width digit makes the text a non-number.
        QTest::newRow("full-width digits are text") << "３" << 0.0;
        // A value too large for a double gives 0, not infinity.
        QTest::newRow("overflow") << "1e999" << 0.0;
    }
    void lenientParse()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(values::lenientParse(text), value);
    }

    void numberForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("leadingBlank");
        QTest::addColumn<QString>("plain");
        // Non-negative values take a leading blank where a sign would be; negatives start with
        // '-', and -0.0 is written as " 0".
        QTest::newRow("zero") << 0.0 << " 0" << "0";
        QTest::newRow("negative zero") << -0.0 << " 0" << "0";
        QTest::newRow("three") << 3.0 << " 3" << "3";
        QTest::newRow("hundred") << 100.0 << " 100" << "100";
        QTest::newRow("decimal") << 57.75 << " 57.75" << "57.75";
        QTest::newRow("no trailing zeros") << 72.5 << " 72.5" << "72.5";
        QTest::newRow("negative") << -2.0 << "-2" << "-2";
        QTest::newRow("negative decimal") << -0.5 << "-0.5" << "-0.5";
        // Values are written in their shortest decimal form, so 0.1 + 0.2 is written as "0.3".
        QTest::newRow("binary noise") << 0.1 + 0.2 << " 0.3" << "0.3";
        QTest::newRow("score times coefficient") << 85.0 * 1.15 << " 97.75" << "97.75";
        QTest::newRow("large") << 123456789.0 << " 123456789" << "123456789";
    }
    void numberForms()
    {
        QFETCH(double, value);
        QFETCH(QString, leadingBlank);
        QFETCH(QString, plain);
        QCOMPARE(values::leadingBlankForm(value), leadingBlank);
        QCOMPARE(values::plainNumber(value), plain);
        // What is written reads back as the same number.
        QCOMPARE(values::lenientParse(values::leadingBlankForm(value)), values::lenientParse(plain));
    }
};

QTEST_GUILESS_MAIN(TestValues)
#include "test_values.moc"
