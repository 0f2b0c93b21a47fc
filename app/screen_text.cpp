/*
 * Turns the visible user interface and some game values into plain text lines. ScreenLines walks
 * the canvases and their elements from first to last, and ScreenShows searches lines of that kind
 * for a text. TopDialogLine walks the same data from last to first and stops at the first dialog
 * it meets. The other public functions each format one line from the values passed in, with
 * CatLine and AreaLine sharing the wording of the touch point. Nothing is kept between calls.
 */
#include "app/screen_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

namespace CatGame {
namespace {

// A text as the lines a label draws: split at its line breaks (a carriage return draws nothing).
std::vector<std::string> DrawnLines(const std::string& text) {
  // Starting with one empty line means the result is never empty, which ScreenLines needs when it
  // takes the first line. "a\r\nb\n" gives "a", "b" and a last empty line.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back() += c;
    }
  }
  return lines;
}

// The state a control shows when it is not plainly clickable.
std::string ControlState(const Engine::UI::VisibleElement& e,
                         const std::map<std::string, std::string>& blockedBy) {
  // Each note brings its own leading space, so a plain control adds nothing. Both notes can
  // appear, this one first.
  std::string state = e.interactable ? "" : " (not interactable)";
  if (auto cover = blockedBy.find(e.path); cover != blockedBy.end())
    state += " (blocked by " + cover->second + ")";
  return state;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test must come first: for a text shorter than the ending the unsigned subtraction
  // would wrap around and compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsDialogName(const std::string& name) {
  // Only the end of the name counts: "NetworkPanelView" is a dialog, "PanelViewBlock" is not.
  for (const char* end : {"TipView", "DialogView", "ConfirmView", "PanelView"})
    if (EndsWith(name, end)) return true;
  return false;
}

}  // namespace

using Engine::UI::VisibleKind;

std::string TopDialogLine(const std::vector<Engine::UI::VisibleCanvas>& canvases) {
  // Walking backwards finds the topmost dialog only if the canvases, and the elements in each, are
  // listed from bottom to top.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    for (auto e = canvas->elements.rbegin(); e != canvas->elements.rend(); ++e) {
      // An image or an empty text does not make a dialog count as open; other kinds do, whatever
      // their text.
      if (e->kind == VisibleKind::Image || (e->kind == VisibleKind::Text && e->text.empty())) continue;
      // The outermost dialog on the element's path.
      std::size_t start = 0;
      // Tests the path one name at a time from the root. For "Main/ExitConfirmView/Yes", "Main" (0
      // to 4) fails, then "ExitConfirmView" (5 to 20) matches, and the result holds the first 20
      // characters, "Main/ExitConfirmView".
      while (start <= e->path.size()) {
        std::size_t end = e->path.find('/', start);
        // The last name has no slash after it; ending it at the path's size puts the next start
        // past the end, which stops the loop.
        if (end == std::string::npos) end = e->path.size();
        if (IsDialogName(e->path.substr(start, end - start)))
          return "dialog on top: " + e->path.substr(0, end);
        start = end + 1;
      }
    }
  }
  return "";
}

std::string CurrencyLine(int coins, int diamonds, int yarns, int silverVines) {
  return fmt::format("currencies: coins {}, diamonds {}, yarn {}, silver vine {}", coins, diamonds, yarns,
                     silverVines);
}

namespace {

std::string TouchPointText(std::optional<Engine::Vector2> screenPoint) {
  // Rounds to the nearest pixel, halves away from zero: 12.5 gives 13, where a bare cast would
  // give 12.
  return screenPoint ? fmt::format("touch {} {}", static_cast<int>(std::lround(screenPoint->x)),
                                   static_cast<int>(std::lround(screenPoint->y)))
                     : "off screen";
}

}  // namespace

std::string CatLine(const std::string& name, int slot, const std::string& situation, const std::string& state,
                    std::optional<Engine::Vector2> screenPoint, const std::vector<std::string>& wearing) {
  std::string line = fmt::format("cat {}: slot {}, {}, animator {}, {}", name, slot, situation, state,
                                 TouchPointText(screenPoint));
  if (!wearing.empty()) line += fmt::format(", wearing {}", fmt::join(wearing, " "));
  return line;
}

std::string AreaLine(int areaId, bool locked, int facilityId, std::optional<Engine::Vector2> screenPoint) {
  // Only -1 means that there is no facility; 0 is printed as an id.
  const std::string facility = facilityId == -1 ? "no facility" : fmt::format("facility {}", facilityId);
  return fmt::format("area {}: {}, {}, {}", areaId, locked ? "locked" : "open", facility,
                     TouchPointText(screenPoint));
}

// The numbers are printed in the order given, neither sorted nor stripped of duplicates.
std::string LampRingLine(const std::vector<int>& litLamps) {
  if (litLamps.empty()) return "lamp ring: none lit";
  return fmt::format("lamp ring: lit {}", fmt::join(litLamps, ", "));
}

std::string AwardLine(const std::string& kind, int lamp) {
  return fmt::format("drawn award: {} at lamp {}", kind, lamp);
}

// The flag decides what the last number means, so the label changes with it.
std::string CameraLine(const std::string& name, Engine::Vector3 position, bool orthographic, float lens) {
  return fmt::format("camera {}: position ({:.2f}, {:.2f}, {:.2f}), {} {:.2f}", name, position.x, position.y,
                     position.z, orthographic ? "orthographic size" : "field of view", lens);
}

std::vector<std::string> ScreenLines(const std::vector<Engine::UI::VisibleCanvas>& canvases,
                                     const std::map<std::string, std::string>& blockedBy) {
  std::vector<std::string> lines;
  for (const auto& canvas : canvases) {
    // Written before the elements are looked at, so a canvas with nothing printable still has its
    // line, and "(nothing visible)" appears only when there is no canvas at all.
    lines.push_back(fmt::format("canvas {} (order {})", canvas.path, canvas.sortingOrder));
    for (const auto& e : canvas.elements) {
      switch (e.kind) {
        case VisibleKind::Text: {
          if (e.text.empty()) break;
          const auto drawn = DrawnLines(e.text);
          lines.push_back(fmt::format("  text {}: {}", e.path, drawn.front()));
          // Further lines are indented by four spaces, two more than the element lines, and do not
          // repeat the path.
          for (std::size_t i = 1; i < drawn.size(); ++i) lines.push_back("    " + drawn[i]);
          break;
        }
        case VisibleKind::Button:
          lines.push_back(fmt::format("  button {}{}", e.path, ControlState(e, blockedBy)));
          break;
        case VisibleKind::Toggle:
          lines.push_back(
              fmt::format("  toggle {}: {}{}", e.path, e.isOn ? "on" : "off", ControlState(e, blockedBy)));
          break;
        case VisibleKind::Number:
          // Unlike a text, a number is listed even when its string is empty.
          lines.push_back(fmt::format("  number {}: {}", e.path, e.text));
          break;
        case VisibleKind::Image:
          break;
      }
    }
  }
  if (lines.empty()) lines.emplace_back("(nothing visible)");
  return lines;
}

// The search is case-sensitive and stays within one line, so a text that was split at a line break
// is not found as a whole. An empty text matches as soon as there is any line.
bool ScreenShows(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace CatGame
