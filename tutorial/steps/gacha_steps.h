/*
 * Declares six tutorial steps that wait for a touch and then drive the gacha room's services. A
 * step receives those services as shared pointers through its constructor, whose parameters follow
 * the order of its Inject list, so the two must be changed together. Steps that delay something
 * derive from TimedPressTeachingStep and use its event invoker; the one that leaves the room
 * reacts at once and derives from PressTeachingStep. Control enters through Active, either
 * overridden here or inherited, and comes back through OnPress_ when the player presses.
 */
#pragma once
// The pin-ball section's gacha room: the room opened with its carousel locked, one turn to the apparel
// machine, the allocation dialog, the scripted unbox of the gift apparel with its award card, and leaving
// the room with the card; the card's close in the slot-game section.
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace GameUI {
// Forward declarations are enough for the services because the classes below hold them as shared
// pointers and do not call them inline; the source file includes the definitions it needs.
class AllocationTipPresenter;
}
namespace GameLogic::ApparelSystem {
class PetApparelInfoFinder;
}
namespace GameLogic::IAPSystem {
class DrawGoodsSettingTable;
class DrawUnboxPresenter;
class GaShaPonFacade;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::RewardSystem {
struct SpecialAwardCardSetting;
}

namespace GameLogic::TutorialSystem {

// Holds the ApparelId that decides which apparel the award card presents.
struct TutorialApparelSetting;

// "PressGaShaPonButton": a second after the start the guides; the touch opens the gacha room, locked.
class PressGaShaPonButtonStep : public TimedPressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, GameFramework::Timer::EventInvoker,
                       IAPSystem::GaShaPonFacade, LittlePirrinGame::GameCurrencyDisplayer>;
  // The null argument stands where mask steps pass their SpotLightHintPresenter; a step built with
  // Press::Touch goes without one. The event invoker is handed to the base class, which is why
  // this class has no field for it.
  PressGaShaPonButtonStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                          std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                          std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                          std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade,
                          std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        gaShaPonFacade_(std::move(gaShaPonFacade)),
        gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {}
  // Puts ShowAndWait_ off by one second instead of showing the guides at once.
  void Active() override;

 protected:
  // Opens and locks the room, switches the currency display to it and ends at once, without a
  // delay and without closing the guides.
  void OnPress_() override;

 private:
  // Shared with ChangeGaShaPonPageStep and PressSpecialCardButtonStep by type: the lock is set
  // here, renewed there, and the room is finally left through the same facade type.
  std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
};
ENGINE_DI_FACTORY_DECL(PressGaShaPonButtonStep)

// "ChangeGaShaPonPage": the touch turns the carousel one machine right, which is locked again as its turn
// ends.
class ChangeGaShaPonPageStep : public TimedPressTeachingStep {
 public:
  // Seconds between the step becoming active and its guides appearing; the old guides are closed
  // before this wait begins.
  static constexpr float kGuideDelay = 1.2f;
  // Seconds from the press to the first renewed lock. It has to fall after the turn has finished,
  // since the turn unlocks the carousel.
  static constexpr float kLockAgainDelay = 0.51f;
  // Added to kLockAgainDelay and not counted from the press: the second lock comes at 0.51 + 0.01
  // = 0.52 seconds.
  static constexpr float kSecondLockDelay = 0.01f;
  // Seconds from the press to the step's end. Keep it above kLockAgainDelay + kSecondLockDelay, so
  // that the carousel is locked again before the next step can start.
  static constexpr float kEndDelay = 1.5f;
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                                  GameFramework::Timer::EventInvoker, IAPSystem::GaShaPonFacade>;
  ChangeGaShaPonPageStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                         std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                         std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                         std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        gaShaPonFacade_(std::move(gaShaPonFacade)) {}
  // Closes guides that are still up, then schedules its own, so nothing of the previous step
  // remains on screen during the wait.
  void Active() override;

 protected:
  // Closes the guides, triggers the turn and queues three delayed actions: two locks and the end.
  void OnPress_() override;

 private:
  // Repeats the lock that PressGaShaPonButtonStep placed on the room. It is the target of both
  // timers, so it must stay harmless when called twice in a row.
  void LockAgain_();

  std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade_;
};
ENGINE_DI_FACTORY_DECL(ChangeGaShaPonPageStep)

// "PressDrawApparelButton": the touch opens the allocation dialog with the first cat selected.
class PressDrawApparelButtonStep : public TimedPressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                                  GameUI::AllocationTipPresenter, GameFramework::Timer::EventInvoker>;
  // The event invoker comes last here but is still handed to the base class. This step does not
  // override Active and needs the timer for its delayed end.
  PressDrawApparelButtonStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                             std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                             std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
                             std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        allocationTipPresenter_(std::move(allocationTipPresenter)) {}

 protected:
  // Prepares and shows the dialog, closes the guides and ends one second later, which gives the
  // dialog time before the next step begins.
  void OnPress_() override;

 private:
  // The next step of the sequence, PressAllocationConfirmButtonStep, takes the same type and calls
  // Hide on it; both must be given the same presenter for that to close this dialog.
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
};
ENGINE_DI_FACTORY_DECL(PressDrawApparelButtonStep)

// "PressAllocationConfirmButton": the touch closes the allocation dialog and opens the capsule of the
// machine charging goods 13000; when it has opened, the gift apparel's award card; the step ends once the
// card's button can be pressed.
class PressAllocationConfirmButtonStep : public TimedPressTeachingStep {
 public:
  // Key into the draw goods table, used to find the upper and lower capsule pictures. Changing it
  // alters how the capsule looks and leaves the awarded apparel as it is.
  static constexpr int kUnboxGoodsId = 13000;
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                       PetRoomSystem::ApparelSpecialAwardCardPresenter, GameFramework::Timer::EventInvoker,
                       ApparelSystem::PetApparelInfoFinder, RewardSystem::SpecialAwardCardSetting,
                       GameUI::AllocationTipPresenter, TutorialApparelSetting, IAPSystem::DrawUnboxPresenter,
                       IAPSystem::DrawGoodsSettingTable>;
  PressAllocationConfirmButtonStep(
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
      std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
      std::shared_ptr<RewardSystem::SpecialAwardCardSetting> specialAwardCardSetting,
      std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
      std::shared_ptr<TutorialApparelSetting> tutorialApparelSetting,
      std::shared_ptr<IAPSystem::DrawUnboxPresenter> drawUnboxPresenter,
      std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable);

 protected:
  // First half of the sequence: clears the dialog, gives the capsule its pictures, starts the
  // unbox and schedules ShowAwardCard_ for when the animation is over.
  void OnPress_() override;

 private:
  // Second half, run by the timer: hides the capsule, builds the card's information from the
  // apparel definition and schedules the step's end.
  void ShowAwardCard_();

  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  // Supplies the two durations whose sum keeps the step alive until the card's button works.
  std::shared_ptr<RewardSystem::SpecialAwardCardSetting> specialAwardCardSetting_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<TutorialApparelSetting> tutorialApparelSetting_;
  // Needs its sprites set before Show, and also tells how long the animation lasts.
  std::shared_ptr<IAPSystem::DrawUnboxPresenter> drawUnboxPresenter_;
  std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
  // Starts at kUnboxGoodsId, and nothing in this class changes it afterwards.
  int goodsId_ = kUnboxGoodsId;
};
ENGINE_DI_FACTORY_DECL(PressAllocationConfirmButtonStep)

// "PressSpecialCardButton": the touch leaves the gacha room and closes the award card.
class PressSpecialCardButtonStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                       PetRoomSystem::ApparelSpecialAwardCardPresenter, IAPSystem::GaShaPonFacade,
                       PetRoomSystem::TouchScreenSwitcher, LittlePirrinGame::GameCurrencyDisplayer>;
  // Takes no event invoker: the press does all its work in one go and ends the step without a
  // delay.
  PressSpecialCardButtonStep(
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
      std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        apparelSpecialAwardCardPresenter_(std::move(specialAwardCard)),
        gaShaPonFacade_(std::move(gaShaPonFacade)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {}

 protected:
  // Leaves the room before closing the card, then restores the pet room's currency display and
  // closes the touch before ending.
  void OnPress_() override;

 private:
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<IAPSystem::GaShaPonFacade> gaShaPonFacade_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
};
ENGINE_DI_FACTORY_DECL(PressSpecialCardButtonStep)

// "CloseApparelUI": a second after the start the guides; the touch closes the award card.
class CloseApparelUIStep : public TimedPressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                       PetRoomSystem::ApparelSpecialAwardCardPresenter, GameFramework::Timer::EventInvoker>;
  // Takes the same card presenter type as PressSpecialCardButtonStep, but no room facade: closing
  // this card does not involve leaving the gacha room.
  CloseApparelUIStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                     std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                     std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
                     std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        apparelSpecialAwardCardPresenter_(std::move(specialAwardCard)) {}
  // Waits one second before ShowAndWait_, like PressGaShaPonButtonStep.
  void Active() override;

 protected:
  // Closes the card first, then the guides, and ends at once.
  void OnPress_() override;

 private:
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
};
ENGINE_DI_FACTORY_DECL(CloseApparelUIStep)

}  // namespace GameLogic::TutorialSystem
