/*
 * Checks a program directory's content folder against a fixed table of 55 sets, the unit catalogue
 * and the question sources. check visits the sets in table order. For each set it checks
 * index.txt, every picture file and every source question, and collects problems as text lines
 * plus one UnitProgress per set. progressTable turns those counts into a summary.
 * isAnswerNotation, built on isItem, judges answer strings.
 */
#include "contentcheck/contentcheck.h"

#include "content/contentstore.h"
#include "content/units.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <numeric>

namespace contentcheck {

namespace {

// Row value for sets whose table lists no typical answers.
constexpr std::array<const char16_t *, 5> kNone{nullptr, nullptr, nullptr, nullptr, nullptr};

// Columns: set number, unit name, ordinary question count and the five typical answers in order;
// the catalogue, index.txt and the sources are all compared with these rows.
constexpr std::array<SetEntry, 55> kSets{{
    {1, u"巧算1", 117, {u"2500", u"25050", u"98760", u"7443.7", u"0"}},
    {2, u"巧算2", 150, {u"64分之31", u"24分之5", u"5又64分之47", u"200分之101", u"2"}},
    {3, u"还原问题", 9, {u"5", u"942", u"26,14,8", u"7", u"31"}},
    {4, u"植树问题", 13, {u"101", u"20", u"90", u"463", u"7;33"}},
    {5, u"水流问题", 12, {u"10", u"5,3", u"36,28", u"3", u"90"}},
    {6, u"年龄问题", 26, {u"6", u"45,15", u"21,11", u"34,31,5,3", u"40,14,10"}},
    {7, u"盈亏问题", 20, {u"10;46", u"47", u"36,10", u"310;12", u"45,80"}},
    {8, u"分数百分数应用题", 68, {u"91分之9", u"100,60", u"35000,14000", u"1", u"60,40"}},
    {9, u"工程问题", 39, {u"16,10又3分之2", u"11", u"15", u"43", u"13又4分之1"}},
    {10, u"浓度问题", 14, {u"3800", u"16.8,43.2", u"95", u"1.5", u"25,37.5"}},
    {11, u"比和比例", 28, {u"36分之28", u"48,42", u"40,30", u"1500,900,600", u"3"}},
    {12, u"列方程解应用题", 40, kNone},
    {13, u"抽屉原则", 19, kNone},
    {14, u"逻辑推理", 34, kNone},
    {15, u"变换及定义运算", 11, kNone},
    {16, u"面积计算", 105, kNone},
    {17, u"体积计算", 31, kNone},
    {18, u"数图形", 33, kNone},
    {19, u"和差问题", 14, {u"2255,2100", u"516,472", u"甲;2", u"29", u"128,519,918"}},
    {20, u"行程1", 50, {u"206", u"200", u"16", u"5又13分之7", u"6"}},
    {21, u"行程2", 65, {u"300", u"8时48分", u"10", u"60,40", u"640"}},
    {22, u"行程3", 32, {u"8", u"0.6", u"45", u"7", u"25;6"}},
    {23, u"穷举法及树形图", 31, kNone},
    {24, u"其他2", 33, kNone},
    {25, u"容斥原理", 22, kNone},
    {26, u"观察与归纳", 10, kNone},
    {27, u"其他1", 23, kNone},
    {28, u"数字谜", 22, kNone},
    {29, u"数阵", 10, kNone},
    {30, u"质数合数", 25, kNone},
    {31, u"最小公倍数", 14, kNone},
    {32, u"最大公约数", 10, kNone},
    {33, u"奇与偶", 19, kNone},
    {34, u"带余除法", 47, kNone},
    {35, u"整数的性质", 22, kNone},
    {36, u"不定方程", 28, kNone},
    {37, u"数列运算", 16, kNone},
    {38, u"乘法原理", 11, kNone},
    {39, u"加法原理", 10, kNone},
    {40, u"展转相除法", 10, kNone},
    {41, u"倍数1", 19, {u"34,17", u"284,142,852", u"780,260", u"10,50", u"40,170"}},
    {42, u"倍数约数", 16, kNone},
    {43, u"分数综合", 22, kNone},
    {44, u"方程及解方程", 18, kNone},
    {45, u"鸡兔同笼1", 19, {u"60,40", u"17,13", u"20,80", u"70,30", u"32,28"}},
    {46, u"同余", 12, kNone},
    {47, u"等积变换", 10, kNone},
    {48, u"多边形内外角", 11, kNone},
    {49, u"进制互化", 14, kNone},
    {50, u"自然数个位数字", 12, kNone},
    {51, u"数式推理", 17, kNone},
    {52, u"鸡兔同笼2", 7, {u"70,30", u"5,7,6", u"7", u"10,75,15", u"10,10,28"}},
    {53, u"倍数2", 7, {u"290,1210", u"115,75,30", u"9,3", u"360", u"9:30"}},
    {54, u"平均问题", 10, kNone},
    {55, u"观察图形", 10, kNone},
}};

// Lets callers write return fail(why, ...); why may be null when only the verdict matters.
bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// One result of a list: a number, fraction, mixed number, time or word.
bool isItem(const QString &item, bool reduced, QString *why)
{
    // No leading zeros, and a decimal part must end in a non-zero digit: "0", "-12" and "7443.7"
    // pass, while "007", "1.50" and "1." fail.
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    // The denominator is written first: in "5又64分之47" group 1 is the whole part 5, group 2 the
    // denominator 64 and group 3 the numerator 47.
    static const QRegularExpression fraction(QStringLiteral("^-?(?:([1-9][0-9]*)又)?([1-9][0-9]*)分之([1-9][0-9]*)$"));
    // Hours with an optional minute part, each at most two digits without a leading zero; the
    // ranges are checked below.
    static const QRegularExpression hoursMinutes(QStringLiteral("^(0|[1-9][0-9]?)时(?:(0|[1-9][0-9]?)分)?$"));
    // The pattern already limits minutes to 00..59, so only the hour needs a range check.
    static const QRegularExpression clock(QStringLiteral("^(0|[1-9][0-9]?):([0-5][0-9])$"));
    // One or more characters of the CJK Unified Ideographs block and nothing else.
    static const QRegularExpression word(QStringLiteral("^[\\x{4e00}-\\x{9fff}]+$"));
    if (item.isEmpty())
        return fail(why, QStringLiteral("an empty result"));
    if (number.match(item).hasMatch()) {
        // "-0" matches the number pattern, so it is refused separately; "-0.5" still passes.
        if (item == QStringLiteral("-0"))
            return fail(why, QStringLiteral("\"-0\""));
        return true;
    }
    if (const auto m = fraction.match(item); m.hasMatch()) {
        // At most nine digits each, so both parts fit in a long long and gcd stays exact.
        if (m.captured(2).size() > 9 || m.captured(3).size() > 9)
            return fail(why, QStringLiteral("fraction too long: %1").arg(item));
        const long long den = m.captured(2).toLongLong();
        const long long num = m.captured(3).toLongLong();
        const bool mixed = m.capturedLength(1) > 0;
        // The pattern already bars zero, so this refuses only denominator 1, as in "1分之3".
        if (den < 2)
            return fail(why, QStringLiteral("denominator below 2: %1").arg(item));
        // With reduced set, "24分之10" fails because the gcd is 2, while "64分之31" passes.
        if (reduced && std::gcd(den, num) != 1)
            return fail(why, QStringLiteral("fraction not reduced: %1").arg(item));
        // A mixed number needs a proper fraction part; a plain improper fraction such as "5分之7"
        // passes.
        if (mixed && num >= den)
            return fail(why, QStringLiteral("improper fraction in a mixed number: %1").arg(item));
        return true;
    }
    if (const auto m = hoursMinutes.match(item); m.hasMatch()) {
        // A missing minute part captures empty and reads as 0, so "8时" passes; "25时" and "8时60分"
        // fail.
        if (m.captured(1).toInt() > 24 || m.captured(2).toInt() > 59)
            return fail(why, QStringLiteral("no such time: %1").arg(item));
        return true;
    }
    if (const auto m = clock.match(item); m.hasMatch()) {
        // Hours up to 24 are accepted, so "24:00" passes.
        if (m.captured(1).toInt() > 24)
            return fail(why, QStringLiteral("no such time: %1").arg(item));
        return true;
    }
    if (word.match(item).hasMatch())
        return true;
    return fail(why, QStringLiteral("\"%1\" is not in the answer notation").arg(item));
}

// The joining newline is removed with the rest of the whitespace, so two questions that differ
// only in spacing come out equal; the solution plays no part.
QString normalised(const contentsource::Question &q)
{
    QString s = q.question + QLatin1Char('\n') + q.figure;
    s.remove(QRegularExpression(QStringLiteral("\\s+")));
    return s;
}

struct PictureName {
    QString kind; // q, s, t, ts
    int k = 0;
};

std::optional<PictureName> pictureName(const QString &file)
{
    // The number has no leading zero, so "q0.gif", "q01.gif" and "Q1.gif" fail to match and are
    // reported as stray.
    static const QRegularExpression re(QStringLiteral("^(q|s|t|ts)([1-9][0-9]*)\\.gif$"));
    const auto m = re.match(file);
    if (!m.hasMatch())
        return std::nullopt;
    return PictureName{m.captured(1), m.captured(2).toInt()};
}

// A picture problem, or an empty string when the file is a sound GIF87a within its limits.
QString pictureProblem(const QString &path, int maxHeight)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    // The six signature bytes alone decide the version, so a GIF89a file fails here even if it
    // could be decoded.
    const QByteArray head = f.read(6);
    f.close();
    if (head != QByteArrayLiteral("GIF87a"))
        return QStringLiteral("is not GIF87a (header \"%1\")").arg(QString::fromLatin1(head.toHex()));
    // The pictures are decoded with the same ContentStore routine the program uses.
    const QImage img = ContentStore::decodePicture(path);
    if (img.isNull())
        return QStringLiteral("cannot be decoded");
    // 538 pixels is the width limit for every picture; the caller passes the height limit, 190 for
    // questions and 230 for solutions.
    if (img.width() > 538 || img.height() > maxHeight)
        return QStringLiteral("is %1 x %2 pixels, more than 538 x %3").arg(img.width()).arg(img.height()).arg(maxHeight);
    return {};
}

} // namespace

const std::array<SetEntry, 55> &sets() { return kSets; }

// Semicolons split groups and commas split items: "7;33" is two groups of one item and "26,14,8"
// one group of three. The first failing item fills why, so "1,,2" fails on its empty item.
bool isAnswerNotation(const QString &answer, bool reduced, QString *why)
{
    if (answer.isEmpty())
        return fail(why, QStringLiteral("empty answer"));
    for (const QString &group : answer.split(QLatin1Char(';'))) {
        for (const QString &item : group.split(QLatin1Char(','))) {
            if (!isItem(item, reduced, why))
                return false;
        }
    }
    return true;
}

QString Report::progressTable() const
{
    QStringList lines;
    int written = 0, total = 0, typical = 0, typicalTotal = 0;
    for (const UnitProgress &u : units) {
        // A field width of -8 left-aligns the set name, so "ttForm1" and "ttForm55" take the same
        // width and the unit names line up.
        QString line = QStringLiteral("%1 %2: %3 of %4 questions written")
                           .arg(QStringLiteral("ttForm%1").arg(u.set), -8)
                           .arg(u.name)
                           .arg(u.written)
                           .arg(u.questions);
        // Typical counts appear only for sets that have typical questions, and each such set adds
        // 5 to the total.
        if (u.hasTypical)
            line += QStringLiteral(", typical %1 of 5").arg(u.typicalWritten);
        lines << line;
        written += u.written;
        total += u.questions;
        typical += u.typicalWritten;
        typicalTotal += u.hasTypical ? 5 : 0;
    }
    lines << QStringLiteral("in all: %1 of %2 questions, %3 of %4 typical questions").arg(written).arg(total).arg(typical).arg(typicalTotal);
    return lines.join(QLatin1Char('\n'));
}

Report check(const QString &programDir, const QVector<contentsource::UnitSource> &sources, bool requireAll)
{
    Report report;
    QStringList &problems = report.problems;
    const QString root = programDir + QLatin1Char('/') + ContentStore::folderName();

    // The content folder holds exactly the 55 sets.
    QSet<QString> expected;
    for (const SetEntry &e : kSets)
        expected.insert(QStringLiteral("ttForm%1").arg(e.set));
    // Any file or folder directly under content with a name other than ttForm1..ttForm55 is
    // reported; a missing content folder lists nothing here and then shows up as missing index.txt
    // files.
    for (const QString &entry : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!expected.contains(entry))
            problems << QStringLiteral("content/%1: not a content set").arg(entry);
    }

    for (const SetEntry &e : kSets) {
        const QString where = QStringLiteral("ttForm%1 (%2)").arg(e.set).arg(e.unitName());
        UnitProgress progress{e.set, e.unitName(), e.questions, 0, 0, e.hasTypical()};

        // The unit catalogue agrees.
        const UnitInfo &unit = units::byContentSet(e.set);
        // The catalogue must agree on name and count, and its typical count must be 5 for sets
        // with typical answers and 0 for the others.
        if (unit.unitName() != e.unitName() || unit.ordinaryQuestions != e.questions
            || unit.typicalQuestions != (e.hasTypical() ? 5 : 0))
            problems << QStringLiteral("%1: the unit catalogue says %2, %3 questions, %4 typical")
                            .arg(where, unit.unitName())
                            .arg(unit.ordinaryQuestions)
                            .arg(unit.typicalQuestions);

        // index.txt
        const QString folder = root + QStringLiteral("/ttForm%1").arg(e.set);
        QFile index(folder + QStringLiteral("/index.txt"));
        QMap<QString, QString> fields;
        // With index.txt missing, fields stays empty, so every typical source question is later
        // reported as having no answer.
        if (!index.open(QIODevice::ReadOnly)) {
            problems << QStringLiteral("%1: index.txt missing").arg(where);
        } else {
            // Empty lines are skipped, so a trailing newline is not an error.
            const QStringList lines = QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString &line : lines) {
                const qsizetype eq = line.indexOf(QLatin1Char('='));
                // A line without '=', one starting with it, or a repeated key is reported; for a
                // repeated key the first value stays.
                if (eq <= 0 || fields.contains(line.left(eq)))
                    problems << QStringLiteral("%1: index.txt line \"%2\"").arg(where, line);
                else
                    fields.insert(line.left(eq), line.mid(eq + 1));
            }
            // The count is compared as text, so "count=013" fails, and a missing key reads as
            // empty and fails too.
            if (fields.value(QStringLiteral("count")) != QString::number(e.questions))
                problems << QStringLiteral("%1: index.txt count is \"%2\", not %3")
                                .arg(where, fields.value(QStringLiteral("count")))
                                .arg(e.questions);
            if (fields.value(QStringLiteral("typical")) != QLatin1String(e.hasTypical() ? "1" : "0"))
                problems << QStringLiteral("%1: index.txt typical flag is \"%2\"").arg(where, fields.value(QStringLiteral("typical")));
            for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
                if (it.key() == QLatin1String("count") || it.key() == QLatin1String("typical"))
                    continue;
                static const QRegularExpression answerKey(QStringLiteral("^answer([1-5])$"));
                const auto m = answerKey.match(it.key());
                // Only answer1..answer5 are accepted, and only in sets with typical answers;
                // absent answers are reported per typical source question instead.
                if (!m.hasMatch() || !e.hasTypical()) {
                    problems << QStringLiteral("%1: index.txt has \"%2\"").arg(where, it.key());
                    continue;
                }
                // The digit picks the answer by position: answer3 is compared with the third
                // answer of the row.
                const QString want = QString::fromUtf16(e.typical[size_t(m.captured(1).toInt() - 1)]);
                if (it.value() != want)
                    problems << QStringLiteral("%1: typical answer %2 is \"%3\", must be \"%4\"")
                                    .arg(where, m.captured(1), it.value(), want);
            }
        }

        // Pictures: only q/s 1..N and t/ts 1..5, each sound and within its size.
        QSet<QString> pictures;
        for (const QString &file : QDir(folder).entryList(QDir::Files)) {
            if (file == QLatin1String("index.txt"))
                continue;
            const auto name = pictureName(file);
            if (!name) {
                problems << QStringLiteral("%1: stray file %2").arg(where, file);
                continue;
            }
            // Kinds t and ts are typical; q and s are ordinary.
            const bool typical = name->kind.startsWith(QLatin1Char('t'));
            // In a set without typical questions the limit is 0, so every t or ts file counts as
            // beyond it.
            const int limit = typical ? (e.hasTypical() ? 5 : 0) : e.questions;
            if (name->k > limit) {
                problems << QStringLiteral("%1: %2 is beyond the set's %3 %4 questions")
                                .arg(where, file)
                                .arg(limit)
                                .arg(typical ? QStringLiteral("typical") : QStringLiteral("ordinary"));
                // Files past the limit stay out of pictures, so they are not reported a second
                // time as lacking a source question.
                continue;
            }
            const bool solution = name->kind == QLatin1String("s") || name->kind == QLatin1String("ts");
            // A picture with a problem still enters pictures: its fault is reported, and it still
            // counts as present for its question.
            const QString bad = pictureProblem(folder + QLatin1Char('/') + file, solution ? 230 : 190);
            if (!bad.isEmpty())
                problems << QStringLiteral("%1: %2 %3").arg(where, file, bad);
            pictures.insert(file);
        }

        // Sources: each written question has its two pictures, no picture lacks its source.
        const contentsource::UnitSource *src = nullptr;
        // As in contentbuild, the last source naming the set wins.
        for (const auto &s : sources) {
            if (s.contentSet == e.set)
                src = &s;
        }
        QSet<QString> fromSources;
        QHash<QString, QString> texts;
        // Records both picture names in fromSources so that the loop after the sources can find
        // pictures without a question.
        auto sourceQuestion = [&](const contentsource::Question &q, bool typical) {
            const QString label = QStringLiteral("%1 %2").arg(typical ? QStringLiteral("典型") : QStringLiteral("题")).arg(q.number);
            const QString qFile = QStringLiteral("%1%2.gif").arg(typical ? QStringLiteral("t") : QStringLiteral("q")).arg(q.number);
            const QString sFile = QStringLiteral("%1%2.gif").arg(typical ? QStringLiteral("ts") : QStringLiteral("s")).arg(q.number);
            fromSources << qFile << sFile;
            bool complete = pictures.contains(qFile) && pictures.contains(sFile);
            if (!complete)
                problems << QStringLiteral("%1: %2 has no pictures (%3, %4)").arg(where, label, qFile, sFile);
            if (typical) {
                // Typical questions numbered above 5, or in a set without typical questions, never
                // count as written.
                if (q.number > 5 || !e.hasTypical()) {
                    problems << QStringLiteral("%1: %2 is not a typical question of this set").arg(where, label);
                    complete = false;
                } else if (!fields.contains(QStringLiteral("answer%1").arg(q.number))) {
                    problems << QStringLiteral("%1: %2 has no answer in index.txt").arg(where, label);
                } else if (q.answer != QString::fromUtf16(e.typical[size_t(q.number - 1)])) {
                    problems << QStringLiteral("%1: %2 answer \"%3\", must be \"%4\"")
                                    .arg(where, label, q.answer, QString::fromUtf16(e.typical[size_t(q.number - 1)]));
                }
            } else {
                QString why;
                // Ordinary answers must be in the notation with reduced fractions; a bad answer is
                // reported, but the question can still count as written.
                if (!isAnswerNotation(q.answer, true, &why))
                    problems << QStringLiteral("%1: %2 answer \"%3\": %4").arg(where, label, q.answer, why);
                // A number above the set's count is not counted; its pictures were refused above,
                // so it is also reported as having none.
                if (q.number > e.questions)
                    complete = false;
            }
            const QString text = normalised(q);
            // Duplicates are looked for across the ordinary and typical questions of one set,
            // naming the first label seen.
            if (texts.contains(text))
                problems << QStringLiteral("%1: %2 is the same question as %3").arg(where, label, texts.value(text));
            else
                texts.insert(text, label);
            if (complete)
                ++(typical ? progress.typicalWritten : progress.written);
        };
        if (src) {
            for (const auto &q : src->ordinary)
                sourceQuestion(q, false);
            for (const auto &q : src->typical)
                sourceQuestion(q, true);
        }
        // Pictures that no source question names are reported; q9.gif stays unclaimed after
        // question 9 is deleted from its source.
        for (const QString &p : pictures) {
            if (!fromSources.contains(p))
                problems << QStringLiteral("%1: %2 has no question in the sources").arg(where, p);
        }
        // Without requireAll, unwritten questions show only in the progress counts.
        if (requireAll && progress.written < e.questions)
            problems << QStringLiteral("%1: only %2 of %3 questions written").arg(where).arg(progress.written).arg(e.questions);
        if (requireAll && e.hasTypical() && progress.typicalWritten < 5)
            problems << QStringLiteral("%1: only %2 of 5 typical questions written").arg(where).arg(progress.typicalWritten);
        // Units are appended in table order, and progressTable prints them in that order.
        report.units << progress;
    }
    return report;
}

} // namespace contentcheck
