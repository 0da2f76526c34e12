/*
 * Creates the builders' offscreen QGuiApplication; the platform must be set before construction,
 * which loads it.
 */
#include "common/builderapp.h"

#include "shell/fonts.h"

namespace builder {

std::unique_ptr<QGuiApplication> makeApp(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    fonts::installChineseFonts();
    return app;
}

} // namespace builder
