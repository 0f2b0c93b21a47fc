/*
 * Plays parsed commands as input on a runtime and prints what the screen then holds. Run reads a
 * line, has ParseCommand check it and hands the result to Execute, which feeds in touches and keys
 * and steps the game through Advance. Touches go to both the UI event system and the input object,
 * while a named click goes to the event system alone. Each outcome carries two flags, ok for the
 * command and quit for the session, and Run tests ok first.
 */
#include "app/front_end.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/screen_text.h"
#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/visible_screen.h"
#include "game/shown_state.h"

namespace CatGame {
namespace {

Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) {
  return Engine::Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

constexpr const char* kHelp =
    "show                 print the visible screen\n"
    "click NAME|PATH      click a button (\"A/B\"; \"A.B\" is read as \"A/B\" when no object has that name)\n"
    "back                 press the back key\n"
    "touch X Y            touch the screen at a point\n"
    "drag X1 Y1 X2 Y2 [SECONDS]  move one finger across the screen (0.5 s unless given)\n"
    "pinch X Y SCALE      two fingers around a point move apart (SCALE above 1) or together\n"
    "wait SECONDS         let the game run (60 frames a second)\n"
    "expect TEXT          check that some line of the screen holds TEXT\n"
    "quit                 end the game\n"
    "help                 list these commands\n";

// Run uses this to decide whether an interactive session prints the screen again. Show, help and
// expect are left out because they run no frames.
bool ActsOnTheGame(CommandKind kind) {
  return kind == CommandKind::Click || kind == CommandKind::Back || kind == CommandKind::Touch ||
         kind == CommandKind::Drag || kind == CommandKind::Pinch || kind == CommandKind::Wait;
}

// The camera whose picture of the world is on top: the live camera of the highest depth that draws more than
// the UI layer. Empty when none is live.
std::string WorldCameraLine(Engine::Runtime& runtime) {
  // The layer number becomes a single-bit mask, so that masking it out of a camera's culling mask
  // leaves zero when the camera draws the UI layer alone or nothing at all.
  const int uiOnly = 1 << Engine::LayerMask::NameToLayer("UI");
  Engine::Camera* top = nullptr;
  for (Engine::Scene* scene : runtime.GetSceneManager().GetLoadedScenes()) {
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
      for (Engine::Camera* camera : root->GetComponentsInChildren<Engine::Camera>(false)) {
        if (!camera->IsActiveAndEnabled() || (camera->CullingMask() & ~uiOnly) == 0) continue;
        if (top == nullptr || camera->Depth() >= top->Depth()) top = camera;  // ties: the later one
      }
    }
  }
  if (top == nullptr) return "";
  // The last argument changes meaning with the projection: the orthographic size for an
  // orthographic camera, the field of view otherwise.
  return CameraLine(top->GetGameObject().Name(), top->GetTransform().Position(), top->Orthographic(),
                    top->Orthographic() ? top->OrthographicSize() : top->FieldOfView());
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
  // The canvases are listed once and used for both the dialog line and the screen lines, so the
  // two describe the same moment.
  const auto canvases = Engine::UI::ListVisible(runtime_);
  std::vector<std::string> lines;
  if (auto dialog = TopDialogLine(canvases); !dialog.empty()) lines.push_back(std::move(dialog));
  if (auto currencies = KnownCurrencies()) {
    lines.push_back(
        CurrencyLine(currencies->coins, currencies->diamonds, currencies->yarns, currencies->silverVines));
  }
  if (auto camera = WorldCameraLine(runtime_); !camera.empty()) lines.push_back(std::move(camera));
  for (const auto& cat : ShownCats())
    lines.push_back(CatLine(cat.name, cat.slot, cat.situation, cat.state, cat.screenPoint, cat.wearing));
  for (const auto& area : ShownAreas())
    lines.push_back(AreaLine(area.areaId, area.locked, area.facilityId, area.screenPoint));
  if (auto lit = LitRingLamps()) lines.push_back(LampRingLine(*lit));
  if (auto award = FedAward()) lines.push_back(AwardLine(award->kind, award->lamp));
  for (auto& line : ScreenLines(canvases, Engine::UI::CoveredControls(runtime_)))
    lines.push_back(std::move(line));
  return lines;
}

// The quit request is tested before each step, so no frame runs after the game has asked to end,
// and once more at the end to catch a request made by the last step. Zero frames step nothing but
// still report a pending request.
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
  // The name is tried as written first, so an object whose own name holds a dot is still found.
  // Only after a miss do the dots become slashes, as in "View.field_" to "View/field_".
  if (report.result == Engine::UI::ClickResult::NotFound && nameOrPath.find('.') != std::string::npos) {
    // Scripts may name a button as View.field_, the way the game's classes refer to it.
    std::string path = nameOrPath;
    std::replace(path.begin(), path.end(), '.', '/');
    report = events.ClickReported(path);
  }
  if (report.result == Engine::UI::ClickResult::NotFound) {
    // The message quotes the name as it was typed, not the rewritten path, and lists the buttons
    // that could have been clicked.
    return Failed(fmt::format("click {}: not found; {}", nameOrPath, VisibleButtons_()));
  }
  if (report.result == Engine::UI::ClickResult::Covered) {
    // The touch landed on what covers the button; the game goes on from there.
    CommandOutcome outcome = Failed(fmt::format("click {}: blocked by {}", nameOrPath, report.coveredBy));
    // The outcome can be both failed and quit. A script stops on the failure with exit code 1,
    // while an interactive session reports it and notices the game's request at the top of its
    // next round.
    outcome.quit = !Advance(1);
    return outcome;
  }
  if (report.result == Engine::UI::ClickResult::Ambiguous) {
    // Nothing was clicked here, so no frame is run; the same holds for the other refusals that
    // return without Advance.
    return Failed(fmt::format("click {}: several shown buttons have that name, give the path: {}", nameOrPath,
                              fmt::join(report.matches, ", ")));
  }
  if (report.result != Engine::UI::ClickResult::Clicked) {
    return Failed(fmt::format("click {}: {}", nameOrPath, Engine::UI::ToString(report.result)));
  }
  CommandOutcome outcome;
  outcome.quit = !Advance(1);
  return outcome;
}

// Both receivers get the finger going down, but the moves go to the input object alone. A
// half-second drag takes 32 frames: one with the finger resting at the start, 30 moving and one
// after the lift.
bool TextFrontEnd::Drag_(Engine::Vector2 from, Engine::Vector2 to, float seconds) {
  auto& events = runtime_.Extension<Engine::UI::EventSystem>();
  auto& input = runtime_.GetInput();
  events.BeginTouch(from);
  input.BeginTouch(0, from);
  // If the game asks to end in the first frame, the glide is skipped. The touch is still ended
  // below, so neither receiver is left with a finger down.
  const bool ran = Advance(1) && Glide_(seconds, [&](float t) { input.MoveTouch(0, Lerp(from, to, t)); });
  events.EndTouch();
  input.EndTouch(0);
  return ran && Advance(1);
}

bool TextFrontEnd::Pinch_(Engine::Vector2 at, float scale, float seconds) {
  // Two fingers on a line through the point, 200 pixels apart, moving to 200 times the scale apart.
  constexpr float kStartGap = 200.0f;
  auto& input = runtime_.GetInput();
  auto fingers = [&](float gap) {
    return std::pair{Engine::Vector2(at.x - gap / 2, at.y), Engine::Vector2(at.x + gap / 2, at.y)};
  };
  auto [left, right] = fingers(kStartGap);
  auto& events = runtime_.Extension<Engine::UI::EventSystem>();
  // The event system is told of the left finger only, whereas the input object tracks both, under
  // the ids 0 and 1.
  events.BeginTouch(left);
  input.BeginTouch(0, left);
  input.BeginTouch(1, right);
  const bool ran = Advance(1) && Glide_(seconds, [&](float t) {
                     // The gap grows evenly from its start to its end. With a scale of 2, halfway
                     // through it is 200 + (400 - 200) * 0.5 = 300 pixels, which puts each finger
                     // 150 from the point.
                     auto [l, r] = fingers(kStartGap + (kStartGap * scale - kStartGap) * t);
                     input.MoveTouch(0, l);
                     input.MoveTouch(1, r);
                   });
  events.EndTouch();
  input.EndTouch(0);
  input.EndTouch(1);
  return ran && Advance(1);
}

bool TextFrontEnd::Glide_(float seconds, const std::function<void(float)>& place) {
  // WaitFrames returns 0 for a time that is not positive; the floor of one frame keeps the
  // division below valid and makes sure the fingers reach their end position.
  const int frames = std::max(1, WaitFrames(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last fraction exactly 1, so the gesture ends on its target. With
    // 30 frames the first step is 1/30 of the way.
    place(static_cast<float>(frame) / static_cast<float>(frames));
    if (!Advance(1)) return false;
  }
  return true;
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
  // The search covers the listing without the "---" header that Show prints, so a scene name or
  // frame number shown there cannot satisfy an expectation.
  if (ScreenShows(Listing_(), text)) return {};
  return Failed(fmt::format("expected \"{}\" on the screen, but it is not shown", text));
}

// Click and expect return outcomes of their own because they are the kinds that can fail here; the
// others can only set quit. Range checks are left to ParseCommand, so a Command built by hand
// should keep to the same limits.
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
      // The key has to stay down across a whole frame for the game to see it, which is why press
      // and release are split by a step.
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
    case CommandKind::Drag:
      outcome.quit = !Drag_(Engine::Vector2(command.x, command.y), Engine::Vector2(command.toX, command.toY),
                            command.seconds);
      break;
    case CommandKind::Pinch:
      outcome.quit = !Pinch_(Engine::Vector2(command.x, command.y), command.scale, command.seconds);
      break;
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
    // Testing before each read means that a game which has already asked to end consumes no
    // further line, and an interactive user gets no useless prompt.
    if (runtime_.QuitRequested()) {
      out_ << "the game asked to end\n";
      return 0;
    }
    if (interactive) out_ << "> " << std::flush;
    if (!std::getline(in, line)) break;
    // Blank lines and remarks are counted as well, so the number in an error matches the line in
    // the script.
    ++lineNumber;
    ParsedCommand parsed = ParseCommand(line);
    CommandOutcome outcome;
    if (!parsed.ok) {
      outcome = Failed(parsed.error);
    } else {
      if (!interactive && parsed.command.kind != CommandKind::Nothing) out_ << "> " << line << '\n';
      outcome = Execute(parsed.command);
    }
    // This comes before the quit test so that a failing script command yields exit code 1 even if
    // the game asked to end during it.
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
      // Quit is also set by the quit command, so the runtime is asked again and the message
      // appears only when the game itself wanted to end.
      if (runtime_.QuitRequested()) out_ << "the game asked to end\n";
      return 0;
    }
    if (interactive && ActsOnTheGame(parsed.command.kind)) Show();
  }
  // Input ended while a prompt was waiting; the line break keeps later output off the prompt's
  // line.
  if (interactive) out_ << '\n';
  return 0;
}

}  // namespace CatGame
