#include "shell/ui/startup.h"

#include "shell/ui/startscreen.h"

namespace startup {

StartScreen *run()
{
    auto *start = new StartScreen;
    start->showMaximized();
    start->centrePanel();
    return start;
}

} // namespace startup
