#include "shell/ui/instructionsviewer.h"

InstructionsViewer::InstructionsViewer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("smform"));
}

void InstructionsViewer::openAt(QWidget *parent, int page)
{
    InstructionsViewer viewer(parent);
    viewer.np = page;
    viewer.exec();
}
