#pragma once
// The building blocks of the screens: picture panels, images, labels and lines placed in
// twips, each reporting clicks and mouse movement the way the screens' handlers expect.
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace ui {

// Places w inside its parent at (left, top) with the given size, all in twips.
void place(QWidget *w, double left, double top, double width, double height);
void move(QWidget *w, double left, double top);
// Twips of a widget's geometry.
double leftOf(const QWidget *w);
double topOf(const QWidget *w);
double widthOf(const QWidget *w);
double heightOf(const QWidget *w);
// Screen openers' rule: left = (inner width - panel width) / 2,
// top = (outer height - panel height) / 2 of the panel's window.
void centreInWindow(QWidget *panel);

// Sets the objectName, the name the screens and the tests know a control by:
// "Command5", or "Text1(3)" for element 3 of the control array Text1.
QString indexedName(const QString &array, int index);

// Shows a top-level screen maximized. The window first takes the screen's available
// area, so it covers the screen even where no window manager carries out the maximizing.
void showMaximized(QWidget *window);

// A window's background picture (for most screens the menu background), called from the
// window's paintEvent: scaled to cover the whole window, centred, aspect kept. A null
// picture leaves the window's own colour.
void paintWindowBackground(QWidget *window, const QPixmap &picture);

QColor rgb(int r, int g, int b);
void setForeColor(QWidget *w, const QColor &c);
void setBackColor(QWidget *w, const QColor &c);

// A picture box used as a panel: optional picture drawn at natural size from the top
// left corner over its back colour; can be drawn on (circles) and cleared.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget *parent, const QString &name);
    void setPicture(const QPixmap &p);
    const QPixmap &picture() const { return m_picture; }
    void setBackColor(const QColor &c);
    void setBorder(bool on);
    // Drawing on the panel: kept until cls().
    struct Circle { QPointF centre; double radius; QColor colour; }; // twips
    void drawCircle(QPointF centreTwips, double radiusTwips, const QColor &colour);
    void cls();
    int drawnCount() const { return int(m_circles.size()); }
    const QList<Circle> &drawnCircles() const { return m_circles; }

signals:
    void clicked();
    void mouseDown();
    void mouseUp();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    QPixmap m_picture;
    QColor m_back;
    bool m_border = false;
    QList<Circle> m_circles;
};

// An image control: shows its picture at natural size from the top left corner.
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget *parent, const QString &name);
    void setPicture(const QPixmap &p);
    void setPicture(const QImage &img) { setPicture(QPixmap::fromImage(img)); }
    const QPixmap &picture() const { return m_picture; }

signals:
    void clicked();
    void mouseDown();
    void mouseUp();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    QPixmap m_picture;
};

// A label that reports clicks and mouse movement.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &name, const QString &caption = {});

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
};

// A straight line from (x1, y1) to (x2, y2) in its parent's twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, const QString &name, double x1, double y1, double x2, double y2,
         const QColor &colour = Qt::black, int widthPx = 1);
    void setPoints(double x1, double y1, double x2, double y2);
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setColour(const QColor &c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void relayout();
    double m_x1, m_y1, m_x2, m_y2;
    QColor m_colour;
    int m_width;
};

} // namespace ui
