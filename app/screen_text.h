#pragma once
// The visible screen as lines of text, the way the front end prints it and `expect` searches it.
#include <string>
#include <vector>

#include "engine/ui/visible_screen.h"

namespace CatGame {

// One line per canvas ("canvas PATH (order N)"), then one indented line per text, button and toggle:
//   text PATH: the text        button PATH [not interactable]        toggle PATH: on|off
// Images and empty texts are left out. Nothing visible gives the single line "(nothing visible)".
std::vector<std::string> ScreenLines(const std::vector<Engine::UI::VisibleCanvas>& canvases);
// True when some line holds the text.
bool ScreenShows(const std::vector<std::string>& lines, const std::string& text);

}  // namespace CatGame
