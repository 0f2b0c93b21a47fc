#pragma once
// Key codes as the platform numbers them (the Escape key, which is also the phone's back key, is 27).
#include <string>

namespace Engine {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  Mouse0 = 323, Mouse1, Mouse2,
};

// The key's name ("Escape", "LeftShift", "A", "Alpha1"); the number as text for a code without a name.
std::string KeyCodeName(KeyCode key);
// The code of a name, KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(const std::string& name);

}  // namespace Engine
