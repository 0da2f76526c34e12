#include "answers/answercheck.h"

namespace {
QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}
} // namespace

bool answersMatch(const QString &typed, const std::optional<QString> &standard, bool caseFolding)
{
    if (!standard)
        return false;
    QString a = typed, b = *standard;
    if (caseFolding) {
        a = a.toLower();
        b = b.toLower();
    }
    return trimBlanks(a) == trimBlanks(b);
}
