/*
 * Shows the title screen and, on the first click anywhere on it, fixes the program directory and
 * hands over to the main menu. The constructor records the starting working folder in a hidden
 * FolderList and makes sure a main menu exists, so that its background is in program(). It then
 * lays out the title, edition label and strip on a centred panel. Every click path, whether a
 * child's clicked signal or a left-button release on the window, goes through leave(), which acts
 * only on the first call.
 */
#include "shell/ui/startscreen.h"

#include "shell/fonts.h"
#include "shell/ui/controls.h"
#include "shell/ui/mainmenu.h"
#include "shell/ui/program.h"

#include <QDir>
#include <QMouseEvent>
#include <QTimer>

// Lists only the direct subfolders of path, without . and ..; path itself is kept and returned
// unchanged.
FolderList::FolderList(QWidget *parent, const QString &name, const QString &path)
    : QListWidget(parent), m_path(path)
{
    setObjectName(name);
    addItems(QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
}

StartScreen::StartScreen(QWidget *parent) : QWidget(parent)
{
    // Form_Load
    setObjectName(QStringLiteral("frmSplash0"));
    setWindowTitle(QStringLiteral("小学奥数训练考试"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The folder the program was started in.
    m_dir1 = new FolderList(this, QStringLiteral("Dir1"), QDir::currentPath());
    m_dir1->hide();

    // Loading the menu (hidden) gives the menu background.
    if (!program().menu)
        new MainMenu;
    // The new menu registers itself in program().menu and stays hidden, so no pointer is kept
    // here. The background copied now was loaded from the current working folder's art, since
    // programDirectory is still empty.
    m_background = program().menuBackground;

    m_panel = new ui::Picture(this, QStringLiteral("Picture1"));
    ui::place(m_panel, 0, 0, 9855, 8175);
    m_panel->setPicture(m_background);

    auto *title = new ui::Image(m_panel, QStringLiteral("Image1"));
    ui::place(title, 0, 0, 9720, 4560);
    title->setPicture(art::pixmap(QStringLiteral("start_title.gif")));

    auto *edition = new ui::Label(m_panel, QStringLiteral("Label1"), QStringLiteral("训练考试版"));
    ui::place(edition, 4400, 5040, 1425, 285);
    QFont f(fonts::kHei);
    f.setPixelSize(16);
    edition->setFont(f);
    edition->setAlignment(Qt::AlignCenter);
    ui::setForeColor(edition, ui::rgb(128, 128, 128));

    auto *strip = new ui::Image(m_panel, QStringLiteral("Image2"));
    ui::place(strip, 120, 7200, 9765, 765);
    strip->setPicture(art::pixmap(QStringLiteral("start_strip.gif")));

    connect(m_panel, &ui::Picture::clicked, this, &StartScreen::leave);
    connect(title, &ui::Image::clicked, this, &StartScreen::leave);
    connect(strip, &ui::Image::clicked, this, &StartScreen::leave);
    connect(edition, &ui::Label::clicked, this, &StartScreen::leave);

    // Set-up that needs the window on screen: the panel's place.
    QTimer::singleShot(1, this, [this] {
        if (isVisible())
            centrePanel();
    });
}

QString StartScreen::dir1Path() const { return m_dir1->path(); }

void StartScreen::centrePanel() { ui::centreInWindow(m_panel); }

void StartScreen::leave()
{
    // Makes repeated clicks harmless: only the first one leaves.
    if (m_left)
        return;
    m_left = true;
    // This must happen before the menu is shown, so that screens opened from the menu read the
    // right directory.
    program().programDirectory = m_dir1->path();
    auto *menu = qobject_cast<MainMenu *>(program().menu.data());
    // A menu deleted since this screen was built is created anew.
    if (!menu)
        menu = new MainMenu;
    ui::showMaximized(menu);
    // WA_DeleteOnClose makes close() delete this screen afterwards. The menu is centred only after
    // it has been shown.
    close();
    menu->centrePanel();
}

void StartScreen::paintEvent(QPaintEvent *) { ui::paintWindowBackground(this, m_background); }

void StartScreen::resizeEvent(QResizeEvent *)
{
    // A window manager may maximise the window only after it has been shown.
    if (isVisible())
        centrePanel();
}

void StartScreen::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a left-button release inside the window's rectangle counts.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        leave();
}
