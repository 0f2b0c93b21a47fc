#pragma once
// Hot keys: a key press, optionally while another key is held, runs an action.
#include <functional>
#include <vector>

#include "engine/container/deps.h"
#include "engine/input/key_code.h"

namespace Engine {
class Input;
}

namespace GameFramework {

class ActionOfKey {
 public:
  ActionOfKey(Engine::KeyCode pressedKey, std::function<void()> action)
      : ActionOfKey(Engine::KeyCode::None, pressedKey, std::move(action)) {}
  ActionOfKey(Engine::KeyCode longPressedKey, Engine::KeyCode pressedKey, std::function<void()> action)
      : pressedKey(pressedKey), longPressedKey(longPressedKey), action(std::move(action)) {}
  // Same keys, whatever the action.
  bool EqualTo(const ActionOfKey& other) const {
    return pressedKey == other.pressedKey && longPressedKey == other.longPressedKey;
  }

  Engine::KeyCode pressedKey;
  Engine::KeyCode longPressedKey;
  std::function<void()> action;
};

class ActionKeyMap {
 public:
  // Exception when an entry with the same two keys is already there.
  void Add(ActionOfKey actionOfKey);
  // Once a frame: runs, in order, each entry whose key went down while its held key (if any) is held.
  void OnUpdate(const Engine::Input& input);

 private:
  std::vector<ActionOfKey> actionOfKeys_;
};
ENGINE_DI_FACTORY_DECL(ActionKeyMap)

}  // namespace GameFramework
