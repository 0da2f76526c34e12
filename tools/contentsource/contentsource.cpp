/*
 * Reads the hand-written question source files into UnitSource records. parseFile takes the set
 * number from the file name and walks the lines once: a header appends a Question to the ordinary
 * or typical list, a keyword line opens a field, and other lines go into that field's buffer.
 * flush stores the buffer into the current question when a field or question ends and at end of
 * file. Afterwards each list is sorted by number and checked, and loadAll parses every matching
 * file, stopping at the first error.
 */
#include "contentsource/contentsource.h"

#include "content/units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace contentsource {

QString questionsDir(const QString &sourceDir) { return sourceDir + QStringLiteral("/assets/questions"); }

QString fileFor(const QString &sourceDir, int contentSet)
{
    return questionsDir(sourceDir) + QStringLiteral("/ttForm%1.txt").arg(contentSet);
}

namespace {

// Only whitespace-only lines are dropped, and only at the ends; inner blank lines stay. For
// example {"", "a  ", "", "b", " "} gives "a\n\nb", and all-blank input gives an empty string.
QString trimBlankLines(const QStringList &lines)
{
    qsizetype first = 0, last = lines.size();
    while (first < last && lines[first].trimmed().isEmpty())
        ++first;
    while (last > first && lines[last - 1].trimmed().isEmpty())
        --last;
    QStringList kept;
    for (qsizetype i = first; i < last; ++i) {
        QString l = lines[i];
        while (l.endsWith(QLatin1Char(' ')) || l.endsWith(QLatin1Char('\t')))
            l.chop(1);
        kept << l;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace

std::optional<UnitSource> parseFile(const QString &path, QString *error)
{
    auto fail = [&](int line, const QString &why) -> std::optional<UnitSource> {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(why);
        return std::nullopt;
    };
    static const QRegularExpression nameRe(QStringLiteral("^ttForm(\\d+)\\.txt$"));
    const auto m = nameRe.match(QFileInfo(path).fileName());
    if (!m.hasMatch())
        return fail(0, QStringLiteral("file name must be ttForm<k>.txt"));
    UnitSource unit;
    unit.file = path;
    // Digits too large for int convert to 0, which the range check below rejects just like
    // "ttForm0.txt".
    unit.contentSet = m.captured(1).toInt();
    if (unit.contentSet < 1 || unit.contentSet > units::kCount)
        return fail(0, QStringLiteral("no content set %1").arg(unit.contentSet));

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(0, QStringLiteral("cannot read"));
    // Removing '\r' lets files with CRLF line ends parse the same as LF files.
    const QStringList lines = QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));

    static const QRegularExpression headerRe(QStringLiteral("^==\\s*(题|典型)\\s*(\\d+)\\s*$"));
    static const QStringList keys{QStringLiteral("问:"), QStringLiteral("图:"), QStringLiteral("解:"),
                                  QStringLiteral("解图:"), QStringLiteral("答:")};
    // current points into unit.ordinary or unit.typical. flush runs before each append, so the old
    // pointer is used only before the list can reallocate, and it is then repointed to the new
    // last element.
    Question *current = nullptr;
    QString field;
    QStringList buffer;
    // Any keyword other than the first four is 答. Clearing field stops a later header or the final
    // flush from storing the same text again.
    auto flush = [&]() {
        if (!current || field.isEmpty())
            return;
        const QString text = trimBlankLines(buffer);
        if (field == keys[0])
            current->question = text;
        else if (field == keys[1])
            current->figure = text;
        else if (field == keys[2])
            current->solution = text;
        else if (field == keys[3])
            current->solutionFigure = text;
        else
            current->answer = text;
        buffer.clear();
        field.clear();
    };

    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int lineNo = i + 1;
        // This runs before buffering, so a line starting with '#' is dropped even inside a field
        // and can never be part of one.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QStringLiteral("单元:"))) {
            // mid(3) skips the three characters of "单元:". If the file has a second such line, it
            // overrides the first.
            unit.unitName = line.mid(3).trimmed();
            continue;
        }
        if (const auto h = headerRe.match(line); h.hasMatch()) {
            flush();
            QVector<Question> &list = h.captured(1) == QStringLiteral("题") ? unit.ordinary : unit.typical;
            Question q;
            q.number = h.captured(2).toInt();
            q.line = lineNo;
            list.append(q);
            current = &list.last();
            continue;
        }
        bool isKey = false;
        for (const QString &k : keys) {
            // 解图: does not start with 解:, so the two keywords cannot be confused. Any field line
            // that begins with a keyword opens a new field.
            if (line.startsWith(k)) {
                if (!current)
                    return fail(lineNo, QStringLiteral("field outside a question"));
                flush();
                field = k;
                // Text on the keyword line becomes the first buffered line. If it is empty,
                // trimBlankLines drops it.
                buffer << line.mid(k.size()).trimmed();
                isKey = true;
                break;
            }
        }
        if (isKey)
            continue;
        // Between a header and its first keyword, blank lines are allowed, but any other text is
        // an error.
        if (current && !field.isEmpty())
            buffer << line;
        else if (!line.trimmed().isEmpty())
            return fail(lineNo, QStringLiteral("text outside a field"));
    }
    flush();

    if (unit.unitName != units::byContentSet(unit.contentSet).unitName())
        return fail(0, QStringLiteral("单元 must be %1").arg(units::byContentSet(unit.contentSet).unitName()));
    for (QVector<Question> *list : {&unit.ordinary, &unit.typical}) {
        // The sort is stable, so questions with equal numbers keep their file order and the
        // duplicate error points at the later header.
        std::stable_sort(list->begin(), list->end(), [](const Question &a, const Question &b) { return a.number < b.number; });
        for (int i = 1; i < list->size(); ++i) {
            if ((*list)[i].number == (*list)[i - 1].number)
                return fail((*list)[i].line, QStringLiteral("question %1 twice").arg((*list)[i].number));
        }
        for (const Question &q : *list) {
            if (q.number < 1)
                return fail(q.line, QStringLiteral("question numbers start at 1"));
            // 图 and 解图 may be empty, but 问, 解 and 答 are required.
            if (q.question.isEmpty() || q.solution.isEmpty() || q.answer.isEmpty())
                return fail(q.line, QStringLiteral("question %1 needs 问, 解 and 答").arg(q.number));
            if (q.answer.contains(QLatin1Char('\n')))
                return fail(q.line, QStringLiteral("question %1: the answer is one line").arg(q.number));
        }
    }
    return unit;
}

std::optional<QVector<UnitSource>> loadAll(const QString &sourceDir, QString *error)
{
    QVector<UnitSource> all;
    const QDir dir(questionsDir(sourceDir));
    // A name that fits the wildcard but not ttForm<digits>.txt, such as ttFormA.txt, makes
    // parseFile fail and so the whole load.
    const QStringList files = dir.entryList({QStringLiteral("ttForm*.txt")}, QDir::Files);
    for (const QString &name : files) {
        auto unit = parseFile(dir.filePath(name), error);
        if (!unit)
            return std::nullopt;
        all.append(*unit);
    }
    // Directory order is not numeric (ttForm10 can come before ttForm2), so the units are sorted
    // by set number here.
    std::sort(all.begin(), all.end(), [](const UnitSource &a, const UnitSource &b) { return a.contentSet < b.contentSet; });
    return all;
}

} // namespace contentsource
