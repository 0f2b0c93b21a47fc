/*
 * Events travel from a view, which receives the engine's callback, to the action registered
 * through a presenter by a holder. The pause and focus chains have the same shape but share no
 * objects declared here, apart from what the container may supply. Constructing a holder only
 * stores its collaborators; SetUp connects it to its view, and the holder keeps the resulting
 * subscription. The login time is written by PlayerLoginSaver and read by
 * PlayerLogoutPassedTimeCalculator, both through the same holder interface.
 */
#pragma once
// The application's pause and focus calls: pausing or resuming saves the login time and pauses or
// resumes the ad unit; regaining focus in the game makes time-based rewards fetch the server time again
// and lets the bubble and timer features catch up.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/runtime.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "network/serverdata/client_login_time.h"
#include "petroom/pet_room_model.h"

namespace GameLogic::AdsSystem {
// The forward declarations here are enough because this header uses these types only in aliases,
// dependency lists and shared pointers. The source file includes the full definitions before it
// calls them.
class AdsUIPresenter;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::PetBubbleSystem {
class PetBubbleFacade;
}  // namespace GameLogic::PetBubbleSystem

namespace GameLogic::RewardSystem {
class NewDateInvoker;
class NewHourFacade;
}  // namespace GameLogic::RewardSystem

namespace GameNetwork {

// Also used only through pointers in this header, so code that calls its methods needs the full
// definition.
class ApplicationGettingCorrectTimePresenter;
class PlayerLoginChecker;

// Whether the login time may be saved: not before the room holds an active cat.
class PlayerLoginSaver {
 public:
  using IPetRoomModel = GameLogic::PetRoomSystem::IPetRoomModel;
  using Inject = Engine::DI::Deps<IClientLoginTimeLocalTxtHolder, IPetRoomModel>;
  PlayerLoginSaver(std::shared_ptr<IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder,
                   std::shared_ptr<IPetRoomModel> petRoomModel)
      : clientLoginTimeLocalTxtHolder_(std::move(clientLoginTimeLocalTxtHolder)),
        petRoomModel_(std::move(petRoomModel)) {}
  // True while the pet room has no active cat.
  bool IsLoginYet() const { return petRoomModel_->GetActivationModels().empty(); }
  // Stores now as the login time once the room has an active cat.
  void SaveLoginTime() {
    // IsLoginYet is true while the room is empty, so the negation is what allows the write. With
    // no active cat the call does nothing and an earlier record stays as it was.
    if (!IsLoginYet()) clientLoginTimeLocalTxtHolder_->WriteLoginTime();
  }

 private:
  // Only written to in this class; the reading side is PlayerLogoutPassedTimeCalculator.
  std::shared_ptr<IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder_;
  // Asked afresh on each save, so the answer follows the room as cats become active or leave.
  std::shared_ptr<IPetRoomModel> petRoomModel_;
};
ENGINE_DI_FACTORY_DECL(PlayerLoginSaver)

class PlayerLogoutPassedTimeCalculator {
 public:
  using Inject = Engine::DI::Deps<IClientLoginTimeLocalTxtHolder, Engine::Runtime>;
  PlayerLogoutPassedTimeCalculator(
      std::shared_ptr<IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder,
      std::shared_ptr<Engine::Runtime> runtime)
      : clientLoginTimeLocalTxtHolder_(std::move(clientLoginTimeLocalTxtHolder)),
        runtime_(std::move(runtime)) {}
  // Whole seconds from the stored login time to now; without a record it stores now and gives 0.
  int GetPlayerLoginDurationTime();

 private:
  // Used in three ways: to test for a record, to read the login time, and to write one when none
  // exists.
  std::shared_ptr<IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder_;
  // Supplies the clock for the current time, so the measured span follows the runtime's clock.
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(PlayerLogoutPassedTimeCalculator)

class ApplicationPauseView : public GameFramework::SceneObjectViewBase {
 public:
  // Passes the subscription back to the caller, who has to hold on to it; the view keeps no copy.
  Engine::Subscription RegisterOnApplicationPauseEvent(std::function<void(bool)> action) {
    return onApplicationPause_.Register(std::move(action));
  }

 protected:
  // The view needs no preparation of its own, so the hook is left empty.
  void SetUpHook_() override {}
  // The engine's callback is passed on unchanged: true for pausing, false for resuming.
  void OnApplicationPause(bool paused) override { onApplicationPause_.Invoke(paused); }

 private:
  // Has room for one listener, which in this file is the handler of ApplicationPauseHolder.
  Engine::SingleListener<bool> onApplicationPause_;
};

// Stands between the view and the holder, so that the holder does not depend on a scene object
// type. It adds no state or filtering.
class ApplicationPausePresenter {
 public:
  using Inject = Engine::DI::Deps<ApplicationPauseView>;
  explicit ApplicationPausePresenter(std::shared_ptr<ApplicationPauseView> applicationPauseView)
      : applicationPauseView_(std::move(applicationPauseView)) {}
  // The action is moved through to the view, and the view's subscription comes back untouched.
  Engine::Subscription RegisterOnApplicationPauseEvent(std::function<void(bool)> action) {
    return applicationPauseView_->RegisterOnApplicationPauseEvent(std::move(action));
  }

 private:
  std::shared_ptr<ApplicationPauseView> applicationPauseView_;
};
ENGINE_DI_FACTORY_DECL(ApplicationPausePresenter)

class ApplicationPauseHolder {
 public:
  using AdsUIPresenter = GameLogic::AdsSystem::AdsUIPresenter;
  using Inject = Engine::DI::Deps<ApplicationPausePresenter, PlayerLoginSaver, AdsUIPresenter>;
  // Only stores the collaborators. Pause events do not reach this object until SetUp has run.
  ApplicationPauseHolder(std::shared_ptr<ApplicationPausePresenter> applicationPausePresenter,
                         std::shared_ptr<PlayerLoginSaver> playerLoginSaver,
                         std::shared_ptr<AdsUIPresenter> adsUiPresenter)
      : applicationPausePresenter_(std::move(applicationPausePresenter)),
        playerLoginSaver_(std::move(playerLoginSaver)),
        adsUiPresenter_(std::move(adsUiPresenter)) {}
  // Makes OnApplicationPauseEvent_ the pause view's action.
  void SetUp();

 private:
  void OnApplicationPauseEvent_(bool paused);

  std::shared_ptr<ApplicationPausePresenter> applicationPausePresenter_;
  // Decides by itself whether the time may be written, so the handler calls it without a check.
  std::shared_ptr<PlayerLoginSaver> playerLoginSaver_;
  std::shared_ptr<AdsUIPresenter> adsUiPresenter_;
  // Declared last, so it is destroyed first, while the members used by the handler still exist.
  // Keep it below them.
  Engine::Subscription pauseSubscription_;  // the view may outlive this holder
};
ENGINE_DI_FACTORY_DECL(ApplicationPauseHolder)

class ApplicationFocusView : public GameFramework::SceneObjectViewBase {
 public:
  // Works as the pause view's registration does, with its own listener, so a focus handler never
  // receives pause events.
  Engine::Subscription RegisterOnApplicationFocusEvent(std::function<void(bool)> action) {
    return onApplicationFocus_.Register(std::move(action));
  }

 protected:
  void SetUpHook_() override {}
  // Passes on both changes; the filtering for regained focus happens in ApplicationFocusHolder.
  void OnApplicationFocus(bool focused) override { onApplicationFocus_.Invoke(focused); }

 private:
  Engine::SingleListener<bool> onApplicationFocus_;
};

// The focus counterpart of ApplicationPausePresenter, likewise a plain pass-through.
class ApplicationFocusPresenter {
 public:
  using Inject = Engine::DI::Deps<ApplicationFocusView>;
  explicit ApplicationFocusPresenter(std::shared_ptr<ApplicationFocusView> applicationFocusView)
      : applicationFocusView_(std::move(applicationFocusView)) {}
  Engine::Subscription RegisterOnApplicationFocusEvent(std::function<void(bool)> action) {
    return applicationFocusView_->RegisterOnApplicationFocusEvent(std::move(action));
  }

 private:
  std::shared_ptr<ApplicationFocusView> applicationFocusView_;
};
ENGINE_DI_FACTORY_DECL(ApplicationFocusPresenter)

class ApplicationFocusHolder {
 public:
  using PetBubbleFacade = GameLogic::PetBubbleSystem::PetBubbleFacade;
  using NewDateInvoker = GameLogic::RewardSystem::NewDateInvoker;
  using NewHourFacade = GameLogic::RewardSystem::NewHourFacade;
  using Inject = Engine::DI::Deps<ApplicationFocusPresenter, PetBubbleFacade, NewDateInvoker, NewHourFacade,
                                  ApplicationGettingCorrectTimePresenter, PlayerLoginChecker>;
  // As with the pause holder, construction registers nothing; that is left to SetUp.
  ApplicationFocusHolder(
      std::shared_ptr<ApplicationFocusPresenter> applicationFocusPresenter,
      std::shared_ptr<PetBubbleFacade> petBubbleFacade, std::shared_ptr<NewDateInvoker> newDateInvoker,
      std::shared_ptr<NewHourFacade> newHourFacade,
      std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter,
      std::shared_ptr<PlayerLoginChecker> playerLoginChecker)
      : applicationFocusPresenter_(std::move(applicationFocusPresenter)),
        petBubbleFacade_(std::move(petBubbleFacade)),
        newDateInvoker_(std::move(newDateInvoker)),
        newHourFacade_(std::move(newHourFacade)),
        applicationGettingCorrectTimePresenter_(std::move(applicationGettingCorrectTimePresenter)),
        playerLoginChecker_(std::move(playerLoginChecker)) {}
  // Makes OnApplicationFocusEvent_ the focus view's action.
  void SetUp();

 private:
  // Acts only when focused is true and the player has entered the scene; otherwise it returns
  // before touching a collaborator.
  void OnApplicationFocusEvent_(bool focused);

  std::shared_ptr<ApplicationFocusPresenter> applicationFocusPresenter_;
  std::shared_ptr<PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<NewDateInvoker> newDateInvoker_;
  std::shared_ptr<NewHourFacade> newHourFacade_;
  // Has its server time status reset on regained focus, ahead of the bubble and timer calls.
  std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter_;
  // Gates the whole handler: until it reports that the player has entered the scene, regained
  // focus has no effect.
  std::shared_ptr<PlayerLoginChecker> playerLoginChecker_;
  // Last in the class for the same reason as pauseSubscription_: it goes before the collaborators
  // the handler uses.
  Engine::Subscription focusSubscription_;  // the view may outlive this holder
};
ENGINE_DI_FACTORY_DECL(ApplicationFocusHolder)

}  // namespace GameNetwork
