/*
 * Wraps record texts in an object with an "Items" array and takes them out again, throwing
 * FormatException on text of another shape.
 */
#include "framework/localdata/json_helper.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "framework/exceptions.h"

namespace GameFramework {

namespace {

nlohmann::json ItemsOf(const std::string& text) {
  // With exceptions turned off, a parse error yields a discarded value, which the next line turns
  // into FormatException.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw FormatException("record text is not JSON");
  if (!json.is_object()) throw FormatException("record text is not a JSON object");
  auto items = json.find("Items");
  if (items == json.end() || !items->is_array()) throw FormatException("record text has no \"Items\" array");
  return *items;
}

}  // namespace

std::string JsonHelper::WrapItems(const std::vector<std::string>& itemTexts) {
  std::string text = "{\"Items\":[";
  for (std::size_t i = 0; i < itemTexts.size(); ++i) {
    if (i > 0) text += ",";
    // Added unescaped, so each text must already be valid JSON; no items gives {"Items":[]}.
    text += itemTexts[i];
  }
  return text + "]}";
}

std::vector<std::string> JsonHelper::ItemTexts(const std::string& text) {
  std::vector<std::string> texts;
  for (const auto& item : ItemsOf(text)) {
    // Compact output, with invalid UTF-8 replaced instead of throwing.
    texts.push_back(item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  return texts;
}

std::vector<int> JsonHelper::ItemInts(const std::string& text) {
  std::vector<int> values;
  for (const auto& item : ItemsOf(text)) {
    if (!item.is_number_integer()) throw FormatException("record item is not an integer");
    // Tested before the signed conversion, since 18446744073709551615 would become -1 there and
    // pass the range check.
    bool tooLarge = item.is_number_unsigned() && item.get<std::uint64_t>() > std::numeric_limits<int>::max();
    auto value = tooLarge ? 0 : item.get<long long>();
    if (tooLarge || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      throw FormatException("record item out of range");
    }
    values.push_back(static_cast<int>(value));
  }
  return values;
}

}  // namespace GameFramework
