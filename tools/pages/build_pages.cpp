// Renders the 27 instruction pages from assets/pages/page<N>.txt into
// <program dir>/pages/page<N>.gif (665 × 376 pixels, GIF87a).
//
// Source format (UTF-8): the first line is the page title; every following non-empty
// line is a paragraph, wrapped to the page width. A line starting with "- " is a bullet
// point; a line starting with "> " is an example, set on a tinted band.
//
// The viewer shows a page from (14, 10) and covers it with its button bar from about row
// 320, so all text stays inside x 34 … 631 and y 10 … 300; a page whose text does not
// fit makes the builder fail and name the page.
#include "art_map/palette.h"
#include "common/builderapp.h"
#include "common/gifwriter.h"
#include "shell/fonts.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int kPages = 27;
constexpr int kWidth = 665, kHeight = 376;
constexpr int kLeft = 34, kRight = 631; // text column
constexpr int kTitleBottom = 54;
constexpr int kBodyTop = 68;
constexpr int kBodyBottom = 300; // last pixel row text may reach
constexpr int kBodyPx = 15, kLineStep = 23, kParagraphGap = 6;

const QColor kTitleBar(47, 93, 138);
const QColor kPaper(253, 252, 246);
const QColor kInk(34, 40, 52);
const QColor kExampleBand(252, 242, 214);
const QColor kExampleInk(120, 40, 24);

bool opensLine(QChar c) { return QStringLiteral("，。、；：？！）》」』”’,.;:?!)").contains(c); }
bool closesLine(QChar c) { return QStringLiteral("“‘（《「『(").contains(c); }
bool isWordChar(QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == '.' || c == '/' || c == ':' || c == '*'); }

// Greedy wrap by characters; ASCII words and numbers stay whole, closing punctuation
// never starts a line and opening punctuation never ends one.
QStringList wrap(const QString &text, const QFontMetrics &fm, int width)
{
    QStringList lines;
    QString line;
    int i = 0;
    while (i < text.size()) {
        int j = i + 1;
        // An opening mark never ends a line: it travels with the character after it.
        while (j < text.size() && closesLine(text[j - 1]))
            ++j;
        if (isWordChar(text[j - 1]))
            while (j < text.size() && isWordChar(text[j]))
                ++j;
        while (j < text.size() && opensLine(text[j]))
            ++j;
        const QString piece = text.mid(i, j - i);
        if (!line.isEmpty() && fm.horizontalAdvance(line + piece) > width) {
            lines << line;
            line.clear();
        }
        line += piece;
        i = j;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

bool renderPage(int n, const QString &source, const QString &out)
{
    const QStringList raw = source.split(QLatin1Char('\n'));
    if (raw.isEmpty() || raw.first().trimmed().isEmpty()) {
        std::fprintf(stderr, "build_pages: page %d has no title\n", n);
        return false;
    }
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(kPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Title bar with the page number.
    p.fillRect(0, 0, kWidth, kTitleBottom, kTitleBar);
    QFont title(fonts::kHei);
    title.setPixelSize(19);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(kLeft, 12, kRight - kLeft - 110, 40), Qt::AlignLeft | Qt::AlignVCenter, raw.first().trimmed());
    QFont small(fonts::kSansSC);
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(214, 228, 242));
    p.drawText(QRect(kRight - 110, 12, 110, 40), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("第 %1 页 / 共 %2 页").arg(n + 1).arg(kPages));

    QFont body(fonts::kSansSC);
    body.setPixelSize(kBodyPx);
    const QFontMetrics fm(body);
    p.setFont(body);
    const int ascent = qRound(kBodyPx * 0.88); // ideographs: 0.88 em above the baseline
    int y = kBodyTop;
    bool first = true;
    for (int i = 1; i < raw.size(); ++i) {
        QString para = raw[i].trimmed();
        if (para.isEmpty())
            continue;
        enum { Plain, Bullet, Example } kind = Plain;
        if (para.startsWith(QLatin1String("- "))) {
            kind = Bullet;
            para = para.mid(2).trimmed();
        } else if (para.startsWith(QLatin1String("> "))) {
            kind = Example;
            para = para.mid(2).trimmed();
        }
        const int indent = kind == Plain ? 0 : 18;
        const QStringList lines = wrap(para, fm, kRight - kLeft - indent - (kind == Example ? 8 : 0));
        if (!first)
            y += kParagraphGap;
        first = false;
        const int blockHeight = int(lines.size()) * kLineStep;
        // The last line's glyphs reach about 0.12 em below the baseline.
        if (y + (int(lines.size()) - 1) * kLineStep + ascent + qRound(kBodyPx * 0.2) > kBodyBottom) {
            std::fprintf(stderr, "build_pages: page %d: text runs below the visible part at \"%s\"\n", n,
                         qPrintable(para.left(12)));
            return false;
        }
        if (kind == Example)
            p.fillRect(QRect(kLeft + indent - 6, y - 3, kRight - kLeft - indent + 6, blockHeight), kExampleBand);
        if (kind == Bullet) {
            p.setPen(Qt::NoPen);
            p.setBrush(kTitleBar);
            p.drawEllipse(QPointF(kLeft + 6, y + kLineStep / 2.0 - 3), 3, 3);
        }
        p.setPen(kind == Example ? kExampleInk : kInk);
        for (int k = 0; k < lines.size(); ++k) {
            const int baseline = y + k * kLineStep + ascent + 1;
            p.drawText(kLeft + indent, baseline, lines[k]);
        }
        y += blockHeight;
    }
    p.end();
    QString error;
    if (!gif::writeGif87a(palette::reduceColours(img), out, &error)) {
        std::fprintf(stderr, "build_pages: %s: %s\n", qPrintable(out), qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    auto app = builder::makeApp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: build_pages <program dir>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/pages");
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "build_pages: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const QString srcDir = QStringLiteral(OLY_SOURCE_DIR "/assets/pages");
    bool ok = true;
    for (int n = 0; n < kPages; ++n) {
        QFile f(srcDir + QStringLiteral("/page%1.txt").arg(n));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "build_pages: missing %s\n", qPrintable(f.fileName()));
            ok = false;
            continue;
        }
        const QString source = QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r'));
        ok = renderPage(n, source, outDir + QStringLiteral("/page%1.gif").arg(n)) && ok;
    }
    return ok ? 0 : 1;
}
