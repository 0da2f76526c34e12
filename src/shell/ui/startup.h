#pragma once
namespace startup {
// Creates the start screen, centres its panel and shows it.
void run();
}
