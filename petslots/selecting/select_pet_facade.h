/*
 * Declares a facade that splits slot clicks into two groups. Not-rich, locked and vacant slots go
 * out through three single-listener events that callers register for, while an occupied slot is
 * handled inside through the selection handler. SetUp connects both groups and so has to run
 * before clicks can arrive. OnUpdate passes the elapsed time on to the strip.
 */
#pragma once
// The strip's entry for the other features: the slot buttons' clicks routed by status, selection without a
// click, and the strip's frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
// The collaborators declared from here on are held through shared_ptr, so a declaration is enough
// and their headers are included by the .cpp.
class SelectPetEscapeObserver;
}
namespace GameLogic::ApparelSystem {
class NewApparelHintStatusHandler;
}
namespace GameLogic::PetBubbleSystem {
class PetAwardCreditEventHandler;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class IPetRoomModel;
struct PetInRoomAmountSetting;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class PetSlotButtonPresenter;
class RollingPetPresenter;
class SelectPetHandler;
class SelectPetPresenter;

class SelectPetFacade {
 public:
  using SlotAction = std::function<void(int)>;
  using Inject =
      Engine::DI::Deps<PetRoomSystem::PetInRoomAmountSetting, PetSlotButtonPresenter, RollingPetPresenter,
                       SelectPetHandler, SelectPetPresenter, GameUI::SelectPetEscapeObserver,
                       PetRoomSystem::ActivityButtonPresenter, PetBubbleSystem::PetAwardCreditEventHandler,
                       ApparelSystem::NewApparelHintStatusHandler, PetRoomSystem::IPetRoomModel>;
  // The parameters stand in the same order as the types in Inject, so add or move a dependency in
  // both places.
  SelectPetFacade(std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> amount,
                  std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
                  std::shared_ptr<RollingPetPresenter> rollingPetPresenter,
                  std::shared_ptr<SelectPetHandler> selectPetHandler,
                  std::shared_ptr<SelectPetPresenter> selectPetPresenter,
                  std::shared_ptr<GameUI::SelectPetEscapeObserver> selectPetEscapeObserver,
                  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
                  std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler,
                  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
                  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel);
  virtual ~SelectPetFacade() = default;

  // Every button not reachable, the strip set up, every slot's clicks and the selection's end.
  void SetUp();
  // As a click on an occupied slot, without its sound, the drag test and the back-key report.
  virtual void SelectPet(int slot);
  // Goes straight to the panel's presenter: the selection stays as it is and no select event is
  // raised.
  void StayDownAnimation();
  void OnUpdate(float deltaTime);
  // Each replaces one action, run with the clicked slot.
  Engine::Subscription RegisterOnClickNotRichConditionSlotEvent(SlotAction action) {
    // The action receives the slot index, so one action can serve every slot of this status.
    return onClickNotRichConditionSlotEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickLockSlotEvent(SlotAction action) {
    return onClickLockSlotEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickVacancySlotEvent(SlotAction action) {
    return onClickVacancySlotEvent_.Register(std::move(action));
  }

 private:
  // Runs the click unless the player is dragging the strip.
  std::function<void()> Click_(int slot, void (SelectPetFacade::*click)(int));
  // This and the next two only pass the slot on. The drag test is made by the wrapper from Click_,
  // so calling them directly would skip it.
  void ClickNotRichCondition_(int slot) { onClickNotRichConditionSlotEvent_.Invoke(slot); }
  void ClickLock_(int slot) { onClickLockSlotEvent_.Invoke(slot); }
  void ClickVacancy_(int slot) { onClickVacancySlotEvent_.Invoke(slot); }
  // Has no outside listener, unlike the three above: the facade plays the sound, makes the
  // selection and reports it to the back-key observer.
  void ClickActivation_(int slot);
  // Reached through the handler's select event, so it also runs for selections made without a
  // click.
  void OnSelected_();

  // Read in SetUp as the number of slots whose clicks are registered.
  std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> amount_;
  std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<RollingPetPresenter> rollingPetPresenter_;
  std::shared_ptr<SelectPetHandler> selectPetHandler_;
  std::shared_ptr<SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<GameUI::SelectPetEscapeObserver> selectPetEscapeObserver_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  // Each status has its own event, so replacing the action for locked slots leaves the one for
  // vacant slots in place.
  Engine::SingleListener<int> onClickNotRichConditionSlotEvent_;
  Engine::SingleListener<int> onClickLockSlotEvent_;
  Engine::SingleListener<int> onClickVacancySlotEvent_;
  // Keeps the registration of OnSelected_ that SetUp makes.
  Engine::Subscription onSelect_;
};
ENGINE_DI_FACTORY_DECL(SelectPetFacade)

}  // namespace GameLogic::PetSlotSystem
