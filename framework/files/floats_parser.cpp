/*
 * Turns cells into floats one for one: a cell raising FormatException becomes 0 instead of being
 * skipped, so positions still match the input.
 */
#include "framework/files/floats_parser.h"

#include "framework/exceptions.h"
#include "framework/files/int_parser.h"

namespace GameFramework {

std::vector<float> FloatsParser::ParseFloat(const std::vector<std::string>& texts) {
  std::vector<float> values;
  values.reserve(texts.size());
  for (const auto& text : texts) {
    try {
      values.push_back(ParseFloatCell(text));
    } catch (const FormatException&) {
      values.push_back(0.0f);
    }
  }
  return values;
}

}  // namespace GameFramework
