/*
 * Walks the text with a regex iterator and copies each match out as strings, so the result
 * outlives the text.
 */
#include "support/pattern_matches.h"

#include <regex>

namespace TestSupport {

std::vector<std::vector<std::string>> PatternMatches(const std::string& text, const std::string& pattern) {
  // A malformed pattern throws std::regex_error here.
  const std::regex expression(pattern);
  std::vector<std::vector<std::string>> matches;
  for (std::sregex_iterator it(text.begin(), text.end(), expression), end; it != end; ++it) {
    std::vector<std::string> groups;
    for (const auto& group : *it) groups.push_back(group.str());
    matches.push_back(std::move(groups));
  }
  return matches;
}

}  // namespace TestSupport
