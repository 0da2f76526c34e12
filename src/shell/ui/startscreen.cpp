#include "shell/ui/startscreen.h"

StartScreen::StartScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSplash0"));
}
