#pragma once
// Judging a typed answer against a question's standard answer.
#include <QString>
#include <optional>

// True exactly when the typed answer equals the standard answer as text, after both lost
// their leading and trailing blanks (U+0020 only; tabs, U+3000 and line breaks count as
// characters). An absent standard answer never matches, not even an empty typed answer.
// caseFolding (the exams): letters compare without regard to case, see foldCase.
// Nothing else is normalised: "2500.0" is not "2500", "，" is not ",", "４" is not "4".
bool answersMatch(const QString &typed, const std::optional<QString> &standard, bool caseFolding);

namespace answers {
// The case mapping of the exams: A-Z become a-z, and so do the full-width Latin capitals
// Ａ-Ｚ (U+FF21..U+FF3A become U+FF41..U+FF5A), since a pupil's input method may give
// either. Every other character, including other scripts' capitals, stays as it is.
QString foldCase(const QString &text);
// Removes U+0020 blanks from both ends and nothing else.
QString trimBlanks(const QString &text);
}
