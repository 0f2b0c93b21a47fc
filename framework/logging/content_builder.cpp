/*
 * Joins strings with a separator and splits them again at a character. The CSV and blank-separated
 * builders set their separator on the shared joiner and delegate to it; integer parsing runs on
 * the pieces of the plain split.
 */
#include "framework/logging/content_builder.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace Logging {

std::string ContentBuilder::Format(const std::vector<std::string>& strings) const {
  if (strings.empty()) throw GameFramework::ArgumentException("ContentBuilder needs at least one string");
  std::string result;
  for (const auto& s : strings) {
    result += s;
    result += formatChar_;
  }
  // Drops one character, so the separator must be exactly one long: "a" and "b" give "a,b," and
  // then "a,b". Empty elements keep their separators.
  if (!result.empty()) result.pop_back();
  return result;
}

std::string CsvContentBuilder::Format(const std::vector<std::string>& strings) {
  contentBuilder_.SetJoinString(",");
  return contentBuilder_.Format(strings);
}

std::string SpaceContentBuilder::Format(const std::vector<std::string>& strings) {
  contentBuilder_.SetJoinString(" ");
  return contentBuilder_.Format(strings);
}

std::vector<std::string> ContentBreaker::Break(const std::string& text) const {
  return GameFramework::SplitAt(text, breakChar_);
}

std::vector<int> ContentBreaker::BreakToInt(const std::string& text) const {
  return GameFramework::IntParser().Parse(Break(text));
}

ENGINE_DI_FACTORY(CsvContentBuilder)

}  // namespace Logging
