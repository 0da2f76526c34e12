#include "exams/ui/unittraining.h"

#include "shell/ui/program.h"

UnitTraining::UnitTraining(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
}

UnitTraining *UnitTraining::open()
{
    auto *screen = new UnitTraining;
    program().training = screen;
    screen->show();
    return screen;
}
