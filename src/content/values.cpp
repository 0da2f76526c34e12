/*
 * Converts between the text the store keeps in its fields and numbers. The empty marker becomes
 * empty text or "0", a stored text is read as its leading number, and a counted number is written
 * back with or without a leading blank. It also holds the name search of the cached unit table.
 */
#include "content/values.h"

#include "content/progressstore.h"

#include <QLocale>
#include <cmath>

namespace values {

QString textOrEmpty(const QString &stored) { return stored == kEmptyMarker ? QString() : stored; }

QString numberOrZero(const QString &stored) { return stored == kEmptyMarker ? QStringLiteral("0") : stored; }

double lenientParse(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // A sign or point with no digit, such as "-" or ".", reads as 0.
    if (digits == 0)
        return 0.0;
    int end = i;
    // The exponent is kept only when it has at least one digit: "2e3" reads 2000, and "3e" reads
    // 3.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        int expDigits = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    // Converts from the sign onwards, so " -3.5x" converts "-3.5".
    const double v = text.mid(start, end - start).toDouble(&ok);
    // A value that overflows, such as 1e999, gives 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

QString plainNumber(double value)
{
    // Up to 15 significant digits, no exponent for the sizes counts and scores take,
    // trailing zeros dropped.
    QString digits = QString::number(value, 'g', 15);
    // 'g' switches to an exponent for large or tiny values; 1e-7 then becomes "0.000000", which
    // the trimming below turns into "0" ("-0" for -1e-7, fixed just after).
    if (digits.contains(QLatin1Char('e')))
        digits = QString::number(value, 'f', 6);
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    if (digits == QLatin1String("-0"))
        digits = QStringLiteral("0");
    return digits;
}

QString leadingBlankForm(double value)
{
    const QString digits = plainNumber(value);
    return digits.startsWith(QLatin1Char('-')) ? digits : QLatin1Char(' ') + digits;
}

} // namespace values

int UnitTable::findRecord(const QString &name) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].name == name)
            return i + 1;
    }
    return 0;
}
