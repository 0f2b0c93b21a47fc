#include "app/screen_text.h"

#include <fmt/format.h>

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

}  // namespace

using Engine::UI::VisibleKind;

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
