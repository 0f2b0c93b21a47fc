/*
 * Stores lines in arrival order with their level; the three log methods all go through Add_, which
 * also prints when echo is on.
 */
#include "engine/core/console.h"

#include <cstdio>

namespace Engine {

void Console::Log(const std::string& text) { Add_(ConsoleLevel::Info, text); }
void Console::LogWarning(const std::string& text) { Add_(ConsoleLevel::Warning, text); }
void Console::LogError(const std::string& text) { Add_(ConsoleLevel::Error, text); }

bool Console::Contains(const std::string& text) const {
  for (const auto& line : lines_) {
    // Case-sensitive match within one line; an empty text matches any line.
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void Console::Add_(ConsoleLevel level, const std::string& text) {
  lines_.push_back({level, text});
  if (echo_) {
    // Only the printed copy carries the prefix; the stored text stays as given.
    const char* tag = level == ConsoleLevel::Info      ? ""
                      : level == ConsoleLevel::Warning ? "warning: "
                                                       : "error: ";
    std::fprintf(stderr, "%s%s\n", tag, text.c_str());
  }
}

}  // namespace Engine
