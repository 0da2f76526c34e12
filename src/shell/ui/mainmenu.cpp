#include "shell/ui/mainmenu.h"

MainMenu::MainMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSplash1"));
}
