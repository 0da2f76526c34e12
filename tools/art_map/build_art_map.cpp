// Draws the pictures of the unit map and of the instructions viewer's buttons into
// <program dir>/art: the landscape canvas, the three peak sizes, the flag, the frame
// with its legend, the side panel, and the viewer's previous/next buttons.
#include "art_map/palette.h"
#include "common/builderapp.h"
#include "common/gifwriter.h"
#include "shell/fonts.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// The canvas colour; the peak and flag pictures use it as their background, which the
// map keys out.
const QColor kKey(236, 242, 222);

// main sets the folder before any save; any failed save clears g_ok, the later saves still run,
// and main then returns 1.
QString g_artDir;
bool g_ok = true;

void save(const QImage &img, const QString &name)
{
    QString error;
    // The image is passed through palette::reduceColours before it is written as GIF87a, a format
    // whose images use a palette of at most 256 colours.
    if (!gif::writeGif87a(palette::reduceColours(img), g_artDir + QLatin1Char('/') + name, &error)) {
        std::fprintf(stderr, "build_art_map: %s: %s\n", qPrintable(name), qPrintable(error));
        g_ok = false;
    }
}

QImage blank(int w, int h, const QColor &c)
{
    // An opaque RGB32 image filled with one colour, the background of most pictures here.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A small deterministic generator, so the landscape is the same on every build.
struct Lcg {
    quint32 s;
    double next()
    {
        // The unsigned arithmetic wraps modulo 2^32; from s = 0 the next state is 1013904223.
        s = s * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a value in [0, 1); from s = 0 that is 3960563 /
        // 16777216 ≈ 0.236.
        return (s >> 8) / double(1 << 24);
    }
};

// The body triangle is filled, then the shaded face and the snow cap over it, and the outline is
// drawn last with no brush so it stays on top of both.
void drawMountain(QPainter &p, QPointF left, QPointF apex, QPointF right, bool snow)
{
    QPainterPath body;
    body.moveTo(left);
    body.lineTo(apex);
    body.lineTo(right);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 174, 128));
    p.drawPath(body);
    // shaded right face
    QPainterPath shade;
    shade.moveTo(apex);
    shade.lineTo(right);
    // The shade meets the base a quarter of the way from the apex's x to the right foot: apex x 20
    // and right x 40 give 25.
    shade.lineTo(QPointF(apex.x() + (right.x() - apex.x()) * 0.25, left.y()));
    shade.closeSubpath();
    p.setBrush(QColor(112, 136, 98));
    p.drawPath(shade);
    if (snow) {
        const double t = 0.32;
        // The cap covers the top 32% of each flank.
        const QPointF a = apex + (left - apex) * t;
        const QPointF b = apex + (right - apex) * t;
        QPainterPath cap;
        cap.moveTo(apex);
        cap.lineTo(b);
        // The middle of the cap's lower edge drops by a quarter of the cap's depth, giving a
        // downward point between a and b.
        cap.lineTo((a + b) / 2 + QPointF(0, (b.y() - apex.y()) * 0.25));
        cap.lineTo(a);
        cap.closeSubpath();
        p.setBrush(QColor(252, 252, 250));
        p.drawPath(cap);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(82, 98, 72), 1));
    p.drawPath(body);
}

QImage peak(int w, int h, bool twin)
{
    QImage img = blank(w, h, kKey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-pixel outline on pixel centres, so the bottom row and the
    // apex stay sharp.
    const double base = h - 0.5;
    // The back peak of a twin is drawn first, so the main peak overlaps it.
    if (twin)
        drawMountain(p, QPointF(w * 0.42, base), QPointF(w * 0.72, h * 0.30), QPointF(w - 0.5, base), true);
    drawMountain(p, QPointF(0.5, base), QPointF(w * (twin ? 0.38 : 0.5), 0.5), QPointF(twin ? w * 0.8 : w - 0.5, base), true);
    return img;
}

QImage flag()
{
    QImage img = blank(20, 13, kKey);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 50));
    // The pole is 2 pixels wide and runs the full 13-pixel height; the cloth starts at its right
    // edge, x = 4.
    p.drawRect(2, 0, 2, 13);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cloth;
    cloth.moveTo(4, 1);
    cloth.cubicTo(8, 0, 12, 3, 18, 1.5);
    cloth.lineTo(18, 8);
    cloth.cubicTo(12, 9.5, 8, 6.5, 4, 8);
    cloth.closeSubpath();
    p.setBrush(QColor(218, 30, 36));
    p.drawPath(cloth);
    return img;
}

QImage canvas()
{
    const int w = 673, h = 545;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(232, 241, 230));
    // The middle of the gradient is exactly kKey, the colour the peak and flag backgrounds use.
    sky.setColorAt(0.5, kKey);
    sky.setColorAt(1, QColor(241, 240, 216));
    p.fillRect(img.rect(), sky);

    // Soft rolling hills.
    Lcg rnd{20240611u};
    for (int i = 0; i < 18; ++i) {
        const QPointF c(rnd.next() * w, rnd.next() * h);
        const double rx = 50 + rnd.next() * 90, ry = 25 + rnd.next() * 40;
        QRadialGradient g(c, rx);
        g.setColorAt(0, QColor(212, 228, 196, 150));
        g.setColorAt(1, QColor(212, 228, 196, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The gradient spans radius rx, but the ellipse's vertical radius ry is smaller, so each
        // hill is cut off top and bottom before it fades out.
        p.drawEllipse(c, rx, ry);
    }

    // A river winding from the top to the bottom, and a small lake.
    QPainterPath river;
    // The river starts at y = -5 and ends at y = 550, beyond both edges of the 545-pixel image, so
    // no end cap shows.
    river.moveTo(330, -5);
    river.cubicTo(300, 90, 380, 150, 345, 240);
    river.cubicTo(315, 320, 250, 360, 300, 430);
    river.cubicTo(330, 480, 320, 520, 335, 550);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 222, 236), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // A lighter, narrower stroke over the 9-pixel one leaves darker banks on both sides.
    p.setPen(QPen(QColor(214, 234, 244), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(QColor(190, 216, 232), 1));
    p.setBrush(QColor(210, 231, 242));
    p.drawEllipse(QPointF(470, 395), 34, 13);

    // Little groves of trees.
    for (int i = 0; i < 70; ++i) {
        // Grove centres stay 8 pixels inside every edge.
        const QPointF c(8 + rnd.next() * (w - 16), 8 + rnd.next() * (h - 16));
        // rnd.next() × 3 lies in [0, 3), so each grove has 2 to 4 trees.
        const int n = 2 + int(rnd.next() * 3);
        for (int k = 0; k < n; ++k) {
            // Trees are spaced 5 pixels apart around the centre, every second one 3 pixels lower.
            const QPointF t = c + QPointF(k * 5 - n * 2, (k % 2) * 3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(196, 218, 184));
            p.drawEllipse(t, 3.2, 3.2);
            p.setBrush(QColor(208, 226, 196));
            // A smaller, lighter dot up and to the left of each crown.
            p.drawEllipse(t - QPointF(0.8, 0.8), 1.6, 1.6);
        }
    }
    return img;
}

QImage frame()
{
    const int w = 676, h = 591;
    QImage img = blank(w, h, QColor(214, 222, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 164, 134), 1));
    // The border encloses only the top 548 rows; the rows below hold the legend from y0 = 560.
    p.drawRect(QRectF(0.5, 0.5, w - 1, 547));
    // Legend under the map.
    QFont f(fonts::kSansSC);
    f.setPixelSize(13);
    p.setFont(f);
    const QImage pk = peak(43, 17, false);
    const QImage fl = flag();
    QImage pkKeyed = pk.convertToFormat(QImage::Format_ARGB32);
    QImage flKeyed = fl.convertToFormat(QImage::Format_ARGB32);
    // Only pixels exactly equal to kKey become transparent; antialiased edge pixels mixed with
    // kKey stay opaque.
    for (QImage *k : {&pkKeyed, &flKeyed})
        for (int y = 0; y < k->height(); ++y)
            for (int x = 0; x < k->width(); ++x)
                if (k->pixel(x, y) == kKey.rgb())
                    k->setPixel(x, y, qRgba(0, 0, 0, 0));
    const int y0 = 560;
    p.drawImage(18, y0, pkKeyed);
    p.setPen(QColor(36, 56, 96));
    p.drawText(QRectF(68, y0 - 2, 260, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("点击山峰，选择它标签上的单元"));
    p.drawImage(330, y0 + 2, flKeyed);
    p.drawText(QRectF(356, y0 - 2, 300, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("插着红旗的单元已被你征服"));
    return img;
}

QImage side()
{
    const int w = 128, h = 589;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(208, 220, 234));
    g.setColorAt(1, QColor(178, 196, 220));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(150, 168, 196));
    // The rectangle runs to w - 1 and h - 1 so its 1-pixel border stays inside the image.
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

// The viewer's page buttons: a triangle on the button box's colour.
QImage pageButton(bool next, bool hover)
{
    const int w = 16, h = 18;
    QImage img = blank(w, h, QColor(62, 86, 124));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? QColor(255, 214, 110) : QColor(222, 230, 242));
    QPolygonF tri;
    // The next button's triangle points right with its tip at x = 14; the previous one points left
    // with its tip at x = 2.
    if (next)
        tri << QPointF(3, 2) << QPointF(14, 9) << QPointF(3, 16);
    else
        tri << QPointF(13, 2) << QPointF(2, 9) << QPointF(13, 16);
    p.drawPolygon(tri);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    auto app = builder::makeApp(argc, argv);
    // Arguments after the first are ignored.
    if (argc < 2) {
        std::fprintf(stderr, "usage: build_art_map <program dir>\n");
        return 2;
    }
    g_artDir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/art");
    if (!QDir().mkpath(g_artDir)) {
        std::fprintf(stderr, "build_art_map: cannot create %s\n", qPrintable(g_artDir));
        return 1;
    }
    // Every picture is attempted even after a failed save; the exit code reports whether any
    // failed.
    save(canvas(), QStringLiteral("map_canvas.gif"));
    save(peak(26, 10, false), QStringLiteral("map_peak_small.gif"));
    save(peak(43, 17, false), QStringLiteral("map_peak_medium.gif"));
    save(peak(64, 25, true), QStringLiteral("map_peak_large.gif"));
    save(flag(), QStringLiteral("map_flag.gif"));
    save(frame(), QStringLiteral("map_frame.gif"));
    save(side(), QStringLiteral("map_side.gif"));
    save(pageButton(true, false), QStringLiteral("sm_next.gif"));
    save(pageButton(true, true), QStringLiteral("sm_next_hover.gif"));
    save(pageButton(false, false), QStringLiteral("sm_prev.gif"));
    save(pageButton(false, true), QStringLiteral("sm_prev_hover.gif"));
    return g_ok ? 0 : 1;
}
