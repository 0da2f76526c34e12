#pragma once
// Builders draw with QPainter and real fonts but never open a window: they run with the
// offscreen platform and the program's Chinese font mapping.
#include <QGuiApplication>
#include <memory>

namespace builder {

std::unique_ptr<QGuiApplication> makeApp(int &argc, char **argv);

} // namespace builder
