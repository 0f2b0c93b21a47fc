/*
 * Registers the back-key classes in the scene's container, each as a singleton. Sharing matters
 * most for the observers: a handler lives in a slot inside the observer object, so a feature
 * holding a second instance would raise an event that no state hears.
 */
#include "ui/backkey/escape_key_system_module.h"

#include "ui/backkey/escape_key_manager.h"
#include "ui/backkey/escape_observers.h"
#include "ui/backkey/escape_state_temp_holder.h"
#include "ui/backkey/escape_states.h"
#include "ui/backkey/setting_ui_escape_observer.h"

namespace GameUI {

namespace {

// The fold over the comma operator makes one binding per listed type, from left to right.
template <class... T>
void BindShared(Engine::DI::Kernel& kernel) {
  (kernel.Bind<T>().ToSelf().InSingletonScope(), ...);
}

}  // namespace

void EscapeKeySystemModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<EscapeKeyManager>().ToSelf().InSingletonScope();
  // Bound by interface, because EscapeKeyManager asks for IEscapeKeyTrigger and not for the
  // concrete class.
  k.Bind<IEscapeKeyTrigger>().To<EscapeKeyTrigger>().InSingletonScope();
  k.Bind<EscapeStateTempHolder>().ToSelf().InSingletonScope();
  // The condition limits this binding to targets that carry the tag, as the manager's Inject list
  // does.
  k.Bind<EscapeStateMachine>()
      .ToProvider(std::make_shared<EscapeStateMachineProvider>(k))
      .WhenTargetHas<EscapeStateMachineTag>()
      .InSingletonScope();
  BindShared<MainPetRoomEscapeState, MainSceneExitGameEscapeState, NoneEscapeState, SettingUIEscapeState,
             AnnouncementEscapeState, AnnouncementContentEscapeState, DailyRewardPanelEscapeState,
             SelectPetEscapeState, ApparelRoomEscapeState, SelectGameEscapeState, FeedRoomEscapeState,
             PinBallGameEscapeState, AdvertisingEscapeState, StoreEscapeState, MilestoneEscapeState,
             BubbleGameEscapeState, TutorialEscapeState, AchievementEscapeState, FacilityEscapeState,
             GaShaPonEscapeState, ChangePetSlotEscapeState, TakePhotoEscapeState, SeasonPassEscapeState>(k);
  // A new observer belongs in this list, or features and states are not given one shared instance
  // by this module.
  BindShared<AchievementEscapeObserver, AdvertisingEscapeObserver, AnnouncementEscapeContentObserver,
             AnnouncementEscapeObserver, ApparelRoomEscapeObserver, BubbleGameEscapeObserver,
             ChangePetSlotEscapeObserver, DailyRewardEscapeObserver, FacilityEscapeObserver,
             FeedRoomEscapeObserver, GaShaPonEscapeObserver, MainPetRoomEscapeObserver,
             MileStoneEscapeObserver, PinBallGameEscapeObserver, SeasonPassEscapeObserver,
             SelectGameEscapeObserver, SelectPetEscapeObserver, SettingUIEscapeObserver, StoreEscapeObserver,
             TakePhotoEscapeObserver, TutorialEscapeObserver>(k);
}

}  // namespace GameUI
