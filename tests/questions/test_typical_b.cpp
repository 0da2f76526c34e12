// The typical questions of 浓度问题, 比和比例, 和差问题, 行程1-3, 倍数1-2 and 鸡兔同笼1-2:
// every answer is worked out here a second time, independently of the written solution
// (brute force over small ranges, substitution into every condition of the question, exact
// fractions, an exact simulation of the walkers), written in the answer notation and compared
// with both the answer in the source file and the fixed standard answer of the unit.
#include "contentsource/contentsource.h"
#include "support/exactfraction.h"
#include "support/testsupport.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

// ---- exact fractions and the answer notation --------------------------------------------

using exact::decimal;
using exact::Fraction;
using exact::list;
using exact::mixed;
using exact::whole;

// Returns the strength as a part of one, so a weight times pct(...) gives the dissolved amount
// exactly. For example, pct(200) is 200/1000, which is 20%, and 200 g at that strength holds 40 g
// of the drug.
Fraction pct(qint64 tenthsOfPercent) { return Fraction(tenthsOfPercent, 1000); } // 325 -> 32.5%

// The one answer that a search found; a search with no or several answers yields a text
// that can never equal a standard answer, and says what went wrong.
QString only(const QStringList &found)
{
    // Each case asks for exactly one solution. Zero or several solutions fall through to a text in
    // angle brackets, such as "<0 solutions: >" or "<2 solutions: 3 5>". That text cannot match
    // any standard answer, so the comparison fails and shows what the search found.
    if (found.size() == 1)
        return found.first();
    return QStringLiteral("<%1 solutions: %2>").arg(found.size()).arg(found.join(QLatin1Char(' ')));
}

// ---- walkers on a straight road that turn round at either end ---------------------------

struct Walker {
    // Decides which end the walker starts from. position() then measures the walker's place from
    // that end, so the same travelled distance is mirrored for a walker that starts at B.
    bool fromA; // starts at A (position 0) heading for B, or at B (position D) heading for A
    // Distance per unit of time. It must be positive, because meetings() divides the road by it to
    // find when the walker reaches the far end.
    Fraction speed;
};

// The place of a walker at time t, measured from A, for a walker who turns round at each end
// without stopping. With road 10, speed 3 and t 5, the walker has travelled 15. One lap is 20, so
// m is 15, off is 20 - 15 = 5, and a walker from A is at 5.
Fraction position(const Walker &w, Fraction road, Fraction t)
{
    const Fraction travelled = w.speed * t;
    const Fraction lap = road * Fraction(2);
    // Takes away whole out-and-back laps, so m is the distance covered in the current lap, with 0
    // <= m < 2·road.
    const Fraction m = travelled - lap * Fraction((travelled / lap).floor());
    // Up to one road length the walker is still going out. After that it is coming back, so its
    // distance from the starting end shrinks again.
    const Fraction off = m <= road ? m : lap - m;
    return w.fromA ? off : road - off;
}

// Times (t > 0) at which the two walkers are at the same place, in order, up to tMax.
// Between two moments at which either walker turns, both move evenly, so the meetings are
// found exactly on each such stretch.
QVector<Fraction> meetings(Fraction road, const Walker &a, const Walker &b, Fraction tMax)
{
    // The stretches run from 0 to tMax. Each walker adds a mark every time it reaches an end, at
    // multiples of road/speed. Between two marks both walkers move in a straight line, so their
    // difference in position is linear on that stretch.
    QVector<Fraction> marks{Fraction(0), tMax};
    for (const Walker *w : {&a, &b}) {
        // Time for one walker to cover the road once. Every multiple of it below tMax is a turning
        // point.
        const Fraction leg = road / w->speed;
        for (Fraction t = leg; t < tMax; t = t + leg)
            marks << t;
    }
    std::sort(marks.begin(), marks.end());
    // Sorted and without repeats, so that a moment at which both walkers turn together does not
    // make an empty stretch of length zero.
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    QVector<Fraction> found;
    // Collects a meeting time only if it is after the start, and only if it differs from the last
    // one found. A meeting exactly on a mark is seen as t1 of one stretch and as t0 of the next,
    // and must be counted once.
    auto add = [&](Fraction t) {
        if (Fraction(0) < t && (found.isEmpty() || !(found.last() == t)))
            found << t;
    };
    // Walks the stretches in time order, so the meetings come out sorted without any extra step.
    for (int i = 0; i + 1 < marks.size(); ++i) {
        const Fraction t0 = marks[i], t1 = marks[i + 1];
        // f0 and f1 are how far a is ahead of b at the two ends of the stretch. A zero means they
        // stand at the same place, and a change of sign means they passed each other inside the
        // stretch.
        const Fraction f0 = position(a, road, t0) - position(b, road, t0);
        const Fraction f1 = position(a, road, t1) - position(b, road, t1);
        if (f0.num() == 0)
            add(t0);
        if ((f0.num() < 0 && f1.num() > 0) || (f0.num() > 0 && f1.num() < 0))
            add(t0 + (t1 - t0) * f0 / (f0 - f1));
        if (f1.num() == 0)
            add(t1);
    }
    return found;
}

// ---- the fifty questions, each worked out a second way ----------------------------------

using Solver = std::function<QString()>;

// One typical question of one unit. The solver returns the answer in answer notation, computed
// from the question's own conditions. The test compares it with the standard text.
struct Case {
    // Number of the unit. It is used both to pick the source file and as the key into the loaded
    // sources.
    int set;
    // Position of the question among the unit's typical questions, counted from 1.
    int k;
    // The fixed standard answer as a UTF-8 literal. It is turned into a QString in caseTable().
    const char *standard;
    Solver solve;
};

// Builds all the cases in one list, grouped by unit. Each solver is a captureless lambda. The
// lambdas only run when caseTable() calls them, which happens once per data table that uses them.
QVector<Case> cases()
{
    QVector<Case> c;

    // 浓度问题
    c << Case{10, 1, "3800", [] {
                  QStringList found;
                  // 200 g at 20% holds 40 g of the drug. Only the water added makes the 1%
                  // mixture, so 40/(200 + water) = 1/100 gives water = 3800.
                  const Fraction drug = Fraction(200) * pct(200);
                  for (qint64 water = 0; water <= 20000; ++water)
                      if (drug / Fraction(200 + water) == pct(10))
                          found << whole(water);
                  return only(found);
              }};
    c << Case{10, 2, "16.8,43.2", [] {
                  QStringList found;
                  // Tries the first part in steps of 0.1 over the whole 60. Mixing 10% and 35% to
                  // 28% gives 0.1a + 0.35(60 − a) = 16.8, so a = 16.8, found at tenths = 168.
                  for (qint64 tenths = 0; tenths <= 600; ++tenths) {
                      const Fraction a(tenths, 10), b = Fraction(60) - a;
                      if (a * pct(100) + b * pct(350) == Fraction(60) * pct(280))
                          found << list({decimal(a), decimal(b)});
                  }
                  return only(found);
              }};
    c << Case{10, 3, "95", [] {
                  QStringList found;
                  // 380 at 5% holds 19 of sugar. Adding x pure sugar and reaching 24% needs 19 + x
                  // = 0.24(380 + x), so x = 95.
                  const Fraction sugar = Fraction(380) * pct(50);
                  for (qint64 add = 0; add <= 5000; ++add)
                      if ((sugar + Fraction(add)) / Fraction(380 + add) == pct(240))
                          found << whole(add);
                  return only(found);
              }};
    c << Case{10, 4, "1.5", [] {
                  // Every cup of salt water (salt s, weight m, water w added each time, all whole
                  // grams) that passes through 3% and 2% must end at the same third strength.
                  QStringList results;
                  int cups = 0;
                  for (qint64 m = 1; m <= 600; ++m)
                      for (qint64 w = 1; w <= 600; ++w) {
                          // Salt s is taken from the first strength, 3% of m + w. It must be a
                          // whole number, less than the cup weight, and must give 2% after the
                          // second water. Then 1/(m+w) = 3/(100s) and 1/(m+2w) = 2/(100s). So w =
                          // 50s/3 and m + 3w = 200s/3, which makes the third strength always 1.5%.
                          // For example, s = 3, m = 50 and w = 50 gives 3/200.
                          const Fraction salt = Fraction(m + w) * pct(30); // the strength after the first water
                          if (!salt.isWhole() || !(salt < Fraction(m)) || !(salt / Fraction(m + 2 * w) == pct(20)))
                              continue;
                          ++cups;
                          // Dividing by 1/100 turns the strength into a number of percent. So
                          // 3/200 becomes 1.5, which matches the standard notation.
                          const QString r = decimal(salt / Fraction(m + 3 * w) / Fraction(1, 100));
                          if (!results.contains(r))
                              results << r;
                      }
                  // Needs at least three different cups. The sameness of the result then rests on
                  // several cases, not on a single one.
                  return cups >= 3 ? only(results) : QStringLiteral("<too few cups: %1>").arg(cups);
              }};
    // a and b are strengths in tenths of a percent, up to 1000, which is 100%. Both mixing
    // conditions must hold together. The pair 250 and 375 gives the standard answer 25 and 37.5.
    c << Case{10, 5, "25,37.5", [] {
                  QStringList found;
                  for (qint64 a = 0; a <= 1000; ++a)
                      for (qint64 b = 0; b <= 1000; ++b)
                          if (Fraction(300) * pct(a) + Fraction(200) * pct(b) == Fraction(500) * pct(300)
                              && Fraction(200) * pct(a) + Fraction(300) * pct(b) == Fraction(500) * pct(325))
                              found << list({decimal(Fraction(a, 10)), decimal(Fraction(b, 10))});
                  return only(found);
              }};

    // 比和比例
    c << Case{11, 1, "36分之28", [] {
                  // Searches the fraction itself, not its reduced form. 28/36 equals 7/9, and 36 −
                  // 28 = 8, so the answer keeps the unreduced numbers.
                  QStringList found;
                  for (qint64 den = 1; den <= 500; ++den)
                      for (qint64 n = 1; n < den; ++n)
                          if (Fraction(n, den) == Fraction(7, 9) && den - n == 8)
                              found << QStringLiteral("%1分之%2").arg(den).arg(n); // as it stands, unreduced
                  return only(found);
              }};
    c << Case{11, 2, "48,42", [] {
                  QStringList found;
                  // a starts at 12 so that a − 12 never goes negative. a : b = 8 : 7 and (a − 12)
                  // : (b + 12) = 2 : 3 meet only at 48 and 42.
                  for (qint64 a = 12; a <= 500; ++a)
                      for (qint64 b = 1; b <= 500; ++b)
                          if (Fraction(a, b) == Fraction(8, 7) && Fraction(a - 12, b + 12) == Fraction(2, 3))
                              found << list({whole(a), whole(b)});
                  return only(found);
              }};
    c << Case{11, 3, "40,30", [] {
                  QStringList found;
                  // Both start at 11, so that both still hold something after 10 is taken from
                  // each.
                  for (qint64 a = 11; a <= 500; ++a)
                      for (qint64 b = 11; b <= 500; ++b)
                          if (Fraction(a, b) == Fraction(4, 3) && Fraction(a - 10, b - 10) == Fraction(3, 2))
                              found << list({whole(a), whole(b)});
                  return only(found);
              }};
    c << Case{11, 4, "1500,900,600", [] {
                  QStringList found;
                  for (qint64 a = 1; a <= 3000; ++a)
                      for (qint64 b = 1; a + b < 3000; ++b) {
                          const qint64 rest = 3000 - a - b;
                          if (a * 3 == b * 5 && a + b == 4 * rest)
                              found << list({whole(a), whole(b), whole(rest)});
                      }
                  return only(found);
              }};
    c << Case{11, 5, "3", [] {
                  // Every triple of whole numbers that meets both conditions gives the same ratio.
                  QStringList ratios;
                  int triples = 0;
                  for (qint64 a = 1; a <= 300; ++a)
                      for (qint64 b = 1; b <= 300; ++b) {
                          // Two thirds of a equal half of b, so a = 3b/4.
                          if (!(Fraction(a) * Fraction(2, 3) == Fraction(b) * Fraction(1, 2)))
                              continue;
                          // c3 is the number whose triple equals three quarters of b, which is
                          // b/4. It must be whole. The ratio a/c3 is then (3b/4)/(b/4) = 3 for
                          // every b that passes.
                          const Fraction c3 = Fraction(b) * Fraction(3, 4) / Fraction(3);
                          if (!c3.isWhole())
                              continue;
                          ++triples;
                          const QString r = mixed(Fraction(a) / c3);
                          if (!ratios.contains(r))
                              ratios << r;
                      }
                  // At least three triples are needed, so the ratio is shown to be the same across
                  // several cases.
                  return triples >= 3 ? only(ratios) : QStringLiteral("<too few triples>");
              }};

    // 和差问题
    c << Case{19, 1, "2255,2100", [] {
                  QStringList found;
                  // After 100 moves from the first to the second, the second leads by 45. So b − a
                  // + 200 = 45 and a − b = 155. With a + b = 4355 this gives 2255 and 2100.
                  for (qint64 a = 100; a <= 4355; ++a) {
                      const qint64 b = 4355 - a;
                      if ((b + 100) - (a - 100) == 45)
                          found << list({whole(a), whole(b)});
                  }
                  return only(found);
              }};
    c << Case{19, 2, "516,472", [] {
                  QStringList found;
                  for (qint64 a = 100; a <= 999; ++a) {
                      const qint64 b = 988 - a;
                      // Keeps three-digit pairs where a ends in 6 and b has 7 in its tens place.
                      // Those are the digits that were misread.
                      if (b < 100 || b > 999 || a % 10 != 6 || (b / 10) % 10 != 7)
                          continue;
                      // Reading the units digit 6 as 9 adds 3 to a. Reading b's tens digit 7 as 1
                      // takes 60 from b. The misread difference is therefore the true difference
                      // plus 63: 44 + 63 = 107, which gives 516 and 472.
                      const qint64 misreadA = a - 6 + 9;
                      const qint64 misreadB = b - 70 + 10;
                      if (misreadA - misreadB == 107)
                          found << list({whole(a), whole(b)});
                  }
                  return only(found);
              }};
    c << Case{19, 3, "甲;2", [] {
                  // Every pair of stamp counts that fits gives the same "who, by how many".
                  QStringList results;
                  // a starts at 7 so 甲 can give 7 stamps away. Every a, b with b − a + 14 = 12 has
                  // a = b + 2, so the single result is "甲;2".
                  for (qint64 a = 7; a <= 200; ++a)
                      for (qint64 b = 0; b <= 200; ++b)
                          if ((b + 7) - (a - 7) == 12) {
                              const QString r = a == b ? QStringLiteral("同样多")
                                                       : (a > b ? QStringLiteral("甲;%1").arg(a - b)
                                                                : QStringLiteral("乙;%1").arg(b - a));
                              if (!results.contains(r))
                                  results << r;
                          }
                  return only(results);
              }};
    c << Case{19, 4, "29", [] {
                  QStringList found;
                  // The triple loop only filters. one = two + 8 and three = two − 5 give 3·two + 3
                  // = 105, so two = 34 and three = 29.
                  for (qint64 one = 0; one <= 105; ++one)
                      for (qint64 two = 0; two <= 105; ++two)
                          for (qint64 three = 0; three <= 105; ++three)
                              if (one + two + three == 105 && one - two == 8 && two - three == 5)
                                  found << whole(three);
                  return only(found);
              }};
    c << Case{19, 5, "128,519,918", [] {
                  QStringList found;
                  for (qint64 a = 0; a <= 647; ++a) {
                      // Pairs of the three sums: a + b = 647, b + c = 1437, a + c = 1046. With a =
                      // 128 these give b = 519 and c = 918.
                      const qint64 b = 647 - a, c3 = 1437 - b;
                      if (a + c3 == 1046)
                          found << list({whole(a), whole(b), whole(c3)});
                  }
                  return only(found);
              }};

    // 行程1
    c << Case{20, 1, "206", [] {
                  QStringList found;
                  for (qint64 d = 1; d <= 2000; ++d) {
                      // Two hours at 65 and 55 together cover 240. The road is 34 shorter than
                      // that, because the two are already 34 past each other, so d = 206.
                      const qint64 covered = (65 + 55) * 2;
                      if (covered > d && covered - d == 34)
                          found << whole(d);
                  }
                  return only(found);
              }};
    c << Case{20, 2, "200", [] {
                  QStringList found;
                  for (qint64 length = 1; length <= 2000; ++length)
                      for (qint64 speed = 1; speed <= 200; ++speed)
                          if (800 + length == 50 * speed && 1400 + length == 80 * speed)
                              found << whole(length);
                  return only(found);
              }};
    c << Case{20, 3, "16", [] {
                  QStringList found;
                  for (qint64 d = 5; d <= 200; ++d) {
                      // Both start at A. The faster walker 甲 turns at B and meets 乙 on the way
                      // back: 5t = 2d − 3t, so t = d/4. At that time 乙 is at 3d/4, and 3d/4 = d −
                      // 4 gives d = 16. tMax = 2d is well past that time.
                      const Walker jia{true, Fraction(5)}, yi{true, Fraction(3)};
                      const QVector<Fraction> m = meetings(Fraction(d), jia, yi, Fraction(2 * d));
                      if (!m.isEmpty() && position(yi, Fraction(d), m.first()) == Fraction(d - 4))
                          found << whole(d);
                  }
                  return only(found);
              }};
    c << Case{20, 4, "5又13分之7", [] {
                  // The meeting time, searched among fractions p/q of an hour: by then the two
                  // have covered the whole road, the coach 1/8 of it and the lorry 1/18 each hour.
                  QStringList found;
                  for (qint64 q = 1; q <= 60; ++q)
                      for (qint64 p = 1; p <= 20 * q; ++p) {
                          const Fraction t(p, q);
                          // The den() check keeps only the form p/q whose stored denominator is q.
                          // So 72/13 is listed once and not again as 144/26. t·(1/8 + 1/18) =
                          // 13t/72 = 1 gives 72/13, which is 5 and 7/13.
                          if (t.den() == q && t * Fraction(1, 8) + t * Fraction(1, 18) == Fraction(1))
                              found << mixed(t);
                      }
                  return only(found);
              }};
    c << Case{20, 5, "6", [] {
                  QStringList found;
                  for (qint64 t = 1; t <= 100; ++t) {
                      // The road is what both cover in t hours. The first walker, faster by 5 per
                      // hour, is past the middle by 2.5t when they meet. 2.5t = 15 gives t = 6.
                      const Fraction road = Fraction(45 + 40) * Fraction(t);
                      const Fraction meet = Fraction(45) * Fraction(t);
                      const Fraction fromMiddle = meet - road / Fraction(2);
                      if (fromMiddle == Fraction(15) || fromMiddle == Fraction(-15))
                          found << whole(t);
                  }
                  return only(found);
              }};

    // 行程2
    c << Case{21, 1, "300", [] {
                  QStringList found;
                  for (qint64 length = 1; length <= 5000; ++length) {
                      // Against a current of 60 the speed is 90 − 60 = 30. With it the speed is
                      // 150. L/30 + L/150 = 6L/150 = 12 gives L = 300.
                      const Fraction there = Fraction(length) / Fraction(90 - 60);
                      const Fraction back = Fraction(length) / Fraction(90 + 60);
                      if (there + back == Fraction(12))
                          found << whole(length);
                  }
                  return only(found);
              }};
    c << Case{21, 2, "8时48分", [] {
                  QStringList found;
                  // The second starts 30 minutes later at 160 and catches up where 60m = 160(m −
                  // 30). That gives m = 48, which prints as 8时48分.
                  for (qint64 minute = 30; minute <= 600; ++minute) // minutes after 8:00
                      if (60 * minute == 160 * (minute - 30)) {
                          const qint64 clock = 8 * 60 + minute;
                          found << QStringLiteral("%1时%2分").arg(clock / 60).arg(clock % 60);
                      }
                  return only(found);
              }};
    c << Case{21, 3, "10", [] {
                  QStringList found;
                  for (qint64 t = 1; t <= 200; ++t) {
                      // The road is the distance 丙 and 甲 close together in t minutes. 丙 meets 乙
                      // two minutes later: 180t/150 = t + 2 gives t = 10.
                      const Fraction road = Fraction((100 + 80) * t); // 丙 meets 甲 after t minutes
                      const Fraction meetYi = road / Fraction(70 + 80);
                      if (meetYi == Fraction(t + 2))
                          found << whole(t);
                  }
                  return only(found);
              }};
    c << Case{21, 4, "60,40", [] {
                  QStringList found;
                  for (qint64 a = 1; a <= 300; ++a)
                      for (qint64 b = 1; b <= 300; ++b)
                          if ((a + b) * 3 == 300 && (a - b) * 15 == 300)
                              found << list({whole(a), whole(b)});
                  return only(found);
              }};
    c << Case{21, 5, "640", [] {
                  // For every road length the first meeting 240 m from A fixes the ratio of the
                  // speeds; walk the two to their second meeting and see where it happens.
                  QStringList found;
                  for (qint64 d = 241; d <= 3000; ++d) {
                      // The speeds are 240 and d − 240, so the first meeting is at time 1 and 240
                      // from A. The second meeting is at time 3, when 甲 has gone 720 = d + 80, so
                      // d = 640. A time window of 10 holds both meetings.
                      const Walker jia{true, Fraction(240)}, yi{false, Fraction(d - 240)};
                      const QVector<Fraction> m = meetings(Fraction(d), jia, yi, Fraction(10));
                      if (m.size() < 2 || !(position(jia, Fraction(d), m[0]) == Fraction(240)))
                          continue;
                      if (position(jia, Fraction(d), m[1]) == Fraction(d - 80))
                          found << whole(d);
                  }
                  return only(found);
              }};

    // 行程3
    c << Case{22, 1, "8", [] {
                  QStringList found;
                  for (qint64 t = 1; t <= 100; ++t)
                      if ((30 + 20) * t == 180 + 220)
                          found << whole(t);
                  return only(found);
              }};
    c << Case{22, 2, "0.6", [] {
                  QStringList found;
                  // 36 metres in 40 seconds on foot. With the belt adding to that, the 36 m take
                  // 24 s: (0.9 + belt)·24 = 36 gives a belt speed of 0.6, found at hundredths =
                  // 60.
                  const Fraction walk = Fraction(36) / Fraction(40);
                  for (qint64 hundredths = 1; hundredths <= 500; ++hundredths) {
                      const Fraction belt(hundredths, 100);
                      if ((walk + belt) * Fraction(24) == Fraction(36))
                          found << decimal(belt);
                  }
                  return only(found);
              }};
    c << Case{22, 3, "45", [] {
                  QStringList found;
                  for (qint64 lap = 1; lap <= 5000; ++lap) {
                      // The lap length is fixed by meeting after 5 minutes when running in
                      // opposite directions: (100 + 80)·5 = 900.
                      if ((100 + 80) * 5 != lap)
                          continue;
                      for (qint64 t = 1; t <= 1000; ++t)
                          if ((100 * t - 80 * t) % lap == 0) {
                              found << whole(t);
                              break;
                          }
                  }
                  return only(found);
              }};
    c << Case{22, 4, "7", [] {
                  // Minute by minute from 12:00 to 20:00: count the minutes in which the minute
                  // hand passes the hour hand (it gains 5.5 degrees a minute).
                  qint64 count = 0;
                  for (qint64 m = 1; m <= 480; ++m) {
                      // The gain is counted in whole turns of the dial. Its floor goes up by one
                      // in each minute in which the minute hand passes the hour hand. Over 480
                      // minutes the gain is 2640 degrees, which is 7 full turns and a part.
                      const Fraction gainBefore = Fraction(11 * (m - 1), 2) / Fraction(360);
                      const Fraction gainAfter = Fraction(11 * m, 2) / Fraction(360);
                      count += gainAfter.floor() - gainBefore.floor();
                  }
                  return whole(count);
              }};
    c << Case{22, 5, "25;6", [] {
                  QStringList found;
                  for (qint64 speed = 1; speed <= 100; ++speed)
                      for (qint64 length = 1; length <= 1000; ++length) {
                          // Crossing the length alone takes 8 s, and crossing 350 plus the length
                          // takes 22 s. So 14·speed = 350, giving speed 25 and length 200.
                          if (length != 8 * speed || 350 + length != 22 * speed)
                              continue;
                          // The whole train is inside while its tail has entered and its head
                          // has not yet left.
                          QStringList inside;
                          for (qint64 t = 0; t <= 22 * 10; ++t) { // tenths of a second
                              const Fraction head = Fraction(speed * t, 10);
                              // The head, counted from the start of the tunnel, must be at least
                              // one train length in, so the tail is inside, and at most 350. At 25
                              // that holds from t = 80 to 140 tenths, 60 tenths apart, which is 6
                              // s.
                              if (Fraction(length) <= head && head <= Fraction(350))
                                  inside << whole(t);
                          }
                          const Fraction seconds = Fraction(inside.last().toLongLong() - inside.first().toLongLong(), 10);
                          found << list({whole(speed), decimal(seconds)}, QLatin1Char(';'));
                      }
                  return only(found);
              }};

    // 倍数1
    c << Case{41, 1, "34,17", [] {
                  QStringList found;
                  for (qint64 b = 1; b <= 500; ++b) {
                      const qint64 a = 2 * b;
                      // a is twice b, so the search runs over b only. After 6 moves from a to b, a
                      // leads by 5: b − 12 = 5, so b = 17.
                      if (a >= 6 && (a - 6) - (b + 6) == 5)
                          found << list({whole(a), whole(b)});
                  }
                  return only(found);
              }};
    c << Case{41, 2, "284,142,852", [] {
                  QStringList found;
                  // b + 2b + 6b = 9b = 1278, so b = 142, a = 284 and the third is 852.
                  for (qint64 a = 0; a <= 1278; ++a)
                      for (qint64 b = 0; a + b <= 1278; ++b) {
                          const qint64 c3 = 1278 - a - b;
                          if (a == 2 * b && c3 == 3 * a)
                              found << list({whole(a), whole(b), whole(c3)});
                      }
                  return only(found);
              }};
    c << Case{41, 3, "780,260", [] {
                  QStringList found;
                  for (qint64 b = 1; b <= 5000; ++b) {
                      const qint64 a = 3 * b;
                      // a = 3b. After 300 leave a and 220 come to b, they are equal: 2b = 520.
                      if (a >= 300 && a - 300 == b + 220)
                          found << list({whole(a), whole(b)});
                  }
                  return only(found);
              }};
    c << Case{41, 4, "10,50", [] {
                  QStringList found;
                  for (qint64 a = 1; a <= 500; ++a)
                      for (qint64 b = 1; b <= 2500; ++b)
                          if (b == 5 * a && b + 10 == 3 * (a + 10))
                              found << list({whole(a), whole(b)});
                  return only(found);
              }};
    c << Case{41, 5, "40,170", [] {
                  QStringList found;
                  // small < 105 keeps big larger than small. Quotient 4 with remainder 10 means
                  // 5·small + 10 = 210, so small = 40.
                  for (qint64 small = 1; small < 105; ++small) {
                      const qint64 big = 210 - small;
                      if (big / small == 4 && big % small == 10)
                          found << list({whole(small), whole(big)});
                  }
                  return only(found);
              }};

    // 鸡兔同笼1
    c << Case{45, 1, "60,40", [] {
                  QStringList found;
                  for (qint64 hens = 0; hens <= 100; ++hens)
                      if (2 * hens + 4 * (100 - hens) == 280)
                          found << list({whole(hens), whole(100 - hens)});
                  return only(found);
              }};
    c << Case{45, 2, "17,13", [] {
                  QStringList found;
                  for (qint64 bikes = 0; bikes <= 30; ++bikes)
                      if (2 * bikes + 3 * (30 - bikes) == 73)
                          found << list({whole(bikes), whole(30 - bikes)});
                  return only(found);
              }};
    c << Case{45, 3, "20,80", [] {
                  QStringList found;
                  for (qint64 hens = 0; hens <= 200; ++hens)
                      for (qint64 rabbits = 0; rabbits <= 200; ++rabbits)
                          if (2 * hens + 4 * rabbits == 360 && rabbits - hens == 60)
                              found << list({whole(hens), whole(rabbits)});
                  return only(found);
              }};
    c << Case{45, 4, "70,30", [] {
                  QStringList found;
                  for (qint64 broken = 0; broken <= 100; ++broken)
                      if (5 * (100 - broken) - 3 * broken == 260)
                          found << list({whole(100 - broken), whole(broken)});
                  return only(found);
              }};
    c << Case{45, 5, "32,28", [] {
                  QStringList found;
                  for (qint64 hens = 0; hens <= 60; ++hens) {
                      const qint64 rabbits = 60 - hens;
                      const qint64 legs = 2 * hens + 4 * rabbits;
                      // Swapping the two counts raises the legs by 2(hens − rabbits). A rise of 8
                      // gives 4 more hens out of 60, so 32 and 28.
                      const qint64 swapped = 2 * rabbits + 4 * hens;
                      if (swapped - legs == 8)
                          found << list({whole(hens), whole(rabbits)});
                  }
                  return only(found);
              }};

    // 鸡兔同笼2
    c << Case{52, 1, "70,30", [] {
                  QStringList found;
                  for (qint64 small = 0; small <= 100; ++small) // counted in 角
                      if (5 * small + 10 * (100 - small) == 650)
                          found << list({whole(small), whole(100 - small)});
                  return only(found);
              }};
    c << Case{52, 2, "5,7,6", [] {
                  QStringList found;
                  for (qint64 spiders = 0; spiders <= 18; ++spiders)
                      for (qint64 dragonflies = 0; spiders + dragonflies <= 18; ++dragonflies) {
                          const qint64 cicadas = 18 - spiders - dragonflies;
                          // Spiders have 8 legs, the other two kinds 6. Dragonflies have 2 pairs
                          // of wings and cicadas 1 pair. The legs give 5 spiders, and the wings
                          // split the remaining 13 into 7 dragonflies and 6 cicadas.
                          if (8 * spiders + 6 * dragonflies + 6 * cicadas == 118 && 2 * dragonflies + cicadas == 20)
                              found << list({whole(spiders), whole(dragonflies), whole(cicadas)});
                      }
                  return only(found);
              }};
    c << Case{52, 3, "7", [] {
                  QStringList found;
                  for (qint64 right = 0; right <= 20; ++right)
                      for (qint64 wrong = 0; right + wrong <= 20; ++wrong)
                          if (20 - right - wrong == 2 && 8 * right - 4 * wrong == 60)
                              found << whole(wrong);
                  return only(found);
              }};
    c << Case{52, 4, "10,75,15", [] {
                  QStringList found;
                  for (qint64 a = 0; a <= 100; ++a)
                      for (qint64 b = 0; a + b <= 100; ++b) {
                          const qint64 c3 = 100 - a - b;
                          // The third share is fixed by 3a = 2c. The price condition then leaves a
                          // single triple.
                          if (20 * a + 8 * b + 15 * c3 == 1025 && 3 * a == 2 * c3)
                              found << list({whole(a), whole(b), whole(c3)});
                      }
                  return only(found);
              }};
    c << Case{52, 5, "10,10,28", [] {
                  QStringList found;
                  for (qint64 motor = 0; motor <= 48; ++motor)
                      for (qint64 tri = 0; motor + tri <= 48; ++tri) {
                          const qint64 cars = 48 - motor - tri;
                          // 48 vehicles with as many motorbikes as tricycles: 5m + 4(48 − 2m) =
                          // 162 gives m = 10.
                          if (2 * motor + 3 * tri + 4 * cars == 162 && motor == tri)
                              found << list({whole(motor), whole(tri), whole(cars)});
                      }
                  return only(found);
              }};

    // 倍数2
    c << Case{53, 1, "290,1210", [] {
                  QStringList found;
                  for (qint64 a = 0; a <= 1500; ++a) {
                      const qint64 b = 1500 - a;
                      // After 10 move from b to a, b is four times a. b ≥ 10 keeps the move
                      // possible. 1500 − a − 10 = 4a + 40 gives a = 290.
                      if (b >= 10 && b - 10 == 4 * (a + 10))
                          found << list({whole(a), whole(b)});
                  }
                  return only(found);
              }};
    c << Case{53, 2, "115,75,30", [] {
                  QStringList found;
                  for (qint64 a = 0; a <= 220; ++a)
                      for (qint64 b = 0; a + b <= 220; ++b) {
                          const qint64 c3 = 220 - a - b;
                          // a is 40 more than b, and b is 15 more than twice the third. Adding
                          // them gives 5c + 70 = 220, so c = 30.
                          if (b == 2 * c3 + 15 && a - b == 40)
                              found << list({whole(a), whole(b), whole(c3)});
                      }
                  return only(found);
              }};
    c << Case{53, 3, "9,3", [] {
                  QStringList found;
                  for (qint64 sister = 0; sister <= 100; ++sister)
                      for (qint64 brother = 0; brother <= 100; ++brother)
                          if (sister == 3 * brother && sister + 3 == 2 * (brother + 3))
                              found << list({whole(sister), whole(brother)});
                  return only(found);
              }};
    c << Case{53, 4, "360", [] {
                  QStringList found;
                  // Both start above 60 so that 60 can be taken from each. b ≤ a because a = 3b.
                  // Then 3b − 60 = 5b − 300 gives b = 120 and a = 360.
                  for (qint64 a = 61; a <= 5000; ++a)
                      for (qint64 b = 61; b <= a; ++b)
                          if (a == 3 * b && a - 60 == 5 * (b - 60))
                              found << whole(a);
                  return only(found);
              }};
    c << Case{53, 5, "9:30", [] {
                  QStringList found;
                  // Time since 6:00 equals twice the time left to 12:00, less 90 minutes. 3·now =
                  // 1710 gives 570 minutes, which prints as 9:30 with the minutes padded to two
                  // digits.
                  for (qint64 now = 6 * 60; now <= 12 * 60; ++now) // minutes after midnight
                      if (now - 6 * 60 == 2 * (12 * 60 - now) - 90)
                          found << QStringLiteral("%1:%2").arg(now / 60).arg(now % 60, 2, 10, QLatin1Char('0'));
                  return only(found);
              }};
    return c;
}

// The units loaded in initTestCase. Every set used in cases() must be in this list, or typical()
// finds no source for it.
const QList<int> kSets{10, 11, 19, 20, 21, 22, 41, 45, 52, 53};

} // namespace

class TestTypicalB : public QObject {
    Q_OBJECT

    QMap<int, contentsource::UnitSource> sources;

    // Runs every solver while building the rows. The computed answer is therefore fixed data, and
    // a failing search shows up as a mismatch in the row named ttForm<set>/<k>.
    void caseTable()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("computed");
        for (const Case &c : cases())
            QTest::addRow("ttForm%d/%d", c.set, c.k) << c.set << c.k << QString::fromUtf8(c.standard) << c.solve();
    }

    // Null for a unit that was not loaded or for k outside 1..count. Otherwise it points into the
    // stored unit, which stays valid because sources is not changed after initTestCase.
    const contentsource::Question *typical(int set, int k) const
    {
        const auto it = sources.find(set);
        if (it == sources.end() || k < 1 || k > it->typical.size())
            return nullptr;
        return &it->typical[k - 1];
    }

private slots:
    // Loads and keeps a copy of each unit. If any unit fails to parse, QVERIFY2 fails
    // initTestCase, and QtTest then runs none of the test functions.
    void initTestCase()
    {
        for (int set : kSets) {
            QString error;
            const auto unit = contentsource::parseFile(contentsource::fileFor(testsupport::sourceDir(), set), &error);
            QVERIFY2(unit, qPrintable(error));
            sources.insert(set, *unit);
        }
    }

    // Each unit carries exactly the five typical questions, numbered 1 to 5.
    void fiveTypicalQuestions_data()
    {
        QTest::addColumn<int>("set");
        for (int set : kSets)
            QTest::addRow("ttForm%d", set) << set;
    }
    void fiveTypicalQuestions()
    {
        QFETCH(int, set);
        // operator[] would insert an empty unit for a missing set. The size check below then fails
        // on it instead of crashing.
        const contentsource::UnitSource &unit = sources[set];
        QCOMPARE(unit.typical.size(), 5);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(unit.typical[k - 1].number, k);
    }

    // The answer worked out independently equals the standard answer, and the source file
    // gives exactly that answer.
    void answerWorkedOutAgain_data() { caseTable(); }
    void answerWorkedOutAgain()
    {
        QFETCH(int, set);
        QFETCH(int, k);
        QFETCH(QString, standard);
        QFETCH(QString, computed);
        // Checks the independent result first, so a wrong solver is told apart from a wrong source
        // answer.
        QCOMPARE(computed, standard);
        const contentsource::Question *q = typical(set, k);
        QVERIFY(q);
        QCOMPARE(q->answer, standard);
    }

    // A pupil who solved the question can type the answer: the question names the form of
    // every answer that is not one whole number, asks last, and the worked solution ends
    // with "答：" giving the answer as it is typed.
    void writtenSoThePupilCanTypeIt_data() { caseTable(); }
    void writtenSoThePupilCanTypeIt()
    {
        QFETCH(int, set);
        QFETCH(int, k);
        QFETCH(QString, standard);
        const contentsource::Question *q = typical(set, k);
        QVERIFY(q);
        const QString text = q->question;

        // Each separator or form found in the standard answer requires the question to name that
        // form. For example, "16.8,43.2" needs both 英文逗号 and a word or example for decimals.
        if (standard.contains(QLatin1Char(',')))
            QVERIFY2(text.contains(QStringLiteral("英文逗号")), "several results: say 英文逗号");
        if (standard.contains(QLatin1Char(';')))
            QVERIFY2(text.contains(QStringLiteral("英文分号")), "groups: say 英文分号");
        // A decimal is accepted if the question says 小数, or if an example after "如 " already shows
        // digits with a point, such as "如 1,2.5".
        if (standard.contains(QLatin1Char('.')))
            QVERIFY2(text.contains(QStringLiteral("小数")) || text.contains(QRegularExpression(QStringLiteral("如 [0-9,]*\\d\\.\\d"))),
                     "a decimal answer: say so or show a decimal in the example");
        // 又 is checked first because a mixed number also contains 分之. Only a plain fraction such
        // as "36分之28" needs 几分之几.
        if (standard.contains(QStringLiteral("又")))
            QVERIFY2(text.contains(QStringLiteral("带分数")), "a mixed number: say 带分数");
        else if (standard.contains(QStringLiteral("分之")))
            QVERIFY2(text.contains(QStringLiteral("几分之几")), "a fraction: say 几分之几");
        if (standard.contains(QLatin1Char(':')))
            QVERIFY2(text.contains(QStringLiteral("时:分")), "a clock time: say 时:分");
        // Needs both 时 and 分. So "36分之28", which has 分 but no 时, is not taken for a time of day.
        if (standard.contains(QStringLiteral("时")) && standard.contains(QStringLiteral("分")))
            QVERIFY2(text.contains(QStringLiteral("几时几分")), "a time of day: say 几时几分");

        // The question asks last: what comes before a closing bracket ends with the question mark.
        QString body = text;
        // A closing full-width bracket ends a note on the answer form. The text from its opening
        // bracket on is dropped before looking for the question mark.
        if (body.endsWith(QStringLiteral("）")))
            body = body.left(body.lastIndexOf(QStringLiteral("（")));
        QVERIFY2(body.endsWith(QStringLiteral("？")), qPrintable(body.right(12)));

        const QStringList lines = q->solution.split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 3);
        // The last line of the solution states the answer as typed, so it must contain the
        // standard text itself.
        QVERIFY2(lines.last().startsWith(QStringLiteral("答：")), qPrintable(lines.last()));
        QVERIFY2(lines.last().contains(standard), qPrintable(lines.last()));
        QVERIFY2(!lines.first().startsWith(QStringLiteral("答：")), "the solution starts from the idea");
    }

    // No two typical questions of a unit ask the same thing.
    void questionsOfAUnitDiffer_data() { fiveTypicalQuestions_data(); }
    void questionsOfAUnitDiffer()
    {
        QFETCH(int, set);
        QSet<QString> seen;
        for (const contentsource::Question &q : sources[set].typical)
            seen.insert(q.question);
        // Duplicate texts collapse in the set, so the sizes differ exactly when two questions are
        // worded the same.
        QCOMPARE(seen.size(), sources[set].typical.size());
    }
};

// Runs the tests without a GUI application, since they only parse files and compare strings.
QTEST_GUILESS_MAIN(TestTypicalB)
#include "test_typical_b.moc"
