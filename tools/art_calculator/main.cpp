// Draws the background of the calculator and scratch pad, <program dir>/art/calculator.gif:
// a sheet of light squared paper, the size of the window's client area, quiet enough
// that the keys and the two lines stay easy to read on top of it.
#include "common/builderapp.h"
#include "common/gifwriter.h"
#include "shell/twips.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage drawBackground()
{
    const QSize size = twips::size(7470, 3240);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);

    // Paper: a pale blue-grey that lightens towards the bottom.
    QLinearGradient paper(0, 0, 0, size.height());
    paper.setColorAt(0.0, QColor(226, 234, 242));
    paper.setColorAt(1.0, QColor(242, 246, 250));
    p.fillRect(img.rect(), paper);

    // Squares of 12 pixels, every fifth line a little stronger.
    const int step = 12;
    for (int i = 0, x = 0; x < size.width(); ++i, x += step) {
        p.setPen(QPen(i % 5 == 0 ? QColor(200, 214, 230) : QColor(214, 225, 237), 1));
        p.drawLine(x, 0, x, size.height());
    }
    for (int i = 0, y = 0; y < size.height(); ++i, y += step) {
        p.setPen(QPen(i % 5 == 0 ? QColor(200, 214, 230) : QColor(214, 225, 237), 1));
        p.drawLine(0, y, size.width(), y);
    }

    // A soft band behind the two lines at the top, like the header of an exercise book.
    p.fillRect(QRect(0, 0, size.width(), twips::px(900)), QColor(255, 255, 255, 90));
    p.setPen(QPen(QColor(226, 180, 180), 1));
    p.drawLine(0, twips::px(900), size.width(), twips::px(900));

    // A pencil in the top left corner, drawn with a few thin strokes.
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(6, 40);
    p.rotate(-35);
    p.setPen(QPen(QColor(150, 150, 170), 1));
    p.setBrush(QColor(250, 222, 150));
    p.drawRect(QRectF(0, -2.5, 18, 5));
    p.setBrush(QColor(240, 215, 185));
    QPainterPath tip;
    tip.moveTo(18, -2.5);
    tip.lineTo(24, 0);
    tip.lineTo(18, 2.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(230, 170, 170));
    p.drawRect(QRectF(-3, -2.5, 3, 5));
    p.end();
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    auto app = builder::makeApp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_calculator <program dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/art");
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "art_calculator: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    QString error;
    const QString path = dir + QStringLiteral("/calculator.gif");
    if (!gif::writeGif87a(drawBackground(), path, &error)) {
        std::fprintf(stderr, "art_calculator: %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    return 0;
}
