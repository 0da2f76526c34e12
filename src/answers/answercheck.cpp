/*
 * Judges typed answers: folding maps ASCII and full-width Latin capitals to lower case, trimming
 * drops U+0020 from both ends, and answersMatch applies folding when asked, then trimming, to both
 * sides before comparing them exactly.
 */
#include "answers/answercheck.h"

namespace answers {

QString foldCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + (u'a' - u'A')));
        else if (u >= 0xFF21 && u <= 0xFF3A) // full-width Ａ..Ｚ
            c = QChar(char16_t(u + 0x20));
    }
    return out;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    // Stops at begin, so an all-blank text yields an empty string without a second scan over it.
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace answers

bool answersMatch(const QString &typed, const std::optional<QString> &standard, bool caseFolding)
{
    if (!standard)
        return false;
    QString a = typed;
    QString b = *standard;
    if (caseFolding) {
        a = answers::foldCase(a);
        b = answers::foldCase(b);
    }
    // QString's == compares UTF-16 code unit by code unit, without any normalisation.
    return answers::trimBlanks(a) == answers::trimBlanks(b);
}
