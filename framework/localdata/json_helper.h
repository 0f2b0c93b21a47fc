#pragma once
// The JSON array form of the record files: {"Items":[ ... ]}, compact.
#include <string>
#include <type_traits>
#include <vector>

#include "framework/records/record_json.h"

namespace GameFramework {

class JsonHelper {
 public:
  // Records (declared with CATGAME_RECORD) or ints.
  template <class T>
  static std::string ToJson(const std::vector<T>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const auto& item : items) {
      if constexpr (std::is_same_v<T, int>) {
        texts.push_back(std::to_string(item));
      } else {
        texts.push_back(ToJsonText(item));
      }
    }
    return WrapItems(texts);
  }
  // Throws when the text is not one object with an "Items" array of the element type.
  template <class T>
  static std::vector<T> FromJson(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
      return ItemInts(text);
    } else {
      std::vector<T> items;
      for (const auto& itemText : ItemTexts(text)) items.push_back(GameNetwork::ParseRecord<T>(itemText));
      return items;
    }
  }

  static std::string WrapItems(const std::vector<std::string>& itemTexts);
  // The compact texts of the "Items" elements.
  static std::vector<std::string> ItemTexts(const std::string& text);
  static std::vector<int> ItemInts(const std::string& text);
};

}  // namespace GameFramework
