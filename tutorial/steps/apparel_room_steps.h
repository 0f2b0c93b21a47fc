/*
 * Declares two touch-driven steps on the timed press base, each of which supplies its own reaction
 * in OnPress_. They pass data through PetApparelBagProtocolHolder, which both receive, so the room
 * step has to run before the dressing step. Collaborators arrive as shared pointers through the
 * constructors, in the order listed by each Inject alias.
 */
#pragma once
// The pin-ball section's apparel room: the gift apparel put in the first cat's head bag and the room
// entered, then worn with its popup.
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace GameFramework {
// Declarations are enough here because a std::shared_ptr can be stored, moved and destroyed with
// an incomplete type; the source file includes the full types for its calls.
class LocalizationTextHandler;
}
namespace GameLogic::ApparelSystem {
class ApparelRoomFacade;
class ApparelUIPresenter;
class IApparelDefineTableHolder;
class NewApparelHintStatusHandler;
class PetApparelBagProtocolHolder;
class PetCustomizeApparelUpdater;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class PetInfoFinder;
}
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::TutorialSystem {

// Its ApparelId is the single item put into the head bag.
struct TutorialApparelSetting;

// "OpenApparelRoom": the touch gives the first cat's head bag only the gift apparel and enters the room.
class OpenApparelRoomTeachingStep : public TimedPressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TouchUIPresenter, TeachingElementDisplayHandler, ApparelSystem::ApparelRoomFacade,
                       TutorialApparelSetting, GameFramework::Timer::EventInvoker,
                       ApparelSystem::PetApparelBagProtocolHolder>;
  // The null argument stands where the mask steps pass their spotlight presenter; the touch steps
  // have none.
  OpenApparelRoomTeachingStep(std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                              std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                              std::shared_ptr<ApparelSystem::ApparelRoomFacade> apparelRoomFacade,
                              std::shared_ptr<TutorialApparelSetting> setting,
                              std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                              std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> apparelBag)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        apparelRoomFacade_(std::move(apparelRoomFacade)),
        tutorialApparelSetting_(std::move(setting)),
        petApparelBagProtocolHolder_(std::move(apparelBag)) {}

 protected:
  // Replaces the head bag's list before entering the room, then schedules the end for 1 second
  // after the press.
  void OnPress_() override;

 private:
  std::shared_ptr<ApparelSystem::ApparelRoomFacade> apparelRoomFacade_;
  // ApparelId is read from it at the press, not at construction.
  std::shared_ptr<TutorialApparelSetting> tutorialApparelSetting_;
  // Written here and read by DressUpApparelTeachingStep under the same index and type.
  std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(OpenApparelRoomTeachingStep)

// "DressUpApparel": the touch dresses the selected cat in the head bag's apparel and shows the wear popup;
// the step ends 0.3 s after the popup has closed.
class DressUpApparelTeachingStep : public TimedPressTeachingStep {
 public:
  // Seconds added to the popup's duration when the end is scheduled: a popup of 2 s gives an end
  // 2.3 s after the press.
  static constexpr float kAfterPopup = 0.3f;
  using Inject =
      Engine::DI::Deps<TouchUIPresenter, TeachingElementDisplayHandler, ApparelSystem::ApparelUIPresenter,
                       ApparelSystem::PetCustomizeApparelUpdater, PetSlotSystem::ISelectPetContent,
                       ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::IApparelDefineTableHolder,
                       GameFramework::Timer::EventInvoker, PetRoomSystem::PetInfoFinder,
                       GameFramework::LocalizationTextHandler, ApparelSystem::PetApparelBagProtocolHolder>;
  // The touch presenter, the display handler and the event invoker are handed on to the base; the
  // other parameters each have a field below.
  DressUpApparelTeachingStep(std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                             std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                             std::shared_ptr<ApparelSystem::ApparelUIPresenter> apparelUIPresenter,
                             std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> apparelUpdater,
                             std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                             std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints,
                             std::shared_ptr<ApparelSystem::IApparelDefineTableHolder> apparelDefines,
                             std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                             std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                             std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
                             std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> apparelBag);

 protected:
  // Dresses the pet and settles the hints before the popup opens, so the popup's timing delays
  // neither of them.
  void OnPress_() override;

 private:
  // Also held by the timer callback that closes the popup, so that callback does not depend on
  // this field.
  std::shared_ptr<ApparelSystem::ApparelUIPresenter> apparelUIPresenter_;
  std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> petCustomizeApparelUpdater_;
  // Gives the pet ID for the hint record and the popup's name; the bag itself is read with index
  // 0.
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  // Takes the record of the worn apparel first, then answers whether the hint of the whole type
  // can be closed.
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  // Turns the bag's ID into the define, which supplies both the apparel to wear and the name key
  // for the popup.
  std::shared_ptr<ApparelSystem::IApparelDefineTableHolder> apparelDefineTableHolder_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  // Resolves two keys for the popup: the define's name and the fixed "WearingPopUp_2".
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  // Its first head entry, read at the press, decides what is worn.
  std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(DressUpApparelTeachingStep)

}  // namespace GameLogic::TutorialSystem
