#pragma once
// The artwork of the start screen and the main menu, drawn with QPainter. Every picture
// has exactly the pixel size of the control it is shown in (twips / 15).
#include <QImage>
#include <QList>
#include <QString>

namespace menuart {

struct Picture {
    QString fileName; // inside art/
    QImage image;
};

// Every picture of the two screens, in the order they are drawn.
QList<Picture> drawAll();

} // namespace menuart
