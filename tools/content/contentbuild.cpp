/*
 * Renders each content set's pictures and index.txt from parsed question sources. buildAll walks
 * the sets 1..units::kCount, empties each folder and hands every question in range to a SetWriter.
 * The SetWriter renders question and solution through render::renderPage and writes both GIFs or
 * neither. buildAll then writes index.txt. Problems are gathered as text lines, and a set with
 * problems still gets whatever could be written.
 */
#include "content/contentbuild.h"

#include "common/gifwriter.h"
#include "content/contentstore.h"
#include "content/units.h"
#include "render/render.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace contentbuild {

QImage questionImage(const contentsource::Question &q, QString *error)
{
    return render::renderPage(q.question, q.figure, error);
}

QImage solutionImage(const contentsource::Question &q, QString *error)
{
    return render::renderPage(q.solution, q.solutionFigure, error);
}

namespace {

// problems points at buildAll's list, which outlives the writer; where is the source file name
// used in messages.
struct SetWriter {
    QString folder;
    QString where; // file name for messages
    QStringList *problems;

    void problem(const contentsource::Question &q, const QString &label, const QString &why)
    {
        *problems << QStringLiteral("%1:%2: %3 %4: %5").arg(where).arg(q.line).arg(label).arg(q.number).arg(why);
    }

    // Renders a question and its solution; writes both pictures only when both are sound,
    // so a question is either complete in the set or absent from it.
    void question(const contentsource::Question &q, const QString &label, const QString &qFile, const QString &sFile)
    {
        // Both pictures are rendered and checked before any file is written.
        QImage pictures[2];
        bool ok = true;
        for (int i = 0; i < 2; ++i) {
            const bool solution = i == 1;
            const QString what = solution ? QStringLiteral("solution") : QStringLiteral("question");
            QString error;
            pictures[i] = solution ? solutionImage(q, &error) : questionImage(q, &error);
            // Question and solution have separate height limits but share the width limit.
            const int limit = solution ? render::kSolutionMaxHeight : render::kQuestionMaxHeight;
            if (pictures[i].isNull()) {
                problem(q, label, QStringLiteral("%1 %2").arg(what, error));
                ok = false;
            } else if (pictures[i].width() > render::kWidth || pictures[i].height() > limit) {
                problem(q, label, QStringLiteral("%1 picture is %2 x %3 pixels, at most %4 x %5 fit: shorten it")
                                      .arg(what)
                                      .arg(pictures[i].width())
                                      .arg(pictures[i].height())
                                      .arg(render::kWidth)
                                      .arg(limit));
                ok = false;
            }
        }
        // After any failure neither picture is written; clearFolder already removed those of
        // earlier runs.
        if (!ok)
            return;
        const QString files[2] = {qFile, sFile};
        for (int i = 0; i < 2; ++i) {
            QString error;
            if (!gif::writeGif87a(pictures[i], folder + QLatin1Char('/') + files[i], &error)) {
                problem(q, label, QStringLiteral("cannot write %1: %2").arg(files[i], error));
                // A failed write already deleted its own file; this removes the question picture
                // when the solution failed, keeping the pair all or nothing.
                QFile::remove(folder + QLatin1Char('/') + files[0]);
                return;
            }
        }
    }
};

// Removes what an earlier run left, so that a question taken out of its source also
// loses its pictures.
bool clearFolder(const QString &folder)
{
    QDir dir(folder);
    // mkpath(".") creates the folder itself when missing; files other than GIFs and index.txt are
    // left in place.
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    const QStringList old = dir.entryList({QStringLiteral("*.gif"), QStringLiteral("index.txt")}, QDir::Files);
    for (const QString &f : old) {
        if (!dir.remove(f))
            return false;
    }
    return true;
}

} // namespace

QStringList buildAll(const QVector<contentsource::UnitSource> &sources, const QString &programDir)
{
    QStringList problems;
    const QString root = programDir + QLatin1Char('/') + ContentStore::folderName();
    for (int set = 1; set <= units::kCount; ++set) {
        const UnitInfo &unit = units::byContentSet(set);
        const QString folder = root + QStringLiteral("/ttForm") + QString::number(set);
        // A set whose folder cannot be prepared is reported and skipped, index.txt included.
        if (!clearFolder(folder)) {
            problems << QStringLiteral("cannot prepare %1").arg(folder);
            continue;
        }
        const contentsource::UnitSource *src = nullptr;
        // There is no break, so the last source naming this set wins; a set without a source still
        // gets its index.txt.
        for (const auto &s : sources) {
            if (s.contentSet == set)
                src = &s;
        }
        QString answers;
        if (src) {
            SetWriter w{folder, QFileInfo(src->file).fileName(), &problems};
            for (const auto &q : src->ordinary) {
                // Numbers above the catalogue count are reported and not rendered; the number
                // names the files, so ordinary question 7 becomes q7.gif and s7.gif.
                if (q.number > unit.ordinaryQuestions) {
                    w.problem(q, QStringLiteral("题"),
                              QStringLiteral("%1 has only %2 questions").arg(unit.unitName()).arg(unit.ordinaryQuestions));
                    continue;
                }
                w.question(q, QStringLiteral("题"), QStringLiteral("q%1.gif").arg(q.number),
                           QStringLiteral("s%1.gif").arg(q.number));
            }
            for (const auto &q : src->typical) {
                if (unit.typicalQuestions == 0 || q.number > unit.typicalQuestions) {
                    w.problem(q, QStringLiteral("典型"),
                              QStringLiteral("%1 has %2 typical questions").arg(unit.unitName()).arg(unit.typicalQuestions));
                    continue;
                }
                w.question(q, QStringLiteral("典型"), QStringLiteral("t%1.gif").arg(q.number),
                           QStringLiteral("ts%1.gif").arg(q.number));
                // An answer line is added for each typical question in range, even when its
                // pictures failed, in source order.
                answers += QStringLiteral("answer%1=%2\n").arg(q.number).arg(q.answer);
            }
        }
        // QSaveFile writes to a temporary file and puts index.txt in place only on commit, so a
        // failure leaves no half-written index.
        QSaveFile index(folder + QStringLiteral("/index.txt"));
        // The counts come from the catalogue, not from how many questions were written: 13
        // ordinary and 5 typical give "count=13\ntypical=1\n" followed by the answer lines.
        const QString text = QStringLiteral("count=%1\ntypical=%2\n")
                                 .arg(unit.ordinaryQuestions)
                                 .arg(unit.typicalQuestions ? 1 : 0)
                             + answers;
        if (!index.open(QIODevice::WriteOnly) || index.write(text.toUtf8()) < 0 || !index.commit())
            problems << QStringLiteral("cannot write %1").arg(index.fileName());
    }
    return problems;
}

} // namespace contentbuild
