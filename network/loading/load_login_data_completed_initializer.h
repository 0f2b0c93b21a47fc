/*
 * Declares a class with a single action, run after loading, and the dependencies that action
 * needs. The container reads the Inject list to learn what to supply, the constructor takes the
 * same types in the same order, and the object shares ownership of them for its whole life. The
 * collaborators are only forward-declared, which is enough for shared_ptr members and keeps their
 * headers out of every file that includes this one; the .cpp includes the full definitions before
 * it calls them.
 */
#pragma once
// The end of the main scene's loading: the feature initialisers, the tutorial switches, the room's first
// transition, the settings' server version, the ads, then the player counts as entered.
#include <memory>

#include "engine/container/deps.h"

namespace GameFramework {
class LocalizationTextHandler;
}  // namespace GameFramework

namespace GameFramework::StateMachineSystem {
class StateMachine;
}  // namespace GameFramework::StateMachineSystem

namespace GameLogic::AdsSystem {
class AdsPlatformSwitcher;
class AdsUIPresenter;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::PetRoomSystem {
class IPetRoomModel;
class PetRoomLevelLoader;
// Serves here only as the tag that picks one StateMachine out of the container. It must be
// declared with struct or class in the namespace of its definition, or the tag would name a
// different type.
struct PetRoomStateMachine;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::TutorialSystem {
class TutorialChecker;
}  // namespace GameLogic::TutorialSystem

namespace GameUI {
class LoadingBarPresenter;
class SettingUIPresenter;
}  // namespace GameUI

namespace GameNetwork {

class AfterTutorialFinishedActivator;
class BetweenTutorialCameraSwitcher;
class BetweenTutorialTouchingSwitcher;
class CompositeInstantPlayInitializer;
class GetServerInfoProtocolHolder;
class PlayLoginAudioTool;
class PlayerLoginChecker;
class TutorialDurationEscapeSwitcher;

class LoadLoginDataCompletedInitializer {
 public:
  using IPetRoomModel = GameLogic::PetRoomSystem::IPetRoomModel;
  using PetRoomLevelLoader = GameLogic::PetRoomSystem::PetRoomLevelLoader;
  using PetRoomStateMachine = GameLogic::PetRoomSystem::PetRoomStateMachine;
  using StateMachine = GameFramework::StateMachineSystem::StateMachine;
  using TutorialChecker = GameLogic::TutorialSystem::TutorialChecker;
  using AdsUIPresenter = GameLogic::AdsSystem::AdsUIPresenter;
  using AdsPlatformSwitcher = GameLogic::AdsSystem::AdsPlatformSwitcher;
  using Inject =
      Engine::DI::Deps<IPetRoomModel, PetRoomLevelLoader,
                       Engine::DI::Tagged<StateMachine, PetRoomStateMachine>, CompositeInstantPlayInitializer,
                       GameUI::LoadingBarPresenter, GameUI::SettingUIPresenter, GetServerInfoProtocolHolder,
                       GameFramework::LocalizationTextHandler, TutorialChecker, AdsUIPresenter,
                       PlayLoginAudioTool, AfterTutorialFinishedActivator, BetweenTutorialCameraSwitcher,
                       BetweenTutorialTouchingSwitcher, PlayerLoginChecker, AdsPlatformSwitcher,
                       TutorialDurationEscapeSwitcher>;
  // Seventeen parameters, matching Inject one for one. Since most types differ, a swapped pair is
  // usually a compile error, but the member initialisers should keep the same order as well.
  LoadLoginDataCompletedInitializer(
      std::shared_ptr<IPetRoomModel> petRoomModel, std::shared_ptr<PetRoomLevelLoader> petRoomLevelLoader,
      std::shared_ptr<StateMachine> petRoomStateMachine,
      std::shared_ptr<CompositeInstantPlayInitializer> compositeInstantPlayInitializer,
      std::shared_ptr<GameUI::LoadingBarPresenter> loadingBarPresenter,
      std::shared_ptr<GameUI::SettingUIPresenter> settingUIPresenter,
      std::shared_ptr<GetServerInfoProtocolHolder> getServerInfoProtocolHolder,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<TutorialChecker> tutorialChecker, std::shared_ptr<AdsUIPresenter> adsUIPresenter,
      std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool,
      std::shared_ptr<AfterTutorialFinishedActivator> afterTutorialFinishedActivator,
      std::shared_ptr<BetweenTutorialCameraSwitcher> betweenTutorialCameraSwitcher,
      std::shared_ptr<BetweenTutorialTouchingSwitcher> betweenTutorialTouchingSwitcher,
      std::shared_ptr<PlayerLoginChecker> playerLoginChecker,
      std::shared_ptr<AdsPlatformSwitcher> adsPlatformSwitcher,
      std::shared_ptr<TutorialDurationEscapeSwitcher> tutorialDurationEscapeSwitcher);
  // Expects the server info and localised texts to be available already. It keeps no record of
  // having run, so a second call goes through every step again.
  void OnLoadingGameCompleted();

 private:
  // Members are initialised in this order, whatever order the constructor's list has, and released
  // in reverse.
  std::shared_ptr<IPetRoomModel> petRoomModel_;
  std::shared_ptr<PetRoomLevelLoader> petRoomLevelLoader_;
  // The type alone does not say which machine this is; the PetRoomStateMachine tag in Inject does.
  std::shared_ptr<StateMachine> petRoomStateMachine_;
  std::shared_ptr<CompositeInstantPlayInitializer> compositeInstantPlayInitializer_;
  std::shared_ptr<GameUI::LoadingBarPresenter> loadingBarPresenter_;
  std::shared_ptr<GameUI::SettingUIPresenter> settingUIPresenter_;
  // Read when loading completes, not at construction, so a version stored in between is the one
  // shown.
  std::shared_ptr<GetServerInfoProtocolHolder> getServerInfoProtocolHolder_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<TutorialChecker> tutorialChecker_;
  // Used twice in a row: first to select the ad type, then to initialise the ads.
  std::shared_ptr<AdsUIPresenter> adsUIPresenter_;
  std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool_;
  std::shared_ptr<AfterTutorialFinishedActivator> afterTutorialFinishedActivator_;
  std::shared_ptr<BetweenTutorialCameraSwitcher> betweenTutorialCameraSwitcher_;
  std::shared_ptr<BetweenTutorialTouchingSwitcher> betweenTutorialTouchingSwitcher_;
  std::shared_ptr<PlayerLoginChecker> playerLoginChecker_;
  std::shared_ptr<AdsPlatformSwitcher> adsPlatformSwitcher_;
  std::shared_ptr<TutorialDurationEscapeSwitcher> tutorialDurationEscapeSwitcher_;
};
// Its counterpart, ENGINE_DI_FACTORY, stands at the end of the .cpp, where the collaborators'
// types are complete.
ENGINE_DI_FACTORY_DECL(LoadLoginDataCompletedInitializer)

}  // namespace GameNetwork
