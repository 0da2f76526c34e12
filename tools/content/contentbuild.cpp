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

struct SetWriter {
    QString folder;
    QString where; // file name for messages
    QStringList *problems;

    void problem(const contentsource::Question &q, const QString &label, const QString &why)
    {
        *problems << QStringLiteral("%1:%2: %3 %4: %5").arg(where).arg(q.line).arg(label).arg(q.number).arg(why);
    }

    void picture(const contentsource::Question &q, const QString &label, const QString &file, bool solution)
    {
        QString error;
        const QImage img = solution ? solutionImage(q, &error) : questionImage(q, &error);
        const QString what = solution ? QStringLiteral("solution") : QStringLiteral("question");
        if (img.isNull()) {
            problem(q, label, QStringLiteral("%1 %2").arg(what, error));
            return;
        }
        const int limit = solution ? render::kSolutionMaxHeight : render::kQuestionMaxHeight;
        if (img.width() > render::kWidth || img.height() > limit) {
            problem(q, label, QStringLiteral("%1 picture is %2 x %3 pixels, at most %4 x %5 fit: shorten it")
                                  .arg(what)
                                  .arg(img.width())
                                  .arg(img.height())
                                  .arg(render::kWidth)
                                  .arg(limit));
            return;
        }
        if (!gif::writeGif87a(img, folder + QLatin1Char('/') + file, &error))
            problem(q, label, QStringLiteral("cannot write %1: %2").arg(file, error));
    }
};

// Removes what an earlier run left, so that a question taken out of its source also
// loses its pictures.
bool clearFolder(const QString &folder)
{
    QDir dir(folder);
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
        if (!clearFolder(folder)) {
            problems << QStringLiteral("cannot prepare %1").arg(folder);
            continue;
        }
        const contentsource::UnitSource *src = nullptr;
        for (const auto &s : sources) {
            if (s.contentSet == set)
                src = &s;
        }
        QString answers;
        if (src) {
            SetWriter w{folder, QFileInfo(src->file).fileName(), &problems};
            for (const auto &q : src->ordinary) {
                if (q.number > unit.ordinaryQuestions) {
                    w.problem(q, QStringLiteral("题"),
                              QStringLiteral("%1 has only %2 questions").arg(unit.unitName()).arg(unit.ordinaryQuestions));
                    continue;
                }
                w.picture(q, QStringLiteral("题"), QStringLiteral("q%1.gif").arg(q.number), false);
                w.picture(q, QStringLiteral("题"), QStringLiteral("s%1.gif").arg(q.number), true);
            }
            for (const auto &q : src->typical) {
                if (unit.typicalQuestions == 0 || q.number > unit.typicalQuestions) {
                    w.problem(q, QStringLiteral("典型"),
                              QStringLiteral("%1 has %2 typical questions").arg(unit.unitName()).arg(unit.typicalQuestions));
                    continue;
                }
                w.picture(q, QStringLiteral("典型"), QStringLiteral("t%1.gif").arg(q.number), false);
                w.picture(q, QStringLiteral("典型"), QStringLiteral("ts%1.gif").arg(q.number), true);
                answers += QStringLiteral("answer%1=%2\n").arg(q.number).arg(q.answer);
            }
        }
        QSaveFile index(folder + QStringLiteral("/index.txt"));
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
