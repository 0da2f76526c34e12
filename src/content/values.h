#pragma once
// How counts, scores and unset fields are written in the store's text fields.
#include <QString>

namespace values {

// The text an unset field holds.
inline const QString kEmptyMarker = QStringLiteral("N");

// "N" -> "" (text fields).
QString textOrEmpty(const QString &stored);
// "N" -> "0" (count and score fields).
QString numberOrZero(const QString &stored);

// Skips leading blanks and reads as far as the text is a number (sign, digits, one
// decimal point, exponent); anything else counts as 0: "N", "", "abc" -> 0, " 3" -> 3,
// "3分之2" -> 3.
double lenientParse(const QString &text);

// One blank before zero and positive numbers, "-" before negative ones, no trailing
// zeros: 3 -> " 3", 57.75 -> " 57.75", -2 -> "-2".
QString leadingBlankForm(double value);

// The same number without the blank: 3 -> "3", 57.75 -> "57.75", -2 -> "-2" (how a
// number that has been counted up in memory shows as text).
QString plainNumber(double value);

} // namespace values
