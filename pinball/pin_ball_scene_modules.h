#pragma once
// The pin-ball game's modules, added to a scene's module object in the main scene's load order; the test
// rigs load the same list.
#include <vector>

namespace Engine {
class GameObject;
}
namespace GameFramework {
class SceneModule;
}

namespace GameLogic::PinBall {

// Adds them as components of the object; returns them in load order.
std::vector<GameFramework::SceneModule*> AddPinBallModules(Engine::GameObject& root);

}  // namespace GameLogic::PinBall
