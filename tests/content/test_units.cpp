/*
 * Checks the unit catalogue. Records must run from 1 to kCount in table order, and each unit's
 * question counts must follow fixed rules and add up to the catalogue totals. Names and content
 * sets must be unique, and name lookups must agree with both numbering schemes. Lookups are
 * data-driven: a misspelt, empty or prompt name must give 0 for both the record and the set.
 */
#include "content/units.h"

#include <QSet>
#include <QtTest>

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void recordOrderAndTotals()
    {
        // These are summed over the whole table and compared with the stored totals after the
        // loop; withTypical counts units, not questions.
        int ordinary = 0, typical = 0, withTypical = 0;
        QSet<QString> names;
        QSet<int> sets;
        for (int i = 0; i < units::kCount; ++i) {
            // Records are 1-based, so the entry at index i must carry record i + 1; a gap or
            // reordering in the table fails here.
            const UnitInfo &u = units::all()[size_t(i)];
            QCOMPARE(u.record, i + 1);
            QVERIFY(u.ordinaryQuestions >= 7);
            QVERIFY(u.typicalQuestions == 0 || u.typicalQuestions == 5);
            ordinary += u.ordinaryQuestions;
            typical += u.typicalQuestions;
            withTypical += u.typicalQuestions ? 1 : 0;
            names.insert(u.unitName());
            sets.insert(u.contentSet);
        }
        QCOMPARE(ordinary, units::kTotalOrdinaryQuestions);
        QCOMPARE(typical, units::kTotalTypicalQuestions);
        // Records 1-4 and 24-38 give 4 + 15 = 19 units with typical questions, which matches the
        // rule checked at the end.
        QCOMPARE(withTypical, 19);
        // Each set reaches kCount elements only if no two units share a name or a content set.
        QCOMPARE(names.size(), units::kCount);
        QCOMPARE(sets.size(), units::kCount);
        // Typical questions belong to records 1-4 and 24-38.
        for (const UnitInfo &u : units::all())
            QCOMPARE(u.typicalQuestions == 5, u.record <= 4 || (u.record >= 24 && u.record <= 38));
    }

    void contentSetOrder()
    {
        // The names are in content-set order, separated by single spaces; position set - 1 holds
        // the unit of that set, so 浓度问题, tenth, is set 10.
        const QStringList order = QStringLiteral(
            "巧算1 巧算2 还原问题 植树问题 水流问题 年龄问题 盈亏问题 分数百分数应用题 工程问题 浓度问题 "
            "比和比例 列方程解应用题 抽屉原则 逻辑推理 变换及定义运算 面积计算 体积计算 数图形 和差问题 行程1 "
            "行程2 行程3 穷举法及树形图 其他2 容斥原理 观察与归纳 其他1 数字谜 数阵 质数合数 最小公倍数 "
            "最大公约数 奇与偶 带余除法 整数的性质 不定方程 数列运算 乘法原理 加法原理 展转相除法 倍数1 "
            "倍数约数 分数综合 方程及解方程 鸡兔同笼1 同余 等积变换 多边形内外角 进制互化 自然数个位数字 "
            "数式推理 鸡兔同笼2 倍数2 平均问题 观察图形").split(QLatin1Char(' '));
        QCOMPARE(order.size(), units::kCount);
        for (int set = 1; set <= units::kCount; ++set) {
            // Both directions are checked: set to name through byContentSet, and name to set
            // through contentSetOf.
            QCOMPARE(units::byContentSet(set).unitName(), order[set - 1]);
            QCOMPARE(units::contentSetOf(order[set - 1]), std::optional<int>(set));
        }
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("set");
        QTest::newRow("行程1") << QStringLiteral("行程1") << 24 << 20;
        QTest::newRow("行程2") << QStringLiteral("行程2") << 25 << 21;
        QTest::newRow("和差问题") << QStringLiteral("和差问题") << 4 << 19;
        QTest::newRow("植树问题") << QStringLiteral("植树问题") << 27 << 4;
        QTest::newRow("浓度问题") << QStringLiteral("浓度问题") << 37 << 10;
        QTest::newRow("鸡兔同笼2") << QStringLiteral("鸡兔同笼2") << 34 << 52;
        // Unknown names expect 0 because the test turns a null byName result and an empty
        // contentSetOf result into 0.
        QTest::newRow("misspelt") << QStringLiteral("行程 1") << 0 << 0;
        QTest::newRow("empty") << QString() << 0 << 0;
        QTest::newRow("prompt") << QStringLiteral("请选择题目") << 0 << 0;
    }
    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(int, record);
        QFETCH(int, set);
        const UnitInfo *u = units::byName(name);
        QCOMPARE(u ? u->record : 0, record);
        QCOMPARE(units::contentSetOf(name).value_or(0), set);
    }
};

QTEST_APPLESS_MAIN(TestUnits)
#include "test_units.moc"
