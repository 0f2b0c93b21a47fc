#include "app/front_end.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/screen_text.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/visible_screen.h"
#include "game/shown_state.h"

namespace CatGame {
namespace {

constexpr const char* kHelp =
    "show                 print the visible screen\n"
    "click NAME|PATH      click a button (\"A/B\"; \"A.B\" is read as \"A/B\" when no object has that name)\n"
    "back                 press the back key\n"
    "touch X Y            touch the screen at a point\n"
    "wait SECONDS         let the game run (60 frames a second)\n"
    "expect TEXT          check that some line of the screen holds TEXT\n"
    "quit                 end the game\n"
    "help                 list these commands\n";

bool ActsOnTheGame(CommandKind kind) {
  return kind == CommandKind::Click || kind == CommandKind::Back || kind == CommandKind::Touch ||
         kind == CommandKind::Wait;
}

CommandOutcome Failed(std::string message) {
  CommandOutcome outcome;
  outcome.ok = false;
  outcome.message = std::move(message);
  return outcome;
}

}  // namespace

void TextFrontEnd::Show() {
  const std::string& scene = runtime_.GetSceneManager().GetActiveScene().Name();
  out_ << fmt::format("--- {}, frame {}, {:.2f} s ---\n", scene.empty() ? "no scene" : "scene " + scene,
                      runtime_.GetTime().FrameCount(), runtime_.GetTime().UnscaledTimeSinceStart());
  for (const auto& line : Listing_()) out_ << line << '\n';
  out_.flush();
}

std::vector<std::string> TextFrontEnd::Listing_() {
  const auto canvases = Engine::UI::ListVisible(runtime_);
  std::vector<std::string> lines;
  if (auto dialog = TopDialogLine(canvases); !dialog.empty()) lines.push_back(std::move(dialog));
  if (auto currencies = KnownCurrencies()) {
    lines.push_back(
        CurrencyLine(currencies->coins, currencies->diamonds, currencies->yarns, currencies->silverVines));
  }
  for (const auto& cat : ShownCats())
    lines.push_back(CatLine(cat.name, cat.slot, cat.situation, cat.state, cat.screenPoint));
  for (auto& line : ScreenLines(canvases)) lines.push_back(std::move(line));
  return lines;
}

bool TextFrontEnd::Advance(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (runtime_.QuitRequested()) return false;
    runtime_.Step();
  }
  return !runtime_.QuitRequested();
}

CommandOutcome TextFrontEnd::Click_(const std::string& nameOrPath) {
  auto& events = runtime_.Extension<Engine::UI::EventSystem>();
  Engine::UI::ClickReport report = events.ClickReported(nameOrPath);
  if (report.result == Engine::UI::ClickResult::NotFound && nameOrPath.find('.') != std::string::npos) {
    // Scripts may name a button as View.field_, the way the game's classes refer to it.
    std::string path = nameOrPath;
    std::replace(path.begin(), path.end(), '.', '/');
    report = events.ClickReported(path);
  }
  if (report.result == Engine::UI::ClickResult::NotFound) {
    return Failed(fmt::format("click {}: not found; {}", nameOrPath, VisibleButtons_()));
  }
  if (report.result == Engine::UI::ClickResult::Covered) {
    // The touch landed on what covers the button; the game goes on from there.
    CommandOutcome outcome = Failed(fmt::format("click {}: covered by {}", nameOrPath, report.coveredBy));
    outcome.quit = !Advance(1);
    return outcome;
  }
  if (report.result != Engine::UI::ClickResult::Clicked) {
    return Failed(fmt::format("click {}: {}", nameOrPath, Engine::UI::ToString(report.result)));
  }
  CommandOutcome outcome;
  outcome.quit = !Advance(1);
  return outcome;
}

std::string TextFrontEnd::VisibleButtons_() {
  std::vector<std::string> paths;
  for (const auto& canvas : Engine::UI::ListVisible(runtime_)) {
    for (const auto& element : canvas.elements) {
      if (element.kind == Engine::UI::VisibleKind::Button) paths.push_back(element.path);
    }
  }
  if (paths.empty()) return "no button is visible";
  return fmt::format("visible buttons: {}", fmt::join(paths, ", "));
}

CommandOutcome TextFrontEnd::Expect_(const std::string& text) {
  if (ScreenShows(Listing_(), text)) return {};
  return Failed(fmt::format("expected \"{}\" on the screen, but it is not shown", text));
}

CommandOutcome TextFrontEnd::Execute(const Command& command) {
  auto& input = runtime_.GetInput();
  CommandOutcome outcome;
  switch (command.kind) {
    case CommandKind::Nothing:
      break;
    case CommandKind::Show:
      Show();
      break;
    case CommandKind::Help:
      out_ << kHelp;
      break;
    case CommandKind::Click:
      return Click_(command.argument);
    case CommandKind::Back:
      input.PressKey(Engine::KeyCode::Escape);
      if (!Advance(1)) {
        outcome.quit = true;
        break;
      }
      input.ReleaseKey(Engine::KeyCode::Escape);
      outcome.quit = !Advance(1);
      break;
    case CommandKind::Touch: {
      // The UI target at the point (if any) takes the touch as a click does; the world sees it too and asks
      // the event system whether the pointer is over the UI.
      auto& events = runtime_.Extension<Engine::UI::EventSystem>();
      events.BeginTouch(Engine::Vector2(command.x, command.y));
      input.BeginTouch(0, Engine::Vector2(command.x, command.y));
      if (!Advance(1)) {
        outcome.quit = true;
        break;
      }
      events.EndTouch();
      input.EndTouch(0);
      outcome.quit = !Advance(1);
      break;
    }
    case CommandKind::Wait:
      outcome.quit = !Advance(WaitFrames(command.seconds));
      break;
    case CommandKind::Expect:
      return Expect_(command.argument);
    case CommandKind::Quit:
      outcome.quit = true;
      break;
  }
  return outcome;
}

int TextFrontEnd::Run(std::istream& in, bool interactive, const std::string& sourceName) {
  std::string line;
  int lineNumber = 0;
  while (true) {
    if (runtime_.QuitRequested()) {
      out_ << "the game asked to end\n";
      return 0;
    }
    if (interactive) out_ << "> " << std::flush;
    if (!std::getline(in, line)) break;
    ++lineNumber;
    ParsedCommand parsed = ParseCommand(line);
    CommandOutcome outcome;
    if (!parsed.ok) {
      outcome = Failed(parsed.error);
    } else {
      if (!interactive && parsed.command.kind != CommandKind::Nothing) out_ << "> " << line << '\n';
      outcome = Execute(parsed.command);
    }
    if (!outcome.ok) {
      if (interactive) {
        out_ << outcome.message << '\n';
        continue;
      }
      out_ << fmt::format("{} line {}: {}\n", sourceName, lineNumber, outcome.message);
      Show();
      return 1;
    }
    if (outcome.quit) {
      if (runtime_.QuitRequested()) out_ << "the game asked to end\n";
      return 0;
    }
    if (interactive && ActsOnTheGame(parsed.command.kind)) Show();
  }
  if (interactive) out_ << '\n';
  return 0;
}

}  // namespace CatGame
