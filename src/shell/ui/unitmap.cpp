/*
 * Builds the unit map screen. Its canvas holds one clickable peak, one hidden flag and one name
 * label per unit, placed from kPlacements. A side panel holds statistics boxes, a help text and
 * four buttons. Construction builds the canvas, then the panel, then runs formLoad, which loads
 * the unit table into program().unitCache, shows the user's name and shows the flags of conquered
 * units. A peak click turns its label red and fills the statistics from the cache. The training
 * and exam buttons show a wait label and pass their work to a timer. The exit button closes the
 * map together with any open training or unit exam screen.
 */
#include "shell/ui/unitmap.h"

#include "content/conquest.h"
#include "content/units.h"
#include "exams/ui/unittraining.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/ui/controls.h"
#include "shell/ui/instructionsviewer.h"
#include "shell/ui/program.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

namespace {

// Text2 holds this until a peak is chosen, and selectedUnit then returns it as is.
const QString kChooseUnit = QStringLiteral("请选择题目");
// Kept in the hidden Text9 and copied into Text4 by formLoad; the help button restores it after a
// peak has put a unit description there.
const QString kHelpText = QStringLiteral(
    "本界面是单元选择界面.本系统共分设55个单元,每个单元都有试题若干.有些单元还设置了单元考试所需的典型试题,"
    "共计试题1589道(普通试题1494道,典型试题95道).那么你只要点击左图面上的\"山峰\"就选择了它标签所示的单元,"
    "然后你点击“单元训练”按钮就进入单元训练界面,如果你点击“单元考试”按钮就进入单元考试界面。");

const QColor kNavy(0, 0, 128);
const QColor kLabelBlue(0, 0, 192);
const QColor kLabelRed(255, 0, 0);

// Where each unit stands on the canvas, by record position: its name label LabelN
// (left, top, width, height), its peak Image<array>(index) and its flag Image3(record).
struct Placement {
    // Coordinates are twips on the canvas. record is the 1-based position in the unit table: it
    // indexes m_labels as record - 1 and m_flags as record. label is only the number in the
    // label's object name. peakArray picks a PeakKind and the peak's array name, and peakIndex the
    // index within that array.
    int record;
    int label;
    std::array<int, 4> labelRect;
    int peakArray;
    int peakIndex;
    std::array<int, 2> peak;
    std::array<int, 2> flag;
};

// Entries run in record order 1 to 55, but label and peak numbers follow no order: record 1 uses
// Label2 and Image4 index 1, record 2 uses Label1 and Image1 index 1.
constexpr std::array<Placement, units::kCount> kPlacements{{
    {1, 2, {3840, 0, 450, 180}, 4, 1, {4200, 210}, {4320, 30}}, // 巧算1
    {2, 1, {2400, 0, 450, 180}, 1, 1, {2640, 240}, {2930, 50}}, // 巧算2
    {3, 3, {5880, 120, 735, 255}, 4, 2, {6600, 330}, {6720, 140}}, // 还原问题
    {4, 4, {7200, 240, 720, 180}, 4, 3, {7800, 450}, {7920, 260}}, // 和差问题
    {5, 30, {480, 480, 720, 180}, 4, 0, {1050, 660}, {1200, 480}}, // 倍数约数
    {6, 31, {840, 0, 735, 255}, 4, 7, {330, 180}, {480, 0}}, // 质数合数
    {7, 32, {360, 1080, 900, 180}, 1, 19, {960, 1320}, {1230, 1140}}, // 最小公倍数
    {8, 33, {360, 1680, 900, 180}, 1, 18, {1050, 1860}, {1320, 1680}}, // 最大公约数
    {9, 34, {360, 2400, 900, 180}, 1, 17, {1050, 2580}, {1320, 2400}}, // 展转相除法
    {10, 35, {2280, 2280, 540, 180}, 1, 20, {2640, 2520}, {2880, 2320}}, // 奇与偶
    {11, 36, {360, 3000, 540, 180}, 1, 22, {690, 3240}, {960, 3060}}, // 数字谜
    {12, 37, {2520, 2880, 375, 255}, 1, 21, {2580, 3060}, {2880, 2880}}, // 数阵
    {13, 38, {2160, 4080, 735, 255}, 1, 24, {2580, 4260}, {2880, 4080}}, // 带余除法
    {14, 39, {480, 3720, 360, 180}, 1, 23, {540, 3900}, {840, 3720}}, // 同余
    {15, 41, {360, 4440, 825, 420}, 1, 27, {780, 4740}, {1080, 4560}}, // 自然数个位数字
    {16, 43, {360, 5280, 720, 180}, 1, 26, {780, 5490}, {1080, 5310}}, // 进制互化
    {17, 42, {2280, 5160, 615, 375}, 2, 9, {2400, 5520}, {2850, 5340}}, // 整数的性质
    {18, 51, {8640, 240, 540, 180}, 1, 35, {8940, 420}, {9240, 240}}, // 数图形
    {19, 53, {8700, 1320, 615, 375}, 1, 36, {9060, 1620}, {9360, 1440}}, // 多边形内外角
    {20, 54, {8640, 2400, 720, 180}, 1, 34, {9060, 2580}, {9360, 2400}}, // 等积变换
    {21, 56, {8640, 3360, 720, 180}, 1, 33, {9060, 3540}, {9360, 3360}}, // 面积计算
    {22, 55, {7080, 3720, 720, 180}, 1, 28, {7500, 3900}, {7800, 3720}}, // 体积计算
    {23, 60, {8880, 4560, 450, 180}, 1, 38, {9060, 4740}, {9360, 4560}}, // 其他1
    {24, 6, {4320, 840, 450, 180}, 4, 5, {4680, 1080}, {4800, 880}}, // 行程1
    {25, 8, {3600, 960, 450, 180}, 1, 2, {3840, 1200}, {4080, 1000}}, // 行程2
    {26, 9, {2280, 840, 495, 255}, 2, 2, {2400, 1080}, {2880, 880}}, // 行程3
    {27, 5, {5640, 840, 720, 180}, 4, 4, {6180, 1020}, {6360, 840}}, // 植树问题
    {28, 10, {5760, 1320, 720, 180}, 1, 3, {6180, 1500}, {6480, 1320}}, // 水流问题
    {29, 11, {3840, 1680, 450, 180}, 4, 6, {4200, 1890}, {4320, 1690}}, // 倍数1
    {30, 7, {2760, 1680, 450, 180}, 1, 4, {3000, 1920}, {3240, 1720}}, // 倍数2
    {31, 12, {5880, 2160, 720, 180}, 1, 5, {6300, 2340}, {6600, 2160}}, // 年龄问题
    {32, 13, {4380, 2160, 720, 180}, 1, 6, {3840, 2400}, {4080, 2200}}, // 盈亏问题
    {33, 14, {5520, 2880, 810, 180}, 1, 7, {6060, 3060}, {6360, 2880}}, // 鸡兔同笼1
    {34, 15, {7020, 2790, 810, 180}, 2, 1, {7440, 3000}, {7860, 2820}}, // 鸡兔同笼2
    {35, 16, {4320, 2880, 735, 375}, 1, 8, {3660, 3300}, {3960, 3120}}, // 分数百分数应用题
    {36, 17, {5640, 3600, 735, 255}, 1, 9, {6210, 3780}, {6480, 3600}}, // 工程问题
    {37, 18, {3720, 4080, 735, 255}, 1, 10, {4140, 4260}, {4440, 4080}}, // 浓度问题
    {38, 29, {5520, 4440, 735, 255}, 1, 14, {6090, 4740}, {6360, 4560}}, // 比和比例
    {39, 19, {3480, 4920, 735, 255}, 2, 3, {3840, 5160}, {4320, 4950}}, // 分数综合
    {40, 20, {5520, 5280, 615, 375}, 1, 0, {5820, 5580}, {6120, 5400}}, // 方程及解方程
    {41, 21, {7050, 5160, 735, 375}, 1, 12, {7500, 5460}, {7800, 5280}}, // 列方程解应用题
    {42, 23, {8550, 5430, 735, 255}, 2, 0, {8880, 5640}, {9330, 5460}}, // 不定方程
    {43, 44, {720, 6120, 720, 180}, 1, 25, {1140, 6300}, {1440, 6120}}, // 抽屉原则
    {44, 47, {2760, 6240, 720, 180}, 1, 31, {3180, 6420}, {3480, 6240}}, // 乘法原理
    {45, 45, {480, 6720, 735, 375}, 1, 32, {900, 7020}, {1200, 6840}}, // 穷举法及树形图
    {46, 48, {2640, 6840, 720, 180}, 1, 30, {3180, 7020}, {3480, 6840}}, // 容斥原理
    {47, 46, {600, 7440, 720, 180}, 1, 29, {1020, 7620}, {1320, 7440}}, // 加法原理
    {48, 40, {3720, 7440, 720, 180}, 2, 4, {4200, 7560}, {4650, 7380}}, // 数式推理
    {49, 25, {6420, 6000, 735, 375}, 1, 15, {6900, 6300}, {7200, 6120}}, // 变换及定义运算
    {50, 24, {4560, 6480, 900, 180}, 1, 16, {5220, 6660}, {5520, 6480}}, // 观察与归纳
    {51, 26, {7440, 6720, 720, 180}, 2, 5, {7800, 6720}, {8280, 6540}}, // 逻辑推理
    {52, 27, {5760, 7440, 720, 180}, 2, 6, {6240, 7560}, {6690, 7380}}, // 数列运算
    {53, 28, {8640, 7350, 450, 180}, 2, 7, {8760, 7560}, {9210, 7380}}, // 其他2
    {54, 22, {6960, 1800, 720, 180}, 1, 11, {7380, 1980}, {7680, 1800}}, // 平均问题
    {55, 52, {7200, 1080, 720, 180}, 4, 11, {7770, 1290}, {7920, 1110}}, // 观察图形
}};

// Peak pictures of the three arrays and their sizes in twips.
struct PeakKind {
    int array;
    const char *picture;
    int width;
    int height;
};
// Every placement uses array 1, 2 or 4, so the lookup in buildCanvas always finds one of these
// three kinds.
constexpr std::array<PeakKind, 3> kPeakKinds{{
    {1, "map_peak_medium.gif", 645, 255},
    {2, "map_peak_large.gif", 960, 375},
    {4, "map_peak_small.gif", 390, 150},
}};

// The map's pictures stand on the landscape: their background (the colour of the top
// left pixel) is keyed out.
QPixmap keyedPicture(const QString &file)
{
    // A missing file gives a null pixmap, which is returned as is with no mask. Otherwise the mask
    // is built from the colour of pixel (0, 0).
    QPixmap pm = art::pixmap(file);
    if (pm.isNull())
        return pm;
    const QImage img = pm.toImage();
    pm.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, 0), Qt::MaskInColor)));
    return pm;
}

// A unit's name label: dark blue or red text on white, its caption centred and wrapped
// with a line step of one character height, so that two lines fit a label 375 twips high.
class MapLabel : public ui::Label {
public:
    // The text is 12 px, and paintEvent takes its line step from this pixel size. paintEvent
    // paints the white background itself.
    MapLabel(QWidget *parent, const QString &name, const QString &caption) : ui::Label(parent, name, caption)
    {
        QFont f = font();
        f.setPixelSize(12);
        setFont(f);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetricsF fm(font());
        const double step = font().pixelSize();
        // One line when the caption nearly fits (it is then narrowed a little), otherwise
        // a greedy wrap, character by character (the captions have no blanks).
        QStringList lines;
        // With 12 px text, a caption 65 px wide in a 60 px label passes 65 ≤ 67.2 and stays on one
        // line, narrowed to 60 / 65 ≈ 0.92. A label under 24 px high always gets a single line,
        // squeezed as needed.
        if (fm.horizontalAdvance(text()) <= width() * 1.12 || height() < 2 * step) {
            lines << text();
        } else {
            QString line;
            for (const QChar ch : text()) {
                // A character starts a new line when adding it would pass the label width. The
                // first character of a line is always taken, so even one wider than the label gets
                // a line of its own.
                if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > width()) {
                    lines << line;
                    line.clear();
                }
                line += ch;
            }
            if (!line.isEmpty())
                lines << line;
        }
        // The lines are centred vertically as a block: two 12 px lines in a 30 px label start at
        // (30 - 24) / 2 = 3.
        const double top = (height() - step * double(lines.size())) / 2;
        for (int i = 0; i < lines.size(); ++i) {
            const double w = fm.horizontalAdvance(lines[i]);
            // A line wider than the label is compressed horizontally to exactly the label width;
            // narrower lines keep their width and are centred.
            const double sx = w > width() ? width() / w : 1.0;
            // The ideographs fill the em box from 0.88 em above the baseline.
            const double baseline = top + i * step + step * 0.88;
            p.save();
            p.translate((width() - w * sx) / 2, baseline);
            p.scale(sx, 1.0);
            p.drawText(QPointF(0, 0), lines[i]);
            p.restore();
        }
    }
};

// A read-only, frameless statistics line, white on navy, placed at left 120 in Picture5 with the
// fixed size 1335 × 270 and the given top.
QLineEdit *navyLine(QWidget *parent, const QString &name, int top)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setTextMargins(2, 0, 0, 0);
    QFont f = e->font();
    f.setPixelSize(12);
    e->setFont(f);
    ui::setForeColor(e, Qt::white);
    ui::setBackColor(e, kNavy);
    ui::place(e, 120, top, 1335, 270);
    return e;
}

// All side-panel buttons share left 180 and width 1095; only top and height differ.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int top, int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    ui::place(b, 180, top, 1095, height);
    return b;
}

} // namespace

UnitMap::UnitMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("单元地图"));
    // The window's background: the main menu's picture (painted), over a calm blue when
    // there is none.
    QPalette pal = palette();
    // The fill colour set here lies under whatever paintEvent draws.
    pal.setColor(QPalette::Window, QColor(70, 96, 130));
    setPalette(pal);
    setAutoFillBackground(true);

    m_panel = new ui::Picture(this, QStringLiteral("Picture3"));
    ui::place(m_panel, 0, 0, 12555, 8855);
    m_panel->setBackColor(QColor(58, 84, 118));

    // The canvas and panel only build widgets; nothing is read from disk until formLoad.
    buildCanvas();
    buildPanel();

    // Both timers are created stopped. command3Click and command4Click start them, and each tick
    // handler stops its own timer, so each fires once per click.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &UnitMap::timer1Tick);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    connect(m_timer2, &QTimer::timeout, this, &UnitMap::timer2Tick);

    // Runs last because it writes into the text boxes from buildPanel and shows flags from
    // buildCanvas.
    formLoad();
}

void UnitMap::buildCanvas()
{
    auto *frame = new ui::Picture(m_panel, QStringLiteral("Picture1"));
    // The frame and its inner picture share one size; the canvas sits inset 15 inside them.
    ui::place(frame, 120, 0, 10140, 8865);
    auto *inner = new ui::Picture(frame, QStringLiteral("Picture2"));
    ui::place(inner, 0, 0, 10140, 8865);
    inner->setBackColor(QColor(226, 232, 214));
    inner->setPicture(art::pixmap(QStringLiteral("map_frame.gif")));
    m_canvas = new ui::Picture(inner, QStringLiteral("Picture7"));
    ui::place(m_canvas, 15, 15, 10095, 8175);
    m_canvas->setBackColor(QColor(236, 242, 222));
    m_canvas->setPicture(art::pixmap(QStringLiteral("map_canvas.gif")));

    // Decorative lines first, so everything else lies above them: a quiet dashed border
    // around the landscape, 16 dashes along the top and the bottom, 11 down each side.
    const QColor border(176, 154, 116);
    // w = 10095 - 120 = 9975 and h = 8175 - 120 = 8055. Each side is split into n equal steps, and
    // a dash covers 20% to 80% of its step. Along the top a step is 9975 / 16 ≈ 623, so the first
    // dash runs from about 185 to 559.
    const double inset = 60, w = 10095 - 2 * inset, h = 8175 - 2 * inset;
    // Numbers the dashes Line1 to Line54 across the four calls (16 + 16 + 11 + 11).
    int line = 1;
    auto dashes = [&](double x0, double y0, double dx, double dy, int n) {
        const double sx = dx / n, sy = dy / n;
        for (int k = 0; k < n; ++k, ++line)
            new ui::Line(m_canvas, QStringLiteral("Line%1").arg(line), x0 + k * sx + sx * 0.2, y0 + k * sy + sy * 0.2,
                         x0 + k * sx + sx * 0.8, y0 + k * sy + sy * 0.8, border, 1);
    };
    dashes(inset, inset, w, 0, 16);
    dashes(inset, inset + h, w, 0, 16);
    dashes(inset, inset, 0, h, 11);
    dashes(inset + w, inset, 0, h, 11);

    // Peaks.
    QPixmap peakPictures[5];
    // peakPictures is indexed by array number (1, 2 or 4); entries 0 and 3 stay null.
    for (const PeakKind &k : kPeakKinds)
        peakPictures[k.array] = keyedPicture(QString::fromLatin1(k.picture));
    const QCursor hand = art::handCursor();
    for (const Placement &pl : kPlacements) {
        const PeakKind *kind = nullptr;
        for (const PeakKind &k : kPeakKinds)
            if (k.array == pl.peakArray)
                kind = &k;
        // A peak's object name is its array name with its index, for example Image4 index 1 for
        // record 1.
        auto *peak = new ui::Image(m_canvas, ui::indexedName(QStringLiteral("Image%1").arg(pl.peakArray), pl.peakIndex));
        peak->setPicture(peakPictures[pl.peakArray]);
        ui::place(peak, pl.peak[0], pl.peak[1], kind->width, kind->height);
        peak->setCursor(hand);
        const int record = pl.record;
        const bool refresh = pl.peakArray != 1; // Image2 and Image4 peaks refresh the flags
        // record and refresh are copied into the lambda, so each peak reports its own unit.
        connect(peak, &ui::Image::clicked, this, [this, record, refresh] { peakClicked(record, refresh); });
    }

    // Flags, hidden until their unit is conquered; Image3(0) is never used.
    const QPixmap flag = keyedPicture(QStringLiteral("map_flag.gif"));
    // Sized kCount + 1 so that flags can be indexed by their 1-based record number.
    m_flags.resize(units::kCount + 1);
    auto makeFlag = [&](int index, int left, int top) {
        auto *f = new ui::Image(m_canvas, ui::indexedName(QStringLiteral("Image3"), index));
        f->setPicture(flag);
        ui::place(f, left, top, 300, 195);
        f->hide();
        m_flags[index] = f;
    };
    makeFlag(0, 9600, 0);
    for (const Placement &pl : kPlacements)
        makeFlag(pl.record, pl.flag[0], pl.flag[1]);

    // Name labels above peaks and flags.
    m_labels.resize(units::kCount);
    // m_labels is 0-based: record r's label sits at m_labels[r - 1].
    for (const Placement &pl : kPlacements) {
        // The caption comes from units::byRecord for the placement's record; fillStatistics later
        // looks it up by this text in the unit table.
        auto *label = new MapLabel(m_canvas, QStringLiteral("Label%1").arg(pl.label), units::byRecord(pl.record).unitName());
        ui::place(label, pl.labelRect[0], pl.labelRect[1], pl.labelRect[2], pl.labelRect[3]);
        ui::setForeColor(label, kLabelBlue);
        m_labels[pl.record - 1] = label;
    }

    // The wait label, above everything.
    m_label62 = new ui::Label(m_canvas, QStringLiteral("Label62"), QStringLiteral("请您稍等"));
    // Created last among the canvas children, so it stacks above them; the two exam buttons still
    // raise it when they show it.
    ui::place(m_label62, 3720, 2580, 3375, 840);
    QFont wait(fonts::kHei);
    wait.setPixelSize(34);
    m_label62->setFont(wait);
    m_label62->setAlignment(Qt::AlignCenter);
    ui::setForeColor(m_label62, kNavy);
    ui::setBackColor(m_label62, QColor(255, 255, 240));
    m_label62->setFrameShape(QFrame::Box);
    m_label62->hide();
}

void UnitMap::buildPanel()
{
    auto *side = new ui::Picture(m_panel, QStringLiteral("Picture4"));
    ui::place(side, 10320, 0, 1920, 8835);
    side->setBackColor(QColor(196, 210, 226));
    side->setPicture(art::pixmap(QStringLiteral("map_side.gif")));

    auto *stats = new ui::Picture(side, QStringLiteral("Picture5"));
    ui::place(stats, 165, 240, 1575, 2070);
    stats->setBackColor(QColor(160, 178, 204));
    stats->setBorder(true);
    // Text1 shows the user and Text2 the selected unit. Text3 holds the difficulty, and Text5 to
    // Text8 the question count, correct answers, last exam score and conquest percent, as
    // fillStatistics writes them.
    m_text1 = navyLine(stats, QStringLiteral("Text1"), 120);
    m_text2 = navyLine(stats, QStringLiteral("Text2"), 480);
    m_text3 = navyLine(stats, QStringLiteral("Text3"), 720);
    m_text5 = navyLine(stats, QStringLiteral("Text5"), 960);
    m_text6 = navyLine(stats, QStringLiteral("Text6"), 1200);
    m_text7 = navyLine(stats, QStringLiteral("Text7"), 1440);
    m_text8 = navyLine(stats, QStringLiteral("Text8"), 1680);

    // Label61 heads Text4: 使用说明 while Text4 holds the help text, 内容包含 while it holds a unit
    // description.
    m_label61 = new ui::Label(side, QStringLiteral("Label61"), QStringLiteral("使用说明"));
    ui::place(m_label61, 555, 2400, 855, 210);
    QFont small = m_label61->font();
    small.setPixelSize(12);
    m_label61->setFont(small);
    m_label61->setAlignment(Qt::AlignCenter);
    ui::setForeColor(m_label61, kNavy);

    m_text4 = new QPlainTextEdit(side);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setReadOnly(true);
    m_text4->setFont(small);
    ui::setForeColor(m_text4, Qt::white);
    ui::setBackColor(m_text4, kNavy);
    // The viewport paints its own background, so it is given the navy too, to match the box.
    m_text4->viewport()->setAutoFillBackground(true);
    ui::setBackColor(m_text4->viewport(), kNavy);
    m_text4->setFrameShape(QFrame::NoFrame);
    m_text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::place(m_text4, 215, 2640, 1575, 2805);

    auto *buttons = new ui::Picture(side, QStringLiteral("Picture6"));
    ui::place(buttons, 180, 5640, 1530, 2940);
    buttons->setBackColor(QColor(160, 178, 204));
    buttons->setBorder(true);
    // Buttons stand 720 apart from top 240: training, exam, help, exit.
    auto *c3 = button(buttons, QStringLiteral("Command3"), QStringLiteral("单元训练"), 240, 375);
    auto *c4 = button(buttons, QStringLiteral("Command4"), QStringLiteral("单元考试"), 960, 375);
    auto *c2 = button(buttons, QStringLiteral("Command2"), QStringLiteral("使用说明"), 1680, 330);
    auto *c1 = button(buttons, QStringLiteral("Command1"), QStringLiteral("退 出"), 2400, 330);
    connect(c3, &QPushButton::clicked, this, &UnitMap::command3Click);
    connect(c4, &QPushButton::clicked, this, &UnitMap::command4Click);
    connect(c2, &QPushButton::clicked, this, &UnitMap::command2Click);
    connect(c1, &QPushButton::clicked, this, &UnitMap::command1Click);

    // A hidden child that only serves as the source of the help text for formLoad.
    m_text9 = new QPlainTextEdit(this);
    m_text9->setObjectName(QStringLiteral("Text9"));
    m_text9->setPlainText(kHelpText);
    m_text9->hide();
}

void UnitMap::formLoad()
{
    m_text2->setText(kChooseUnit);

    const ProgressStore store = program().store();
    // A table that loads replaces the cache as a whole; peak clicks and flag refreshes read only
    // the cache afterwards.
    if (std::optional<UnitTable> table = store.loadUnitTable()) {
        program().unitCache = std::move(*table);
    } else {
        // Nothing stale stays behind: the map shows no statistics rather than old ones.
        program().unitCache = UnitTable{};
        // "no" marks the failed load and is kept only if no student name follows.
        m_text1->setText(QStringLiteral("no"));
    }
    // Cases: table and name both read gives 用户: followed by the name. A failed table with no name
    // keeps "no". A table read without a name gives 用户: alone.
    if (std::optional<QString> name = store.readStudentName())
        m_text1->setText(QStringLiteral("用户:") + *name);
    else if (m_text1->text() != QLatin1String("no"))
        m_text1->setText(QStringLiteral("用户:"));

    showConqueredFlags();

    m_text4->setPlainText(m_text9->toPlainText());
    // Saved so that command2Click can restore the help after peak clicks have replaced Text4.
    m_savedHelp = m_text4->toPlainText();
}

// Registers the map in program().unitMap, a QPointer that becomes null once the map is deleted on
// close. The panel is centred right after showing, and again by resizeEvent if the window is
// resized later.
UnitMap *UnitMap::open()
{
    auto *map = new UnitMap;
    program().unitMap = map;
    ui::showMaximized(map);
    ui::centreInWindow(map->m_panel);
    return map;
}

// Draws program().menuBackground, the picture the main menu registered, rather than a picture of
// its own.
void UnitMap::paintEvent(QPaintEvent *) { ui::paintWindowBackground(this, program().menuBackground); }

void UnitMap::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Keeps the panel centred when the window manager maximizes the window after it
    // was shown (the same rule the opener applies).
    if (isVisible())
        ui::centreInWindow(m_panel);
}

// Text2 holds the table row's unit name, or the caption when the unit has no statistics, or
// kChooseUnit before any pick.
QString UnitMap::selectedUnit() const { return m_text2->text(); }

void UnitMap::hideWaitLabel() { m_label62->hide(); }

// record must lie in 1 to kCount. All labels are reset to blue first, so only the clicked unit's
// label is red. showConqueredFlags only ever shows flags, so a refresh never hides one.
void UnitMap::peakClicked(int record, bool refreshFlags)
{
    m_currentLabel = m_labels[record - 1];
    for (ui::Label *l : std::as_const(m_labels))
        ui::setForeColor(l, kLabelBlue);
    ui::setForeColor(m_currentLabel, kLabelRed);
    fillStatistics(m_currentLabel->text());
    m_label61->setText(QStringLiteral("内容包含"));
    if (refreshFlags)
        showConqueredFlags();
}

void UnitMap::fillStatistics(const QString &caption)
{
    const UnitTable &cache = program().unitCache;
    // findRecord gives 0 for a caption not in the table, since rows are 1-based. This is also the
    // result with the empty cache formLoad leaves after a failed load.
    const int i = cache.findRecord(caption);
    if (i == 0) {
        // No statistics for this unit (the table could not be read): the unit is still
        // selected, the boxes stay empty.
        m_text2->setText(caption);
        // All number boxes and the description are cleared, so no figures from a previously chosen
        // unit remain.
        for (QLineEdit *e : {m_text3, m_text5, m_text6, m_text7, m_text8})
            e->clear();
        m_text4->clear();
        return;
    }
    const UnitStatsRow &row = cache.at(i);
    // Row fields are text and are joined as they are: a questionCount of "30" gives 共有试题30道.
    m_text2->setText(row.name);
    m_text3->setText(QStringLiteral("难度") + row.difficulty);
    m_text4->setPlainText(QStringLiteral("    ") + row.description);
    m_text5->setText(QStringLiteral("共有试题") + row.questionCount + QStringLiteral("道"));
    m_text6->setText(QStringLiteral("答对试题") + row.correctCount + QStringLiteral("道"));
    m_text7->setText(QStringLiteral("单元测试") + row.lastExamScore + QStringLiteral("分"));
    // The percentage is computed from the same three text fields shown above.
    const int p = conquest::percent(row.correctCount, row.questionCount, row.lastExamScore);
    m_text8->setText(QStringLiteral("征服度") + QString::number(p) + QStringLiteral("%"));
}

void UnitMap::showConqueredFlags()
{
    const UnitTable &cache = program().unitCache;
    // Row i belongs to the flag of record i. The loop stops at the shorter of the table and the
    // flag list, so extra rows are ignored and slot 0 is never shown.
    for (int i = 1; i <= cache.count() && i < m_flags.size(); ++i) {
        const UnitStatsRow &row = cache.at(i);
        if (conquest::conquered(row.correctCount, row.questionCount, row.lastExamScore))
            m_flags[i]->show();
    }
}

void UnitMap::command3Click()
{
    m_label62->show();
    m_label62->raise();
    // The 166 ms delay gives the event loop a pass to paint the wait label before timer1Tick
    // builds the training screen.
    m_timer1->start(166);
}

void UnitMap::command4Click()
{
    m_label62->show();
    m_label62->raise();
    // The same pattern for the unit exam, with Timer2 at 66 ms.
    m_timer2->start(66);
}

void UnitMap::command2Click()
{
    // Restores the load-time help text and its heading, then opens the instructions at page 3.
    // openAt returns only after the modal viewer closes.
    m_text4->setPlainText(m_savedHelp);
    m_label61->setText(QStringLiteral("使用说明"));
    InstructionsViewer::openAt(this, 3);
}

void UnitMap::command1Click()
{
    // The registry pointers are copied before close(). With WA_DeleteOnClose the map is deleted
    // afterwards, and a QPointer that has become null skips its screen.
    QPointer<QWidget> training = program().training;
    QPointer<QWidget> exam = program().unitExam;
    close();
    if (training)
        training->close();
    if (exam)
        exam->close();
}

void UnitMap::timer1Tick()
{
    // A training screen left open behind the map is replaced by one on the unit now
    // selected.
    if (QPointer<QWidget> old = program().training)
        old->close();
    // UnitTraining::open may return null; then neither the centring nor the label move is
    // attempted.
    QWidget *screen = UnitTraining::open();
    if (auto *panel = screen ? screen->findChild<QWidget *>(QStringLiteral("Picture1")) : nullptr)
        ui::centreInWindow(panel);
    // Stopping here, after the screen is open, makes the timer fire only once per click.
    m_timer1->stop();
    // Label10 is centred across the whole training window and keeps its own vertical position.
    if (auto *label = screen ? screen->findChild<QWidget *>(QStringLiteral("Label10")) : nullptr)
        label->move((screen->width() - label->width()) / 2, label->y());
}

void UnitMap::timer2Tick()
{
    // Stopped first, so this handler runs once per click.
    m_timer2->stop();
    // The unit exam screen (zForm4) opens here once it exists: show it modeless on the
    // selected unit, register it in program().unitExam and centre its panel Picture1 with
    // ui::centreInWindow; the exam screen then hides the wait label itself. Until then
    // the wait label goes away again at once.
    hideWaitLabel();
}
