/*
 * Builds the main menu window: a centred panel holding four item groups, an animated exit picture,
 * two picture buttons with hover zones, and a ripple drawn around a hidden line's start point. The
 * frames of all animations and button states sit as hidden images on Picture2. Each timer steps
 * its own counter through MainMenu::nextFrame and copies the chosen frame's picture onto its
 * target, which it finds again by object name on every tick. Item clicks go to the open slots; the
 * exit item and closing the window both end in exitProgram. The constructor registers the menu and
 * its background in program() for the other screens.
 */
#include "shell/ui/mainmenu.h"

#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/ui/controls.h"
#include "shell/ui/instructionsviewer.h"
#include "shell/ui/program.h"
#include "shell/ui/unitmap.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

namespace {

// The items' captions: one character per line, dark red, 黑体.
class VerticalCaption : public ui::Label {
public:
    // Captions use 黑体 at 14 px; paintEvent takes its line pitch from this pixel size, and
    // QFont::pixelSize() gives -1 for a font sized in points.
    VerticalCaption(QWidget *parent, const QString &name, const QString &caption) : ui::Label(parent, name, caption)
    {
        QFont f(fonts::kHei);
        f.setPixelSize(14);
        setFont(f);
        ui::setForeColor(this, ui::rgb(128, 0, 0));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QString t = text();
        if (t.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // Lines a little taller than the characters, the column centred in the label.
        const double pitch = std::min(double(height()) / t.size(), font().pixelSize() + 2.0);
        // Example: four characters in an 80 px label give pitch min(80 / 4, 14 + 2) = 16, a column
        // 64 px tall and a top of (80 - 64) / 2 = 8. In a label too short for 16 px lines the
        // pitch shrinks to height / count.
        const double top = (height() - pitch * t.size()) / 2;
        // Each character gets its own full-width cell and is centred in it both ways.
        for (int i = 0; i < t.size(); ++i)
            p.drawText(QRectF(0, top + i * pitch, width(), pitch), Qt::AlignCenter, t.mid(i, 1));
    }
};

// The item groups share one inner layout (twips, relative to the group and its box).
constexpr double kGroupLeft = 9420, kGroupWidth = 1935, kGroupHeight = 1350;
// Offsets are relative to the parent: the box to its group, the picture and the caption to the
// box. The picture spans 60 to 1380 across, just left of the caption at 1410.
constexpr double kBoxLeft = 105, kBoxTop = 105, kBoxWidth = 1725, kBoxHeight = 1140;
constexpr double kPictureLeft = 60, kPictureTop = 60, kPictureWidth = 1320, kPictureHeight = 1020;
constexpr double kCaptionLeft = 1410, kCaptionTop = 75, kCaptionWidth = 255, kCaptionHeight = 975;

// Background of each item's inner box, behind its animated picture and caption.
const QColor kBoxColour(255, 250, 236);

} // namespace

MainMenu::MainMenu(QWidget *parent) : QWidget(parent)
{
    // Form_Load
    setObjectName(QStringLiteral("frmSplash1"));
    // The same title is used by the start screen.
    setWindowTitle(QStringLiteral("小学奥数训练考试"));
    // By default the exit ends the event loop with code 0; setExitHandler replaces this, and
    // exitProgram calls whatever is stored.
    m_exitHandler = [] { QCoreApplication::exit(0); };

    // The menu's picture, which the other screens take as their background.
    m_background = art::pixmap(QStringLiteral("menu_background.gif"));
    // Other screens read the background from program() rather than from the menu, so it has to be
    // set before any of them paints. StartScreen copies it right after it constructs the menu.
    program().menuBackground = m_background;
    // The registry holds a QPointer, so it becomes null by itself once the menu is deleted.
    program().menu = this;

    m_panel = new ui::Picture(this, QStringLiteral("Picture1"));
    // Placed at the origin here; centrePanel moves it once the window is on screen.
    ui::place(m_panel, 0, 0, 12990, 9090);
    m_panel->setPicture(art::pixmap(QStringLiteral("menu_panel.gif")));

    // The ripple spreads from the start point of Line2.
    m_line2 = new ui::Line(m_panel, QStringLiteral("Line2"), 1185, 750, 1185, 750);
    // A zero-length line: only its start point (1185, 750) is read, as the ripple's centre in
    // Timer1_Timer.
    m_line2->hide();

    // Picture2 keeps the frames of the animations and of the buttons out of sight.
    m_frames = new ui::Picture(m_panel, QStringLiteral("Picture2"));
    // The store's own place and size do not matter, since it stays hidden.
    ui::place(m_frames, 0, 0, 1320, 1020);
    m_frames->hide();
    // The timer handlers find these frame images by object name, and showFrame ignores a null
    // result, so renaming one silently stops its animation.
    hiddenImage(QStringLiteral("Image1"), QStringLiteral("menu_exam_2.gif"));
    hiddenImage(QStringLiteral("Image2"), QStringLiteral("menu_exam_1.gif"));
    hiddenImage(QStringLiteral("Image6"), QStringLiteral("menu_map_1.gif"));
    hiddenImage(QStringLiteral("Image7"), QStringLiteral("menu_map_2.gif"));
    hiddenImage(QStringLiteral("Image8"), QStringLiteral("menu_map_3.gif"));
    hiddenImage(QStringLiteral("Image9"), QStringLiteral("menu_evaluation_1.gif"));
    hiddenImage(QStringLiteral("Image10"), QStringLiteral("menu_evaluation_2.gif"));
    // Image15 to Image20 hold menu_exit_1 to menu_exit_6, the six frames stepped through by
    // Timer6.
    for (int i = 0; i < 6; ++i)
        hiddenImage(QStringLiteral("Image%1").arg(15 + i), QStringLiteral("menu_exit_%1.gif").arg(i + 1));
    hiddenImage(QStringLiteral("Image21"), QStringLiteral("menu_profile_1.gif"));
    hiddenImage(QStringLiteral("Image22"), QStringLiteral("menu_profile_2.gif"));
    // Order matters: indices 0 to 2 are the help button's hover, normal and pressed pictures, and
    // 3 to 5 are the lock button's. setButtonPicture indexes m_buttonPictures directly.
    const char *buttonFiles[6] = {"button_help_hover.gif", "button_help_normal.gif", "button_help_pressed.gif",
                                  "button_lock_hover.gif", "button_lock_normal.gif", "button_lock_pressed.gif"};
    for (int i = 0; i < 6; ++i)
        m_buttonPictures[i] = hiddenImage(ui::indexedName(QStringLiteral("Image26"), i), QString::fromLatin1(buttonFiles[i]));

    // The items, top to bottom.
    makeItem(QStringLiteral("Picture13"), 120, QStringLiteral("menu_item_frame_1.gif"), QStringLiteral("Picture16"),
             QStringLiteral("Picture7"), false, QStringLiteral("Label4"), QStringLiteral("单元地图"));
    // Items stand 2010 apart: tops 120, 2130, 4140 and 6150. Their parts are looked up by the
    // names just given to makeItem.
    for (const char *part : {"Picture16", "Picture7", "Label4"})
        connectClick(findChild<QWidget *>(QString::fromLatin1(part)), &MainMenu::openUnitMap);

    // Only this item's animated part is an Image (animatedIsImage is true); Timer2 drives it.
    makeItem(QStringLiteral("Picture12"), 2130, QStringLiteral("menu_item_frame_2.gif"), QStringLiteral("Picture3"),
             QStringLiteral("Image5"), true, QStringLiteral("Label1"), QStringLiteral("综合考试"));
    for (const char *part : {"Picture3", "Image5", "Label1"})
        connectClick(findChild<QWidget *>(QString::fromLatin1(part)), &MainMenu::openComprehensiveExam);

    makeItem(QStringLiteral("Picture14"), 4140, QStringLiteral("menu_item_frame_3.gif"), QStringLiteral("Picture15"),
             QStringLiteral("Picture5"), false, QStringLiteral("Label2"), QStringLiteral("水平评价"));
    // Only this item also makes its group board, Picture14, clickable. The other items react only
    // to their box, picture and caption.
    for (const char *part : {"Picture14", "Picture15", "Picture5", "Label2"})
        connectClick(findChild<QWidget *>(QString::fromLatin1(part)), &MainMenu::openLevelEvaluation);

    makeItem(QStringLiteral("Picture20"), 6150, QStringLiteral("menu_item_frame_4.gif"), QStringLiteral("Picture21"),
             QStringLiteral("Picture22"), false, QStringLiteral("Label5"), QStringLiteral("用户档案"));
    for (const char *part : {"Picture21", "Picture22", "Label5"})
        connectClick(findChild<QWidget *>(QString::fromLatin1(part)), &MainMenu::openUserProfile);

    // The exit.
    auto *exitGroup = new ui::Picture(m_panel, QStringLiteral("Picture19"));
    // The exit group has its own size and board picture; it is not built by makeItem.
    ui::place(exitGroup, 10500, 8070, 810, 795);
    exitGroup->setPicture(art::pixmap(QStringLiteral("menu_exit_frame.gif")));
    auto *exitPicture = new ui::Picture(exitGroup, QStringLiteral("Picture4"));
    // The exit picture is inset 45 within its group, which leaves the board's frame visible around
    // it.
    ui::place(exitPicture, 45, 45, 720, 705);
    exitPicture->setToolTip(QStringLiteral("退 出"));
    // The exit picture's tooltip and its click are the only ways to exit from inside the panel.
    connectClick(exitPicture, &MainMenu::exitProgram);

    // The hover zones lie under the buttons: moving onto a zone means leaving its button.
    auto *zone29 = new ui::Image(m_panel, QStringLiteral("Image29"));
    // Zone29 spans 7500 to 9285 across and 7860 to 9135 down, around the help button's 7770 to
    // 8955 and 8340 to 8835. A move that leaves the button onto the zone therefore resets it to
    // picture 1 (normal). Zone30 does the same for the lock button with picture 4.
    ui::place(zone29, 7500, 7860, 1785, 1275);
    connect(zone29, &ui::Image::mouseMoved, this, [this] { setButtonPicture(m_helpButton, 1); });
    auto *zone30 = new ui::Image(m_panel, QStringLiteral("Image30"));
    ui::place(zone30, 5760, 7860, 1785, 1275);
    connect(zone30, &ui::Image::mouseMoved, this, [this] { setButtonPicture(m_lockButton, 4); });

    // The two picture buttons: hover, pressed and normal pictures from Image26.
    m_helpButton = new ui::Image(m_panel, QStringLiteral("Image25"));
    // The buttons are created after the zones, so as later siblings they lie above them and take
    // the mouse first.
    ui::place(m_helpButton, 7770, 8340, 1185, 495);
    m_lockButton = new ui::Image(m_panel, QStringLiteral("Image27"));
    ui::place(m_lockButton, 6120, 8340, 1185, 495);
    // Loaded once and shared by both buttons.
    const QCursor hand = art::handCursor();
    // first is the button's hover index in m_buttonPictures: 0 for help, 3 for lock. Its normal
    // picture is first + 1 and its pressed picture first + 2.
    struct ButtonWiring { ui::Image *button; int first; void (MainMenu::*open)(); };
    for (const ButtonWiring &b : {ButtonWiring{m_helpButton, 0, &MainMenu::openInstructions},
                                  ButtonWiring{m_lockButton, 3, &MainMenu::openParentLock}}) {
        b.button->setCursor(hand);
        // Each button starts on its normal picture: 1 for help, 4 for lock.
        setButtonPicture(b.button, b.first + 1);
        ui::Image *button = b.button;
        const int first = b.first;
        // button and first are captured by value because b refers into the initializer list, which
        // ends with the loop.
        connect(button, &ui::Image::mouseMoved, this, [this, button, first] { setButtonPicture(button, first); });
        connect(button, &ui::Image::mouseDown, this, [this, button, first] { setButtonPicture(button, first + 2); });
        // Releasing the button returns it to normal, not to hover; the next mouse move over it
        // brings hover back.
        connect(button, &ui::Image::mouseUp, this, [this, button, first] { setButtonPicture(button, first + 1); });
        connect(button, &ui::Image::clicked, this, b.open);
    }

    // The first frame of every animation, then the timers.
    showFrame(findChild<QWidget *>(QStringLiteral("Picture7")), findChild<ui::Image *>(QStringLiteral("Image6")));
    // Each counter starts at 0, so a timer's first tick shows frame 0 again, the same picture set
    // here. Timer2's animation therefore first changes after 6 s.
    showFrame(findChild<QWidget *>(QStringLiteral("Image5")), findChild<ui::Image *>(QStringLiteral("Image2")));
    showFrame(findChild<QWidget *>(QStringLiteral("Picture5")), findChild<ui::Image *>(QStringLiteral("Image9")));
    showFrame(findChild<QWidget *>(QStringLiteral("Picture22")), findChild<ui::Image *>(QStringLiteral("Image21")));
    showFrame(exitPicture, findChild<ui::Image *>(QStringLiteral("Image15")));
    // Intervals in ms: ripple 1000, exam 3000, unit map 600, evaluation 300, exit 200, profile
    // 800. All start as soon as the menu is built, even while it is hidden.
    makeTimer(QStringLiteral("Timer1"), 1000, &MainMenu::Timer1_Timer);
    makeTimer(QStringLiteral("Timer2"), 3000, &MainMenu::Timer2_Timer);
    makeTimer(QStringLiteral("Timer3"), 600, &MainMenu::Timer3_Timer);
    makeTimer(QStringLiteral("Timer4"), 300, &MainMenu::Timer4_Timer);
    makeTimer(QStringLiteral("Timer6"), 200, &MainMenu::Timer6_Timer);
    makeTimer(QStringLiteral("Timer7"), 800, &MainMenu::Timer7_Timer);

    // Set-up that needs the window on screen: the panel's place.
    QTimer::singleShot(1, this, [this] {
        if (isVisible())
            centrePanel();
    });
}

// Builds one item: a board at kGroupLeft and the given top, an inner box, the animated part (an
// Image or a Picture, chosen by animatedIsImage) and a vertical caption. Only the group is
// returned; the caller finds the other parts by the names passed in.
ui::Picture *MainMenu::makeItem(const QString &group, double top, const QString &boardPicture, const QString &inner,
                                const QString &animated, bool animatedIsImage, const QString &label,
                                const QString &caption)
{
    auto *g = new ui::Picture(m_panel, group);
    ui::place(g, kGroupLeft, top, kGroupWidth, kGroupHeight);
    g->setPicture(art::pixmap(boardPicture));
    auto *box = new ui::Picture(g, inner);
    ui::place(box, kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    box->setBackColor(kBoxColour);
    QWidget *picture = animatedIsImage ? static_cast<QWidget *>(new ui::Image(box, animated))
                                       : static_cast<QWidget *>(new ui::Picture(box, animated));
    ui::place(picture, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    auto *cap = new VerticalCaption(box, label, caption);
    ui::place(cap, kCaptionLeft, kCaptionTop, kCaptionWidth, kCaptionHeight);
    return g;
}

// Every frame image is a child of Picture2, and findChild on the menu searches recursively, so the
// timers still reach it by name.
ui::Image *MainMenu::hiddenImage(const QString &name, const QString &artFile)
{
    auto *img = new ui::Image(m_frames, name);
    img->setPicture(art::pixmap(artFile));
    img->hide();
    return img;
}

// Each timer is a child of the menu, so it dies with it. It is started at once, with its handler
// connected to timeout.
QTimer *MainMenu::makeTimer(const QString &name, int intervalMs, void (MainMenu::*handler)())
{
    auto *t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(intervalMs);
    connect(t, &QTimer::timeout, this, handler);
    t->start();
    return t;
}

// Connects only a Picture, an Image or a Label. A null part (a name findChild did not find) or any
// other widget type is skipped without notice.
void MainMenu::connectClick(QWidget *part, void (MainMenu::*handler)())
{
    if (auto *p = qobject_cast<ui::Picture *>(part))
        connect(p, &ui::Picture::clicked, this, handler);
    else if (auto *i = qobject_cast<ui::Image *>(part))
        connect(i, &ui::Image::clicked, this, handler);
    else if (auto *l = qobject_cast<ui::Label *>(part))
        connect(l, &ui::Label::clicked, this, handler);
}

// Copies the frame's current picture onto a Picture or Image target. A missing target or frame
// leaves the screen as it is.
void MainMenu::showFrame(QWidget *target, const ui::Image *frame)
{
    if (!target || !frame)
        return;
    if (auto *p = qobject_cast<ui::Picture *>(target))
        p->setPicture(frame->picture());
    else if (auto *i = qobject_cast<ui::Image *>(target))
        i->setPicture(frame->picture());
}

// frameIndex must lie in 0 to 5. The "frameIndex" property records which of the six pictures the
// button now shows, and can be read from outside.
void MainMenu::setButtonPicture(ui::Image *button, int frameIndex)
{
    button->setPicture(m_buttonPictures[frameIndex]->picture());
    button->setProperty("frameIndex", frameIndex);
}

// Example with k = 3: c = 0, 1, 2, 3 gives frames 0, 1, 2, 0. When c has reached 10001 it is reset
// first, so frame 0 is returned and c becomes 1. k must be positive.
int MainMenu::nextFrame(int &c, int k)
{
    if (c > 10000)
        c = 0;
    const int frame = c % k;
    ++c;
    return frame;
}

// Timer 5, and any number other than 1 to 4, 6 or 7, gives -1.
int MainMenu::counter(int timerNumber) const
{
    switch (timerNumber) {
    case 1: return m_r;
    case 2: return m_c2;
    case 3: return m_c3;
    case 4: return m_c4;
    case 6: return m_c6;
    case 7: return m_c7;
    default: return -1;
    }
}

// Each tick draws one more ring of radius 500 × r: r = 1 gives 500, r = 49 gives 24500. At r = 50
// that ring is drawn, then cls wipes the panel's drawing and r restarts at 0. One cycle lasts 50 s
// at the 1 s interval.
void MainMenu::Timer1_Timer()
{
    ++m_r;
    m_panel->drawCircle(QPointF(m_line2->x1(), m_line2->y1()), m_r * 500.0, ui::rgb(255, 255, 40));
    if (m_r == 50) {
        m_panel->cls();
        m_r = 0;
    }
}

// Frame 0 shows Image2 (menu_exam_1) and frame 1 shows Image1 (menu_exam_2), switching every 3 s.
void MainMenu::Timer2_Timer()
{
    const int frame = nextFrame(m_c2, 2);
    showFrame(findChild<QWidget *>(QStringLiteral("Image5")),
              findChild<ui::Image *>(frame == 0 ? QStringLiteral("Image2") : QStringLiteral("Image1")));
}

// Frames 0 to 2 map to Image6, Image7 and Image8 by adding 6.
void MainMenu::Timer3_Timer()
{
    const int frame = nextFrame(m_c3, 3);
    showFrame(findChild<QWidget *>(QStringLiteral("Picture7")), findChild<ui::Image *>(QStringLiteral("Image%1").arg(6 + frame)));
}

// Frames 0 and 1 map to Image9 and Image10.
void MainMenu::Timer4_Timer()
{
    const int frame = nextFrame(m_c4, 2);
    showFrame(findChild<QWidget *>(QStringLiteral("Picture5")), findChild<ui::Image *>(QStringLiteral("Image%1").arg(9 + frame)));
}

// Six frames, Image15 to Image20, one every 200 ms: the full exit animation takes 1.2 s.
void MainMenu::Timer6_Timer()
{
    const int frame = nextFrame(m_c6, 6);
    showFrame(findChild<QWidget *>(QStringLiteral("Picture4")), findChild<ui::Image *>(QStringLiteral("Image%1").arg(15 + frame)));
}

// Frames 0 and 1 map to Image21 and Image22.
void MainMenu::Timer7_Timer()
{
    const int frame = nextFrame(m_c7, 2);
    showFrame(findChild<QWidget *>(QStringLiteral("Picture22")), findChild<ui::Image *>(QStringLiteral("Image%1").arg(21 + frame)));
}

// Safe to call repeatedly: the constructor's single shot, resizeEvent and StartScreen::leave all
// call it.
void MainMenu::centrePanel() { ui::centreInWindow(m_panel); }

// The unit map registers itself in program().unitMap; each click creates a new one.
void MainMenu::openUnitMap()
{
    // Form1 shows itself and centres its panel Picture3.
    UnitMap::open();
}

void MainMenu::openComprehensiveExam()
{
    // Form4 opens here (modeless, its Picture1 centred) once the comprehensive exam exists.
}

void MainMenu::openLevelEvaluation()
{
    // frmS2 opens here (modeless; Picture2 and Label2 centred across at a ninth of the
    // way down, Picture1 parked 1000 twips below the window) once the evaluation exists.
}

void MainMenu::openUserProfile()
{
    // zcfrmSplash0 opens here, laid out like the level evaluation, once the profile
    // screen exists.
}

// openAt shows the viewer modally, so this returns only when the instructions are closed.
void MainMenu::openInstructions() { InstructionsViewer::openAt(this, 0); }

void MainMenu::openParentLock()
{
    // mmForm1 opens here, modal, once the parent lock exists.
}

// The flag is set before the handler runs, so a later closeEvent does not run the handler a second
// time.
void MainMenu::exitProgram()
{
    m_exitRequested = true;
    if (m_exitHandler)
        m_exitHandler();
}

// Paints the menu picture across the whole window; the panel lies on top of it.
void MainMenu::paintEvent(QPaintEvent *) { ui::paintWindowBackground(this, m_background); }

void MainMenu::resizeEvent(QResizeEvent *)
{
    // A window manager may maximise the window only after it has been shown.
    if (isVisible())
        centrePanel();
}

void MainMenu::closeEvent(QCloseEvent *e)
{
    // The menu is never closed on its own: closing its window leaves the program, as the
    // exit item does, rather than leave the other screens without their hub.
    e->accept();
    if (!m_exitRequested)
        exitProgram();
}
