#include "shell/ui/startup.h"

namespace startup {
void run() {}
}
