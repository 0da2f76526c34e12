/*
 * Creates the start screen, shows it maximized and centres its panel.
 */
#include "shell/ui/startup.h"

#include "shell/ui/controls.h"
#include "shell/ui/startscreen.h"

namespace startup {

StartScreen *run()
{
    auto *start = new StartScreen;
    ui::showMaximized(start);
    start->centrePanel();
    return start;
}

} // namespace startup
