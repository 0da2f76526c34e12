#pragma once
// The 55 topic units: their exact names, record order, content sets and sizes.
// Units travel between screens by name; record position (row order of table aa) and
// content-set number are two different orders and never stand in for each other.
#include <QString>
#include <array>
#include <optional>

struct UnitInfo {
    int record;              // 1..55, row position in table aa
    const char16_t *name;    // exact name, the key of every lookup
    int contentSet;          // 1..55, ttForm<k>
    int ordinaryQuestions;   // question pictures of the content set (and bbb rows)
    int typicalQuestions;    // 5 or 0
    int peakArray;           // map peak control array: 1 (Image1), 2 (Image2) or 4 (Image4)
    int peakIndex;           // index in that array
    int label;               // map label control LabelN

    QString unitName() const { return QString::fromUtf16(name); }
};

namespace units {

inline constexpr int kCount = 55;
inline constexpr int kTotalOrdinaryQuestions = 1497;
inline constexpr int kTotalTypicalQuestions = 95;

// In record order: units()[i].record == i + 1.
const std::array<UnitInfo, kCount> &all();

// Record position 1..55.
const UnitInfo &byRecord(int record);

// Content set 1..55.
const UnitInfo &byContentSet(int set);

// Exact, case-sensitive name comparison in content-set order; nullopt when none matches.
std::optional<int> contentSetOf(const QString &name);

// Exact name comparison; nullptr when none matches.
const UnitInfo *byName(const QString &name);

} // namespace units
