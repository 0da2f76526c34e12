#pragma once
// The content checker: everything the question sources and the content sets of a program
// directory must satisfy, and how far each unit's questions are written.
#include "contentsource/contentsource.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace contentcheck {

// Set to true once every unit has all its questions written: from then on a unit with
// fewer than N ordinary (or five typical) questions is an error, not a progress note.
inline constexpr bool kRequireAllQuestions = false;

// The content sets as the program delivers them, kept here independently of the unit
// catalogue so that each checks the other.
struct SetEntry {
    int set;
    const char16_t *name;
    int questions;                           // ordinary questions N
    std::array<const char16_t *, 5> typical; // standard answers, nullptr when the set has none
    QString unitName() const { return QString::fromUtf16(name); }
    bool hasTypical() const { return typical[0] != nullptr; }
};
const std::array<SetEntry, 55> &sets();

// Whether an answer is written in the answer notation: whole numbers and decimals
// ("2500", "7443.7", "0.6", no leading or trailing zeros), fractions "64分之31", mixed
// numbers "5又64分之47", clock times "9:30", "8时48分", Chinese words ("甲"), several
// results joined by "," and groups by ";", a leading "-" for a negative value; nothing
// else (no blanks, no full-width marks, no units). With reduced set, fractions must be in
// lowest terms and proper inside a mixed number. why says what is wrong.
bool isAnswerNotation(const QString &answer, bool reduced, QString *why = nullptr);

struct UnitProgress {
    int set = 0;
    QString name;
    int questions = 0; // N
    int written = 0;   // ordinary questions with source and pictures
    int typicalWritten = 0;
    bool hasTypical = false;
};

struct Report {
    QStringList problems;
    QVector<UnitProgress> units; // one per set, in set order
    QString progressTable() const;
};

// Checks the sources and programDir/content. requireAll: see kRequireAllQuestions.
Report check(const QString &programDir, const QVector<contentsource::UnitSource> &sources, bool requireAll);

} // namespace contentcheck
