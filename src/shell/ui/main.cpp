/*
 * Starts the Qt application with Chinese fonts and translation, opens the start screen and runs
 * the event loop.
 */
#include "shell/fonts.h"
#include "shell/ui/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    fonts::installChineseFonts();
    fonts::installChineseTranslation();
    startup::run();
    return app.exec();
}
