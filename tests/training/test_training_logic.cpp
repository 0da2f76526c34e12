/*
 * Table-driven checks of two helpers that need no widgets: pageTarget, which turns a paging key,
 * the current question k and the question count into the question to show or nothing, and the
 * clockhands angles and hand end points. Angles come back in units of a kTurn and are compared in
 * degrees within 0.01.
 */
#include "exams/clockhands.h"
#include "exams/trainingsession.h"

#include <QtTest>
#include <cmath>

class TestTrainingLogic : public QObject {
    Q_OBJECT
private slots:
    void paging_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("target"); // 0: the key does nothing
        QTest::newRow("first") << int(PageKey::First) << 7 << 14 << 1;
        QTest::newRow("last") << int(PageKey::Last) << 1 << 14 << 14;
        QTest::newRow("previous") << int(PageKey::Previous) << 7 << 14 << 6;
        QTest::newRow("previous on 1") << int(PageKey::Previous) << 1 << 14 << 0;
        QTest::newRow("next") << int(PageKey::Next) << 7 << 14 << 8;
        QTest::newRow("next on last") << int(PageKey::Next) << 14 << 14 << 0;
        QTest::newRow("next on one question") << int(PageKey::Next) << 1 << 1 << 0;
        QTest::newRow("first without questions") << int(PageKey::First) << 0 << 0 << 0;
        QTest::newRow("last without questions") << int(PageKey::Last) << 0 << 0 << 0;
    }
    void paging()
    {
        QFETCH(int, key);
        QFETCH(int, k);
        QFETCH(int, count);
        QFETCH(int, target);
        // An empty result becomes 0, so the rows with target 0 assert that the key yields no page.
        QCOMPARE(pageTarget(PageKey(key), k, count).value_or(0), target);
    }

    void clockHands_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hourDeg");
        QTest::addColumn<double>("minuteDeg");
        QTest::addColumn<double>("secondDeg");
        // The hour hand at noon reads a full 360 degrees, not 0.
        QTest::newRow("noon") << QTime(12, 0, 0) << 360.0 << 0.0 << 0.0;
        // Hour: (3 + 15/3600) h × 30° = 90.125; minute: 0.25 min × 6° = 1.5; second: 15 × 6° = 90.
        QTest::newRow("3:00:15") << QTime(3, 0, 15) << 90.125 << 1.5 << 90.0;
        // Hour: 270 + 30.75 min × 0.5° = 285.375; minute: 30.75 × 6° = 184.5; second: 45 × 6° =
        // 270.
        QTest::newRow("9:30:45") << QTime(9, 30, 45) << 285.375 << 184.5 << 270.0;
    }
    void clockHands()
    {
        QFETCH(QTime, time);
        QFETCH(double, hourDeg);
        QFETCH(double, minuteDeg);
        QFETCH(double, secondDeg);
        const double toDeg = 360.0 / clockhands::kTurn;
        QVERIFY(std::abs(clockhands::hourAngle(time) * toDeg - hourDeg) < 0.01);
        QVERIFY(std::abs(clockhands::minuteAngle(time) * toDeg - minuteDeg) < 0.01);
        QVERIFY(std::abs(clockhands::secondAngle(time) * toDeg - secondDeg) < 0.01);
    }

    void handEndPointsFromTheCentre()
    {
        // θ = 0 points straight up, a quarter turn to the right; y grows downwards.
        const QPointF c(810, 840);
        const QPointF up = clockhands::handEnd(c, 616, 0);
        // A length of 616 straight up from y = 840 lands at y = 224.
        QVERIFY(std::abs(up.x() - 810) < 1e-9 && std::abs(up.y() - 224) < 1e-9);
        const QPointF right = clockhands::handEnd(c, 404, clockhands::kTurn / 4);
        // A quarter turn with length 404 lands at x = 810 + 404 = 1214 on the centre's row.
        QVERIFY(std::abs(right.x() - 1214) < 0.01 && std::abs(right.y() - 840) < 0.01);
    }
};

// No QApplication is made, as nothing here builds a widget.
QTEST_APPLESS_MAIN(TestTrainingLogic)
#include "test_training_logic.moc"
