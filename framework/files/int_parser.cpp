/*
 * Turns table cells into numbers strictly: a cell is a number as a whole or raises
 * FormatException. Both cell parsers pass their text through NumberText, which settles white space
 * and the plus sign, then give the rest to std::from_chars and check that it used every character.
 * IntParser applies the integer rule to a list, so one bad cell fails the whole call.
 */
#include "framework/files/int_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/exceptions.h"

namespace GameFramework {

namespace {

// std::isspace is undefined for negative values, which non-ASCII bytes have where char is signed;
// hence the cast.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The text without surrounding white space.
std::string_view Trimmed(const std::string& text) {
  // The view points into text, so it must not outlive the caller's string.
  std::string_view view(text);
  while (!view.empty() && IsBlank(view.front())) view.remove_prefix(1);
  while (!view.empty() && IsBlank(view.back())) view.remove_suffix(1);
  return view;
}

[[noreturn]] void ThrowFormat(const std::string& text) {
  throw FormatException("Input string was not in a correct format: \"" + text + "\"");
}

// The trimmed text with one optional '+' taken off; from_chars reads a '-' itself, so a "+-" pair or an empty
// text is refused here.
std::string_view NumberText(const std::string& text) {
  std::string_view view = Trimmed(text);
  if (!view.empty() && view.front() == '+') {
    view.remove_prefix(1);
    // Without this check "+-5" would reach from_chars as "-5" and pass.
    if (!view.empty() && view.front() == '-') ThrowFormat(text);
  }
  if (view.empty()) ThrowFormat(text);
  return view;
}

}  // namespace

int ParseIntCell(const std::string& text) {
  std::string_view view = NumberText(text);
  int value = 0;
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (error == std::errc::result_out_of_range) {
    throw FormatException("Value was either too large or too small for an Int32: \"" + text + "\"");
  }
  // "12a" parses as 12 without an error code; only the end position shows the leftover 'a'.
  if (error != std::errc() || end != view.data() + view.size()) ThrowFormat(text);
  return value;
}

float ParseFloatCell(const std::string& text) {
  std::string_view view = NumberText(text);
  float value = 0.0f;
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // from_chars accepts "inf" and "nan", so finiteness is tested separately.
  if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) ThrowFormat(text);
  return value;
}

std::vector<int> IntParser::Parse(const std::vector<std::string>& texts) const {
  std::vector<int> values;
  values.reserve(texts.size());
  for (const auto& text : texts) values.push_back(ParseIntCell(text));
  return values;
}

}  // namespace GameFramework
