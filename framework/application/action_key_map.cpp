/*
 * Keeps hot keys in the order they were added and polls them against the input on each update.
 * Entries do not block one another: a key pressed with its held key also runs a plain entry for
 * the same key.
 */
#include "framework/application/action_key_map.h"

#include "engine/container/factory.h"
#include "engine/input/input.h"
#include "framework/exceptions.h"

namespace GameFramework {

void ActionKeyMap::Add(ActionOfKey actionOfKey) {
  for (const auto& entry : actionOfKeys_) {
    if (entry.EqualTo(actionOfKey)) {
      throw Exception(
          "cant add same hot key event, longPressedKey: " + Engine::KeyCodeName(actionOfKey.longPressedKey) +
          ",pressedKey: " + Engine::KeyCodeName(actionOfKey.pressedKey));
    }
  }
  actionOfKeys_.push_back(std::move(actionOfKey));
}

void ActionKeyMap::OnUpdate(const Engine::Input& input) {
  // By index: an action that adds an entry must not leave a dangling reference behind.
  for (size_t i = 0; i < actionOfKeys_.size(); ++i) {
    const ActionOfKey& entry = actionOfKeys_[i];
    bool held = entry.longPressedKey == Engine::KeyCode::None || input.GetKey(entry.longPressedKey);
    if (held && input.GetKeyDown(entry.pressedKey)) {
      // Copied out because an Add inside the action may reallocate the vector and destroy the
      // stored function while it runs.
      auto action = entry.action;
      action();
    }
  }
}

ENGINE_DI_FACTORY(ActionKeyMap)

}  // namespace GameFramework
