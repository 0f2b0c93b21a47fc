#pragma once
// The engine's console: developer lines beside the game's own log, readable by tests.
#include <string>
#include <vector>

namespace Engine {

enum class ConsoleLevel { Info, Warning, Error };

struct ConsoleLine {
  ConsoleLevel level;
  std::string text;
};

class Console {
 public:
  // Records an informational line.
  void Log(const std::string& text);
  // Records a warning line.
  void LogWarning(const std::string& text);
  // Records an error line.
  void LogError(const std::string& text);
  // Every line since the last Clear, oldest first.
  const std::vector<ConsoleLine>& Lines() const { return lines_; }
  // True when some line holds the text (tests).
  bool Contains(const std::string& text) const;
  void Clear() { lines_.clear(); }
  // Also print each line to stderr (the runner turns this on).
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  void Add_(ConsoleLevel level, const std::string& text);
  std::vector<ConsoleLine> lines_;
  bool echo_ = false;
};

}  // namespace Engine
