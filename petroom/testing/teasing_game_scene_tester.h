#pragma once
// Developer scene piece of the teasing game: builds a container of its own with the game, its views on a
// screen canvas and its two test players; GameStart plays for pet 0 in slot 0 and the result shows
// "Result : True" or "Result : False".
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace Engine {
namespace DI {
class Kernel;
}
namespace UI {
class Text;
}
}  // namespace Engine
namespace GameLogic::PetBubbleSystem {
class PetBubbleTeasingGame;
}

namespace GameLogic::PetRoomSystem {

class TeasingGameSceneTester : public Engine::Component {
 public:
  struct Settings {
    Engine::ObjectTemplate canvasObject;
    Engine::ObjectTemplate petConversationObject;
    Engine::ObjectTemplate bubbleGameTimerObject;
    Engine::ObjectTemplate teasingBar;
    Engine::UI::Text* resultText = nullptr;
  };
  // The sample templates: a screen canvas and the three views.
  static Settings SampleSettings(Engine::UI::Text* resultText);

  explicit TeasingGameSceneTester(Settings settings);
  ~TeasingGameSceneTester() override;
  // For a screen button.
  void GameStart();
  const std::shared_ptr<Engine::DI::Kernel>& GetKernel() const { return kernel_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Settings settings_;
  std::shared_ptr<Engine::DI::Kernel> kernel_;
  std::shared_ptr<PetBubbleSystem::PetBubbleTeasingGame> teasingGame_;
};

}  // namespace GameLogic::PetRoomSystem
