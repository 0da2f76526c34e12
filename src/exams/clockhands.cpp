/*
 * Turns a time into hand angles, clockwise from twelve, and an angle into a hand's end point; the
 * hour and minute hands also advance with the smaller units.
 */
#include "exams/clockhands.h"

#include <cmath>

namespace clockhands {

double hourAngle(const QTime &t)
{
    return (t.minute() / 60.0 + t.hour() + t.second() / 3600.0) * kTurn / 12.0;
}

double minuteAngle(const QTime &t) { return (t.second() / 3600.0 + t.minute() / 60.0) * kTurn; }

double secondAngle(const QTime &t) { return t.second() * kTurn / 60.0; }

QPointF handEnd(QPointF centre, double length, double theta)
{
    return {centre.x() + length * std::sin(theta), centre.y() - length * std::cos(theta)};
}

} // namespace clockhands
