#pragma once
// The text front end's command language, one command a line:
//   show | click NAME|PATH | back | touch X Y | drag X1 Y1 X2 Y2 [SECONDS] | pinch X Y SCALE
//   | wait SECONDS | expect TEXT | quit | help
// Blank lines and lines starting with '#' do nothing.
#include <string>
#include <string_view>

namespace CatGame {

enum class CommandKind { Nothing, Show, Click, Back, Touch, Drag, Pinch, Wait, Expect, Quit, Help };

struct Command {
  CommandKind kind = CommandKind::Nothing;
  std::string argument;  // click: the name or path; expect: the text
  float x = 0.0f;        // touch, pinch: screen point; drag: where the finger goes down
  float y = 0.0f;
  float toX = 0.0f;  // drag: where the finger is lifted
  float toY = 0.0f;
  float scale = 1.0f;    // pinch: the fingers' end distance over their start distance
  float seconds = 0.0f;  // wait; drag: how long the finger moves
};

struct ParsedCommand {
  bool ok = false;
  Command command;
  std::string error;  // when not ok
};

// Longest wait one command may ask for (an hour of frames).
inline constexpr float kMaxWaitSeconds = 3600.0f;
// How long a drag moves when the command does not say, and how long a pinch moves.
inline constexpr float kGestureSeconds = 0.5f;
// Longest drag one command may ask for.
inline constexpr float kMaxDragSeconds = 60.0f;

ParsedCommand ParseCommand(std::string_view line);
// Frames of a wait at the fixed 60 Hz step: rounded to the nearest frame, at least one for a positive wait.
int WaitFrames(float seconds);

}  // namespace CatGame
