#pragma once
// Positions and sizes are written in twips throughout the program, exactly as the
// screens are laid out; this is the one place where they become pixels.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace twips {

// 1440 twips per inch at 96 dots per inch: 15 twips per pixel at 100 % scale.
inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double t) { return qRound(t / kTwipsPerPixel); }
inline double fromPx(int p) { return p * kTwipsPerPixel; }
inline QPoint point(double x, double y) { return {px(x), px(y)}; }
inline QSize size(double w, double h) { return {px(w), px(h)}; }
inline QRect rect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

} // namespace twips
