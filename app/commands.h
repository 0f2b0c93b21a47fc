#pragma once
// The text front end's command language, one command a line:
//   show | click NAME|PATH | back | touch X Y | wait SECONDS | expect TEXT | quit | help
// Blank lines and lines starting with '#' do nothing.
#include <string>
#include <string_view>

namespace CatGame {

enum class CommandKind { Nothing, Show, Click, Back, Touch, Wait, Expect, Quit, Help };

struct Command {
  CommandKind kind = CommandKind::Nothing;
  std::string argument;  // click: the name or path; expect: the text
  float x = 0.0f;        // touch: screen point
  float y = 0.0f;
  float seconds = 0.0f;  // wait
};

struct ParsedCommand {
  bool ok = false;
  Command command;
  std::string error;  // when not ok
};

// Longest wait one command may ask for (an hour of frames).
inline constexpr float kMaxWaitSeconds = 3600.0f;

ParsedCommand ParseCommand(std::string_view line);
// Frames of a wait at the fixed 60 Hz step: rounded to the nearest frame, at least one for a positive wait.
int WaitFrames(float seconds);

}  // namespace CatGame
