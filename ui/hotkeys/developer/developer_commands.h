/*
 * Turns developer key presses into calls on game services, one command class per action. Each
 * class names its dependencies in Inject, in the order its constructor takes them, and the factory
 * declared after it lets the container build it. Work starts in the OnExecuteEventTriggeredEvent
 * override, and amounts or versions given through setters beforehand are read at that point. The
 * services are only forward-declared, which keeps their headers out of the code that includes this
 * one.
 */
#pragma once
// The developers' hot-key commands (developer builds only).
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameNetwork {
class RecordServerVersionTool;
}
namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
class IncreasePetLevelHolder;
class IntroVirtualCamera;
class IPetRoomModel;
class PetRoomInfoConditionalCommandTrigger;
class RoundaboutCamera;
}  // namespace GameLogic::PetRoomSystem
namespace GameFramework {
class ApplicationFolders;
}
namespace GameLogic::RewardSystem {
class IAddPassEXPQueueCommand;
class MileStoneFacade;
}  // namespace GameLogic::RewardSystem
namespace Logging {
class LogFileReader;
class LogUiDebugPresenter;
// Serves only as a tag in an Inject list, so the declaration is enough.
struct AdsUIDebugView;
}  // namespace Logging

namespace GameUI {

class AddCurrencyHandler;
class UIDebugView;

// Sets the server data version the login scene reads the cached definitions by.
class ChangeServerVersionHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::RecordServerVersionTool>;
  explicit ChangeServerVersionHotKeyCommand(std::shared_ptr<GameNetwork::RecordServerVersionTool> tool)
      : recordServerVersionTool_(std::move(tool)) {}
  // Stores the number without recording it; the record is written when the command is triggered.
  void SetTargetVersion(int version) { targetVersion_ = version; }

 protected:
  // Ends within the same call, once the tool has been given the version.
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameNetwork::RecordServerVersionTool> recordServerVersionTool_;
  // Stays 0 until SetTargetVersion is called, and a trigger before that records 0.
  int targetVersion_ = 0;
};
ENGINE_DI_FACTORY_DECL(ChangeServerVersionHotKeyCommand)

// Gives the selected cat intimacy through the room's intimacy chain; ends when the chain ends.
class AddSelectedPetIntimacyHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetRoomSystem::IPetRoomModel,
                                  GameLogic::PetRoomSystem::IncreasePetLevelHolder,
                                  GameLogic::PetRoomSystem::IncreasePetIntimacyHolder,
                                  GameLogic::PetRoomSystem::PetRoomInfoConditionalCommandTrigger,
                                  GameLogic::RewardSystem::MileStoneFacade>;
  // The parameters follow the order of Inject, so a new dependency has to be added at the same
  // place in both.
  AddSelectedPetIntimacyHotKeyCommand(
      std::shared_ptr<GameLogic::PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetLevelHolder> increasePetLevelHolder,
      std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<GameLogic::PetRoomSystem::PetRoomInfoConditionalCommandTrigger> trigger,
      std::shared_ptr<GameLogic::RewardSystem::MileStoneFacade> mileStoneFacade);
  // Replaces the amount and does not add to it: after a call with 200, each later trigger gives
  // 200 instead of the default 5000. The value is not range-checked.
  void SetIncreaseIntimacyAmount(int amount) { increaseIntimacyAmount_ = amount; }

 protected:
  // Notes the cat's level, adds the intimacy and starts the chain, then clears the amount again.
  // The end is reported by the chain's callback, not by this call returning.
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameLogic::PetRoomSystem::IPetRoomModel> petRoomModel_;
  // Receives the level the cat had before the gain, or 0 when there is no current cat.
  std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetLevelHolder> increasePetLevelHolder_;
  // Carries the amount only for the length of one trigger call; it is reset before that call
  // returns.
  std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomInfoConditionalCommandTrigger> trigger_;
  // Told to take the pet room's info after each request has been started.
  std::shared_ptr<GameLogic::RewardSystem::MileStoneFacade> mileStoneFacade_;
  // Used for each trigger until the setter replaces it; a run does not use it up.
  int increaseIntimacyAmount_ = 5000;
};
ENGINE_DI_FACTORY_DECL(AddSelectedPetIntimacyHotKeyCommand)

// Grants 100000 of each currency; ends when the balances have been read back.
class AddCurrencyHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<AddCurrencyHandler>;
  // Also registers the callback that ends the command. The callback captures this, so the command
  // has to stay alive for as long as the handler may call it.
  explicit AddCurrencyHotKeyCommand(std::shared_ptr<AddCurrencyHandler> addCurrencyHandler);

 protected:
  // Sends the same four amounts on each trigger; unlike the intimacy and season-pass commands,
  // this one has no setter for them.
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<AddCurrencyHandler> addCurrencyHandler_;
};
ENGINE_DI_FACTORY_DECL(AddCurrencyHotKeyCommand)

// Runs the season-pass experience step with its amount; ends with the step.
class AddSeasonPassExpHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::RewardSystem::IAddPassEXPQueueCommand>;
  explicit AddSeasonPassExpHotKeyCommand(
      std::shared_ptr<GameLogic::RewardSystem::IAddPassEXPQueueCommand> step)
      : addPassExpQueueCommand_(std::move(step)) {}
  // The amount is kept between runs, so one call serves all later triggers until the next one.
  void SetExpAmount(int amount) { expAmount_ = amount; }

 protected:
  // Passes the amount to the step before executing it, so a change made through the setter takes
  // effect from the next trigger.
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameLogic::RewardSystem::IAddPassEXPQueueCommand> addPassExpQueueCommand_;
  // With no call to SetExpAmount the step runs with 0.
  int expAmount_ = 0;
  // A member and not a local, because the step may end after the triggering call has returned. It
  // holds one subscription at a time, that of the latest run.
  Engine::Subscription stepEnded_;
};
ENGINE_DI_FACTORY_DECL(AddSeasonPassExpHotKeyCommand)

class OpenAdsDebugUIHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<UIDebugView, Logging::AdsUIDebugView>>;
  // The parameter's type is the plain view class; it is the tag in Inject that selects the ads
  // instance. Without the tag the request would no longer say which of the two panels is meant.
  explicit OpenAdsDebugUIHotKeyCommand(std::shared_ptr<UIDebugView> adsDebugView)
      : adsDebugView_(std::move(adsDebugView)) {}

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  // A different instance from the game log's viewer, so showing it leaves the log panel as it was.
  std::shared_ptr<UIDebugView> adsDebugView_;
};
ENGINE_DI_FACTORY_DECL(OpenAdsDebugUIHotKeyCommand)

// Shows the game log file's lines in the log viewer.
class ShowLogFileHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders, Logging::LogUiDebugPresenter>;
  // The folders are used only to build the file reader and are not kept as a member of their own.
  ShowLogFileHotKeyCommand(std::shared_ptr<GameFramework::ApplicationFolders> folders,
                           std::shared_ptr<Logging::LogUiDebugPresenter> logUiDebugPresenter);

 protected:
  // Opens the viewer but does not close it; another trigger reloads the text and shows the panel
  // again.
  void OnExecuteEventTriggeredEvent() override;

 private:
  // Created by the constructor and not injected, so this reader belongs to this command alone.
  std::shared_ptr<Logging::LogFileReader> logFileReader_;
  std::shared_ptr<Logging::LogUiDebugPresenter> logUiDebugPresenter_;
};
ENGINE_DI_FACTORY_DECL(ShowLogFileHotKeyCommand)

class ToggleThirdPersonCameraCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetRoomSystem::RoundaboutCamera>;
  // The camera comes from the container as a shared object, so the toggle acts on the instance
  // that other users of that binding see.
  explicit ToggleThirdPersonCameraCommand(std::shared_ptr<GameLogic::PetRoomSystem::RoundaboutCamera> camera)
      : roundaboutCamera_(std::move(camera)) {}

 protected:
  // Switches the camera's object on or off and ends in the same call.
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameLogic::PetRoomSystem::RoundaboutCamera> roundaboutCamera_;
};
ENGINE_DI_FACTORY_DECL(ToggleThirdPersonCameraCommand)

class ToggleIntroCameraCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetRoomSystem::IntroVirtualCamera>;
  explicit ToggleIntroCameraCommand(std::shared_ptr<GameLogic::PetRoomSystem::IntroVirtualCamera> camera)
      : introVirtualCamera_(std::move(camera)) {}

 protected:
  // Same toggle as for the third-person camera, applied to the intro camera's object.
  void OnExecuteEventTriggeredEvent() override;

 private:
  // The command stores no on/off flag beside it, so it stays correct when other code switches the
  // camera.
  std::shared_ptr<GameLogic::PetRoomSystem::IntroVirtualCamera> introVirtualCamera_;
};
ENGINE_DI_FACTORY_DECL(ToggleIntroCameraCommand)

}  // namespace GameUI
