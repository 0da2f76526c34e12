#include "render/render.h"
#include "shell/fonts.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace render;

class TestRender : public QObject {
    Q_OBJECT

    static bool isInk(QRgb c) { return qGray(c) < 128; }
    static int inkInRect(const QImage &img, QRect r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += isInk(img.pixel(x, y)) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase() { fonts::installChineseFonts(); }

    // At every width, the pieces that must stay whole stay whole, no line is wider than
    // the width, nothing is lost, and no line starts with a closing mark.
    void wrappingKeepsNumbersWhole()
    {
        const QString text = QStringLiteral(
            "计算：5又64分之47减去64分之31，再乘12.5，结果是多少？（结果写成带分数，如 2又3分之1）"
            "甲、乙两地相距3800米，小明每分走62.5米。");
        const QStringList whole{QStringLiteral("5又64分之47"), QStringLiteral("64分之31"), QStringLiteral("12.5"),
                                QStringLiteral("如 2又3分之1"), QStringLiteral("3800"), QStringLiteral("62.5")};
        const QFontMetricsF fm(textFont());
        for (int width = 120; width <= kWidth - 2 * kMargin; width += 7) {
            const QStringList lines = wrapText(text, width);
            QVERIFY(lines.size() >= 2 || width > 400);
            QCOMPARE(lines.join(QString()), text);
            for (const QString &l : lines) {
                QVERIFY2(fm.horizontalAdvance(l) <= width, qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(l)));
                QVERIFY2(!QStringLiteral("，。、；：？！）”").contains(l.front()), qPrintable(l));
                QVERIFY2(!QStringLiteral("（“").contains(l.back()), qPrintable(l));
            }
            for (const QString &w : whole) {
                bool found = false;
                for (const QString &l : lines)
                    found = found || l.contains(w);
                QVERIFY2(found, qPrintable(QStringLiteral("%1 split at %2 px").arg(w).arg(width)));
            }
        }
    }

    void wrappingParagraphs()
    {
        QCOMPARE(wrapText(QStringLiteral("\n第一行\n\n第二行\n\n"), 500),
                 (QStringList{QStringLiteral("第一行"), QString(), QStringLiteral("第二行")}));
        // A piece longer than a line is broken rather than drawn past the edge.
        const QStringList lines = wrapText(QString(60, QLatin1Char('8')), 100);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), QString(60, QLatin1Char('8')));
    }

    void pageSizeAndDeterminism()
    {
        const QImage one = renderPage(QStringLiteral("一行字。"));
        const QImage three = renderPage(QStringLiteral("一行字。\n第二行。\n第三行。"));
        QCOMPARE(one.width(), kWidth);
        QCOMPARE(three.height() - one.height(), 2 * kLineHeight);
        QCOMPARE(one.height(), kLineHeight + 2 * kTopMargin);
        QVERIFY(inkInRect(one, one.rect()) > 20);
        QCOMPARE(one.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(renderPage(QStringLiteral("一行字。")), one);
        // A figure below the text adds its height; at the right it sits beside the text.
        const QString fig = QStringLiteral("size 100 60\nrect 0 0 100 60");
        const QImage below = renderPage(QStringLiteral("一行字。"), fig);
        QCOMPARE(below.height(), one.height() + kFigureGap + 61);
        const QImage beside = renderPage(QStringLiteral("一行字。"), QStringLiteral("size 100 60 right\nrect 0 0 100 60"));
        QCOMPARE(beside.height(), 2 * kTopMargin + 61);
        // The rectangle's left edge is at the right edge of the picture, less the margin.
        const int left = kWidth - kMargin - 101;
        QVERIFY(inkInRect(beside, QRect(left, kTopMargin + 10, 1, 40)) == 40);
        QCOMPARE(inkInRect(beside, QRect(left - 30, kTopMargin + 10, 25, 40)), 0);
    }

    void figureCommandsDraw()
    {
        const QString fig = QStringLiteral(
            "size 300 120\n"
            "line 0 10 100 10\n"
            "dash 0 30 100 30\n"
            "arrow 0 50 100 50\n"
            "circle 200 60 40\n"
            "shade 120 100 160 100 160 118\n"
            "dot 290 10\n"
            "right 250 110 2\n"
            "text 0 80 甲地\n"
            "ctext 200 60 O");
        QString error;
        const QImage img = renderPage(QString(), fig, &error);
        QVERIFY2(!img.isNull(), qPrintable(error));
        const QPoint o(kMargin, kTopMargin); // no text: the figure starts at the top
        auto at = [&](int x, int y) { return img.pixel(o.x() + x, o.y() + y); };
        QCOMPARE(inkInRect(img, QRect(o + QPoint(0, 10), QSize(100, 1))), 100);
        const int dashed = inkInRect(img, QRect(o + QPoint(0, 30), QSize(100, 1)));
        QVERIFY(dashed > 40 && dashed < 80);
        QVERIFY(inkInRect(img, QRect(o + QPoint(94, 47), QSize(6, 7))) > 10); // arrow head
        QVERIFY(isInk(at(240, 60)) || isInk(at(239, 60)));                    // circle edge
        QVERIFY(qGray(at(155, 110)) > 180 && qGray(at(155, 110)) < 240);     // shaded inside: light grey
        QVERIFY(isInk(at(290, 10)));
        QVERIFY(inkInRect(img, QRect(o + QPoint(0, 80), QSize(30, 16))) > 10); // label
    }

    // A label reaching past the figure's size widens the figure instead of being cut.
    void figureGrowsToItsLabels()
    {
        const QImage plain = renderPage(QString(), QStringLiteral("size 100 50\nline 0 0 100 0"));
        const QImage wide = renderPage(QString(), QStringLiteral("size 100 50\nline 0 0 100 0\ntext 90 40 很长的标签"));
        const QImage high = renderPage(QString(), QStringLiteral("size 100 50\nline 0 0 100 0\nctext 50 -5 上"));
        QVERIFY(!wide.isNull() && !high.isNull());
        QVERIFY(wide.height() > plain.height());
        QVERIFY(high.height() > plain.height());
        // The label's last character is drawn: ink near the right end of the text.
        const double right = kMargin + 90 + QFontMetricsF(figureFont()).horizontalAdvance(QStringLiteral("很长的标签"));
        QVERIFY(inkInRect(wide, QRect(int(right) - 10, kTopMargin + 40, 10, 18)) > 5);
        // Nothing is drawn above the top margin: the line moved down with the label.
        QCOMPARE(inkInRect(high, QRect(0, 0, kWidth, kTopMargin)), 0);
    }

    void figureErrors_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("message");
        QTest::newRow("no size") << "line 0 0 10 10" << "figure line 1";
        QTest::newRow("unknown") << "size 100 50\nzigzag 1 2" << "figure line 2: unknown command";
        QTest::newRow("arguments") << "size 100 50\nline 0 0 10" << "'line' needs";
        QTest::newRow("not a number") << "size 100 50\ncircle 5 5 r" << "not a number";
        QTest::newRow("too wide with a label") << "size 500 50\n\ntext 450 10 很长很长的文字" << "figure line 3: 'text' makes the figure";
        QTest::newRow("quadrant") << "size 100 50\nright 10 10 5" << "quadrant";
        QTest::newRow("too wide") << "size 600 50" << "size out of range";
        QTest::newRow("bad size flag") << "size 100 50 left" << "'size' needs";
    }

    void figureErrors()
    {
        QFETCH(QString, figure);
        QFETCH(QString, message);
        QString error;
        QVERIFY(renderPage(QStringLiteral("题目"), figure, &error).isNull());
        QVERIFY2(error.contains(message), qPrintable(error));
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestRender t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_render.moc"
