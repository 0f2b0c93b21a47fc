#pragma once
// Placeholders for framework services built elsewhere; each is replaced here when the real one lands.
#include <string>

namespace GameFramework {

// Developer key map of the toolkit.
class ActionKeyMap {};

// Texts by key of the scene's text table; until the table exists a lookup returns its key.
class LocalizationTextHandler {
 public:
  std::string GetTextByKey(const std::string& englishId) const { return englishId; }
};

}  // namespace GameFramework
