/*
 * Checks answersMatch, which compares a typed answer with its standard answer, against a table in
 * which each row gives the expected result twice: once with case folding off, as in unit training,
 * and once with it on, as in the exams. The rows fix which differences are forgiven: plain spaces
 * at either end and, when folding, the case of the Latin letters A–Z in half- and full-width
 * forms. Any other difference makes the answers differ, including numerical equality, order, inner
 * blanks, tabs, line breaks, U+3000, the no-break space and Unicode normalisation. An absent
 * standard matches nothing, not even empty text.
 */
#include "answers/answercheck.h"

#include <QtTest>

// Lets QTest data columns carry std::optional<QString>, so a row can stand for a question with no
// standard answer at all.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestAnswerCheck : public QObject {
    Q_OBJECT
private slots:
    void match_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("standard");
        QTest::addColumn<bool>("exact");  // unit training
        QTest::addColumn<bool>("folded"); // the exams

        auto row = [](const char *name, const QString &typed, std::optional<QString> standard, bool exact,
                      bool folded) { QTest::newRow(name) << typed << standard << exact << folded; };
        // absent is std::nullopt and is kept apart from an empty standard: empty typed text
        // matches s(u"") but never absent.
        const std::optional<QString> absent;
        auto s = [](const char16_t *t) { return std::optional<QString>(QString::fromUtf16(t)); };
        auto q = [](const char16_t *t) { return QString::fromUtf16(t); };

        row("same", q(u"2500"), s(u"2500"), true, true);
        row("blanks at both ends", q(u"  2500 "), s(u"2500"), true, true);
        row("blanks around the standard", q(u"2500"), s(u" 2500  "), true, true);
        row("numerically equal", q(u"2500.0"), s(u"2500"), false, false);
        row("order of results", q(u"30,40"), s(u"40,30"), false, false);
        row("blank inside", q(u"40, 30"), s(u"40,30"), false, false);
        row("full-width comma", q(u"40，30"), s(u"40,30"), false, false);
        row("full-width digit", q(u"４"), s(u"4"), false, false);
        row("unreduced fraction", q(u"9分之7"), s(u"36分之28"), false, false);
        row("mixed number", q(u"5又64分之47"), s(u"5又64分之47"), true, true);
        row("groups", q(u"甲;2"), s(u"甲;2"), true, true);
        row("clock time", q(u" 9:30"), s(u"9:30"), true, true);
        // These three rows are the only ones where the two modes disagree: differing only in
        // letter case fails in training and passes in the exams.
        row("upper against lower", q(u"A"), s(u"a"), false, true);
        row("lower against upper", q(u"b;c"), s(u"B;C"), false, true);
        row("full-width capital", q(u"Ａ"), s(u"ａ"), false, true);
        // Folding keeps the width, so full-width Ａ folds to ａ and never to a.
        row("full-width against half-width letter", q(u"Ａ"), s(u"a"), false, false);
        row("Greek capital not folded", q(u"Σ"), s(u"σ"), false, false);
        row("letters next to A-Z not folded", q(u"@["), s(u"`{"), false, false);
        // Only the plain space is trimmed: a tab, U+3000, a line break or a no-break space at an
        // end still makes the texts differ, yet U+3000 on both sides matches because the untrimmed
        // texts are then equal.
        row("trailing tab", q(u"2500\t"), s(u"2500"), false, false);
        row("leading U+3000", q(u"\u30002500"), s(u"2500"), false, false);
        row("U+3000 on both", q(u"\u30002500"), s(u"\u30002500"), true, true);
        row("trailing line break", q(u"2500\n"), s(u"2500"), false, false);
        row("no-break space", q(u"2500\u00a0"), s(u"2500"), false, false);
        row("empty against empty", QString(), s(u""), true, true);
        row("blanks against empty", q(u"   "), s(u""), true, true);
        row("empty against blanks", QString(), s(u"  "), true, true);
        row("empty against absent", QString(), absent, false, false);
        row("blanks against absent", q(u" "), absent, false, false);
        row("text against absent", q(u"2500"), absent, false, false);
        row("empty against answer", QString(), s(u"2500"), false, false);
        row("prefix", q(u"250"), s(u"2500"), false, false);
        row("signs", q(u"3≤x≠5"), s(u"3≤x≠5"), true, true);
        // There is no Unicode normalisation: precomposed U+00E9 differs from e followed by a
        // combining U+0301.
        row("composed and decomposed", q(u"\u00e9"), s(u"e\u0301"), false, false);

        // The long rows run trimming and comparison over 100000 characters; longOther differs from
        // longAnswer only at index 50000, where a 7 becomes an 8.
        const QString longAnswer = QString(100000, u'7') + q(u"分之1");
        row("very long equal", QStringLiteral("   ") + longAnswer + QStringLiteral(" "),
            std::optional<QString>(longAnswer), true, true);
        QString longOther = longAnswer;
        longOther[50000] = u'8';
        row("very long differing in the middle", longOther, std::optional<QString>(longAnswer), false, false);
        row("only blanks, very long", QString(100000, u' '), s(u""), true, true);
    }

    void match()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, standard);
        QFETCH(bool, exact);
        QFETCH(bool, folded);
        // The third argument selects case folding, so every row checks the training outcome and
        // the exam outcome together.
        QCOMPARE(answersMatch(typed, standard, false), exact);
        QCOMPARE(answersMatch(typed, standard, true), folded);
    }

    void foldCaseTouchesOnlyLatinCapitals()
    {
        // Only A–Z and Ａ–Ｚ are lowered; CJK, Ä, Σ and digits pass through unchanged, and
        // full-width letters stay full-width.
        QCOMPARE(answers::foldCase(QStringLiteral("AZ az ＡＺ ａｚ 甲 Ä Σ 5")),
                 QStringLiteral("az az ａｚ ａｚ 甲 Ä Σ 5"));
    }
};

QTEST_APPLESS_MAIN(TestAnswerCheck)
#include "test_answercheck.moc"
