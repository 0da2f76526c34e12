/*
 * Shows the instruction pages one at a time in a fixed-size modal dialog. The constructor loads
 * every page file into a hidden store, one Image per page named Image1(k), and builds a bar with
 * previous, next and close buttons that light up under the mouse. openAt sets np before exec, and
 * showEvent then copies page np from the store into Picture1; nextPage and previousPage wrap
 * around the kPageCount pages.
 */
#include "shell/ui/instructionsviewer.h"

#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/ui/controls.h"
#include "shell/ui/program.h"

#include <QDir>

namespace {

const QColor kBar(44, 62, 92);
const QColor kBox(62, 86, 124);
const QColor kCloseBox(128, 52, 52);
const QColor kSilver(192, 192, 192);

QString programFolder()
{
    // An empty program directory falls back to the current working directory.
    return program().programDirectory.isEmpty() ? QDir::currentPath() : program().programDirectory;
}

} // namespace

QString InstructionsViewer::pageFile(int k)
{
    // Page 3, for instance, is read from the folder's pages/page3.gif.
    return programFolder() + QStringLiteral("/pages/page%1.gif").arg(k);
}

InstructionsViewer::InstructionsViewer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("smform"));
    setWindowTitle(QStringLiteral("使用说明"));
    setModal(true);
    setFixedSize(twips::size(9765, 5490));
    ui::setBackColor(this, kBar);

    // The hidden page store, never shown.
    m_store = std::make_unique<QWidget>();
    m_store->setObjectName(QStringLiteral("smForm1"));
    for (int k = 0; k < kPageCount; ++k) {
        auto *img = new ui::Image(m_store.get(), ui::indexedName(QStringLiteral("Image1"), k));
        img->setPicture(QPixmap(pageFile(k))); // a missing page stays blank
    }

    m_picture1 = new ui::Picture(this, QStringLiteral("Picture1"));
    // The negative offset puts the white page panel 14 px left of and 10 px above the dialog's
    // corner, 665 × 376 px in all.
    ui::place(m_picture1, -210, -150, 9975, 5640);
    m_picture1->setBackColor(Qt::white);

    auto *bar = new ui::Picture(this, QStringLiteral("Picture2"));
    ui::place(bar, 240, 4650, 9450, 735);
    bar->setBackColor(kBar);

    // Frame pictures of the two buttons (hidden): normal and hover.
    for (int i = 0; i < 2; ++i) {
        // These frame images share names with the store's pages, but they are children of the
        // dialog and findChild on the store never reaches them.
        auto *n = new ui::Image(this, ui::indexedName(QStringLiteral("Image1"), i));
        m_nextFrames[i] = art::pixmap(i == 0 ? QStringLiteral("sm_next.gif") : QStringLiteral("sm_next_hover.gif"));
        n->setPicture(m_nextFrames[i]);
        n->hide();
        auto *p = new ui::Image(this, ui::indexedName(QStringLiteral("Image2"), i));
        m_previousFrames[i] = art::pixmap(i == 0 ? QStringLiteral("sm_prev.gif") : QStringLiteral("sm_prev_hover.gif"));
        p->setPicture(m_previousFrames[i]);
        p->hide();
    }

    const QCursor hand = art::handCursor();

    auto *box5 = new ui::Picture(bar, QStringLiteral("Picture5"));
    ui::place(box5, 3510, 120, 690, 510);
    box5->setBackColor(kBox);
    box5->setMouseTracking(true);
    m_image4 = new ui::Image(box5, QStringLiteral("Image4"));
    ui::place(m_image4, 210, 90, 240, 270);
    m_image4->setPicture(m_previousFrames[0]);
    m_image4->setCursor(hand);
    m_image4->setToolTip(QStringLiteral("上一页"));

    auto *box4 = new ui::Picture(bar, QStringLiteral("Picture4"));
    ui::place(box4, 5250, 120, 690, 510);
    box4->setBackColor(kBox);
    box4->setMouseTracking(true);
    m_image3 = new ui::Image(box4, QStringLiteral("Image3"));
    ui::place(m_image3, 210, 90, 240, 270);
    m_image3->setPicture(m_nextFrames[0]);
    m_image3->setCursor(hand);
    m_image3->setToolTip(QStringLiteral("下一页"));

    auto *box3 = new ui::Picture(bar, QStringLiteral("Picture3"));
    ui::place(box3, 8670, 120, 495, 435);
    box3->setBackColor(kCloseBox);
    box3->setMouseTracking(true);
    m_label1 = new ui::Label(box3, QStringLiteral("Label1"), QStringLiteral("×"));
    ui::place(m_label1, 30, 30, 330, 315);
    QFont f(fonts::kHei);
    f.setPixelSize(18);
    f.setBold(true);
    m_label1->setFont(f);
    m_label1->setAlignment(Qt::AlignCenter);
    ui::setForeColor(m_label1, Qt::white);
    m_label1->setCursor(hand);
    m_label1->setToolTip(QStringLiteral("关闭"));

    connect(m_image3, &ui::Image::clicked, this, &InstructionsViewer::nextPage);
    connect(m_image4, &ui::Image::clicked, this, &InstructionsViewer::previousPage);
    connect(m_label1, &ui::Label::clicked, this, &InstructionsViewer::closeViewer);

    // Hover feedback: the button under the mouse lights up, its box puts it back.
    connect(m_image3, &ui::Image::mouseMoved, this, [this] { m_image3->setPicture(m_nextFrames[1]); });
    // The box sees moves only outside its child image, which takes moves over itself, so sliding
    // off the image onto the box restores the normal frame.
    connect(box4, &ui::Picture::mouseMoved, this, [this] { m_image3->setPicture(m_nextFrames[0]); });
    connect(m_image4, &ui::Image::mouseMoved, this, [this] { m_image4->setPicture(m_previousFrames[1]); });
    connect(box5, &ui::Picture::mouseMoved, this, [this] { m_image4->setPicture(m_previousFrames[0]); });
    connect(m_label1, &ui::Label::mouseMoved, this, [this] { ui::setForeColor(m_label1, kSilver); });
    connect(box3, &ui::Picture::mouseMoved, this, [this] { ui::setForeColor(m_label1, Qt::white); });
}

InstructionsViewer::~InstructionsViewer() = default;

void InstructionsViewer::openAt(QWidget *parent, int page)
{
    // The viewer lives on the stack and is destroyed when exec() returns, so each call starts with
    // a freshly loaded store.
    InstructionsViewer viewer(parent);
    viewer.np = page;
    viewer.exec();
}

void InstructionsViewer::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Showing the page here rather than in the constructor lets np, set after construction, take
    // effect.
    showPage();
}

void InstructionsViewer::showPage()
{
    // An out-of-range page, such as one passed to openAt, falls back to the first.
    if (np < 0 || np >= kPageCount)
        np = 0;
    QPixmap page;
    // Once closeViewer has dropped the store, or if a page child is missing, page stays null and
    // Picture1 shows only its white back colour.
    if (m_store) {
        if (auto *img = m_store->findChild<ui::Image *>(ui::indexedName(QStringLiteral("Image1"), np)))
            page = img->picture();
    }
    m_picture1->setPicture(page);
}

void InstructionsViewer::nextPage()
{
    np = np + 1;
    if (np > kPageCount - 1)
        np = 0;
    showPage();
}

void InstructionsViewer::previousPage()
{
    np = np - 1;
    if (np < 0)
        np = kPageCount - 1;
    showPage();
}

void InstructionsViewer::closeViewer()
{
    close();
    // Releasing the store here frees the page pictures as soon as the viewer closes rather than
    // when it is destroyed.
    m_store.reset();
}
