#pragma once
// The game's two scenes and what they are built from; the one place where scene content is wired.
#include <string>

namespace Engine {
class Runtime;
}

namespace CatGame {

inline constexpr const char* kLoginSceneName = "Login";
inline constexpr const char* kMainSceneName = "Main";

// What the runner hands to the scenes.
struct SceneSettings {
  // Base address of the game server, ending with "/".
  std::string serverBaseAddress;
};

// Registers the "Login" and "Main" scenes with the runtime's scene manager.
void RegisterScenes(Engine::Runtime& runtime, const SceneSettings& settings);

}  // namespace CatGame
