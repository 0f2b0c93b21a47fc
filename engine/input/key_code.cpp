/*
 * Converts between key codes and their text names. Letters, digits and function keys sit in
 * consecutive runs, so their names are computed from the distance to the start of the run; the
 * other named keys come from a table that both directions search. Reading a name back mostly
 * reuses KeyCodeName, which keeps the spelling in one place.
 */
#include "engine/input/key_code.h"

namespace Engine {

namespace {

struct NamedKey {
  KeyCode key;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
};

int Code(KeyCode key) { return static_cast<int>(key); }

}  // namespace

std::string KeyCodeName(KeyCode key) {
  const int code = Code(key);
  // Codes of letters start at 97 but their names are upper case: C is 99, so 'A' + 99 - 97 gives
  // "C".
  if (code >= Code(KeyCode::A) && code <= Code(KeyCode::Z))
    return std::string(1, static_cast<char>('A' + code - Code(KeyCode::A)));
  if (code >= Code(KeyCode::Alpha0) && code <= Code(KeyCode::Alpha9))
    return "Alpha" + std::to_string(code - Code(KeyCode::Alpha0));
  if (code >= Code(KeyCode::Keypad0) && code <= Code(KeyCode::Keypad9))
    return "Keypad" + std::to_string(code - Code(KeyCode::Keypad0));
  // Counts from 1, unlike the digits: F12 is 293, and 293 - 282 + 1 gives "F12".
  if (code >= Code(KeyCode::F1) && code <= Code(KeyCode::F12))
    return "F" + std::to_string(code - Code(KeyCode::F1) + 1);
  for (const auto& named : kNamedKeys) {
    if (named.key == key) return named.name;
  }
  return std::to_string(code);
}

KeyCode KeyCodeFromName(const std::string& name) {
  // The length test keeps "F" the letter apart from "F1" the function key. A lower case letter
  // matches nothing here or below and ends as None.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(Code(KeyCode::A) + name[0] - 'A');
  for (int code = Code(KeyCode::Alpha0); code <= Code(KeyCode::Alpha9); ++code) {
    if (KeyCodeName(static_cast<KeyCode>(code)) == name) return static_cast<KeyCode>(code);
  }
  for (int code = Code(KeyCode::F1); code <= Code(KeyCode::F12); ++code) {
    if (KeyCodeName(static_cast<KeyCode>(code)) == name) return static_cast<KeyCode>(code);
  }
  for (int code = Code(KeyCode::Keypad0); code <= Code(KeyCode::Keypad9); ++code) {
    if (KeyCodeName(static_cast<KeyCode>(code)) == name) return static_cast<KeyCode>(code);
  }
  for (const auto& named : kNamedKeys) {
    if (name == named.name) return named.key;
  }
  // Number text that KeyCodeName gives for an unnamed code is not read back: "5" ends here. A
  // caller cannot tell an unknown name from "None", as both give the same code.
  return KeyCode::None;
}

}  // namespace Engine
