#pragma once
// Draws the text of a question or a worked solution, with an optional figure, the way the
// training screen shows it: black on white in the program's Chinese font, 538 pixels wide,
// as high as the text needs.
//
// Text: lines are wrapped at the picture width; a line break in the text starts a new line,
// an empty line leaves a paragraph gap. Lines break between any two Chinese characters but
// never inside a number or a fraction written like "12.5", "64分之31" or "5又64分之47", never
// before a closing mark such as "，" or "）" and never after an opening one such as "（".
//
// Figure: one drawing command per line (numbers are pixels, origin top left, y downwards):
//   size W H [right]       first line: the figure's size; "right" puts it at the right edge
//                          with the text wrapped left of it (default: below the text)
//   line x1 y1 x2 y2       dash x1 y1 x2 y2        arrow x1 y1 x2 y2 (head at x2 y2)
//   rect x y w h           circle cx cy r          dot x y
//   poly x1 y1 x2 y2 ...   shade x1 y1 x2 y2 ...   (closed; shade is filled light grey)
//   right x y q            right-angle mark at corner (x, y) opening into quadrant q
//                          (1 right-up, 2 left-up, 3 left-down, 4 right-down)
//   text x y 文字          top-left corner at (x, y)      ctext x y 文字   centred on (x, y)
// Anything drawn beyond the size (a label at the edge) enlarges the figure, so nothing is
// cut off; a figure wider than the text area (518 pixels) is an error.
//
// A QGuiApplication with fonts::installChineseFonts() must exist.
#include <QImage>
#include <QString>

namespace render {

inline constexpr int kWidth = 538;
inline constexpr int kQuestionMaxHeight = 190;
inline constexpr int kSolutionMaxHeight = 230;

inline constexpr int kMargin = 10;       // left, right
inline constexpr int kTopMargin = 8;     // above the first line and below the last
inline constexpr int kLineHeight = 25;   // pixels from one text line to the next
inline constexpr int kParagraphGap = 10; // an empty line of the text
inline constexpr int kFigureGap = 8;     // between the text and a figure

// The fonts of the text and of figure labels.
QFont textFont();
QFont figureFont();

// The picture of text and figure (figure may be empty). A figure that cannot be read gives
// a null image and a message naming the figure line in *error.
QImage renderPage(const QString &text, const QString &figure = {}, QString *error = nullptr);

// The text split into the lines drawn, for an available width in pixels; empty strings
// stand for paragraph gaps. Exposed for the tests.
QStringList wrapText(const QString &text, int width);

} // namespace render
