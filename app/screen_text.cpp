#include "app/screen_text.h"

#include <fmt/format.h>

#include <cmath>

namespace CatGame {
namespace {

// One line per element: a line feed inside a text shows as "\\n".
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsDialogName(const std::string& name) {
  for (const char* end : {"TipView", "DialogView", "ConfirmView", "PanelView"})
    if (EndsWith(name, end)) return true;
  return false;
}

}  // namespace

using Engine::UI::VisibleKind;

std::string TopDialogLine(const std::vector<Engine::UI::VisibleCanvas>& canvases) {
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    for (auto e = canvas->elements.rbegin(); e != canvas->elements.rend(); ++e) {
      if (e->kind == VisibleKind::Image || (e->kind == VisibleKind::Text && e->text.empty())) continue;
      // The outermost dialog on the element's path.
      std::size_t start = 0;
      while (start <= e->path.size()) {
        std::size_t end = e->path.find('/', start);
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

std::string CatLine(const std::string& name, int slot, const std::string& situation, const std::string& state,
                    std::optional<Engine::Vector2> screenPoint) {
  const std::string touch = screenPoint
                                ? fmt::format("touch {} {}", static_cast<int>(std::lround(screenPoint->x)),
                                              static_cast<int>(std::lround(screenPoint->y)))
                                : "off screen";
  return fmt::format("cat {}: slot {}, {}, animator {}, {}", name, slot, situation, state, touch);
}

std::vector<std::string> ScreenLines(const std::vector<Engine::UI::VisibleCanvas>& canvases) {
  std::vector<std::string> lines;
  for (const auto& canvas : canvases) {
    lines.push_back(fmt::format("canvas {} (order {})", canvas.path, canvas.sortingOrder));
    for (const auto& e : canvas.elements) {
      switch (e.kind) {
        case VisibleKind::Text:
          if (!e.text.empty()) lines.push_back(fmt::format("  text {}: {}", e.path, OneLine(e.text)));
          break;
        case VisibleKind::Button:
          lines.push_back(fmt::format("  button {}{}", e.path, e.interactable ? "" : " [not interactable]"));
          break;
        case VisibleKind::Toggle:
          lines.push_back(fmt::format("  toggle {}: {}{}", e.path, e.isOn ? "on" : "off",
                                      e.interactable ? "" : " [not interactable]"));
          break;
        case VisibleKind::Number:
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

bool ScreenShows(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace CatGame
