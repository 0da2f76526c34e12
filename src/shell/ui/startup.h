#pragma once
class StartScreen;

namespace startup {
// The entry point's work: creates the start screen (which loads the menu, hidden), shows
// it maximized and centres its panel. Returns the start screen, which deletes itself when
// it closes.
StartScreen *run();
}
