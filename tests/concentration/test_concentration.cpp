// 浓度问题 (content set 10): every standard answer is worked out a second time, apart from
// the worked solution — by trying every amount in a range, by pouring the liquids in
// exact fractions, or by putting the answer back into the question's conditions — and
// must be exactly the answer written in the source.
#include "contentsource/contentsource.h"
#include "support/exactfraction.h"

#include <QtTest>
#include <functional>

namespace {

using exact::Fraction;
using exact::listOf;
using exact::whole;

Fraction pct(long long p) { return Fraction(p, 100); }

// The one value in [from, to] for which ok holds, or -1 when there is none or more than one.
long long onlyValue(long long from, long long to, const std::function<bool(long long)> &ok)
{
    long long found = -1;
    int count = 0;
    for (long long x = from; x <= to; ++x) {
        if (ok(x))
            found = x, ++count;
    }
    return count == 1 ? found : -1;
}

} // namespace

class TestConcentration : public QObject {
    Q_OBJECT

    contentsource::UnitSource m_unit;

    // The second computation of each question's answer.
    static QString answerOf(int k)
    {
        switch (k) {
        case 1: // 24 g salt in 96 g water: the percentage.
            return decimal(Fraction(24) / Fraction(24 + 96) * 100);
        case 2: { // 300 g at 15%: the salt, tried gram by gram.
            return whole(onlyValue(0, 300, [](long long s) { return Fraction(s, 300) == pct(15); }));
        }
        case 3: { // 500 g at 8%: sugar and water.
            const long long sugar = onlyValue(0, 500, [](long long s) { return Fraction(s, 500) == pct(8); });
            const long long water = onlyValue(0, 500, [&](long long w) { return sugar + w == 500; });
            return listOf({sugar, water});
        }
        case 4: // 36 g salt makes 12%: the water.
            return whole(onlyValue(0, 2000, [](long long w) { return Fraction(36, 36 + w) == pct(12); }));
        case 5: // 400 g at 20%, water added until 16%.
            return whole(onlyValue(0, 2000, [](long long w) { return pct(20) * 400 / Fraction(400 + w) == pct(16); }));
        case 6: // 600 g at 10%, water boiled off until 15%.
            return whole(onlyValue(0, 599, [](long long e) { return pct(10) * 600 / Fraction(600 - e) == pct(15); }));
        case 7: // 180 g at 10%, salt added until 25%.
            return whole(onlyValue(0, 2000, [](long long s) { return (pct(10) * 180 + s) / Fraction(180 + s) == pct(25); }));
        case 8: // 200 g at 30% and 300 g at 10% poured together.
            return decimal((pct(30) * 200 + pct(10) * 300) / Fraction(500) * 100);
        case 9: { // 500 g at 25% from 40% and 15%.
            const long long a = onlyValue(0, 500, [](long long x) { return pct(40) * x + pct(15) * (500 - x) == pct(25) * 500; });
            return listOf({a, 500 - a});
        }
        case 10: // 250 g at 8%, 150 g at 15% and 100 g water.
            return decimal((pct(8) * 250 + pct(15) * 150) / Fraction(250 + 150 + 100) * 100);
        case 11: { // Pour out 20 g and fill up with water, twice.
            Fraction alcohol = pct(80) * 100, total = 100;
            for (int i = 0; i < 2; ++i) {
                alcohol = alcohol - alcohol / total * 20;
                total = total - 20 + 20;
            }
            return decimal(alcohol / total * 100);
        }
        case 12: // Swap x g between 300 g at 20% and 200 g at 50% until both are alike.
            return whole(onlyValue(1, 199, [](long long x) {
                const Fraction a = pct(20) * (300 - x) + pct(50) * x;
                const Fraction b = pct(50) * (200 - x) + pct(20) * x;
                return a / Fraction(300) == b / Fraction(200);
            }));
        case 13: { // Equal amounts of water make 6%, then 4%: the third time. The same
                   // answer for every amount of salt.
            QString result;
            for (long long salt : {3, 6, 12, 30}) {
                const Fraction first = Fraction(salt) / pct(6);
                const long long w = onlyValue(1, 5000, [&](long long x) { return Fraction(salt) / (first + x) == pct(4); });
                if (w < 0)
                    return QStringLiteral("no water amount for salt %1").arg(salt);
                const QString third = decimal(Fraction(salt) / (first + 2 * w) * 100);
                if (!result.isEmpty() && result != third)
                    return QStringLiteral("depends on the salt");
                result = third;
            }
            return result;
        }
        case 14: { // a g at 60% and b g at 30% make 40%; 45 g more of each make 43%.
            QStringList found;
            for (long long a = 1; a <= 400; ++a) {
                for (long long b = 1; b <= 400; ++b) {
                    const Fraction first = (pct(60) * a + pct(30) * b) / Fraction(a + b);
                    const Fraction second = (pct(60) * (a + 45) + pct(30) * (b + 45)) / Fraction(a + b + 90);
                    if (first == pct(40) && second == pct(43))
                        found << listOf({a, b});
                }
            }
            return found.size() == 1 ? found.first() : found.join(QLatin1Char('|'));
        }
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QString error;
        const auto unit = contentsource::parseFile(contentsource::fileFor(qEnvironmentVariable("OLY_SOURCE_DIR"), 10), &error);
        QVERIFY2(unit, qPrintable(error));
        m_unit = *unit;
        QCOMPARE(m_unit.unitName, QStringLiteral("浓度问题"));
        QCOMPARE(m_unit.ordinary.size(), 14);
    }

    void answers_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 14; ++k)
            QTest::newRow(qPrintable(QStringLiteral("题 %1").arg(k))) << k;
    }

    // The answer computed again equals the source's; the worked solution ends with "答："
    // and names the answer as it is typed; a question whose answer is not one whole number
    // says in its brackets how to write it.
    void answers()
    {
        QFETCH(int, k);
        const contentsource::Question &q = m_unit.ordinary[k - 1];
        QCOMPARE(q.number, k);
        QCOMPARE(answerOf(k), q.answer);
        const QString last = q.solution.split(QLatin1Char('\n')).last();
        QVERIFY2(last.startsWith(QStringLiteral("答：")) && last.contains(q.answer), qPrintable(last));
        bool whole = false;
        q.answer.toInt(&whole);
        if (!whole)
            QVERIFY2(q.question.endsWith(QStringLiteral("）")) && q.question.contains(QStringLiteral("（")), qPrintable(q.question));
        if (q.answer.contains(QLatin1Char(',')))
            QVERIFY(q.question.contains(QStringLiteral("英文逗号")));
    }
};

QTEST_APPLESS_MAIN(TestConcentration)
#include "test_concentration.moc"
