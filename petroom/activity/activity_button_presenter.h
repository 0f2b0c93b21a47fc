#pragma once
// The activity menu's click routing, its level rule and the actions other features register on it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class SelectPetEscapeObserver;
}

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder;
class IActivityMenuView;

class ActivityButtonPresenter {
 public:
  virtual ~ActivityButtonPresenter() = default;
  using Action = std::function<void()>;
  using Inject =
      Engine::DI::Deps<IActivityMenuView, GetPlayerPetListProtocolHolder, GameUI::SelectPetEscapeObserver>;
  ActivityButtonPresenter(std::shared_ptr<IActivityMenuView> activityMenuView,
                          std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
                          std::shared_ptr<GameUI::SelectPetEscapeObserver> selectPetEscapeObserver);
  // Routes the select-game, apparel and exit buttons.
  void SetUp();

  // Each replaces one action.
  Engine::Subscription RegisterOnClickSelectGameButtonEvent(Action action);
  Engine::Subscription RegisterOnClickRotatableCameraButton(Action action);  // the exit action
  Engine::Subscription RegisterOnClickEnterApparelRoomButtonEvent(Action action);
  Engine::Subscription RegisterOnClickEnterFacilityModeButton(Action action);
  // Set on the view's button directly.
  Engine::Subscription RegisterOnClickSwitchPetButtonEvent(Action action);

  // Shown only while the player's cat 0 is at level 2 or more; hidden otherwise.
  void Open();
  void Close();
  // The exit sound, the exit action, then the back-key report.
  void ExitActivityMenu();
  // The exit action first, so the room is in free camera mode when facility mode starts.
  virtual void EnterFacilityMode();

  void EnableAllButtonAction();
  void DisableAllButtonAction();
  float GetDownAnimationDurationTime() const;
  void OpenNewApparelHint();
  void CloseNewApparelHint();

 private:
  std::shared_ptr<IActivityMenuView> activityMenuView_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<GameUI::SelectPetEscapeObserver> selectPetEscapeObserver_;
  Engine::SingleListener<> onClickSelectGameButton_;
  Engine::SingleListener<> onClickExitActivityMenuButtonEvent_;
  Engine::SingleListener<> onClickEnterApparelRoomButtonEvent_;
  Engine::SingleListener<> onClickEnterFacilityModeButton_;
  std::vector<Engine::Subscription> viewClicks_;
};
ENGINE_DI_FACTORY_DECL(ActivityButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
