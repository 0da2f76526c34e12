/*
 * Holds the fixed table of all 55 units in record order and answers lookups on it by record
 * position, content set or exact name. The table is indexed by record position directly. A second
 * array, inverted from the table's content-set column at compile time, maps a content set back to
 * its record, so both numbered lookups take constant time. The name lookups scan the table
 * linearly and compare whole names case-sensitively.
 */
#include "content/units.h"

#include <QtGlobal>

namespace units {

namespace {

// Entry i must carry record i + 1, because byRecord indexes by record - 1; e.g. {4, u"和差问题", 19,
// ...} is record 4 and carries content set 19.
constexpr std::array<UnitInfo, kCount> kUnits{{
    {1, u"巧算1", 1, 117, 5, 4, 1, 2},
    {2, u"巧算2", 2, 150, 5, 1, 1, 1},
    {3, u"还原问题", 3, 9, 5, 4, 2, 3},
    {4, u"和差问题", 19, 14, 5, 4, 3, 4},
    {5, u"倍数约数", 42, 16, 0, 4, 0, 30},
    {6, u"质数合数", 30, 25, 0, 4, 7, 31},
    {7, u"最小公倍数", 31, 14, 0, 1, 19, 32},
    {8, u"最大公约数", 32, 10, 0, 1, 18, 33},
    {9, u"展转相除法", 40, 10, 0, 1, 17, 34},
    {10, u"奇与偶", 33, 19, 0, 1, 20, 35},
    {11, u"数字谜", 28, 22, 0, 1, 22, 36},
    {12, u"数阵", 29, 10, 0, 1, 21, 37},
    {13, u"带余除法", 34, 47, 0, 1, 24, 38},
    {14, u"同余", 46, 12, 0, 1, 23, 39},
    {15, u"自然数个位数字", 50, 12, 0, 1, 27, 41},
    {16, u"进制互化", 49, 14, 0, 1, 26, 43},
    {17, u"整数的性质", 35, 22, 0, 2, 9, 42},
    {18, u"数图形", 18, 33, 0, 1, 35, 51},
    {19, u"多边形内外角", 48, 11, 0, 1, 36, 53},
    {20, u"等积变换", 47, 10, 0, 1, 34, 54},
    {21, u"面积计算", 16, 105, 0, 1, 33, 56},
    {22, u"体积计算", 17, 31, 0, 1, 28, 55},
    {23, u"其他1", 27, 23, 0, 1, 38, 60},
    {24, u"行程1", 20, 50, 5, 4, 5, 6},
    {25, u"行程2", 21, 65, 5, 1, 2, 8},
    {26, u"行程3", 22, 32, 5, 2, 2, 9},
    {27, u"植树问题", 4, 13, 5, 4, 4, 5},
    {28, u"水流问题", 5, 12, 5, 1, 3, 10},
    {29, u"倍数1", 41, 19, 5, 4, 6, 11},
    {30, u"倍数2", 53, 7, 5, 1, 4, 7},
    {31, u"年龄问题", 6, 26, 5, 1, 5, 12},
    {32, u"盈亏问题", 7, 20, 5, 1, 6, 13},
    {33, u"鸡兔同笼1", 45, 19, 5, 1, 7, 14},
    {34, u"鸡兔同笼2", 52, 7, 5, 2, 1, 15},
    {35, u"分数百分数应用题", 8, 68, 5, 1, 8, 16},
    {36, u"工程问题", 9, 39, 5, 1, 9, 17},
    {37, u"浓度问题", 10, 14, 5, 1, 10, 18},
    {38, u"比和比例", 11, 28, 5, 1, 14, 29},
    {39, u"分数综合", 43, 22, 0, 2, 3, 19},
    {40, u"方程及解方程", 44, 18, 0, 1, 0, 20},
    {41, u"列方程解应用题", 12, 40, 0, 1, 12, 21},
    {42, u"不定方程", 36, 28, 0, 2, 0, 23},
    {43, u"抽屉原则", 13, 19, 0, 1, 25, 44},
    {44, u"乘法原理", 38, 11, 0, 1, 31, 47},
    {45, u"穷举法及树形图", 23, 31, 0, 1, 32, 45},
    {46, u"容斥原理", 25, 22, 0, 1, 30, 48},
    {47, u"加法原理", 39, 10, 0, 1, 29, 46},
    {48, u"数式推理", 51, 17, 0, 2, 4, 40},
    {49, u"变换及定义运算", 15, 11, 0, 1, 15, 25},
    {50, u"观察与归纳", 26, 10, 0, 1, 16, 24},
    {51, u"逻辑推理", 14, 34, 0, 2, 5, 26},
    {52, u"数列运算", 37, 16, 0, 2, 6, 27},
    {53, u"其他2", 24, 33, 0, 2, 7, 28},
    {54, u"平均问题", 54, 10, 0, 1, 11, 22},
    {55, u"观察图形", 55, 10, 0, 4, 11, 52},
}};

// Record position of the unit that carries content set k (index k - 1).
constexpr std::array<int, kCount> makeSetIndex()
{
    // Zero-filled: a content set that no entry names would keep record 0 here, and byContentSet
    // would then index position -1.
    std::array<int, kCount> index{};
    for (const UnitInfo &u : kUnits)
        index[u.contentSet - 1] = u.record;
    return index;
}
constexpr std::array<int, kCount> kRecordOfSet = makeSetIndex();

} // namespace

const std::array<UnitInfo, kCount> &all() { return kUnits; }

const UnitInfo &byRecord(int record)
{
    Q_ASSERT(record >= 1 && record <= kCount);
    return kUnits[record - 1];
}

const UnitInfo &byContentSet(int set)
{
    Q_ASSERT(set >= 1 && set <= kCount);
    // Two steps, set to record to entry: set 19 -> kRecordOfSet[18] = 4 -> kUnits[3].
    return kUnits[kRecordOfSet[set - 1] - 1];
}

std::optional<int> contentSetOf(const QString &name)
{
    // Scans in content-set order, so the smallest matching content set is the one returned.
    for (int set = 1; set <= kCount; ++set) {
        if (byContentSet(set).unitName() == name)
            return set;
    }
    return std::nullopt;
}

const UnitInfo *byName(const QString &name)
{
    // The pointer is into the static table and stays valid for the whole run.
    for (const UnitInfo &u : kUnits) {
        if (u.unitName() == name)
            return &u;
    }
    return nullptr;
}

} // namespace units
