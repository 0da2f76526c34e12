#pragma once
// Exact fractions for working answers out a second time in the tests, and the answer
// notation a pupil types: whole numbers, "b分之a", "w又b分之a", finite decimals and lists
// joined by "," or ";".
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <compare>
#include <limits>
#include <stdexcept>

namespace exact {

// A rational number, always in lowest terms with a positive denominator. Both parts are
// 64-bit and at most 2^63-1 in size. Sums, products and comparisons are worked in 128 bits;
// a result whose reduced parts do not fit throws std::overflow_error instead of wrapping
// round, and a zero denominator throws std::domain_error, so neither can pass unnoticed.
class Fraction {
    using Wide = __int128;

public:
    Fraction(qint64 num = 0, qint64 den = 1) { set(num, den); }

    // "1.25" -> 5/4, exactly; an optional leading "-". Anything else throws
    // std::invalid_argument.
    static Fraction fromDecimal(QStringView text)
    {
        const bool negative = text.startsWith(u'-');
        const QStringView digits = negative ? text.mid(1) : text;
        const qsizetype dot = digits.indexOf(u'.');
        const QStringView whole = dot < 0 ? digits : digits.left(dot);
        const QStringView places = dot < 0 ? QStringView() : digits.mid(dot + 1);
        const auto allDigits = [](QStringView s) {
            for (const QChar c : s)
                if (c < u'0' || c > u'9')
                    return false;
            return true;
        };
        if (whole.isEmpty() || (dot >= 0 && places.isEmpty()) || !allDigits(whole) || !allDigits(places))
            throw std::invalid_argument("exact::Fraction::fromDecimal: not a decimal: " + text.toString().toStdString());
        Fraction value;
        for (const QChar c : whole)
            value = value * 10 + (c.unicode() - u'0');
        Fraction unit(1);
        for (const QChar c : places) {
            unit = unit / 10;
            value = value + unit * (c.unicode() - u'0');
        }
        return negative ? Fraction(0) - value : value;
    }

    qint64 num() const { return m_num; }
    qint64 den() const { return m_den; }
    bool isWhole() const { return m_den == 1; }
    // The greatest whole number not above the fraction.
    qint64 floor() const { return m_num >= 0 ? m_num / m_den : -((-m_num + m_den - 1) / m_den); }
    // Whether the fraction is written with finitely many decimal places: its denominator
    // has no prime factors but 2 and 5.
    bool isFiniteDecimal() const
    {
        qint64 d = m_den;
        while (d % 2 == 0)
            d /= 2;
        while (d % 5 == 0)
            d /= 5;
        return d == 1;
    }

    friend Fraction operator+(const Fraction &a, const Fraction &b)
    {
        return Fraction(Wide(a.m_num) * b.m_den + Wide(b.m_num) * a.m_den, Wide(a.m_den) * b.m_den, Raw{});
    }
    friend Fraction operator-(const Fraction &a, const Fraction &b)
    {
        return Fraction(Wide(a.m_num) * b.m_den - Wide(b.m_num) * a.m_den, Wide(a.m_den) * b.m_den, Raw{});
    }
    friend Fraction operator*(const Fraction &a, const Fraction &b)
    {
        return Fraction(Wide(a.m_num) * b.m_num, Wide(a.m_den) * b.m_den, Raw{});
    }
    friend Fraction operator/(const Fraction &a, const Fraction &b)
    {
        return Fraction(Wide(a.m_num) * b.m_den, Wide(a.m_den) * b.m_num, Raw{});
    }
    // Both sides are in lowest terms, so equal values have equal parts.
    friend bool operator==(const Fraction &a, const Fraction &b) = default;
    friend std::strong_ordering operator<=>(const Fraction &a, const Fraction &b)
    {
        return Wide(a.m_num) * b.m_den <=> Wide(b.m_num) * a.m_den;
    }

private:
    struct Raw {};
    Fraction(Wide num, Wide den, Raw) { set(num, den); }

    // Every product of two parts is below 2^126 in size and every sum of two such products
    // below 2^127, so nothing here wraps round before the range check.
    void set(Wide num, Wide den)
    {
        if (den == 0)
            throw std::domain_error("exact::Fraction: zero denominator");
        if (den < 0) {
            num = -num;
            den = -den;
        }
        Wide a = num < 0 ? -num : num, b = den;
        while (b != 0) {
            const Wide r = a % b;
            a = b;
            b = r;
        }
        if (a > 1) {
            num /= a;
            den /= a;
        }
        constexpr Wide limit = std::numeric_limits<qint64>::max();
        if (num > limit || num < -limit || den > limit)
            throw std::overflow_error("exact::Fraction: the reduced result does not fit in 64 bits");
        m_num = qint64(num);
        m_den = qint64(den);
    }

    qint64 m_num = 0;
    qint64 m_den = 1;
};

// For QCOMPARE on fractions: "-3/4".
inline char *toString(const Fraction &f)
{
    return qstrdup(QByteArray::number(f.num()) + '/' + QByteArray::number(f.den()));
}

inline QString whole(qint64 value)
{
    return QString::number(value);
}

// "4分之3"; a whole number as a whole number; a negative fraction as "-4分之3".
inline QString fraction(const Fraction &f)
{
    if (f.isWhole())
        return whole(f.num());
    const QString sign = f.num() < 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1分之%2").arg(f.den()).arg(f.num() < 0 ? -f.num() : f.num());
}

// "5又13分之7"; a fraction below one as "13分之7"; a whole number as a whole number; a
// negative value with its sign in front ("-2又3分之1").
inline QString mixed(const Fraction &f)
{
    const qint64 size = f.num() < 0 ? -f.num() : f.num();
    if (f.isWhole() || size < f.den())
        return fraction(f);
    const QString sign = f.num() < 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1又%2").arg(size / f.den()).arg(fraction(Fraction(size % f.den(), f.den())));
}

// Every decimal place of a finite decimal, without trailing zeros ("16.8", "0.03", "25",
// "-1.5"). A fraction that has no finite decimal gives a text in angle brackets, which
// can never equal an answer as typed.
inline QString decimal(const Fraction &f)
{
    if (!f.isFiniteDecimal())
        return QStringLiteral("<not a finite decimal: %1/%2>").arg(f.num()).arg(f.den());
    const qint64 size = f.num() < 0 ? -f.num() : f.num();
    QString text = (f.num() < 0 ? QStringLiteral("-") : QString()) + whole(size / f.den());
    __int128 rest = size % f.den(); // times ten stays far inside 128 bits
    if (rest != 0)
        text += QLatin1Char('.');
    while (rest != 0) {
        rest *= 10;
        text += QLatin1Char(char('0' + int(rest / f.den())));
        rest %= f.den();
    }
    return text;
}

// Several results in the order asked for, joined by "," (or by ";" between groups).
inline QString list(const QStringList &parts, QChar separator = QLatin1Char(','))
{
    return parts.join(separator);
}

inline QString listOf(const QList<qint64> &values, QChar separator = QLatin1Char(','))
{
    QStringList parts;
    for (const qint64 v : values)
        parts << whole(v);
    return list(parts, separator);
}

} // namespace exact
