/*
 * Cuts a text at each separator, so n separators give n + 1 pieces.
 */
#include "framework/files/text_split.h"

namespace GameFramework {

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  while (true) {
    auto at = text.find(separator, start);
    if (at == std::string::npos) {
      // After a trailing separator start equals text.size(), for which substr gives "" and does
      // not throw.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace GameFramework
