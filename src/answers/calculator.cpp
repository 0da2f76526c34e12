/*
 * Holds a calculator's text state and turns key presses into changes of it. press and pressSymbol
 * append characters to the working line; an operation key moves the working line into the first
 * operand and empties it; equals parses both texts with numericValue, computes in double and
 * writes the result back through resultText, or a message whose flag makes the next key start from
 * an empty line. Equals leaves the operation and first operand in place, so 2 + 3 = gives 5 and
 * another = gives 2 + 5 = 7.
 */
#include "answers/calculator.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

struct SymbolKey {
    const char16_t *caption;
    const char16_t *text;
};

// The declared size is kSymbolCount, so the indices 0..15 allowed by the bound checks address this
// table.
const std::array<SymbolKey, Calculator::kSymbolCount> kSymbols = {{
    {u"分之", u"分之"}, {u"又", u"又"}, {u"+", u"+"}, {u"-", u"-"},
    {u"×", u"×"},       {u"÷", u"÷"},   {u"乘方", u"^"}, {u".", u"."},
    {u",", u","},       {u";", u";"},   {u"=", u"="},    {u">", u">"},
    {u"<", u"<"},       {u"≤", u"≤"},   {u"≥", u"≥"},    {u"≠", u"≠"},
}};

struct KeyCaption {
    Calculator::Key key;
    const char16_t *caption;
};

// Searched linearly in both directions; each key and each caption appears once, so either lookup
// has a single answer.
const KeyCaption kKeyCaptions[] = {
    {Calculator::Key::Digit0, u"0"}, {Calculator::Key::Digit1, u"1"}, {Calculator::Key::Digit2, u"2"},
    {Calculator::Key::Digit3, u"3"}, {Calculator::Key::Digit4, u"4"}, {Calculator::Key::Digit5, u"5"},
    {Calculator::Key::Digit6, u"6"}, {Calculator::Key::Digit7, u"7"}, {Calculator::Key::Digit8, u"8"},
    {Calculator::Key::Digit9, u"9"}, {Calculator::Key::Point, u"."}, {Calculator::Key::Delete, u"DEL"},
    {Calculator::Key::Start, u"开始"}, {Calculator::Key::Add, u"+"}, {Calculator::Key::Subtract, u"-"},
    {Calculator::Key::Multiply, u"×"}, {Calculator::Key::Divide, u"÷"}, {Calculator::Key::Power, u"乘方"},
    {Calculator::Key::Equals, u"="}, {Calculator::Key::ToScratch, u"<="},
    {Calculator::Key::FromScratch, u"=>"}, {Calculator::Key::Slash, u"/"},
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// strtod in the "C" locale, whatever locale the application runs in.
double parseC(const QByteArray &number)
{
    // Built once, on the first call, and kept for the program's life.
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.constData(), nullptr, c);
}

} // namespace

QString Calculator::symbolCaption(int index)
{
    if (index < 0 || index >= kSymbolCount)
        return {};
    return QString::fromUtf16(kSymbols[size_t(index)].caption);
}

QString Calculator::symbolText(int index)
{
    if (index < 0 || index >= kSymbolCount)
        return {};
    return QString::fromUtf16(kSymbols[size_t(index)].text);
}

std::optional<Calculator::Key> Calculator::keyForCaption(const QString &caption)
{
    for (const KeyCaption &k : kKeyCaptions) {
        if (caption == QString::fromUtf16(k.caption))
            return k.key;
    }
    return std::nullopt;
}

QString Calculator::caption(Key key)
{
    for (const KeyCaption &k : kKeyCaptions) {
        if (k.key == key)
            return QString::fromUtf16(k.caption);
    }
    return {};
}

void Calculator::pressSymbol(int index)
{
    if (index < 0 || index >= kSymbolCount)
        return;
    append(symbolText(index));
}

void Calculator::press(Key key)
{
    // A message is not a value: whatever comes next starts from an empty working line.
    const bool hadMessage = m_message;
    // hadMessage is read before this resets the flag, since ToScratch below needs to know a
    // message was shown.
    clearMessage();
    switch (key) {
    case Key::Digit0: case Key::Digit1: case Key::Digit2: case Key::Digit3: case Key::Digit4:
    case Key::Digit5: case Key::Digit6: case Key::Digit7: case Key::Digit8: case Key::Digit9:
        // Digit0..Digit9 are the first ten enumerators in order, so Digit7 minus Digit0 is 7.
        append(QString::number(int(key) - int(Key::Digit0)));
        break;
    case Key::Point:
        append(QStringLiteral("."));
        break;
    case Key::Slash:
        append(QStringLiteral("/"));
        break;
    case Key::Delete:
        if (!m_working.isEmpty()) {
            // One character, so a pair of surrogates goes as a whole.
            qsizetype n = 1;
            if (m_working.size() >= 2 && m_working.back().isLowSurrogate()
                && m_working.at(m_working.size() - 2).isHighSurrogate())
                n = 2;
            m_working.chop(n);
        }
        break;
    case Key::Start:
        // Start empties only the working line; a pending operation and its first operand stay.
        m_working.clear();
        break;
    case Key::Add: startOperation(Add); break;
    case Key::Subtract: startOperation(Subtract); break;
    case Key::Multiply: startOperation(Multiply); break;
    case Key::Divide: startOperation(Divide); break;
    case Key::Power: startOperation(Power); break;
    case Key::Equals:
        equals();
        break;
    case Key::ToScratch:
        // A message is not the pupil's text: the scratch line keeps what it holds.
        if (!hadMessage)
            m_scratch = m_working;
        break;
    case Key::FromScratch:
        m_working = m_scratch;
        break;
    }
}

void Calculator::setWorkingLine(const QString &text)
{
    m_working = text;
    m_message = false;
}

bool Calculator::setTargetIndex(const QString &text)
{
    if (text == m_targetIndex)
        return false;
    m_targetIndex = text;
    return true;
}

void Calculator::clearMessage()
{
    if (!m_message)
        return;
    m_message = false;
    m_working.clear();
}

std::optional<int> Calculator::targetBox() const
{
    // An empty or non-numeric index reads as 0; 2.5 gives 3 and -2.5 gives -3. The ±1e9 bound
    // keeps the int conversion in range.
    const double v = std::round(numericValue(m_targetIndex)); // halves away from zero
    if (!std::isfinite(v) || v < -1.0e9 || v > 1.0e9)
        return std::nullopt;
    return int(v);
}

void Calculator::append(const QString &text)
{
    // After a message, typed text starts a fresh line: with 除数不能为0 shown, pressing 5 gives "5".
    clearMessage();
    m_working += text;
}

void Calculator::startOperation(Operation op)
{
    // A second operation key replaces the pending one without evaluating it: 2 + 3 × leaves first
    // operand 3 and operation multiply, dropping the 2.
    m_operation = op;
    m_firstOperand = m_working;
    m_working.clear();
}

void Calculator::showMessage(const QString &text)
{
    m_working = text;
    m_message = true;
}

void Calculator::equals()
{
    if (m_operation == None)
        return;
    const double a = numericValue(m_firstOperand);
    const double b = numericValue(m_working);
    // An operand such as 1e999 parses to infinity and is reported as too large before any
    // arithmetic.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        showMessage(tooLargeMessage());
        return;
    }
    double r = 0;
    switch (m_operation) {
    case Add: r = a + b; break;
    case Subtract: r = a - b; break;
    case Multiply: r = a * b; break;
    case Divide:
        if (b == 0) {
            showMessage(divisionByZeroMessage());
            return;
        }
        r = a / b;
        break;
    case Power:
        // 0 to a negative power is 1 divided by 0.
        if (a == 0 && b < 0) {
            showMessage(divisionByZeroMessage());
            return;
        }
        r = std::pow(a, b);
        break;
    default:
        return;
    }
    // pow(-8, 0.5) gives NaN, while a product such as 1e200 × 1e200 overflows to infinity.
    if (std::isnan(r))
        showMessage(noRealResultMessage()); // a negative number to a fractional power
    else if (std::isinf(r))
        showMessage(tooLargeMessage());
    else
        m_working = resultText(r);
}

double Calculator::numericValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    QByteArray number;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        number += char(text.at(i++).unicode());
    bool point = false;
    int digits = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += char(c.unicode());
        ++i;
    }
    // Without a digit the text is 0, so "-", "." and "-." all read as 0.
    if (digits == 0)
        return 0.0;
    // The exponent is kept only when a digit follows it: "3e" reads 3 and "2e+5" reads 200000.
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            exponent += char(text.at(j++).unicode());
        const qsizetype firstDigit = j;
        while (j < n && isDigit(text.at(j)))
            exponent += char(text.at(j++).unicode());
        if (j > firstDigit)
            number += exponent;
    }
    return parseC(number);
}

QString Calculator::resultText(double value)
{
    if (std::isnan(value))
        return noRealResultMessage();
    if (std::isinf(value))
        return tooLargeMessage();
    if (value == 0)
        return QStringLiteral("0");
    // Round to 15 significant digits: d.dddddddddddddde±x.
    char buf[64];
    // %.14e gives one digit before the point and 14 after, 15 significant digits; the exponent is
    // read from this rounded text, so 999999999999999.9 becomes 1.00000000000000e+15 and is shown
    // as 1E+15.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'e');
    QString digits = s.left(e);
    digits.remove(u'.');
    const int exponent = s.mid(e + 1).toInt();
    // Trailing zeros go, keeping at least one digit: 3.5 leaves "35" and 6 leaves "6".
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString out = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -5) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += u'.' + digits.mid(1);
        out += (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + QString::number(std::abs(exponent));
    } else if (exponent >= 0) {
        // Digits before the point: for 1200 the digits are "12" and the exponent 3, so two zeros
        // are padded to give "1200".
        const qsizetype whole = exponent + 1;
        if (digits.size() <= whole) {
            out += digits + QString(whole - digits.size(), u'0');
        } else {
            out += digits.left(whole) + u'.' + digits.mid(whole);
        }
    } else {
        // For 1/3, digits "333333333333333" with exponent -1 give "0.333333333333333"; 0.00001,
        // with exponent -5, still takes this branch.
        out += QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    }
    return out;
}
