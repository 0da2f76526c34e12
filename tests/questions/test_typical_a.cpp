// The typical questions of content sets 1-9: every answer is worked out a second time here,
// by brute force over small ranges, by running the story forwards, or by exact fractions,
// and must equal both the answer written in the source file and the fixed standard answer.
#include "contentsource/contentsource.h"
#include "support/exactfraction.h"
#include "support/testsupport.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <map>

namespace {

using exact::decimal;
using exact::Fraction;
using exact::fraction;
using exact::list;
using exact::listOf;
using exact::mixed;
using exact::whole;

// Runs a brute-force search; exactly one solution is a correct question, so two or none
// come back as a message that fails the comparison.
QString unique(const QVector<QString> &solutions)
{
    // A single result is returned as it is. Otherwise the count and the results joined by '|' come
    // back, so that no result gives "0 solutions: ".
    if (solutions.size() == 1)
        return solutions.first();
    return QStringLiteral("%1 solutions: %2").arg(solutions.size()).arg(QStringList(solutions.toList()).join(QLatin1Char('|')));
}

using Solver = std::function<QString()>;

// ---- 巧算1: the expressions evaluated straight, term by term ----
const std::map<int, Solver> qiaoSuan1{
    {1, [] {
         // 1.25 × 32 = 40 and 25 × 2.5 = 62.5, and 40 × 62.5 = 2500.
         const Fraction product = Fraction::fromDecimal(u"1.25") * Fraction(25) * Fraction(32) * Fraction::fromDecimal(u"2.5");
         return decimal(product);
     }},
    {2, [] {
         // 100 terms averaging 250.5 add up to 25050.
         long long s = 0;
         for (int i = 201; i <= 300; ++i)
             s += i;
         return whole(s);
     }},
    {3, [] { return whole(4938LL * 18 + 9876); }},
    {4, [] {
         // 74437 × 0.037 = 2754.169 and 744.37 × 6.3 = 4689.531, which add up to 7443.700 and are
         // written as 7443.7.
         const Fraction first = Fraction(74437) * Fraction::fromDecimal(u"0.037");
         return decimal(first + Fraction::fromDecimal(u"744.37") * Fraction::fromDecimal(u"6.3"));
     }},
    {5, [] { return whole(1999LL * 2000 - 1998LL * 2001 - 2); }},
};

// ---- 巧算2: exact sums and products, term by term ----
const std::map<int, Solver> qiaoSuan2{
    {1, [] {
         // A default-constructed Fraction starts at zero here, as the expected sums require.
         // (16+8+4+2+1)/64 = 31/64.
         Fraction s;
         for (int d : {4, 8, 16, 32, 64})
             s = s + Fraction(1, d);
         return fraction(s);
     }},
    {2, [] {
         // The denominators are 2·4, 4·6, 6·8, 8·10 and 10·12, so the sum telescopes to ¼ × (1 −
         // 1/6) = 5/24.
         Fraction s;
         for (int d : {8, 24, 48, 80, 120})
             s = s + Fraction(1, d);
         return fraction(s);
     }},
    {3, [] {
         Fraction s;
         // Each of the five steps adds 1 and 1/d, so the total is 5 plus (32+8+4+2+1)/64, which is
         // 5又64分之47.
         for (int d : {2, 8, 16, 32, 64})
             s = s + Fraction(1) + Fraction(1, d);
         return mixed(s);
     }},
    {4, [] {
         Fraction p(1);
         // Each factor is (k−1)(k+1)/k², so the product telescopes to 101/200.
         for (int k = 2; k <= 100; ++k)
             p = p * (Fraction(1) - Fraction(1, k * k));
         return fraction(p);
     }},
    {5, [] {
         Fraction top, bottom;
         // triangle is 1 + 2 + … + k, and 1/triangle equals 2/(k(k+1)). The top sum is therefore
         // exactly twice the bottom one, and the ratio is 2.
         for (int k = 1; k <= 100; ++k) {
             int triangle = 0;
             for (int i = 1; i <= k; ++i)
                 triangle += i;
             top = top + Fraction(1, triangle);
             bottom = bottom + Fraction(1, k * (k + 1));
         }
         return mixed(top / bottom);
     }},
};

// ---- 还原问题: run each story forwards for every starting value ----
const std::map<int, Solver> huanYuan{
    {1, [] {
         QVector<QString> found;
         for (int x = 0; x <= 1000; ++x) {
             // ((x+8)·8 − 8)/8 = 12 gives (x+8)·8 = 104, so x = 5.
             const Fraction r = (Fraction(x + 8) * 8 - 8) / 8;
             if (r == Fraction(12))
                 found << whole(x);
         }
         return unique(found);
     }},
    {2, [] {
         QVector<QString> found;
         for (int x = 1; x <= 5000; ++x) {
             // left1 = x/2 − 21 and left2 = left1/2 − 25. Setting left2 to 200 gives left1 = 450
             // and x = 942. left1 must be whole, so that no half amount is given away.
             const Fraction left1 = Fraction(x) - (Fraction(x, 2) + 21);
             const Fraction left2 = left1 - (left1 / 2 + 25);
             if (left1.isWhole() && left2 == Fraction(200))
                 found << whole(x);
         }
         return unique(found);
     }},
    {3, [] {
         QVector<QString> found;
         // Three amounts that add up to 48. Each giver in turn pays each other person as much as
         // that person holds, which doubles them. The subtraction comes before the doubling, and a
         // giver may never go below zero.
         for (int a = 0; a <= 48; ++a)
             for (int b = 0; a + b <= 48; ++b) {
                 int p[3] = {a, b, 48 - a - b};
                 bool ok = true;
                 for (int giver = 0; giver < 3 && ok; ++giver) {
                     for (int other = 0; other < 3; ++other) {
                         if (other == giver)
                             continue;
                         // Worked example from 26,14,8. After the first giver: 4,28,16. After the
                         // second: 8,8,32. After the third: 16,16,16.
                         p[giver] -= p[other];
                         p[other] *= 2;
                     }
                     ok = p[giver] >= 0;
                 }
                 if (ok && p[0] == p[1] && p[1] == p[2])
                     found << listOf({a, b, 48 - a - b});
             }
         return unique(found);
     }},
    {4, [] {
         QVector<QString> found;
         for (int x = 1; x <= 100; ++x) {
             int money = x;
             bool ok = true;
             for (int bridge = 0; bridge < 3 && ok; ++bridge) {
                 // Each bridge doubles the money and then takes 8. From 7: 6, then 4, then 0.
                 money = money * 2 - 8;
                 ok = money >= 0;
             }
             if (ok && money == 0)
                 found << whole(x);
         }
         return unique(found);
     }},
    {5, [] {
         QVector<QString> found;
         for (int x = 1; x <= 1000; ++x) {
             // The first sale is half plus a half, leaving x/2 − ½. The second sale is a third of
             // that plus 1. Nine left means the remainder after the first sale was 15, so x = 31.
             // Both sales must be whole.
             const Fraction sold1 = Fraction(x, 2) + Fraction(1, 2);
             const Fraction left1 = Fraction(x) - sold1;
             const Fraction sold2 = left1 / 3 + 1;
             const Fraction left2 = left1 - sold2;
             if (sold1.isWhole() && sold2.isWhole() && left2 == Fraction(9))
                 found << whole(x);
         }
         return unique(found);
     }},
};

// ---- 植树问题: count the positions one by one ----
const std::map<int, Solver> zhiShu{
    {1, [] {
         int trees = 0;
         // Stakes every 5 m from 0 to 500, counting both ends, make 101.
         for (int pos = 0; pos <= 500; pos += 5)
             ++trees;
         return whole(trees);
     }},
    {2, [] {
         // Points of the square's outline (side 25) that lie on the 5-metre grid.
         int trees = 0;
         // A 6 × 6 grid holds 36 points, and the 4 × 4 inside points are left out, which leaves
         // 20.
         for (int x = 0; x <= 25; x += 5)
             for (int y = 0; y <= 25; y += 5)
                 if (x == 0 || x == 25 || y == 0 || y == 25)
                     ++trees;
         return whole(trees);
     }},
    {3, [] {
         QVector<QString> found;
         for (int perFloor = 1; perFloor <= 54; ++perFloor) {
             int steps = 0;
             // Climbing to the 4th floor takes 3 flights. 54 steps therefore means 18 a flight,
             // and 5 flights to the 6th floor take 90.
             for (int floor = 1; floor < 4; ++floor)
                 steps += perFloor;
             if (steps != 54)
                 continue;
             steps = 0;
             for (int floor = 1; floor < 6; ++floor)
                 steps += perFloor;
             found << whole(steps);
         }
         return unique(found);
     }},
    {4, [] {
         // The marks run every 4 from 0 to (1387−1)·4 = 5544. Those that are also multiples of 6
         // are the multiples of 12, of which there are 5544/12 + 1 = 463.
         const int length = (1387 - 1) * 4;
         int stay = 0;
         for (int pos = 0; pos <= length; pos += 4)
             if (pos % 6 == 0)
                 ++stay;
         return whole(stay);
     }},
    {5, [] {
         // 8 pieces need 7 cuts. That is 7 × 3 minutes of cutting plus 6 × 2 minutes of rest
         // between cuts, 33 minutes in all.
         int pieces = 1, cuts = 0, minutes = 0;
         while (pieces < 8) {
             if (cuts > 0)
                 minutes += 2; // rest after the previous cut
             minutes += 3;
             ++cuts;
             ++pieces;
         }
         return list({whole(cuts), whole(minutes)}, QLatin1Char(';'));
     }},
};

// ---- 水流问题: simulate the boats, or search speeds that fit every condition ----
const std::map<int, Solver> shuiLiu{
    {1, [] {
         // Going downstream at 15 + 5 = 20 km/h covers 200 km in 10 hours, and the check confirms
         // the hours come out whole.
         int hours = 0, km = 0;
         while (km < 200) {
             km += 15 + 5;
             ++hours;
         }
         return km == 200 ? whole(hours) : QStringLiteral("not whole hours");
     }},
    {2, [] {
         QVector<QString> found;
         // (v+w)·3 = 24 gives v+w = 8, and (v−w)·12 = 24 gives v−w = 2, so v = 5 and w = 3.
         for (int v = 1; v <= 30; ++v)
             for (int w = 1; w < v; ++w)
                 if ((v + w) * 3 == 24 && (v - w) * 12 == 24)
                     found << listOf({v, w});
         return unique(found);
     }},
    {3, [] {
         QVector<QString> found;
         const int w = 4;
         // v + 4 = 36 from 108/3. The answer lists the downstream speed 36 and the upstream speed
         // 28.
         for (int v = w + 1; v <= 100; ++v)
             if ((v + w) * 3 == 108)
                 found << listOf({v + w, v - w});
         return unique(found);
     }},
    {4, [] {
         // Positions along the river in km, downstream positive; minute by minute.
         const Fraction boatStill(12), water(3);
         // After 180 minutes the box has drifted to 9 km and the boat has gone back to −27 km.
         // Chasing at 15 km/h against the box's 3 km/h closes the 36 km gap in 180 minutes, which
         // is 3 hours. Exact fractions make the equality test hit the meeting minute exactly.
         Fraction box, boat;
         int minute = 0;
         for (; minute < 180; ++minute) {
             box = box + water / 60;
             boat = boat - (boatStill - water) / 60;
         }
         int chase = 0;
         while (boat < box && chase < 6000) {
             box = box + water / 60;
             boat = boat + (boatStill + water) / 60;
             ++chase;
         }
         if (!(boat == box))
             return QStringLiteral("no exact meeting");
         return mixed(Fraction(chase, 60));
     }},
    {5, [] {
         // Any distance gives the same raft time; try several.
         QVector<QString> times;
         // The speeds are d/18 and d/30, so the current is d/90 and the raft needs 90 hours
         // whatever d is. The unique() check confirms every d agrees.
         for (int d : {1, 7, 90, 450}) {
             const Fraction down = Fraction(d, 18), up = Fraction(d, 30);
             const Fraction water = (down - up) / 2;
             const QString t = mixed(Fraction(d) / water);
             if (!times.contains(t))
                 times << t;
         }
         return unique(times);
     }},
};

// ---- 年龄问题: search all ages that fit every sentence ----
const std::map<int, Solver> nianLing{
    {1, [] {
         QVector<QString> found;
         // 5d − d = 24 gives d = 6.
         for (int d = 1; d <= 100; ++d)
             if (5 * d - d == 24)
                 found << whole(d);
         return unique(found);
     }},
    {2, [] {
         QVector<QString> found;
         // f = 3s and f − 5 = 4(s − 5) give 3s − 5 = 4s − 20, so s = 15 and f = 45. s starts at 6
         // so that s − 5 is at least 1.
         for (int f = 1; f <= 120; ++f)
             for (int s = 6; s < f; ++s)
                 if (f - 5 == 4 * (s - 5) && f == 3 * s)
                     found << listOf({f, s});
         return unique(found);
     }},
    {3, [] {
         QVector<QString> found;
         for (int e = 1; e <= 100; ++e)
             for (int y = 1; y < e; ++y) {
                 const int yearsAgo = e - y;   // the elder was as old as the younger is now
                 const int yearsAhead = e - y; // the younger will be as old as the elder is now
                 // Both time gaps are e − y. Then 2y − e = 1 and 2e − y = 31, which give y = 11
                 // and e = 21.
                 if (y - yearsAgo == 1 && e + yearsAhead == 31)
                     found << listOf({e, y});
             }
         return unique(found);
     }},
    {4, [] {
         QVector<QString> found;
         // Anyone younger than 4 counts as 0 four years ago. From 34,31,5,3 that gives 30 + 27 + 1
         // + 0 = 58, not the 57 a plain 73 − 16 would give.
         auto fourYearsAgo = [](int age) { return age >= 4 ? age - 4 : 0; };
         for (int f = 4; f <= 100; ++f)
             for (int m = 4; m <= 100; ++m)
                 for (int s = 0; s <= 40; ++s)
                     for (int b = 0; b <= 40; ++b) {
                         if (f + m + s + b != 73 || f - m != 3 || s - b != 2)
                             continue;
                         if (fourYearsAgo(f) + fourYearsAgo(m) + fourYearsAgo(s) + fourYearsAgo(b) == 58)
                             found << listOf({f, m, s, b});
                     }
         return unique(found);
     }},
    {5, [] {
         QVector<QString> found;
         for (int f = 1; f <= 64; ++f)
             for (int e = 1; e <= 64; ++e)
                 for (int y = 1; y < e; ++y)
                     if (f + e + y == 64 && f + 16 == (e + 16) + (y + 16) && e - y == 4)
                         found << listOf({f, e, y});
         return unique(found);
     }},
};

// ---- 盈亏问题: search people and things, hand them out both ways ----
const std::map<int, Solver> yingKui{
    {1, [] {
         QVector<QString> found;
         for (int n = 1; n <= 200; ++n)
             for (int a = 0; a <= 1000; ++a)
                 if (a - 4 * n == 6 && 5 * n - a == 4)
                     found << list({whole(n), whole(a)}, QLatin1Char(';'));
         return unique(found);
     }},
    {2, [] {
         QVector<QString> found;
         for (int n = 1; n <= 200; ++n)
             for (int p = 0; p <= 1000; ++p)
                 if (p - 4 * n == 11 && p - 5 * n == 2)
                     found << whole(p);
         return unique(found);
     }},
    {3, [] {
         QVector<QString> found;
         for (int rooms = 1; rooms <= 100; ++rooms)
             for (int s = 1; s <= 500; ++s)
                 if (s - 3 * rooms == 6 && s == 4 * (rooms - 1))
                     found << listOf({s, rooms});
         return unique(found);
     }},
    {4, [] {
         QVector<QString> found;
         for (int n = 3; n <= 100; ++n)
             for (int c = 0; c <= 3000; ++c)
                 if (c - 25 * n == 10 && 2 * 20 + (n - 2) * 27 == c)
                     found << list({whole(c), whole(n)}, QLatin1Char(';'));
         return unique(found);
     }},
    {5, [] {
         QVector<QString> found;
         // p goes up in steps of 15, so p/3 and p/5 divide exactly. 9p/5 − 5p/3 = 6 gives p = 45,
         // and then b = 80.
         for (int p = 15; p <= 600; p += 15)
             for (int b = 0; b <= 2000; ++b)
                 if (b - p / 3 * 5 == 5 && p / 5 * 9 - b == 1)
                     found << listOf({p, b});
         return unique(found);
     }},
};

// ---- 分数百分数应用题 ----
const std::map<int, Solver> fenShu{
    {1, [] {
         // A barrel of 91 parts: use 6/7 of it, then 4/13 of the rest.
         int parts = 91;
         // 91 parts less 78 leaves 13, and 13 less 4 leaves 9, so 9/91 of the barrel remains.
         parts -= 91 / 7 * 6;
         parts -= parts / 13 * 4;
         return fraction(Fraction(parts, 91));
     }},
    {2, [] {
         QVector<QString> found;
         for (int a = 1; a < 160; ++a) {
             const int b = 160 - a;
             const Fraction moved = Fraction(a) * Fraction(20, 100);
             // After moving a fifth of a, 0.6a = b, and with a + b = 160 that gives 100 and 60.
             if (Fraction(a) - moved == Fraction(b) + moved)
                 found << listOf({a, b});
         }
         return unique(found);
     }},
    {3, [] {
         QVector<QString> found;
         for (int a = 0; a <= 49000; ++a) {
             const int b = 49000 - a;
             // a/5 = b/2 with a + b = 49000 gives 35000 and 14000.
             if (Fraction(a) - Fraction(a) * Fraction(4, 5) == Fraction(b) - Fraction(b) * Fraction(1, 2))
                 found << listOf({a, b});
         }
         return unique(found);
     }},
    {4, [] {
         Fraction rope(10);
         // Cut k keeps k/(k+1) of the rope, so the product telescopes to 10 × 1/10 = 1.
         for (int cut = 1; cut <= 9; ++cut)
             rope = rope - rope * Fraction(1, cut + 1);
         return mixed(rope);
     }},
    {5, [] {
         QVector<QString> found;
         for (int a = 0; a <= 100; ++a) {
             const int b = 100 - a;
             const Fraction fromA = Fraction(a) * Fraction(30, 100), fromB = Fraction(b) * Fraction(45, 100);
             // 0.3a + 0.45(100 − a) = 36 gives a = 60. Both shares must be whole.
             if (fromA.isWhole() && fromB.isWhole() && fromA + fromB == Fraction(36))
                 found << listOf({a, b});
         }
         return unique(found);
     }},
};

// ---- 工程问题: work in small exact steps ----
const std::map<int, Solver> gongCheng{
    {1, [] {
         // 甲 alone needs 16 days. Together they do 3/32 a day, which takes 32/3 days. Stepping in
         // thirds of a day reaches exactly 1 only because both totals are whole thirds.
         const Fraction yi(1, 32), jia = yi * 2;
         // Day by day in thirds of a day until each job is done.
         auto daysFor = [](Fraction perDay) {
             Fraction done, t;
             while (done < Fraction(1)) {
                 done = done + perDay / 3;
                 t = t + Fraction(1, 3);
             }
             return done == Fraction(1) ? mixed(t) : QStringLiteral("not in thirds");
         };
         return list({daysFor(jia), daysFor(jia + yi)});
     }},
    {2, [] {
         // 50 parts: 甲 5 a day, 乙 2 a day.
         int done = 0;
         // Four days together do 28 parts. The remaining 22 at 2 a day take 11 more days.
         for (int day = 0; day < 4; ++day)
             done += 5 + 2;
         int days = 0;
         while (done < 50) {
             done += 2;
             ++days;
         }
         return done == 50 ? whole(days) : QStringLiteral("not whole days");
     }},
    {3, [] {
         QVector<QString> found;
         for (int jiaDays = 1; jiaDays <= 100; ++jiaDays)
             for (int yiDays = 1; yiDays <= 100; ++yiDays) {
                 const Fraction jia(1, jiaDays), yi(1, yiDays);
                 // Half the job is done in 3 days together, so 甲's 5 days do the other half. That
                 // makes 甲 1/10 a day and 乙 1/6 − 1/10 = 1/15, so 15 days.
                 if ((jia + yi) * 6 == Fraction(1) && (jia + yi) * 3 + jia * 5 == Fraction(1))
                     found << whole(yiDays);
             }
         return unique(found);
     }},
    {4, [] {
         // Each three-hour cycle adds 1/15 − 1/20 + 1/20 net, and the level is never allowed below
         // zero. After 42 hours it stands at 14/15, and hour 43 fills it exactly. Hour 41 reaches
         // only 59/60.
         const Fraction rates[3] = {Fraction(1, 15), Fraction(1, 20), Fraction(-1, 20)};
         Fraction level;
         for (int hour = 0; hour < 1000; ++hour) {
             level = level + rates[hour % 3];
             if (level < Fraction(0))
                 level = Fraction(0);
             if (!(level < Fraction(1)))
                 return level == Fraction(1) ? whole(hour + 1) : QStringLiteral("overfull within an hour");
         }
         return QStringLiteral("never full");
     }},
    {5, [] {
         // Quarter-day steps; 甲 on even days, 乙 on odd days.
         Fraction done, t;
         // quarter/4 is the day number counted from 0, so 甲 works days 0, 2, 4 and so on. Twelve
         // days do 9/10 and day 13 brings it to 59/60. The last 1/60 at 乙's 1/15 a day takes a
         // quarter day, giving 13¼.
         int quarter = 0;
         while (done < Fraction(1)) {
             const bool jia = (quarter / 4) % 2 == 0;
             done = done + (jia ? Fraction(1, 12) : Fraction(1, 15)) / 4;
             t = t + Fraction(1, 4);
             ++quarter;
         }
         return done == Fraction(1) ? mixed(t) : QStringLiteral("not in quarter days");
     }},
};

// set is the content set number, solvers maps question numbers 1 to 5 to their solver, and
// standard[k−1] is the fixed answer for question k.
struct UnitCase {
    int set;
    const std::map<int, Solver> *solvers;
    QStringList standard;
};

const QVector<UnitCase> &cases()
{
    // Built once on first use, with the sets in order 1 to 9.
    static const QVector<UnitCase> all{
        {1, &qiaoSuan1, {"2500", "25050", "98760", "7443.7", "0"}},
        {2, &qiaoSuan2, {"64分之31", "24分之5", "5又64分之47", "200分之101", "2"}},
        {3, &huanYuan, {"5", "942", "26,14,8", "7", "31"}},
        {4, &zhiShu, {"101", "20", "90", "463", "7;33"}},
        {5, &shuiLiu, {"10", "5,3", "36,28", "3", "90"}},
        {6, &nianLing, {"6", "45,15", "21,11", "34,31,5,3", "40,14,10"}},
        {7, &yingKui, {"10;46", "47", "36,10", "310;12", "45,80"}},
        {8, &fenShu, {"91分之9", "100,60", "35000,14000", "1", "60,40"}},
        {9, &gongCheng, {"16,10又3分之2", "11", "15", "43", "13又4分之1"}},
    };
    return all;
}

std::optional<contentsource::UnitSource> load(int set)
{
    // Parses the set's source file from the test source directory. On failure it logs the parser's
    // message and returns an empty optional, which the callers' QVERIFY then reports.
    QString error;
    auto unit = contentsource::parseFile(contentsource::fileFor(testsupport::sourceDir(), set), &error);
    if (!unit)
        qWarning("%s", qPrintable(error));
    return unit;
}

// Rendered lines at about 33 Chinese characters a line (Latin letters and digits half).
int estimatedLines(const QString &text)
{
    // Characters below U+2000 count as half width and the rest as full width. Each line counts as
    // at least one, even when empty. Example: 40 Chinese characters give ceil(40/33) = 2 lines,
    // and 10 digits give width 5, which is 1 line.
    int lines = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        double width = 0;
        for (const QChar c : line)
            width += c.unicode() < 0x2000 ? 0.5 : 1.0;
        lines += std::max(1, int(std::ceil(width / 33.0)));
    }
    return lines;
}

} // namespace

class TestTypicalA : public QObject {
    Q_OBJECT
private slots:
    void sourcesHoldFiveTypicalQuestions_data()
    {
        QTest::addColumn<int>("set");
        // One row per set, named ttForm plus the set number.
        for (const UnitCase &c : cases())
            QTest::addRow("ttForm%d", c.set) << c.set;
    }
    void sourcesHoldFiveTypicalQuestions()
    {
        QFETCH(int, set);
        const auto unit = load(set);
        QVERIFY(unit);
        QCOMPARE(unit->typical.size(), 5);
        // Exactly five typical questions, numbered 1 to 5 in file order.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(unit->typical[k - 1].number, k);
    }

    void answersWorkedOutTwice_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("standard");
        // 9 sets × 5 questions make 45 rows, each carrying its fixed answer.
        for (const UnitCase &c : cases())
            for (int k = 1; k <= 5; ++k)
                QTest::addRow("ttForm%d-%d", c.set, k) << c.set << k << c.standard[k - 1];
    }
    void answersWorkedOutTwice()
    {
        QFETCH(int, set);
        QFETCH(int, k);
        QFETCH(QString, standard);
        const UnitCase *unitCase = nullptr;
        for (const UnitCase &c : cases())
            if (c.set == set)
                unitCase = &c;
        QVERIFY(unitCase);
        // The solver's answer must match the fixed answer, and so must the answer in the source
        // file, so all three agree.
        const QString computed = unitCase->solvers->at(k)();
        QCOMPARE(computed, standard);

        const auto unit = load(set);
        QVERIFY(unit);
        QVERIFY(unit->typical.size() >= k);
        QCOMPARE(unit->typical[k - 1].answer, standard);
    }

    // The question tells the pupil how to write any answer that is not one whole number,
    // the worked solution closes with the answer as typed, and both fit their pictures.
    void questionsSayTheAnswerForm_data() { answersWorkedOutTwice_data(); }
    void questionsSayTheAnswerForm()
    {
        QFETCH(int, set);
        QFETCH(int, k);
        QFETCH(QString, standard);
        const auto unit = load(set);
        QVERIFY(unit);
        QVERIFY(unit->typical.size() >= k);
        const contentsource::Question &q = unit->typical[k - 1];
        auto says = [&](const char *hint) { return q.question.contains(QString::fromUtf8(hint)); };
        // A list answer needs the comma hint and a grouped answer the semicolon hint. The
        // mixed-number check comes first because a mixed answer also contains 分之, and only one of
        // the two hints is required.
        if (standard.contains(QLatin1Char(',')))
            QVERIFY2(says("英文逗号“,”"), "a list answer needs the comma hint");
        if (standard.contains(QLatin1Char(';')))
            QVERIFY2(says("英文分号“;”"), "a grouped answer needs the semicolon hint");
        if (standard.contains(QStringLiteral("又")))
            QVERIFY2(says("带分数"), "a mixed number needs the mixed-number hint");
        else if (standard.contains(QStringLiteral("分之")))
            QVERIFY2(says("最简分数"), "a fraction needs the fraction hint");
        if (standard.contains(QLatin1Char('.')))
            QVERIFY2(says("小数"), "a decimal needs the decimal hint");
        // An answer made only of digits counts as plain whole. Its question must carry neither the
        // "（依次" form nor a semicolon hint.
        const bool plainWhole = !standard.contains(QRegularExpression(QStringLiteral("[^0-9]")));
        if (plainWhole)
            QVERIFY2(!q.question.contains(QStringLiteral("（依次")) && !says("分号"), "a whole number needs no form hint");
        QVERIFY2(q.question.endsWith(QStringLiteral("？")) || q.question.endsWith(QStringLiteral("）"))
                     || q.question.startsWith(QStringLiteral("计算")),
                 "the question asks last");

        // The last line of the solution must start with 答： and contain the fixed answer as typed.
        const QString closing = q.solution.split(QLatin1Char('\n')).last();
        QVERIFY2(closing.startsWith(QStringLiteral("答：")), qPrintable(closing));
        QVERIFY2(closing.contains(standard), qPrintable(closing));

        // A question may take 5 estimated lines, or 3 when it has a figure. A solution may take 8,
        // or 6 when it has a figure.
        QVERIFY2(estimatedLines(q.question) <= (q.figure.isEmpty() ? 5 : 3), qPrintable(q.question));
        QVERIFY2(estimatedLines(q.solution) <= (q.solutionFigure.isEmpty() ? 8 : 6), qPrintable(q.solution));
    }
};

// QTEST_GUILESS_MAIN gives a core application only, since these tests parse and compute and show
// no widgets.
QTEST_GUILESS_MAIN(TestTypicalA)
#include "test_typical_a.moc"
