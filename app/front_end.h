#pragma once
// The text front end: prints the visible screen and plays commands against a runtime, one frame at a
// time at the fixed 60 Hz step. Acting commands run frames so that the game sees what was done:
//   click  - a touch-like click on the button, then one frame; when a target drawn above covers the button,
//            that target takes the click and the command fails saying what blocked it
//   back   - the back key (Escape) down for one frame, up for the next
//   touch  - a touch begins at the point for one frame and ends the next; the topmost UI target there gets
//            it as a press, release and click
//   drag   - one finger goes down at the first point, moves to the second over the seconds, one step a
//            frame, and is lifted the frame after
//   pinch  - two fingers 200 pixels apart around the point move to the scale times that apart, likewise
//   wait   - the seconds' worth of frames
// The listing starts with the dialog drawn on top, if one is open, the player's four currencies once the
// server has named the player, the camera that draws the world, the cats shown in the room and the slot
// game's lamp ring while it is shown.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace CatGame {
struct Command;
}  // namespace CatGame

namespace Engine {
class Runtime;
}

namespace CatGame {

struct CommandOutcome {
  bool ok = true;
  bool quit = false;    // the player quit, or the game asked to end
  std::string message;  // what went wrong, when not ok
};

class TextFrontEnd {
 public:
  // Writes the screen and answers to out; neither is owned.
  TextFrontEnd(Engine::Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}

  CommandOutcome Execute(const Command& command);
  // Runs the commands of in until quit or its end. Interactive: prompts, shows the screen after each
  // acting command, and goes on after a mistake. Otherwise (a script): echoes each command and stops at
  // the first failing one, naming its line. Returns the exit code: 0, or 1 after a failure in a script.
  int Run(std::istream& in, bool interactive, const std::string& sourceName = "script");

  void Show();
  // Steps up to the given number of frames; false when the game asked to end on the way.
  bool Advance(int frames);

 private:
  CommandOutcome Click_(const std::string& nameOrPath);
  // False when the game asked to end on the way.
  bool Drag_(Engine::Vector2 from, Engine::Vector2 to, float seconds);
  bool Pinch_(Engine::Vector2 at, float scale, float seconds);
  // Runs the seconds' frames (at least one), placing the fingers at the fraction of the way before each.
  bool Glide_(float seconds, const std::function<void(float)>& place);
  // "visible buttons: PATH, PATH" (or "no button is visible"), for a click that found nothing.
  std::string VisibleButtons_();
  CommandOutcome Expect_(const std::string& text);
  // What Show prints below its header and expect searches: the dialog on top, the currencies once the
  // player is known, the shown cats, then the screen.
  std::vector<std::string> Listing_();

  Engine::Runtime& runtime_;
  std::ostream& out_;
};

}  // namespace CatGame
