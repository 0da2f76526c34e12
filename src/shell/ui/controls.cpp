/*
 * Converts twips to pixels for placing widgets and defines the screens' controls. Geometry read
 * back through leftOf and the like comes in multiples of 15 twips. Picture, Image and Label turn a
 * left-button release inside their own rectangle into clicked and report mouse moves. Picture
 * keeps drawn circles in twips until cls(), and Line keeps its end points in parent twips, sizing
 * its own widget to cover them.
 */
#include "shell/ui/controls.h"

#include "shell/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace ui {

void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(twips::rect(left, top, width, height));
}

void move(QWidget *w, double left, double top) { w->move(twips::point(left, top)); }

// Pixels times 15: placing at 3515 twips gives 234 px, which reads back as 3510.
double leftOf(const QWidget *w) { return twips::fromPx(w->x()); }
double topOf(const QWidget *w) { return twips::fromPx(w->y()); }
double widthOf(const QWidget *w) { return twips::fromPx(w->width()); }
double heightOf(const QWidget *w) { return twips::fromPx(w->height()); }

// Width is the window's inner width but height its frame height, so a 400×300 panel in an 800-wide
// window with a 630-high frame lands at (200, 165).
void centreInWindow(QWidget *panel)
{
    const QWidget *win = panel->window();
    const int outerHeight = win->frameGeometry().height();
    panel->move((win->width() - panel->width()) / 2, (outerHeight - panel->height()) / 2);
}

QString indexedName(const QString &array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

void showMaximized(QWidget *window)
{
    if (QScreen *screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void paintWindowBackground(QWidget *window, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    QPainter p(window);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Expanding keeps the aspect and covers both directions: an 800×600 picture on a 1000×600
    // window becomes 1000×750, drawn at (0, −75) so top and bottom are cropped evenly.
    const QSize scaled = picture.size().scaled(window->size(), Qt::KeepAspectRatioByExpanding);
    p.drawPixmap(QRect(QPoint((window->width() - scaled.width()) / 2, (window->height() - scaled.height()) / 2), scaled),
                 picture);
}

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

void setForeColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without auto-fill a child widget does not paint its Window colour behind itself.
    w->setAutoFillBackground(true);
}

// --- Picture ---

Picture::Picture(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
}

void Picture::setPicture(const QPixmap &p)
{
    m_picture = p;
    update();
}

void Picture::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void Picture::setBorder(bool on)
{
    m_border = on;
    update();
}

void Picture::drawCircle(QPointF centreTwips, double radiusTwips, const QColor &colour)
{
    m_circles.append({centreTwips, radiusTwips, colour});
    update();
}

void Picture::cls()
{
    m_circles.clear();
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Layers in order: back colour only if one was set, then the picture at natural size, then the
    // circles, then the border on top.
    if (m_back.isValid())
        p.fillRect(rect(), m_back);
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Circle &c : m_circles) {
        p.setPen(QPen(c.colour, 1));
        p.setBrush(Qt::NoBrush);
        // Circles are stored in twips and divided by 15 only here, so a radius of 150 twips draws
        // at 10 px.
        const double r = c.radius / twips::kTwipsPerPixel;
        p.drawEllipse(QPointF(c.centre.x() / twips::kTwipsPerPixel, c.centre.y() / twips::kTwipsPerPixel), r, r);
    }
    if (m_border) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Mid)));
        // Shrinking by one pixel keeps the one-pixel frame inside the right and bottom edges.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit mouseDown();
}

void Picture::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    emit mouseUp();
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

void Picture::mouseMoveEvent(QMouseEvent *) { emit mouseMoved(); }

// --- Image ---

Image::Image(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tracking makes mouseMoved fire without a button held, which hover effects depend on.
    setMouseTracking(true);
}

void Image::setPicture(const QPixmap &p)
{
    m_picture = p;
    setPixmap(p);
}

void Image::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit mouseDown();
}

void Image::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    emit mouseUp();
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

void Image::mouseMoveEvent(QMouseEvent *) { emit mouseMoved(); }

// --- Label ---

Label::Label(QWidget *parent, const QString &name, const QString &caption) : QLabel(caption, parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

// The empty override leaves the press accepted, so it does not pass on to the parent panel; clicks
// come only from the release.
void Label::mousePressEvent(QMouseEvent *) {}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent *) { emit mouseMoved(); }

// --- Line ---

Line::Line(QWidget *parent, const QString &name, double x1, double y1, double x2, double y2,
           const QColor &colour, int widthPx)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_colour(colour), m_width(widthPx)
{
    setObjectName(name);
    // Mouse events pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    relayout();
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    relayout();
}

void Line::setColour(const QColor &c)
{
    m_colour = c;
    update();
}

void Line::relayout()
{
    // Padding of width+1 pixels keeps the pen and its round caps inside the widget: a 1 px line
    // from (0,0) to (1500,0) twips gets the rectangle (−2,−2)–(102,2).
    const int pad = m_width + 1;
    const QPoint a = twips::point(m_x1, m_y1);
    const QPoint b = twips::point(m_x2, m_y2);
    setGeometry(QRect(QPoint(std::min(a.x(), b.x()) - pad, std::min(a.y(), b.y()) - pad),
                      QPoint(std::max(a.x(), b.x()) + pad, std::max(a.y(), b.y()) + pad)));
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap));
    // End points are in parent twips, so subtracting the widget's own position maps them into
    // local pixels.
    const QPointF origin = pos();
    auto local = [&](double x, double y) {
        return QPointF(x / twips::kTwipsPerPixel, y / twips::kTwipsPerPixel) - origin;
    };
    p.drawLine(local(m_x1, m_y1), local(m_x2, m_y2));
}

} // namespace ui
