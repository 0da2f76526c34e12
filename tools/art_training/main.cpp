// Draws the pictures of the unit training screen into <program dir>/art:
// the panel behind the questions and the face of the clock.
#include "common/builderapp.h"
#include "common/gifwriter.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

QImage panel()
{
    // 12045 × 8655 twips.
    QImage img(803, 577, QImage::Format_RGB32);
    img.fill(QColor(250, 248, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft band along the top, where the unit's name stands.
    QLinearGradient band(0, 0, 0, 60);
    band.setColorAt(0, QColor(222, 234, 246));
    band.setColorAt(1, QColor(250, 248, 240));
    p.fillRect(QRect(0, 0, 803, 60), band);
    // A thin double frame.
    p.setPen(QPen(QColor(150, 172, 200), 2));
    p.drawRoundedRect(QRectF(4, 4, 795, 569), 10, 10);
    p.setPen(QPen(QColor(200, 214, 230), 1));
    p.drawRoundedRect(QRectF(9, 9, 785, 559), 8, 8);
    return img;
}

QImage clockFace()
{
    // 1620 × 1635 twips; the hands turn about (810, 840) twips = (54, 56) pixels.
    QImage img(108, 109, QImage::Format_RGB32);
    img.fill(QColor(214, 228, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(54, 56);
    p.setPen(QPen(QColor(200, 170, 90), 3));
    p.setBrush(QColor(24, 48, 96));
    p.drawEllipse(c, 50, 50);
    for (int i = 0; i < 60; ++i) {
        const double a = i * M_PI / 30;
        const double outer = 46, inner = (i % 5 == 0) ? 39 : 43;
        p.setPen(QPen(i % 5 == 0 ? QColor(255, 236, 160) : QColor(150, 170, 210), i % 5 == 0 ? 2 : 1));
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + outer * std::sin(a), c.y() - outer * std::cos(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 160));
    p.drawEllipse(c, 3, 3);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: build_art_training <program dir>\n");
        return 2;
    }
    auto app = builder::makeApp(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/art");
    QDir().mkpath(dir);
    QString error;
    if (!gif::writeGif87a(panel(), dir + QStringLiteral("/training_panel.gif"), &error)
        || !gif::writeGif87a(clockFace(), dir + QStringLiteral("/clock_face.gif"), &error)) {
        std::fprintf(stderr, "build_art_training: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
