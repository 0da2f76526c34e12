#pragma once
// Renders the question sources into the content sets of a program directory:
// content/ttForm<k>/index.txt ("count=N", "typical=0|1", "answer1=" .. "answer5=") and the
// pictures q<k>.gif, s<k>.gif (ordinary question k and its solution), t<k>.gif, ts<k>.gif
// (typical question k and its solution), GIF87a. Every set gets its folder and index.txt,
// also when no question of it is written yet.
#include "contentsource/contentsource.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace contentbuild {

// The question picture (kind "q"/"t") or solution picture ("s"/"ts") of a source question;
// null with a message when the figure cannot be read.
QImage questionImage(const contentsource::Question &q, QString *error);
QImage solutionImage(const contentsource::Question &q, QString *error);

// Writes every set into programDir/content. Returns the problems found (a picture over its
// size limit, a question number outside the set, a figure that cannot be read, a file that
// cannot be written); empty on success.
QStringList buildAll(const QVector<contentsource::UnitSource> &sources, const QString &programDir);

} // namespace contentbuild
