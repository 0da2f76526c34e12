#pragma once
// The hands of the analog clocks on the training and exam screens.
#include <QPointF>
#include <QTime>

namespace clockhands {

inline constexpr double kTurn = 6.28318; // the clocks' value of 2π

// Angles in radians, 0 pointing straight up, clockwise.
double hourAngle(const QTime &t);
double minuteAngle(const QTime &t);
double secondAngle(const QTime &t);

// The free end of a hand of the given length (twips) from centre at angle theta;
// y grows downwards.
QPointF handEnd(QPointF centre, double length, double theta);

} // namespace clockhands
