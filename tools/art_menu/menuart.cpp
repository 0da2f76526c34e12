/*
 * Paints the start screen's and main menu's pictures with QPainter and returns them as file-name
 * and image pairs. drawAll first paints the full background and the menu panel. Several later
 * pictures are cut from those two images so their rounded edges blend with what lies beneath, so
 * both must exist first. Small helpers draw clouds, balloons, stars and outlined text and are
 * shared across pictures. Every picture except the hand pointer is then reduced to at most 256
 * colours by a median cut whose palette each colour matches by nearest weighted distance.
 */
#include "art_menu/menuart.h"

#include "shell/fonts.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <vector>

namespace menuart {

namespace {

// Calm colours used throughout.
const QColor kCream(255, 250, 236);
// Colours shared by the panel, its frame and the menu items.
const QColor kWood(200, 160, 118);
const QColor kWoodDark(158, 115, 78);
const QColor kWoodLight(226, 196, 156);
const QColor kGrass(156, 208, 146);
const QColor kGrassDark(128, 188, 126);
const QColor kSkyTop(150, 203, 238);
const QColor kSkyLow(214, 236, 250);
const QColor kSun(255, 212, 84);

// Positions in the menu panel (pixels) of the controls that sit on it; the pictures
// under them are cut from the panel so rounded shapes blend in.
const QRect kGroupRects[4] = {{628, 8, 129, 90}, {628, 142, 129, 90}, {628, 276, 129, 90}, {628, 410, 129, 90}};
// The exit board; its own animation pictures are drawn separately at 48 × 47.
const QRect kExitRect(700, 538, 54, 53);
const QRect kHelpButtonRect(518, 556, 79, 33);
const QRect kLockButtonRect(408, 556, 79, 33);
// Also the centre of the sun drawn on the panel.
const QPointF kSunCentre(79, 50); // the ripple's centre

QImage canvas(int w, int h, const QColor &fill)
{
    // RGB32 has no alpha, so any translucent drawing blends into the fill colour.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QFont hei(int pixelSize, bool bold = false)
{
    QFont f(fonts::kHei);
    // Pixel size rather than point size, so glyph heights do not depend on the screen's
    // resolution.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Text with a soft outline, centred in r.
void outlinedText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &fill,
                  const QColor &outline, double outlineWidth)
{
    // The stroke is drawn first and the fill over it, so only the outer half of the outline shows.
    // The baseline sits (ascent − descent) / 2 below the centre, which centres the glyph box
    // vertically: with ascent 40 and descent 10, the glyphs run from 25 above the centre to 25
    // below it.
    QPainterPath path;
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    const double x = r.center().x() - w / 2;
    const double y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), font, text);
    p.save();
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// s scales the whole cloud. The ellipses reach from about 1.9·s left to 1.85·s right of c, and the
// rounded bar gives it a flat base from c.y down to 0.7·s below.
void cloud(QPainter &p, QPointF c, double s, const QColor &colour = QColor(255, 255, 255))
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c + QPointF(-s * 1.1, s * 0.15), s * 0.8, s * 0.55);
    p.drawEllipse(c + QPointF(s * 1.1, s * 0.2), s * 0.75, s * 0.5);
    p.drawEllipse(c + QPointF(-s * 0.35, -s * 0.2), s * 0.8, s * 0.7);
    p.drawEllipse(c + QPointF(s * 0.45, -s * 0.1), s * 0.75, s * 0.62);
    p.drawRoundedRect(QRectF(c.x() - s * 1.6, c.y(), s * 3.2, s * 0.7), s * 0.35, s * 0.35);
    p.restore();
}

void balloon(QPainter &p, QPointF c, double r, const QColor &colour, const QString &sign)
{
    // The string is drawn before the body so the body covers its top end. The body is r wide and
    // 1.2·r tall per half, the string hangs down to 2.9·r below the centre, and the sign's font is
    // 1.2·r pixels, centred in the body's box.
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 1));
    QPainterPath string;
    string.moveTo(c + QPointF(0, r * 1.2));
    string.cubicTo(c + QPointF(-r * 0.4, r * 1.8), c + QPointF(r * 0.4, r * 2.3), c + QPointF(0, r * 2.9));
    p.drawPath(string);
    p.setPen(QPen(colour.darker(125), 1.2));
    p.setBrush(colour);
    p.drawEllipse(c, r, r * 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.5), r * 0.25, r * 0.35);
    p.setPen(Qt::white);
    p.setFont(hei(int(r * 1.2), true));
    p.drawText(QRectF(c.x() - r, c.y() - r * 1.2, 2 * r, 2.4 * r), Qt::AlignCenter, sign);
    p.restore();
}

void star(QPainter &p, QPointF c, double outer, double inner, const QColor &fill, const QColor &edge)
{
    QPolygonF poly;
    // Ten points alternate between the outer and inner radius every 36°, starting at −90°, which
    // with Qt's downward y axis points straight up.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? outer : inner;
        poly << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    p.save();
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.restore();
}

// --- the shared background --------------------------------------------------------

QImage menuBackground()
{
    // 1024 × 768; the start screen's title and strip are cut from this image.
    QImage img = canvas(1024, 768, Qt::white);
    QPainter p(&img);
    begin(p);
    QLinearGradient g(0, 0, 0, 768);
    g.setColorAt(0, QColor(218, 237, 248));
    g.setColorAt(0.65, QColor(235, 245, 246));
    g.setColorAt(1, QColor(240, 247, 232));
    p.fillRect(img.rect(), g);

    // Soft bubbles in pastel colours.
    struct Bubble { double x, y, r; QColor c; };
    const Bubble bubbles[] = {
        {90, 120, 70, QColor(255, 220, 200, 60)},  {930, 90, 90, QColor(200, 230, 210, 70)},
        {520, 40, 50, QColor(230, 215, 245, 60)},  {980, 520, 110, QColor(255, 235, 190, 60)},
        {60, 620, 100, QColor(205, 225, 250, 70)}, {420, 720, 80, QColor(215, 240, 215, 70)},
        {760, 700, 60, QColor(250, 215, 225, 60)}, {300, 300, 40, QColor(255, 240, 200, 55)},
        {720, 330, 45, QColor(210, 235, 245, 70)},
    };
    p.setPen(Qt::NoPen);
    for (const Bubble &b : bubbles) {
        p.setBrush(b.c);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }
    // Faint signs and digits, like chalk marks on a light wall.
    const QString signs[] = {QStringLiteral("+"), QStringLiteral("−"), QStringLiteral("×"), QStringLiteral("÷"),
                             QStringLiteral("="), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("%")};
    // Eighteen positions cycle through the twelve signs. The font size 28 + (i·7) mod 22 varies
    // from 28 to 49: i = 3 gives 49 and i = 4 gives 34.
    const QPoint at[] = {{40, 40},   {200, 90},  {350, 180}, {610, 110}, {800, 220}, {960, 300},
                         {120, 360}, {260, 480}, {480, 420}, {680, 560}, {880, 640}, {160, 700},
                         {560, 640}, {900, 430}, {420, 60},  {760, 40},  {30, 520},  {640, 300}};
    int i = 0;
    for (const QPoint &pt : at) {
        p.setPen(QColor(120, 160, 190, 40));
        p.setFont(hei(28 + (i * 7) % 22, true));
        p.drawText(pt, signs[i % 12]);
        ++i;
    }
    return img;
}

// --- the menu panel -----------------------------------------------------------------

QImage menuPanel()
{
    // 866 × 606. The wood fill left outside the clipped inner rectangle, 6 pixels in, becomes the
    // frame.
    const int W = 866, H = 606;
    QImage img = canvas(W, H, kWood);
    QPainter p(&img);
    begin(p);
    const QRectF inner(6, 6, W - 12, H - 12);
    QPainterPath clip;
    clip.addRoundedRect(inner, 14, 14);
    p.save();
    // Everything up to the matching restore is clipped to the rounded inner rectangle.
    p.setClipPath(clip);

    // Sky.
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, kSkyTop);
    sky.setColorAt(1, kSkyLow);
    p.fillRect(inner, sky);

    // Sun in the top left corner; the menu's ripples spread from its centre.
    QRadialGradient glow(kSunCentre, 46);
    glow.setColorAt(0, QColor(255, 240, 170, 220));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kSunCentre, 46, 46);
    p.setBrush(kSun);
    p.setPen(QPen(QColor(240, 180, 60), 1.5));
    p.drawEllipse(kSunCentre, 24, 24);
    p.setPen(QPen(QColor(200, 130, 40), 2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree; 200° to 340° is the lower part of the ellipse, a
    // smile.
    p.drawArc(QRectF(kSunCentre.x() - 10, kSunCentre.y() - 4, 20, 14), 200 * 16, 140 * 16);
    p.setBrush(QColor(200, 130, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(kSunCentre + QPointF(-7, -6), 2.2, 2.6);
    p.drawEllipse(kSunCentre + QPointF(7, -6), 2.2, 2.6);

    // Clouds and birds.
    cloud(p, {300, 70}, 26);
    cloud(p, {520, 110}, 20);
    cloud(p, {810, 60}, 22);
    p.setPen(QPen(QColor(90, 110, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF b : {QPointF(420, 50), QPointF(440, 62), QPointF(790, 140)}) {
        // Two upper arcs, 20° to 160°, side by side form each bird's wings.
        p.drawArc(QRectF(b.x() - 8, b.y(), 8, 8), 20 * 16, 140 * 16);
        p.drawArc(QRectF(b.x(), b.y(), 8, 8), 20 * 16, 140 * 16);
    }

    // Far hills, near hills and the meadow.
    QPainterPath far;
    far.moveTo(0, 400);
    far.cubicTo(120, 330, 240, 330, 360, 390);
    far.cubicTo(470, 340, 600, 320, 700, 370);
    far.cubicTo(770, 340, 830, 330, W, 360);
    far.lineTo(W, H);
    far.lineTo(0, H);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(184, 222, 180));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 460);
    near.cubicTo(160, 420, 330, 440, 470, 470);
    near.cubicTo(600, 440, 760, 430, W, 450);
    near.lineTo(W, H);
    near.lineTo(0, H);
    near.closeSubpath();
    p.setBrush(kGrass);
    p.drawPath(near);
    // A winding path towards the signpost.
    QPainterPath road;
    // The road starts and ends at the bottom edge and narrows towards the signpost near x 700.
    road.moveTo(180, H);
    road.cubicTo(260, 540, 480, 530, 660, 505);
    road.lineTo(700, 505);
    road.cubicTo(520, 545, 330, 560, 260, H);
    road.closeSubpath();
    p.setBrush(QColor(240, 226, 190));
    p.drawPath(road);

    // Flowers in the meadow.
    const QPointF flowers[] = {{40, 500}, {90, 540}, {140, 490}, {60, 585}, {330, 500}, {400, 588},
                               {600, 540}, {790, 500}, {830, 560}, {360, 470}, {110, 575}, {800, 590}};
    const QColor petals[] = {QColor(250, 170, 180), QColor(255, 220, 110), QColor(200, 180, 240), QColor(255, 255, 255)};
    int fi = 0;
    for (const QPointF f : flowers) {
        // The petal colours cycle every four flowers.
        p.setBrush(petals[fi++ % 4]);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            // Five petals 72° apart, each 4 pixels from the flower's centre.
            p.drawEllipse(f + QPointF(4 * std::cos(a), 4 * std::sin(a)), 3, 3);
        }
        p.setBrush(QColor(250, 190, 70));
        p.drawEllipse(f, 2.2, 2.2);
    }

    // A tree on the right.
    p.setBrush(QColor(150, 110, 75));
    p.drawRoundedRect(QRectF(806, 400, 16, 140), 4, 4);
    p.setBrush(kGrassDark);
    p.drawEllipse(QPointF(814, 380), 40, 46);
    p.setBrush(QColor(142, 200, 136));
    p.drawEllipse(QPointF(796, 360), 26, 28);
    p.drawEllipse(QPointF(834, 392), 24, 24);
    p.setBrush(QColor(240, 120, 110));
    for (const QPointF a : {QPointF(800, 395), QPointF(826, 368), QPointF(812, 410), QPointF(838, 402)})
        p.drawEllipse(a, 4, 4);

    // The title on a cloud.
    cloud(p, {345, 225}, 62, QColor(255, 255, 255, 230));
    outlinedText(p, QRectF(130, 200, 430, 60), QStringLiteral("小学奥数训练考试"), hei(44, true), QColor(70, 120, 180),
                 Qt::white, 5);
    // Balloons with signs.
    balloon(p, {110, 250}, 20, QColor(245, 150, 140), QStringLiteral("+"));
    balloon(p, {575, 200}, 18, QColor(150, 200, 235), QStringLiteral("×"));
    balloon(p, {230, 330}, 16, QColor(190, 170, 235), QStringLiteral("÷"));
    balloon(p, {500, 330}, 17, QColor(250, 205, 100), QStringLiteral("="));

    // The signpost the menu items hang on.
    p.setPen(QPen(kWoodDark, 1.5));
    p.setBrush(QColor(176, 130, 90));
    // Starting at y −4 runs the post off the top edge into the clipped frame.
    p.drawRoundedRect(QRectF(686, -4, 14, H - 20), 4, 4);
    p.setBrush(QColor(150, 110, 75));
    p.drawRoundedRect(QRectF(672, H - 36, 42, 14), 5, 5);
    p.restore();

    // The wooden frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWoodLight, 2));
    // A light ring 3 pixels outside the inner edge, a dark line on it, and a dark line round the
    // image, inset by half the 1.5-pixel pen so it stays inside.
    p.drawRoundedRect(inner.adjusted(-3, -3, 3, 3), 16, 16);
    p.setPen(QPen(kWoodDark, 1.5));
    p.drawRoundedRect(inner, 14, 14);
    p.drawRect(QRectF(0.75, 0.75, W - 1.5, H - 1.5));
    return img;
}

// A menu item's board: a rounded pastel sign around the recessed inner box
// (7, 7, 115 x 76 pixels) that the menu covers with its own box.
QImage itemFrame(const QImage &panel, const QRect &at, const QColor &colour)
{
    // The board is painted over a copy of the panel at the board's place, so its corners show the
    // panel beneath.
    QImage img = panel.copy(at);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour);
    // Inset by half the 1.5-pixel pen so the border is not cut at the image edge.
    p.drawRoundedRect(QRectF(0.75, 0.75, at.width() - 1.5, at.height() - 1.5), 9, 9);
    p.setPen(QPen(colour.lighter(118), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, at.width() - 5, at.height() - 5), 7, 7);
    p.setPen(QPen(colour.darker(135), 1));
    // A thin dark line just around the recessed box.
    p.drawRect(QRectF(5.5, 5.5, 117, 78));
    // Two nails.
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    // 64.5 is the middle of the 129-pixel width; one nail sits near the top edge and one near the
    // bottom.
    p.drawEllipse(QPointF(64.5, 3.2), 1.6, 1.6);
    p.drawEllipse(QPointF(64.5, at.height() - 3.2), 1.6, 1.6);
    return img;
}

QImage exitFrame(const QImage &panel)
{
    QImage img = panel.copy(kExitRect);
    QPainter p(&img);
    begin(p);
    const QColor c(240, 160, 140);
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(0.75, 0.75, kExitRect.width() - 1.5, kExitRect.height() - 1.5), 8, 8);
    return img;
}

// --- the items' frame pictures (88 x 68) --------------------------------------------

constexpr int kFrameW = 88, kFrameH = 68;

// frame must be 0, 1 or 2: it indexes the flag's wave and, as trail[frame·2 + 1], the climber's
// place, which is trail[1], trail[3] and trail[5], each moved 4 left and 3 up.
QImage mapFrame(int frame)
{
    QImage img = canvas(kFrameW, kFrameH, kCream);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 240, 250));
    p.drawRect(QRectF(0, 0, kFrameW, 50));
    p.setBrush(QColor(255, 215, 100));
    p.drawEllipse(QPointF(76, 10), 6, 6);
    // Peaks.
    p.setBrush(QColor(160, 195, 225));
    p.drawPolygon(QPolygonF({QPointF(22, 60), QPointF(52, 12), QPointF(82, 60)}));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygonF({QPointF(52, 12), QPointF(45.5, 22.4), QPointF(50, 20), QPointF(54, 23), QPointF(58.3, 22)}));
    p.setBrush(QColor(130, 190, 135));
    p.drawPolygon(QPolygonF({QPointF(-6, 64), QPointF(24, 26), QPointF(54, 64)}));
    p.setBrush(QColor(150, 205, 145));
    p.drawRect(QRectF(0, 58, kFrameW, 10));
    // The flag on the high peak waves.
    p.setPen(QPen(QColor(110, 80, 60), 1.2));
    p.drawLine(QPointF(52, 12), QPointF(52, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 80, 70));
    const double wave[] = {0, 2, -1};
    p.drawPolygon(QPolygonF({QPointF(52, 1), QPointF(62, 3.5 + wave[frame]), QPointF(52, 7)}));
    // Dotted trail up the peak, and the climber along it.
    const QPointF trail[] = {{34, 60}, {40, 50}, {46, 42}, {44, 34}, {49, 26}, {51, 18}};
    p.setBrush(QColor(200, 170, 120));
    for (const QPointF t : trail)
        p.drawEllipse(t, 1.2, 1.2);
    const QPointF climber = trail[frame * 2 + 1] + QPointF(-4, -3);
    p.setBrush(QColor(245, 140, 60));
    p.drawRoundedRect(QRectF(climber.x() - 2.5, climber.y() - 1, 5, 7), 2, 2);
    p.setBrush(QColor(255, 220, 190));
    p.drawEllipse(climber + QPointF(0, -3.5), 2.6, 2.6);
    return img;
}

// Frame 0 is the sheet being written, frame 1 the marked sheet.
QImage examFrame(int frame)
{
    QImage img = canvas(kFrameW, kFrameH, kCream);
    QPainter p(&img);
    begin(p);
    // The sheet is drawn around the picture's centre and tilted 6° counter-clockwise; the shadow
    // rectangle sits 2 pixels right of and below the sheet.
    p.translate(44, 34);
    p.rotate(-6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 210, 190));
    p.drawRect(QRectF(-24, -27, 48, 58));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(170, 160, 140), 1));
    p.drawRect(QRectF(-26, -29, 48, 58));
    p.setPen(QPen(QColor(180, 205, 230), 1));
    for (int y = -16; y <= 24; y += 8)
        p.drawLine(QPointF(-22, y), QPointF(18, y));
    p.setPen(QColor(70, 80, 110));
    p.setFont(hei(9, true));
    p.drawText(QRectF(-22, -28, 44, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("3×4="));
    p.drawText(QRectF(-22, -20, 44, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("8÷2="));
    // Cleared so the pencil's own translate and rotate start from picture coordinates.
    p.resetTransform();
    // Any frame other than 0 gets the marked sheet.
    if (frame == 0) {
        // A pencil writing.
        p.translate(64, 40);
        p.rotate(40);
        p.setPen(QPen(QColor(150, 110, 60), 1));
        p.setBrush(QColor(255, 205, 80));
        p.drawRect(QRectF(-4, -26, 8, 30));
        p.setBrush(QColor(250, 165, 170));
        p.drawRect(QRectF(-4, -32, 8, 6));
        p.setBrush(QColor(240, 220, 180));
        p.drawPolygon(QPolygonF({QPointF(-4, 4), QPointF(4, 4), QPointF(0, 12)}));
        p.setBrush(QColor(60, 60, 60));
        p.drawPolygon(QPolygonF({QPointF(-1.3, 9.4), QPointF(1.3, 9.4), QPointF(0, 12)}));
    } else {
        // Marked: a big red tick and a star.
        p.setPen(QPen(QColor(220, 60, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(30, 40);
        tick.lineTo(40, 52);
        tick.lineTo(62, 24);
        p.drawPath(tick);
        star(p, {72, 14}, 10, 4.5, QColor(255, 210, 70), QColor(220, 150, 40));
    }
    return img;
}

QImage evalFrame(int frame)
{
    QImage img = canvas(kFrameW, kFrameH, kCream);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(QColor(130, 120, 110), 1.2));
    p.drawLine(QPointF(10, 6), QPointF(10, 60));
    p.drawLine(QPointF(10, 60), QPointF(82, 60));
    const QColor bars[] = {QColor(140, 205, 180), QColor(250, 200, 100), QColor(240, 145, 130)};
    // Three bars rise from left to right, 20 pixels apart, standing on the axis at y 60.
    const double heights[] = {18, 30, 42};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        p.drawRoundedRect(QRectF(18 + i * 20, 60 - heights[i], 14, heights[i]), 2, 2);
    }
    const QPointF at(67, 10);
    // Any frame other than 0 gets the bigger star with four rays on the diagonals, from 12 to 16
    // pixels out.
    if (frame == 0) {
        star(p, at, 7, 3, QColor(255, 210, 70), QColor(220, 150, 40));
    } else {
        star(p, at, 10, 4.2, QColor(255, 225, 90), QColor(220, 150, 40));
        p.setPen(QPen(QColor(250, 190, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 4; ++k) {
            const double a = M_PI / 4 + k * M_PI / 2;
            p.drawLine(at + QPointF(12 * std::cos(a), 12 * std::sin(a)), at + QPointF(16 * std::cos(a), 16 * std::sin(a)));
        }
    }
    return img;
}

// A smiling pupil; frame 1 winks.
QImage profileFrame(int frame)
{
    QImage img = canvas(kFrameW, kFrameH, kCream);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 195, 235));
    // The body runs below the 68-pixel picture, so only its rounded top shows, as shoulders.
    p.drawRoundedRect(QRectF(22, 52, 44, 24), 12, 12);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(38, 52), QPointF(44, 60), QPointF(50, 52)}));
    const QPointF c(44, 31);
    p.setBrush(QColor(255, 226, 200));
    p.setPen(QPen(QColor(220, 170, 140), 1));
    p.drawEllipse(c, 19, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 60));
    // Three curves: over the top of the head, then back along a fringe that dips to the middle and
    // rises again to the left temple.
    QPainterPath hair;
    hair.moveTo(c + QPointF(-19, 0));
    hair.cubicTo(c + QPointF(-20, -26), c + QPointF(20, -26), c + QPointF(19, 0));
    hair.cubicTo(c + QPointF(12, -10), c + QPointF(-4, -12), c + QPointF(-8, -6));
    hair.cubicTo(c + QPointF(-12, -10), c + QPointF(-16, -6), c + QPointF(-19, 0));
    p.drawPath(hair);
    p.setBrush(QColor(250, 170, 170, 160));
    p.drawEllipse(c + QPointF(-11, 8), 4, 2.6);
    p.drawEllipse(c + QPointF(11, 8), 4, 2.6);
    p.setBrush(QColor(60, 50, 50));
    p.drawEllipse(c + QPointF(-7, 2), 2.2, 2.6);
    if (frame == 0) {
        p.drawEllipse(c + QPointF(7, 2), 2.2, 2.6);
    } else {
        p.setPen(QPen(QColor(60, 50, 50), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The upper half of a small ellipse draws the closed eye.
        p.drawArc(QRectF(c.x() + 4, c.y() - 1, 6, 5), 0, 180 * 16);
    }
    p.setPen(QPen(QColor(200, 90, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 6, c.y() + 4, 12, 8), 200 * 16, 140 * 16);
    return img;
}

// The exit: a door that swings open and shut over six frames, an arrow stepping out.
QImage exitFrameAnimation(int frame)
{
    QImage img = canvas(48, 47, QColor(255, 232, 220));
    QPainter p(&img);
    begin(p);
    // frame must be 0 to 5. The door's visible width is 20·(1 − open): 0.6 gives 8 pixels, and its
    // free edge reaches 4·0.6 = 2.4 pixels above and below the doorway to suggest perspective.
    const double openings[] = {0, 0.3, 0.6, 0.8, 0.6, 0.3};
    const double open = openings[frame];
    const QRectF doorway(10, 7, 20, 34);
    p.setPen(QPen(QColor(130, 90, 60), 1.5));
    p.setBrush(QColor(255, 240, 170));
    p.drawRect(doorway);
    // The door, hinged on the left, seen in perspective as it opens.
    const double w = doorway.width() * (1 - open);
    const double grow = 4 * open;
    QPolygonF door({doorway.topLeft(), QPointF(doorway.left() + w, doorway.top() - grow),
                    QPointF(doorway.left() + w, doorway.bottom() + grow), doorway.bottomLeft()});
    p.setPen(QPen(QColor(130, 90, 60), 1.2));
    p.setBrush(QColor(200, 140, 95));
    p.drawPolygon(door);
    // The knob shows only while the door is wider than 5 pixels, so it is hidden at 0.8 open,
    // where the width is 4.
    if (w > 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 90));
        p.drawEllipse(QPointF(doorway.left() + w - 3.5, doorway.center().y()), 1.6, 1.6);
    }
    // The arrow.
    const double shift[] = {0, 1, 2, 3, 2, 1};
    // The arrow moves right by up to 3 pixels and back in step with the door; at most it reaches x
    // 43.5, inside the 48-pixel picture.
    const double x = 31 + shift[frame];
    p.setPen(QPen(QColor(80, 170, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x, 24), QPointF(x + 9, 24));
    p.drawLine(QPointF(x + 5, 19.5), QPointF(x + 9.5, 24));
    p.drawLine(QPointF(x + 5, 28.5), QPointF(x + 9.5, 24));
    return img;
}

// --- the picture buttons (79 x 33) ---------------------------------------------------

enum class ButtonState { Hover, Normal, Pressed };

QImage button(const QImage &panel, const QRect &at, const QString &text, const QColor &base, ButtonState state)
{
    // Drawn over a copy of the panel at the button's place, so the corners outside the pill show
    // the panel.
    QImage img = panel.copy(at);
    QPainter p(&img);
    begin(p);
    const QRectF pill(1, 1, at.width() - 2, at.height() - 2);
    QColor fill = base;
    QColor border = base.darker(145);
    double borderWidth = 1.5;
    double dy = 0;
    // Hover lightens the fill and gives a thicker orange border. Pressed darkens it, moves the
    // pill and text down 1 pixel and drops the shadow.
    if (state == ButtonState::Hover) {
        fill = base.lighter(112);
        border = QColor(236, 166, 50);
        borderWidth = 2.2;
    } else if (state == ButtonState::Pressed) {
        fill = base.darker(112);
        dy = 1;
    }
    // Shadow under the raised button.
    if (state != ButtonState::Pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(pill.translated(0, 1.5), 14, 14);
    }
    QLinearGradient g(0, 0, 0, at.height());
    // Reversing the gradient when pressed, darker at the top, makes the button look sunken.
    g.setColorAt(0, state == ButtonState::Pressed ? fill.darker(106) : fill.lighter(110));
    g.setColorAt(1, state == ButtonState::Pressed ? fill.lighter(104) : fill);
    p.setPen(QPen(border, borderWidth));
    p.setBrush(g);
    // The bottom is raised 1.5 pixels to leave room for the shadow, which is moved 1.5 pixels
    // down.
    p.drawRoundedRect(pill.adjusted(0.5, 0.5 + dy, -0.5, -1.5 + dy), 14, 14);
    p.setPen(base.darker(260));
    p.setFont(hei(15, true));
    p.drawText(pill.translated(0, dy - 0.5), Qt::AlignCenter, text);
    return img;
}

// --- the start screen ----------------------------------------------------------------

QImage startTitle(const QImage &background)
{
    const int W = 648, H = 304;
    // The card is 648 × 304, cut from the background's top left corner.
    QImage img = background.copy(0, 0, W, H);
    QPainter p(&img);
    begin(p);
    QPainterPath card;
    card.addRoundedRect(QRectF(4, 4, W - 8, H - 8), 24, 24);
    p.save();
    p.setClipPath(card);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(185, 222, 246));
    g.setColorAt(1, QColor(236, 246, 252));
    p.fillRect(img.rect(), g);
    // A pale rainbow.
    const QColor bands[] = {QColor(250, 180, 170, 120), QColor(253, 215, 150, 120), QColor(250, 240, 160, 120),
                            QColor(180, 225, 180, 120), QColor(170, 205, 240, 120), QColor(200, 185, 235, 120)};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(bands[i], 9, Qt::SolidLine, Qt::FlatCap));
        // Radii step down by the 9-pixel pen width, so the bands touch; every arc is centred at
        // (324, 250) and spans its upper half.
        const double r = 250 - i * 9;
        p.drawArc(QRectF(W / 2.0 - r, 250 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    cloud(p, {70, 268}, 34);
    cloud(p, {580, 272}, 38);
    cloud(p, {320, 292}, 30);
    // Meadow strip at the bottom.
    QPainterPath hill;
    hill.moveTo(0, H);
    hill.cubicTo(150, 270, 480, 265, W, H - 10);
    hill.lineTo(W, H);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 215, 160));
    p.drawPath(hill);
    balloon(p, {70, 80}, 24, QColor(245, 150, 140), QStringLiteral("+"));
    balloon(p, {130, 52}, 18, QColor(150, 200, 235), QStringLiteral("−"));
    balloon(p, {520, 58}, 20, QColor(250, 205, 100), QStringLiteral("×"));
    balloon(p, {584, 92}, 24, QColor(190, 170, 235), QStringLiteral("÷"));
    star(p, {200, 40}, 8, 3.5, QColor(255, 220, 90), QColor(230, 170, 60));
    star(p, {450, 30}, 6, 2.6, QColor(255, 220, 90), QColor(230, 170, 60));
    star(p, {610, 190}, 7, 3, QColor(255, 220, 90), QColor(230, 170, 60));
    // The title, one calm colour per character.
    const QString title = QStringLiteral("小学奥数训练考试");
    const QColor colours[] = {QColor(232, 112, 98), QColor(240, 150, 60), QColor(90, 170, 110), QColor(60, 150, 170),
                              QColor(80, 120, 200), QColor(140, 110, 200), QColor(210, 100, 150), QColor(232, 112, 98)};
    const QFont f = hei(62, true);
    const double step = 70;
    // With 8 characters 70 pixels apart, x0 = 324 − 280 = 44, which centres the row.
    const double x0 = W / 2.0 - step * title.size() / 2.0;
    for (int i = 0; i < title.size(); ++i) {
        const double bob = (i % 2 == 0) ? -4 : 4;
        const QRectF cell(x0 + i * step, 118 + bob, step, 80);
        // A shadow 2 pixels right and 3 down, in translucent black; its zero-width, fully
        // transparent pen draws no outline.
        outlinedText(p, cell.translated(2, 3), title.mid(i, 1), f, QColor(0, 0, 0, 45), QColor(0, 0, 0, 0), 0);
        outlinedText(p, cell, title.mid(i, 1), f, colours[i], Qt::white, 7);
    }
    // The card's border is drawn after the clip is lifted, so it is not cut.
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    p.setPen(QPen(QColor(150, 190, 220), 1.2));
    p.drawRoundedRect(QRectF(2, 2, W - 4, H - 4), 26, 26);
    return img;
}

// The strip of number tiles under the title; its last pixels stay plain so nothing is
// lost where the panel's edge cuts it.
QImage startStrip(const QImage &background)
{
    const int W = 651, H = 51;
    // 651 × 51, cut from the background at (8, 480).
    QImage img = background.copy(8, 480, W, H);
    QPainter p(&img);
    begin(p);
    const QString tiles[] = {QStringLiteral("1"), QStringLiteral("+"), QStringLiteral("2"), QStringLiteral("×"),
                             QStringLiteral("3"), QStringLiteral("÷"), QStringLiteral("4"), QStringLiteral("="),
                             QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                             QStringLiteral("9")};
    const QColor colours[] = {QColor(245, 160, 145), QColor(250, 200, 100), QColor(140, 205, 170),
                              QColor(140, 190, 235), QColor(190, 170, 235)};
    const int n = 13, size = 40, gap = 8;
    // 13 tiles of 40 with 12 gaps of 8 take 616 pixels, so x0 = (640 − 616) / 2 = 12. The last
    // tile ends at 628, leaving the strip's last 23 pixels plain.
    const double x0 = (640 - (n * size + (n - 1) * gap)) / 2.0;
    for (int i = 0; i < n; ++i) {
        // Odd tiles sit 2 pixels lower; colours cycle every five tiles.
        const QRectF r(x0 + i * (size + gap), 5 + ((i % 2) ? 2 : 0), size, size);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 35));
        p.drawRoundedRect(r.translated(1.5, 2), 8, 8);
        p.setBrush(colours[i % 5]);
        p.setPen(QPen(colours[i % 5].darker(130), 1.2));
        p.drawRoundedRect(r, 8, 8);
        outlinedText(p, r, tiles[i], hei(26, true), Qt::white, colours[i % 5].darker(150), 3);
    }
    return img;
}

// The hand-shaped pointer; magenta marks the see-through pixels.
QImage handPointer()
{
    QImage img = canvas(32, 32, QColor(255, 0, 255));
    // No begin() here, so drawing is not antialiased.
    QPainter p(&img);
    // Hard edges: no blended pixels next to the see-through colour.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(4, 1, 6, 17), 3, 3);    // index finger, tip at (6, 1)
    hand.addRoundedRect(QRectF(9, 9, 5, 10), 2.5, 2.5); // folded fingers
    hand.addRoundedRect(QRectF(13, 10, 5, 10), 2.5, 2.5);
    hand.addRoundedRect(QRectF(17, 11, 5, 10), 2.5, 2.5);
    hand.addRoundedRect(QRectF(4, 14, 18, 14), 5, 5);  // palm
    QPainterPath thumb;
    thumb.moveTo(5, 24);
    thumb.lineTo(0.5, 17);
    thumb.quadTo(0, 14, 3, 14.5);
    thumb.lineTo(7, 19);
    // Merging the overlapping finger, palm and thumb shapes into one outline means the pen draws
    // only the outer edge, not the seams between them.
    hand = hand.united(thumb).simplified();
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(255, 250, 240));
    p.drawPath(hand);
    p.setPen(QPen(QColor(170, 150, 130), 1));
    // Two short lines mark the gaps between the folded fingers.
    p.drawLine(QPointF(13, 15), QPointF(13, 19));
    p.drawLine(QPointF(17, 16), QPointF(17, 20));
    return img;
}

// GIF holds at most 256 colours. Left to the writer, a picture with more gets an ordered
// dither that speckles the calm flat areas; a median cut keeps them clean.
QImage limitColours(const QImage &src)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> histogram;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    // A picture with no more than 256 distinct colours is returned unchanged apart from the RGB32
    // conversion.
    if (histogram.size() <= 256)
        return img;
    struct Entry { QRgb colour; int count; };
    using Box = std::vector<Entry>;
    std::vector<Box> boxes(1);
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        boxes[0].push_back({it.key(), it.value()});
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Returns the widest channel's range and sets widest to that channel; a tie keeps the lower
    // channel, since only a larger range replaces it.
    auto spread = [&](const Box &b, int &widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const Entry &e : b) {
                lo = std::min(lo, channel(e.colour, ch));
                hi = std::max(hi, channel(e.colour, ch));
            }
            if (hi - lo > best) {
                best = hi - lo;
                widest = ch;
            }
        }
        return best;
    };
    while (boxes.size() < 256) {
        // Split the box whose widest channel, weighted by its pixels, is largest.
        int pick = -1, pickChannel = 0;
        double pickScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            int ch = 0;
            const int s = spread(boxes[i], ch);
            qint64 pixels = 0;
            for (const Entry &e : boxes[i])
                pixels += e.count;
            const double score = double(s) * std::sqrt(double(pixels));
            // A box scores its widest range times the square root of its pixel count: a range of
            // 30 over 400 pixels scores 30 × 20 = 600. Boxes with one colour are skipped.
            if (s > 0 && score > pickScore) {
                pickScore = score;
                pick = int(i);
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        // This reference is used only before push_back below, which may reallocate boxes.
        Box &b = boxes[size_t(pick)];
        std::sort(b.begin(), b.end(), [&](const Entry &a, const Entry &c) {
            return channel(a.colour, pickChannel) < channel(c.colour, pickChannel);
        });
        qint64 total = 0;
        for (const Entry &e : b)
            total += e.count;
        qint64 run = 0;
        size_t cut = 1;
        // The cut leaves at least one colour on each side and falls where the running pixel count
        // first reaches half the box's total.
        for (size_t i = 0; i + 1 < b.size(); ++i) {
            run += b[i].count;
            cut = i + 1;
            if (run * 2 >= total)
                break;
        }
        Box upper(b.begin() + qsizetype(cut), b.end());
        // The upper half is copied out and the box shortened before push_back, because push_back
        // may move the vector that b points into.
        b.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box &b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (const Entry &e : b) {
            r += qRed(e.colour) * double(e.count);
            g += qGreen(e.colour) * double(e.count);
            bl += qBlue(e.colour) * double(e.count);
            n += e.count;
        }
        // Every box holds at least one colour with a count of at least 1, so n is never zero.
        palette.append(qRgb(qRound(r / n), qRound(g / n), qRound(bl / n)));
    }
    QHash<QRgb, QRgb> nearest;
    // Each distinct colour takes the palette entry with the least weighted squared distance, with
    // green weighted 4, red 3 and blue 2. A colour 10 off in red and 5 off in blue scores 3·100 +
    // 2·25 = 350. A colour near a cut may therefore match a neighbouring box's mean rather than
    // its own.
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) {
        const QRgb c = it.key();
        int best = INT_MAX;
        // palette has one entry per box and there is always at least one box, so first() has a
        // value.
        QRgb chosen = palette.first();
        for (QRgb p : palette) {
            const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < best) {
                best = d;
                chosen = p;
            }
        }
        nearest.insert(c, chosen);
    }
    QImage out = img;
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = nearest.value(line[x] | 0xff000000u);
    }
    return out;
}

} // namespace

QList<Picture> drawAll()
{
    QList<Picture> out;
    // The background and the panel are painted first because the start pictures, item boards, exit
    // board and buttons are cut from them.
    const QImage background = menuBackground();
    const QImage panel = menuPanel();
    out.append({QStringLiteral("menu_background.gif"), background});
    out.append({QStringLiteral("menu_panel.gif"), panel});
    out.append({QStringLiteral("start_title.gif"), startTitle(background)});
    out.append({QStringLiteral("start_strip.gif"), startStrip(background)});

    const QColor boards[4] = {QColor(175, 218, 165), QColor(250, 207, 170), QColor(208, 198, 238), QColor(180, 216, 242)};
    for (int i = 0; i < 4; ++i)
        out.append({QStringLiteral("menu_item_frame_%1.gif").arg(i + 1), itemFrame(panel, kGroupRects[i], boards[i])});
    out.append({QStringLiteral("menu_exit_frame.gif"), exitFrame(panel)});
    // Frame numbers passed in are 0-based; file names count from 1.
    for (int f = 0; f < 3; ++f)
        out.append({QStringLiteral("menu_map_%1.gif").arg(f + 1), mapFrame(f)});
    for (int f = 0; f < 2; ++f) {
        out.append({QStringLiteral("menu_exam_%1.gif").arg(f + 1), examFrame(f)});
        out.append({QStringLiteral("menu_evaluation_%1.gif").arg(f + 1), evalFrame(f)});
        out.append({QStringLiteral("menu_profile_%1.gif").arg(f + 1), profileFrame(f)});
    }
    for (int f = 0; f < 6; ++f)
        out.append({QStringLiteral("menu_exit_%1.gif").arg(f + 1), exitFrameAnimation(f)});

    const QString states[] = {QStringLiteral("hover"), QStringLiteral("normal"), QStringLiteral("pressed")};
    const ButtonState kinds[] = {ButtonState::Hover, ButtonState::Normal, ButtonState::Pressed};
    for (int s = 0; s < 3; ++s) {
        out.append({QStringLiteral("button_help_%1.gif").arg(states[s]),
                    button(panel, kHelpButtonRect, QStringLiteral("使用说明"), QColor(160, 214, 194), kinds[s])});
        out.append({QStringLiteral("button_lock_%1.gif").arg(states[s]),
                    button(panel, kLockButtonRect, QStringLiteral("家长锁"), QColor(250, 204, 168), kinds[s])});
    }
    // Only the pictures appended so far are reduced; the pointer is added afterwards and keeps its
    // colours exactly.
    for (Picture &p : out)
        p.image = limitColours(p.image);
    // The pointer's see-through colour must stay exact: it is drawn with few colours.
    out.append({QStringLiteral("hand.gif"), handPointer()});
    return out;
}

} // namespace menuart
