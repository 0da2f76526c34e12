#pragma once
// The question sources: one UTF-8 text file per content set, assets/questions/ttForm<k>.txt,
// written and edited by people. The format:
//
//   # a comment line
//   单元: 浓度问题
//
//   == 题 1                (ordinary question 1; "== 典型 3" is typical question 3)
//   问: first line of the question
//   further lines of the question
//   图:                    (optional) a figure, in the drawing commands of the renderer
//   line 0 0 120 0
//   解: first line of the worked solution
//   further lines
//   解图:                  (optional) a figure for the solution
//   答: 3800               (the standard answer, exactly as the pupil types it)
//
// A field runs from its keyword to the next keyword or question header; blank lines at its
// ends are dropped, blank lines inside are kept.
#include <QString>
#include <QVector>
#include <optional>

namespace contentsource {

struct Question {
    int number = 0;
    QString question;
    QString figure;
    QString solution;
    QString solutionFigure;
    QString answer;
    int line = 0; // line of its header in the file, for messages
};

struct UnitSource {
    int contentSet = 0;
    QString unitName;
    QString file;
    QVector<Question> ordinary; // in number order
    QVector<Question> typical;  // in number order
};

QString questionsDir(const QString &sourceDir);
QString fileFor(const QString &sourceDir, int contentSet);

// Parses one file; the set number comes from the file name, the unit name from its
// "单元:" line, which must name that set's unit. nullopt with a message on any error.
std::optional<UnitSource> parseFile(const QString &path, QString *error);

// Every source file present, ordered by content set.
std::optional<QVector<UnitSource>> loadAll(const QString &sourceDir, QString *error);

} // namespace contentsource
