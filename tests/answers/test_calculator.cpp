/*
 * Drives Calculator with key presses and then checks its working line, its pending operation
 * number and its first operand. pressKeys turns a space-separated list into pressSymbol calls for
 * "#i" words and into press calls for captions found by keyForCaption. The tables fix how symbol
 * keys compose answers, how an operation key moves the working line into the first operand, how
 * "=" reapplies the kept operation, and how an error message gives way to the next key. Further
 * tests pin numericValue's leading-number parse, resultText's 15-digit format, the scratch-line
 * exchange, setTargetIndex and the caption tables.
 */
#include "answers/calculator.h"

#include <QtTest>
#include <cmath>

namespace {

// Presses the keys of a space-separated list: "#i" is symbol key i of the grid, any other
// word is the caption of an arithmetic or exchange key ("7", "DEL", "乘方", "<=").
void pressKeys(Calculator &calc, const QString &keys)
{
    const QStringList words = keys.split(u' ', Qt::SkipEmptyParts);
    for (const QString &w : words) {
        // A lone "#" has size 1 and is therefore looked up as a caption, not read as a symbol
        // index.
        if (w.startsWith(u'#') && w.size() > 1) {
            bool ok = false;
            // "#-1" parses to -1 and is passed on unchanged; the "symbol index out of range" row
            // expects indices outside 0–15 to leave the line as it is.
            const int i = w.mid(1).toInt(&ok);
            // On failure QVERIFY2 returns only from pressKeys, so the failure is recorded but the
            // calling test function carries on.
            QVERIFY2(ok, qPrintable(w));
            calc.pressSymbol(i);
            continue;
        }
        const std::optional<Calculator::Key> key = Calculator::keyForCaption(w);
        QVERIFY2(key.has_value(), qPrintable(QStringLiteral("no key ") + w));
        calc.press(*key);
    }
}

} // namespace

class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("typed");   // working line typed before the keys
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("working"); // working line afterwards
        // The operation codes as the rows use them are 0 for none, 1 for +, 2 for -, 3 for ×, 4
        // for ÷ and 5 for 乘方.
        QTest::addColumn<int>("operation");   // pending operation afterwards
        QTest::addColumn<QString>("first");   // first operand afterwards

        auto row = [](const char *name, const char *typed, const char *keys, const char *working, int op,
                      const char *first) {
            QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(keys)
                                << QString::fromUtf8(working) << op << QString::fromUtf8(first);
        };
        // Composing answers.
        row("fraction", "", "3 #0 2", "3分之2", 0, "");
        row("mixed number", "", "5 #1 6 4 #0 4 7", "5又64分之47", 0, "");
        row("every symbol", "", "#0 #1 #2 #3 #4 #5 #6 #7 #8 #9 #10 #11 #12 #13 #14 #15",
            "分之又+-×÷^.,;=><≤≥≠", 0, "");
        row("symbol power appends ^", "", "2 #6 3", "2^3", 0, "");
        // Symbol key 2 appends "+" as plain text, so "=" with no pending operation leaves "12+3"
        // untouched.
        row("symbol keys start nothing", "", "1 2 #2 3 =", "12+3", 0, "");
        row("symbol index out of range", "", "1 #16 #-1", "1", 0, "");
        row("digits and point", "", "0 1 2 3 4 5 6 7 8 9 .", "0123456789.", 0, "");
        row("slash appends", "", "3 / 4", "3/4", 0, "");
        row("appends to typed text", "答", "4 2", "答42", 0, "");
        row("DEL takes the last character", "", "5 #1 DEL", "5", 0, "");
        row("DEL takes a whole symbol character", "", "3 #13 DEL", "3", 0, "");
        row("DEL on empty line", "", "DEL DEL", "", 0, "");
        // The typed bytes are UTF-8 for one character that needs a surrogate pair in UTF-16, and
        // DEL removes both halves.
        row("DEL takes a surrogate pair whole", "a\xF0\x9F\x98\x80", "DEL", "a", 0, "");
        row("start empties", "", "1 2 开始", "", 0, "");
        // 开始 empties only the working line; the pending + and the first operand 12 survive it.
        row("start keeps operation", "", "1 2 + 3 开始", "", 1, "12");

        // Calculating.
        row("add", "", "1 2 + 3 =", "15", 1, "12");
        // "=" again applies the kept operation and first operand to the new working line.
        row("repeated equals", "", "1 2 + 3 = =", "27", 1, "12");
        // Trace: 2×3=6, then 6×2=12, then 12×2=24; the kept first operand 2 acts as the multiplier
        // each time.
        row("repeated equals thrice", "", "2 × 3 = = =", "24", 3, "2");
        // After 开始 and the digit 4, "=" computes 4+12=16.
        row("repeated equals after new entry", "", "1 2 + 3 = 开始 4 =", "16", 1, "12");
        row("divide to a half", "", "7 ÷ 2 =", "3.5", 4, "7");
        // Results keep 15 significant digits, so 1/3 shows fifteen 3s and 2/3 rounds its last
        // digit up to 7.
        row("one third", "", "1 ÷ 3 =", "0.333333333333333", 4, "1");
        row("two thirds round", "", "2 ÷ 3 =", "0.666666666666667", 4, "2");
        row("power", "", "2 乘方 1 0 =", "1024", 5, "2");
        row("power of a fraction", "", "4 乘方 . 5 =", "2", 5, "4");
        row("negative result", "", "3 - 1 0 =", "-7", 2, "3");
        row("multiply", "", "2 × 3 =", "6", 3, "2");
        // In doubles, .1+.2 gives 0.30000000000000004, and rounding to 15 digits shows 0.3; the
        // first operand keeps the typed text ".1".
        row("float noise rounded", "", ". 1 + . 2 =", "0.3", 1, ".1");
        row("operation key empties line", "", "1 2 +", "", 1, "12");
        // "+" takes 8, then "×" replaces the pending operation and takes 2 as the first operand;
        // "=" on the empty line gives 2×0=0.
        row("second operation replaces first", "", "8 + 2 × =", "0", 3, "2");
        row("equals without operation", "", "1 2 =", "12", 0, "");
        // With no pending operation, "=" does not parse the line, so composed text such as 3分之2
        // stays as it is.
        row("equals without operation on text", "3分之2", "=", "3分之2", 0, "");
        row("empty first operand counts 0", "", "+ 5 =", "5", 1, "");
        row("empty working line counts 0", "", "5 × =", "0", 3, "5");
        row("non-numeric counts 0", "", "#1 + 4 =", "4", 1, "又");
        // Only the leading number counts, so 3分之2 reads as 3 and 3×2 gives 6.
        row("leading number of a fraction", "3分之2", "× 2 =", "6", 3, "3分之2");
        row("typed exponent operand", "1e3", "+ 1 =", "1001", 1, "1e3");
        row("large result in exponent form", "", "1 0 乘方 2 0 =", "1E+20", 5, "10");
        // From 1e15 up, results take the E+ form: 10^8×10^7 shows 1E+15, while 10^7×10^7=1e14 in
        // the next row stays plain.
        row("result grows to exponent form", "", "1 0 0 0 0 0 0 0 0 × 1 0 0 0 0 0 0 0 =", "1E+15", 3, "100000000");
        row("result just below exponent form", "", "1 0 0 0 0 0 0 0 × 1 0 0 0 0 0 0 0 =", "100000000000000", 3, "10000000");
        // 1E+20 reads back as the first operand, but adding 1.5 is lost to double precision, so
        // the result is still 1E+20.
        row("exponent result reads back", "", "1 0 乘方 2 0 = + 1 . 5 =", "1E+20", 1, "1E+20");
        row("exponent result in a product", "", "1 0 乘方 2 0 = × 1 . 5 =", "1.5E+20", 3, "1E+20");
        // 1/400000=0.0000025 shows as 2.5E-6, while the resultText rows keep 0.00001 plain.
        row("small result in exponent form", "", "1 ÷ 4 0 0 0 0 0 =", "2.5E-6", 4, "1");
        // A digit after a result appends to it, so 2 then 0 gives 20.
        row("compose after result", "", "1 + 1 = 0", "20", 1, "1");

        // What the pupil cannot calculate.
        row("division by zero", "", "5 ÷ 0 =", "除数不能为0", 4, "5");
        // An empty working line counts as the divisor 0 and brings the same message.
        row("division by empty line", "", "5 ÷ =", "除数不能为0", 4, "5");
        row("zero by zero", "", "0 ÷ 0 =", "除数不能为0", 4, "0");
        // #3 is the minus symbol, which makes the exponent -2, and 0 to a negative power is
        // treated as division by zero.
        row("zero to a negative power", "", "0 乘方 #3 2 =", "除数不能为0", 5, "0");
        row("symbol minus makes a negative operand", "", "2 乘方 #3 1 =", "0.5", 5, "2");
        // (-8)^0.5 has no real value, while the next row's whole exponent on a negative base gives
        // -8.
        row("no real root", "", "#3 8 乘方 . 5 =", "无实数结果", 5, "-8");
        row("negative whole power is real", "", "#3 2 乘方 3 =", "-8", 5, "-2");
        // 10^400 lies beyond double range; an operand typed as 1e400 reads as infinity and brings
        // the same message.
        row("overflow", "", "1 0 乘方 4 0 0 =", "结果太大", 5, "10");
        row("overflow by multiplying", "1e300", "× 1 0 0 0 0 0 0 0 0 0 =", "结果太大", 3, "1e300");
        row("operand beyond range", "1e400", "+ 1 =", "结果太大", 1, "1e400");
        // After a message, a digit or a symbol replaces the message instead of appending to it,
        // and the pending ÷ with first operand 5 stays.
        row("digit after message starts afresh", "", "5 ÷ 0 = 7", "7", 4, "5");
        row("symbol after message starts afresh", "", "5 ÷ 0 = #0", "分之", 4, "5");
        row("DEL after message empties", "", "5 ÷ 0 = DEL", "", 4, "5");
        // An operation key on a message stores an empty first operand, so "2 =" then gives 0+2=2.
        row("operation after message", "", "5 ÷ 0 = + 2 =", "2", 1, "");
        // The 2 replaces the message and "=" then gives 5÷2=2.5.
        row("calculating again after message", "", "5 ÷ 0 = 2 =", "2.5", 4, "5");
        row("equals again after message", "", "5 ÷ 0 = =", "除数不能为0", 4, "5");
    }

    void keys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QFETCH(QString, working);
        QFETCH(int, operation);
        QFETCH(QString, first);
        Calculator calc;
        // setWorkingLine is called only for rows that set typed text, so the other rows start from
        // the default state.
        if (!typed.isEmpty())
            calc.setWorkingLine(typed);
        pressKeys(calc, keys);
        QCOMPARE(calc.workingLine(), working);
        QCOMPARE(calc.pendingOperation(), operation);
        QCOMPARE(calc.firstOperand(), first);
    }

    void messages()
    {
        Calculator calc;
        pressKeys(calc, QStringLiteral("9 ÷ 0 ="));
        QVERIFY(calc.showsMessage());
        // The message never goes to the scratch line.
        calc.setScratchLine(QStringLiteral("草稿"));
        // "<=" with a message showing empties the working line and clears the message but leaves
        // the scratch line as it was.
        pressKeys(calc, QStringLiteral("<="));
        QCOMPARE(calc.scratchLine(), QStringLiteral("草稿"));
        QCOMPARE(calc.workingLine(), QString());
        QVERIFY(!calc.showsMessage());
        // Typing replaces a message as well.
        pressKeys(calc, QStringLiteral("="));
        QVERIFY(calc.showsMessage());
        calc.setWorkingLine(QStringLiteral("3"));
        QVERIFY(!calc.showsMessage());
        // setWorkingLine cleared the message, and "=" now divides the kept 9 by 3, giving 3.
        pressKeys(calc, QStringLiteral("="));
        QCOMPARE(calc.workingLine(), QStringLiteral("3"));
    }

    void scratchExchange()
    {
        Calculator calc;
        // "<=" copies the working line to the scratch line and leaves the working line as it is;
        // "=>" copies the other way.
        pressKeys(calc, QStringLiteral("1 2 #1 <="));
        QCOMPARE(calc.scratchLine(), QStringLiteral("12又"));
        QCOMPARE(calc.workingLine(), QStringLiteral("12又"));
        pressKeys(calc, QStringLiteral("开始 7"));
        QCOMPARE(calc.scratchLine(), QStringLiteral("12又"));
        calc.setScratchLine(QStringLiteral("typed 草纸"));
        pressKeys(calc, QStringLiteral("=>"));
        QCOMPARE(calc.workingLine(), QStringLiteral("typed 草纸"));
        QCOMPARE(calc.scratchLine(), QStringLiteral("typed 草纸"));
    }

    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        auto row = [](const char *text, double v) { QTest::newRow(text) << QString::fromUtf8(text) << v; };
        row("", 0);
        row("3分之2", 3);
        // Leading spaces are skipped, but the tab, full-width digit and "- 5" rows give 0, so only
        // plain spaces are.
        row("  12.5abc", 12.5);
        row("-4", -4);
        row("+4", 4);
        row("-", 0);
        row(".", 0);
        row(".5", 0.5);
        row("5.", 5);
        row("1.2.3", 1.2);
        row("1e3", 1000);
        row("1E-2", 0.01);
        row("2.5e+2x", 250);
        // An exponent with no digits is ignored, so "1e" and "1e+" read as 1.
        row("1e", 1);
        row("1e+", 1);
        row("3又4分之1", 3);
        row("又3", 0);
        row("\t5", 0);
        row("１２", 0);
        row("- 5", 0);
        row("007", 7);
        row("1E+20", 1e20);
        // Underflow reads as 0, while overflow reads as a signed infinity, as
        // numericValueBeyondRange checks.
        row("1e-400", 0);
    }

    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Calculator::numericValue(text), value);
    }

    void numericValueBeyondRange()
    {
        QVERIFY(std::isinf(Calculator::numericValue(QStringLiteral("1e400"))));
        QVERIFY(Calculator::numericValue(QStringLiteral("-1e400")) < 0);
        QVERIFY(std::isinf(Calculator::numericValue(QString(400, u'9'))));
    }

    void resultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, double v, const char *t) { QTest::newRow(name) << v << QString::fromUtf8(t); };
        row("zero", 0.0, "0");
        // Negative zero prints as "0", without a sign.
        row("negative zero", -0.0, "0");
        row("whole", 6, "6");
        row("half", 3.5, "3.5");
        row("negative", -2.25, "-2.25");
        row("third", 1.0 / 3, "0.333333333333333");
        row("fifteen nines", 999999999999999.0, "999999999999999");
        // 999999999999999.9 rounds at 15 digits to 1e15 and so crosses into the E+ form.
        row("rounds up to exponent form", 999999999999999.9, "1E+15");
        row("1e15", 1e15, "1E+15");
        row("1e14", 1e14, "100000000000000");
        row("large with digits", 1.5e20, "1.5E+20");
        row("near the top of the range", 1.5e308, "1.5E+308");
        row("small plain", 0.00001, "0.00001");
        row("small plain digits", 0.000123456789, "0.000123456789");
        row("small exponent", 0.0000025, "2.5E-6");
        // The smallest subnormal is printed to 15 significant digits.
        row("tiny", 5e-324, "4.94065645841247E-324");
        row("negative small", -0.0000025, "-2.5E-6");
        row("rounding carries", 0.1 + 0.2, "0.3");
        row("sixteen digits rounded", 1234567890.123456789, "1234567890.12346");
        row("trailing zeros dropped", 100.5000, "100.5");
        row("tens", 1000, "1000");
    }

    void resultText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Calculator::resultText(value), text);
        // The text reads back to the value within 15 significant digits.
        const double back = Calculator::numericValue(text);
        // The tolerance is relative (1e-14); for a value of 0 the text must read back as exactly
        // 0.
        QVERIFY2(std::fabs(back - value) <= std::fabs(value) * 1e-14, qPrintable(text));
    }

    void targetIndex_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("box"); // -1: none
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("3") << QStringLiteral("3") << 3;
        QTest::newRow("2.4") << QStringLiteral("2.4") << 2;
        // 2.5 rounds up to 3; text reads as box 0, and values too large for a box give no box.
        QTest::newRow("2.5") << QStringLiteral("2.5") << 3;
        QTest::newRow("9.6") << QStringLiteral("9.6") << 10;
        QTest::newRow("text") << QStringLiteral("abc") << 0;
        QTest::newRow("huge") << QStringLiteral("1e300") << -1;
        QTest::newRow("beyond range") << QStringLiteral("1e400") << -1;
    }

    void targetIndex()
    {
        QFETCH(QString, index);
        QFETCH(int, box);
        Calculator calc;
        // setTargetIndex reports true only when the text changes, so repeating the same text
        // returns false, and empty text returns false on the first call.
        QCOMPARE(calc.setTargetIndex(index), !index.isEmpty());
        QCOMPARE(calc.setTargetIndex(index), false);
        QCOMPARE(calc.targetBox(), box < 0 ? std::optional<int>() : std::optional<int>(box));
    }

    void captionsRoundTrip()
    {
        // Every key from Digit0 to Slash must map back to itself through its caption.
        for (int k = int(Calculator::Key::Digit0); k <= int(Calculator::Key::Slash); ++k) {
            const auto key = Calculator::Key(k);
            QCOMPARE(Calculator::keyForCaption(Calculator::caption(key)), std::optional(key));
        }
        QVERIFY(!Calculator::keyForCaption(QStringLiteral("插入")).has_value());
        // Symbol key 6 is captioned 乘方 but appends "^", as the "symbol power appends ^" row shows.
        QCOMPARE(Calculator::symbolCaption(6), QStringLiteral("乘方"));
        QCOMPARE(Calculator::symbolText(6), QStringLiteral("^"));
    }
};

QTEST_APPLESS_MAIN(TestCalculator)
#include "test_calculator.moc"
