#pragma once
// The window of the gacha machines' draw chances: four fixed tables, one per machine, each with its own exit
// button; at most one table is open.
#include <functional>
#include <memory>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

class IGaShaPonProbabilityTablesView {
 public:
  virtual ~IGaShaPonProbabilityTablesView() = default;
  virtual void CloseAllProbabilityTable() = 0;
  virtual void OpenYarnDrawPetProbabilityTable() = 0;
  virtual void OpenYarnDrawApparelProbabilityTable() = 0;
  virtual void OpenDiamondDrawApparelProbabilityTable() = 0;
  virtual void OpenDiamondDrawPetProbabilityTable() = 0;
  // Any of the four exit buttons calls the one action; a later one replaces it.
  virtual void RegisterOnClickCloseProbabilityTableButtonEvent(std::function<void()> action) = 0;
  virtual void PlayOpenTableSound() = 0;
  virtual void PlayCloseTableSound() = 0;
};

class GaShaPonProbabilityTablesView : public GameFramework::ScreenViewBase,
                                      public IGaShaPonProbabilityTablesView {
 public:
  struct Parts {
    Engine::GameObject* yarnDrawPetProbabilityTable = nullptr;
    Engine::GameObject* yarnDrawApparelProbabilityTable = nullptr;
    Engine::GameObject* diamondDrawApparelProbabilityTable = nullptr;
    Engine::GameObject* diamondDrawPetProbabilityTable = nullptr;
    GameUI::UIButtonView* yarnDrawPetProbabilityTableExitButton = nullptr;
    GameUI::UIButtonView* yarnDrawApparelProbabilityTableExitButton = nullptr;
    GameUI::UIButtonView* diamondDrawApparelProbabilityTableExitButton = nullptr;
    GameUI::UIButtonView* diamondDrawPetProbabilityTableExitButton = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // Without one the window is silent.
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  void CloseAllProbabilityTable() override;
  void OpenYarnDrawPetProbabilityTable() override;
  void OpenYarnDrawApparelProbabilityTable() override;
  void OpenDiamondDrawApparelProbabilityTable() override;
  void OpenDiamondDrawPetProbabilityTable() override;
  void RegisterOnClickCloseProbabilityTableButtonEvent(std::function<void()> action) override {
    closeProbabilityTable_ = std::move(action);
  }
  void PlayOpenTableSound() override;
  void PlayCloseTableSound() override;

 protected:
  // Checks the eight parts, sets up the exit buttons on the one close action and closes every table.
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::function<void()> closeProbabilityTable_ = [] {};
  Engine::Subscription exitClicks_[4];
};

// "GaShaPonProbabilityTablesView" with its four tables and their exit buttons.
Engine::ObjectTemplate GaShaPonProbabilityTablesViewTemplate();

}  // namespace GameLogic::IAPSystem
