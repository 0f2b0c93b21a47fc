#pragma once
// Components placed in scenes by hand for building and testing; no game code calls them.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine {
class GameObject;
}

namespace GameFramework {

// Loads its target scene at once in single mode (meant for a button's click binding).
class GameSceneLoader : public Engine::Component {
 public:
  std::string targetScene = "Main";
  void Load();
};

// When created, keeps the listed objects across loads and switches to the target scene.
class EditorSceneSwitcher : public Engine::Component {
 public:
  std::string targetScene = "Main";
  bool DoNotSwitchScene = false;
  void SetRetainObjects(std::vector<Engine::GameObject*> objects) { retainObjects_ = std::move(objects); }

 protected:
  void Awake() override;

 private:
  std::vector<Engine::GameObject*> retainObjects_;
};

// Frames per second over 0.4 s windows of unscaled time, with the colour of its label.
class FPSDisplayer : public Engine::Component {
 public:
  enum class Colour { Red, Yellow, Green };
  static constexpr float CALCULATE_INTERVAL = 0.4f;
  float Pos_X = 0.0f;
  float Pos_Y = 0.0f;
  float Fps() const { return fps; }
  Colour TextColour() const { return colour_; }

 protected:
  void Update() override;

 private:
  float timeCounter = 0.0f;
  float frameCounter = 0.0f;
  float fps = 0.0f;
  Colour colour_ = Colour::Red;
};

}  // namespace GameFramework
