#pragma once
// How far a unit is conquered: the plain average of the training completion ratio and
// the exam score ratio, as a whole percentage, and whether the unit carries its flag.
// The three inputs are the texts of the unit statistics cache, read with the lenient parse.
#include <QString>

namespace conquest {

// floor((correct / count + score / 100) × 0.5 × 100), computed exactly for whole numbers
// (5 of 10 and 80 -> 65, all and 95 -> 97); 0 for a unit whose count is 0, empty or not
// a number.
int percent(const QString &correct, const QString &count, const QString &score);

// All questions answered correctly (numerically equal counts, at least one question) and
// a last exam score of exactly 100.
bool conquered(const QString &correct, const QString &count, const QString &score);

} // namespace conquest
