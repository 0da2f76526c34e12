/*
 * Turns a question or solution text, plus an optional figure written in the small command
 * language, into one grey picture. renderPage drives the work. parseFigure checks each figure
 * command and grows the figure's box with extent(). wrapText cuts the text into lines from the
 * unbreakable pieces made by atoms(). The page height is then fixed from both, the text is drawn,
 * then the figure is shifted into place, and the result is reduced to eight greys. Measuring and
 * drawing both call textFont() and figureFont(), so widths checked while wrapping or bounding
 * match what is painted.
 */
#include "render/render.h"

#include "shell/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVector>
#include <cmath>
#include <optional>

namespace render {

QFont textFont()
{
    QFont f(fonts::kSansSC);
    f.setPixelSize(15);
    // wrapText measures with this same font, so the widths it fits lines to are the widths drawn.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont figureFont()
{
    QFont f(fonts::kSansSC);
    // textBox measures labels with this font and drawFigure paints them with it, so a label's
    // bounding box and its glyphs agree.
    f.setPixelSize(13);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// Marks in kClosing are glued to the piece before them and marks in kOpening to the piece after
// them, so a line never starts with the first kind or ends with the second.
const QString kClosing = QStringLiteral("，。、；：？！）》」』”’〉】,.;:?!)]%…·");
const QString kOpening = QStringLiteral("（《「『“‘〈【([");

// Splits one line of text into pieces that are never broken: a number, word of Latin
// letters or fraction in answer notation; a single other character; closing marks glued
// to what stands before them, opening marks to what follows.
QStringList atoms(const QString &line)
{
    // Alternatives are tried in order, so "5又64分之47" matches whole before the plain-number
    // alternative could take "5". The last alternative must end on a letter, digit or "%", so in
    // "12.5。" it takes "12.5", and a trailing full stop in "12." is left as its own atom.
    static const QRegularExpression keep(
        QStringLiteral("\\d+又\\d+分之\\d+|\\d+分之\\d+|[A-Za-z0-9.%]*[A-Za-z0-9%]"));
    QStringList raw;
    qsizetype i = 0;
    while (i < line.size()) {
        // Anchored at i: a match must start exactly at the current position; otherwise one
        // character becomes its own atom.
        const auto m = keep.match(line, i, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch() && m.capturedLength() > 0) {
            raw << m.captured();
            i += m.capturedLength();
        } else if (line[i].isHighSurrogate() && i + 1 < line.size()) {
            raw << line.mid(i, 2);
            i += 2;
        } else {
            raw << line.mid(i, 1);
            ++i;
        }
    }
    // A blank between Chinese text and a number ("如 12.5") belongs to both sides: the
    // line never breaks there.
    QStringList out;
    // True after a blank or an opening mark: the next atom is appended to the same piece. Example:
    // raw "如", " ", "12.5" gives "如 " (the blank is glued backwards), then "如 12.5".
    bool glueNext = false;
    for (const QString &a : raw) {
        const bool blank = a == QStringLiteral(" ");
        const bool closing = a.size() == 1 && kClosing.contains(a[0]);
        // A blank or closing mark at the very start has nothing to glue to and becomes its own
        // piece.
        if (!out.isEmpty() && (glueNext || closing || blank))
            out.last() += a;
        else
            out << a;
        glueNext = blank || (a.size() == 1 && kOpening.contains(a[0]));
    }
    return out;
}

QString rstripSpaces(QString s)
{
    // Blanks glued onto a piece can end a line; they are removed before the line is stored.
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// ---- figures ---------------------------------------------------------------------------

struct Command {
    QString name;
    // The command's numbers in source order; for text and ctext only x and y.
    QVector<double> n;
    // Label of a text or ctext command, inner blanks kept.
    QString text;
    // Source line, counted from 1.
    int line = 0;
};

struct Figure {
    double width = 0;
    double height = 0;
    // Set by a "right" word on the size line: the figure sits at the right edge with text wrapped
    // beside it.
    bool right = false;
    // Starts as (0, 0, width, height); labels or points at negative coordinates move its top-left
    // below zero.
    QRectF box; // what is drawn: the size, widened by anything drawn beyond it
    QVector<Command> commands;
};

// The width check lets a figure exceed the text area by up to this many pixels.
constexpr double kTolerance = 1.0;
// Side length of the right-angle mark, in pixels.
constexpr double kMarkSize = 8.0;
constexpr double kDotRadius = 2.5;

QRectF textBox(const Command &c)
{
    const QFontMetricsF fm(figureFont());
    const double w = fm.horizontalAdvance(c.text);
    // Height is ascent plus descent. A ctext box is centred on (x, y); a text box has (x, y) as
    // its top-left corner.
    const double h = fm.ascent() + fm.descent();
    if (c.name == QLatin1String("ctext"))
        return QRectF(c.n[0] - w / 2, c.n[1] - h / 2, w, h);
    return QRectF(c.n[0], c.n[1], w, h);
}

// The region a command draws on, for the check that it stays inside the figure.
QRectF extent(const Command &c)
{
    const QString &k = c.name;
    if (k == QLatin1String("text") || k == QLatin1String("ctext"))
        return textBox(c);
    if (k == QLatin1String("rect"))
        return QRectF(c.n[0], c.n[1], c.n[2], c.n[3]);
    if (k == QLatin1String("circle"))
        return QRectF(c.n[0] - c.n[2], c.n[1] - c.n[2], 2 * c.n[2], 2 * c.n[2]);
    if (k == QLatin1String("dot"))
        return QRectF(c.n[0] - kDotRadius, c.n[1] - kDotRadius, 2 * kDotRadius, 2 * kDotRadius);
    // The quadrant picks the signs. q = 1 gives dx = +8 and dy = −8, the box from (x, y−8) to
    // (x+8, y); normalized() is needed because dx or dy may be negative.
    if (k == QLatin1String("right")) {
        const int q = int(c.n[2]);
        const double dx = (q == 1 || q == 4) ? kMarkSize : -kMarkSize;
        const double dy = (q == 1 || q == 2) ? -kMarkSize : kMarkSize;
        return QRectF(QPointF(c.n[0], c.n[1]), QPointF(c.n[0] + dx, c.n[1] + dy)).normalized();
    }
    // line, dash, arrow, poly and shade: the bounding box of all their x y pairs.
    double x0 = c.n[0], x1 = c.n[0], y0 = c.n[1], y1 = c.n[1];
    for (int i = 0; i + 1 < c.n.size(); i += 2) {
        x0 = std::min(x0, c.n[i]);
        x1 = std::max(x1, c.n[i]);
        y0 = std::min(y0, c.n[i + 1]);
        y1 = std::max(y1, c.n[i + 1]);
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

std::optional<Figure> parseFigure(const QString &source, QString *error)
{
    // Every error path returns through here: no figure, plus the message with its line number in
    // *error when error is given.
    auto fail = [&](int line, const QString &why) -> std::optional<Figure> {
        if (error)
            *error = QStringLiteral("figure line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    Figure fig;
    const QStringList lines = source.split(QLatin1Char('\n'));
    bool haveSize = false;
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        QStringList parts = line.split(ws, Qt::SkipEmptyParts);
        Command c;
        c.name = parts.takeFirst();
        c.line = lineNo;
        const bool isText = c.name == QLatin1String("text") || c.name == QLatin1String("ctext");
        // For text and ctext only the first two tokens after the name are numbers; the rest is the
        // label.
        const qsizetype numbers = isText ? std::min<qsizetype>(2, parts.size()) : parts.size();
        for (qsizetype j = 0; j < numbers; ++j) {
            // The third token of a size line is the word "right", not a number.
            if (c.name == QLatin1String("size") && j == 2)
                break;
            bool ok = false;
            const double v = parts[j].toDouble(&ok);
            if (!ok || !std::isfinite(v))
                return fail(lineNo, QStringLiteral("'%1' is not a number").arg(parts[j]));
            c.n << v;
        }
        if (isText) {
            // The text is everything after the two numbers, inner blanks kept.
            static const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+"));
            const auto m = head.match(line);
            c.text = m.hasMatch() ? line.mid(m.capturedLength()) : QString();
            if (c.n.size() != 2 || c.text.isEmpty())
                return fail(lineNo, QStringLiteral("'%1' needs x y and a text").arg(c.name));
        }
        // Returns an empty string when the count matches, otherwise the message.
        auto needs = [&](int count, const char *what) {
            return c.n.size() == count ? QString() : QStringLiteral("'%1' needs %2").arg(c.name, QLatin1String(what));
        };
        QString bad;
        // The size line must come first. It sets the figure's fields and is not added to the
        // commands.
        if (!haveSize) {
            if (c.name != QLatin1String("size"))
                return fail(lineNo, QStringLiteral("the first command must be 'size W H [right]'"));
            if (c.n.size() != 2 || parts.size() > 3 || (parts.size() == 3 && parts[2] != QLatin1String("right")))
                return fail(lineNo, QStringLiteral("'size' needs W H and optionally 'right'"));
            fig.width = c.n[0];
            fig.height = c.n[1];
            fig.right = parts.size() == 3;
            fig.box = QRectF(0, 0, fig.width, fig.height);
            // Width is limited to the text area, 538 − 2·10 = 518 pixels; height to 400.
            if (fig.width < 1 || fig.width > kWidth - 2 * kMargin || fig.height < 1 || fig.height > 400)
                return fail(lineNo, QStringLiteral("figure size out of range (width 1..%1)").arg(kWidth - 2 * kMargin));
            haveSize = true;
            continue;
        }
        const QString &k = c.name;
        if (k == QLatin1String("line") || k == QLatin1String("dash") || k == QLatin1String("arrow"))
            bad = needs(4, "x1 y1 x2 y2");
        else if (k == QLatin1String("rect")) {
            bad = needs(4, "x y w h");
            if (bad.isEmpty() && (c.n[2] <= 0 || c.n[3] <= 0))
                bad = QStringLiteral("'rect' needs a positive width and height");
        } else if (k == QLatin1String("circle")) {
            bad = needs(3, "cx cy r");
            if (bad.isEmpty() && c.n[2] <= 0)
                bad = QStringLiteral("'circle' needs a positive radius");
        } else if (k == QLatin1String("poly") || k == QLatin1String("shade")) {
            // An even count of at least six numbers, that is three or more points.
            if (c.n.size() < 6 || c.n.size() % 2)
                bad = QStringLiteral("'%1' needs at least three points x y").arg(k);
        } else if (k == QLatin1String("dot"))
            bad = needs(2, "x y");
        else if (k == QLatin1String("right")) {
            bad = needs(3, "x y q");
            if (bad.isEmpty() && (c.n[2] != 1 && c.n[2] != 2 && c.n[2] != 3 && c.n[2] != 4))
                bad = QStringLiteral("'right' quadrant must be 1, 2, 3 or 4");
        } else if (!isText)
            bad = QStringLiteral("unknown command '%1'").arg(k);
        if (!bad.isEmpty())
            return fail(lineNo, bad);
        // A label or line reaching past the given size makes the figure that much larger,
        // so nothing is ever cut off.
        fig.box = fig.box.united(extent(c));
        // With the 1-pixel tolerance a box up to 519 pixels wide passes.
        if (fig.box.width() > kWidth - 2 * kMargin + kTolerance)
            return fail(lineNo, QStringLiteral("'%1' makes the figure %2 pixels wide, at most %3 fit")
                                    .arg(k)
                                    .arg(fig.box.width(), 0, 'f', 0)
                                    .arg(kWidth - 2 * kMargin));
        fig.commands << c;
    }
    // Only blank lines: no size line was ever seen.
    if (!haveSize)
        return fail(1, QStringLiteral("the figure is empty"));
    return fig;
}

void drawFigure(QPainter &p, const Figure &fig, QPointF origin)
{
    p.save();
    // Shifts the box's top-left onto origin. A box with top-left (−12, −5) drawn at (10, 100)
    // gives a translation of (22, 105), so labels left of or above 0 stay visible.
    p.translate(origin - fig.box.topLeft());
    QPen pen(Qt::black, 1.0);
    pen.setCapStyle(Qt::SquareCap); // a line covers both of its end pixels
    pen.setJoinStyle(Qt::MiterJoin);
    const QPointF half(0.5, 0.5); // crisp one-pixel lines on whole coordinates
    auto pt = [&](const Command &c, int i) { return QPointF(c.n[i], c.n[i + 1]) + half; };
    for (const Command &c : fig.commands) {
        const QString &k = c.name;
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (k == QLatin1String("line")) {
            p.drawLine(pt(c, 0), pt(c, 2));
        } else if (k == QLatin1String("dash")) {
            QPen d = pen;
            d.setDashPattern({4.0, 3.0});
            p.setPen(d);
            p.drawLine(pt(c, 0), pt(c, 2));
        } else if (k == QLatin1String("arrow")) {
            const QPointF a = pt(c, 0), b = pt(c, 2);
            const QPointF v = b - a;
            const double len = std::hypot(v.x(), v.y());
            // A zero-length arrow has no direction to divide by and is skipped.
            if (len < 0.5)
                continue;
            const QPointF u = v / len, nrm(-u.y(), u.x());
            // The head is 8 pixels long, or the whole arrow if it is shorter; the shaft stops at
            // its base so it does not poke through the tip.
            const double head = std::min(8.0, len);
            const QPointF base = b - u * head;
            p.drawLine(a, base);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // A filled triangle 7 pixels wide at its base, drawn without an outline.
            p.drawPolygon(QPolygonF{b, base + nrm * 3.5, base - nrm * 3.5});
        } else if (k == QLatin1String("rect")) {
            p.drawRect(QRectF(pt(c, 0), QSizeF(c.n[2], c.n[3])));
        } else if (k == QLatin1String("circle")) {
            p.drawEllipse(QPointF(c.n[0], c.n[1]) + half, c.n[2], c.n[2]);
        } else if (k == QLatin1String("poly") || k == QLatin1String("shade")) {
            QPolygonF poly;
            for (int i = 0; i + 1 < c.n.size(); i += 2)
                poly << pt(c, i);
            // poly keeps the empty brush set at the top of the loop; both kinds get the black
            // outline.
            if (k == QLatin1String("shade"))
                p.setBrush(QColor(215, 215, 215));
            p.drawPolygon(poly);
        } else if (k == QLatin1String("dot")) {
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(c.n[0], c.n[1]) + half, kDotRadius, kDotRadius);
        } else if (k == QLatin1String("right")) {
            const int q = int(c.n[2]);
            const double dx = (q == 1 || q == 4) ? kMarkSize : -kMarkSize;
            const double dy = (q == 1 || q == 2) ? -kMarkSize : kMarkSize;
            const QPointF o = pt(c, 0);
            // Two segments: an L whose corner lies diagonally away from (x, y) by the mark size.
            p.drawPolyline(QPolygonF{o + QPointF(dx, 0), o + QPointF(dx, dy), o + QPointF(0, dy)});
        } else if (k == QLatin1String("text") || k == QLatin1String("ctext")) {
            p.setFont(figureFont());
            const QRectF box = textBox(c);
            // The baseline is the box top plus the ascent, matching the box textBox measured for
            // extent().
            p.drawText(QPointF(box.left(), box.top() + QFontMetricsF(figureFont()).ascent()), c.text);
        }
    }
    p.restore();
}

int textHeight(const QStringList &lines)
{
    int h = 0;
    for (const QString &l : lines)
        h += l.isEmpty() ? kParagraphGap : kLineHeight;
    return h;
}

void drawText(QPainter &p, const QStringList &lines, int x, int y)
{
    const QFont font = textFont();
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(Qt::black);
    // Centres the font's ascent plus descent inside each 25-pixel line.
    const double baseline = (kLineHeight - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
    for (const QString &l : lines) {
        if (l.isEmpty()) {
            y += kParagraphGap;
            continue;
        }
        p.drawText(QPointF(x, y + baseline), l);
        y += kLineHeight;
    }
}

// Everything is drawn in greys; eight grey levels keep the anti-aliased edges smooth and
// make the GIF pictures several times smaller than the full range of greys would.
QImage quantised(const QImage &img)
{
    constexpr int kLevels = 8;
    QImage out(img.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < kLevels; ++i) {
        // Levels 0, 36, 72, 109, 145, 182, 218, 255.
        const int v = i * 255 / (kLevels - 1);
        table << qRgb(v, v, v);
    }
    out.setColorTable(table);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            dst[x] = uchar((qGray(src[x]) * (kLevels - 1) + 127) / 255);
    }
    return out;
}

} // namespace

QStringList wrapText(const QString &text, int width)
{
    const QFontMetricsF fm(textFont());
    QStringList out;
    // Each source line is its own paragraph; a blank one becomes an empty string, which textHeight
    // and drawText treat as a gap.
    const QStringList paragraphs = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString &para : paragraphs) {
        if (para.trimmed().isEmpty()) {
            out << QString();
            continue;
        }
        QString line;
        auto push = [&]() {
            out << rstripSpaces(line);
            line.clear();
        };
        for (const QString &a : atoms(para)) {
            // An atom joins the line when it fits or the line is empty. An over-wide atom on an
            // empty line drops to the character-by-character split below.
            if (line.isEmpty() || fm.horizontalAdvance(line + a) <= width) {
                if (!line.isEmpty() || fm.horizontalAdvance(a) <= width) {
                    line += a;
                    continue;
                }
            } else {
                push();
                // A lone blank atom at a break is dropped instead of starting the next line.
                if (a == QStringLiteral(" "))
                    continue;
                if (fm.horizontalAdvance(a) <= width) {
                    line = a;
                    continue;
                }
            }
            // A piece wider than a whole line: break it character by character.
            for (const QChar ch : a) {
                if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > width)
                    push();
                line += ch;
            }
        }
        if (!line.isEmpty())
            push();
    }
    // No paragraph gaps at the very start or end.
    while (!out.isEmpty() && out.first().isEmpty())
        out.removeFirst();
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QImage renderPage(const QString &text, const QString &figure, QString *error)
{
    std::optional<Figure> fig;
    if (!figure.trimmed().isEmpty()) {
        // A figure of only blanks counts as none; a figure that fails to parse gives a null image.
        fig = parseFigure(figure, error);
        if (!fig)
            return {};
    }
    const int fullWidth = kWidth - 2 * kMargin;
    const bool right = fig && fig->right;
    // Rounded up plus one pixel, so strokes at the right and bottom edges, moved half a pixel by
    // drawFigure, are not cut off.
    const int figW = fig ? int(std::ceil(fig->box.width())) + 1 : 0;
    const int figH = fig ? int(std::ceil(fig->box.height())) + 1 : 0;
    // Beside a figure the text gets what remains after the figure and two gaps. A 200-pixel figure
    // leaves 518 − 200 − 16 = 302.
    const int textWidth = right ? fullWidth - figW - 2 * kFigureGap : fullWidth;
    const QStringList lines = wrapText(text, textWidth);
    const int textH = textHeight(lines);

    int height = kTopMargin;
    QPointF figAt;
    if (!fig) {
        height += textH;
    } else if (right) {
        figAt = QPointF(kWidth - kMargin - figW, kTopMargin);
        height += std::max(textH, figH);
    } else {
        // A figure with no text above it starts at the top margin, without the gap.
        const int gap = lines.isEmpty() ? 0 : kFigureGap;
        figAt = QPointF(kMargin, kTopMargin + textH + gap);
        height += textH + gap + figH;
    }
    // The same margin below the last line as above the first.
    height += kTopMargin;

    QImage img(kWidth, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawText(p, lines, kMargin, kTopMargin);
    if (fig)
        drawFigure(p, *fig, figAt);
    p.end();
    // The picture returned is 8-bit indexed grey.
    return quantised(img);
}

} // namespace render
