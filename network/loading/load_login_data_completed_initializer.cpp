/*
 * Runs the fixed closing sequence of loading, in which the order of the calls carries the logic.
 * The pet room model gets its upgrade setting first, then come the feature initialisers, the
 * tutorial checks, and only after these the room's transition to its first state. The settings
 * text and the ads follow, and the loading bar closes near the end, so the earlier steps run while
 * it is still open. Nothing is caught here: an exception from one step skips all the later ones.
 */
#include "network/loading/load_login_data_completed_initializer.h"

#include "ads/ads_initializers.h"
#include "ads/ads_ui_presenter.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/statemachine/state_machine.h"
#include "network/holders/protocol_holders.h"
#include "network/loading/composite_instant_play_initializer.h"
#include "network/loading/tutorial_switchers.h"
#include "network/login/play_login_audio_tool.h"
#include "network/login/player_login_checker.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "tutorial/tutorial_services.h"
#include "ui/settings/setting_ui.h"
#include "ui/widgets/loading_bar.h"

namespace GameNetwork {

namespace {
// The name of the pet room's state Init (value 3).
constexpr const char* kPetRoomInitTransition = "Init";
}  // namespace

// Only stores its collaborators; no work starts until OnLoadingGameCompleted. The parameters
// follow the order of the Inject list in the header, so a new dependency goes in the same place in
// both.
LoadLoginDataCompletedInitializer::LoadLoginDataCompletedInitializer(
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
    std::shared_ptr<TutorialDurationEscapeSwitcher> tutorialDurationEscapeSwitcher)
    : petRoomModel_(std::move(petRoomModel)),
      petRoomLevelLoader_(std::move(petRoomLevelLoader)),
      petRoomStateMachine_(std::move(petRoomStateMachine)),
      compositeInstantPlayInitializer_(std::move(compositeInstantPlayInitializer)),
      loadingBarPresenter_(std::move(loadingBarPresenter)),
      settingUIPresenter_(std::move(settingUIPresenter)),
      getServerInfoProtocolHolder_(std::move(getServerInfoProtocolHolder)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      tutorialChecker_(std::move(tutorialChecker)),
      adsUIPresenter_(std::move(adsUIPresenter)),
      playLoginAudioTool_(std::move(playLoginAudioTool)),
      afterTutorialFinishedActivator_(std::move(afterTutorialFinishedActivator)),
      betweenTutorialCameraSwitcher_(std::move(betweenTutorialCameraSwitcher)),
      betweenTutorialTouchingSwitcher_(std::move(betweenTutorialTouchingSwitcher)),
      playerLoginChecker_(std::move(playerLoginChecker)),
      adsPlatformSwitcher_(std::move(adsPlatformSwitcher)),
      tutorialDurationEscapeSwitcher_(std::move(tutorialDurationEscapeSwitcher)) {}

void LoadLoginDataCompletedInitializer::OnLoadingGameCompleted() {
  using GameLogic::TutorialSystem::TutorialSection;
  // The model takes the setting for argument 0 before the initialisers and the Init transition
  // run, so both find it already set.
  petRoomModel_->SetUpgradeSetting(petRoomLevelLoader_->Get(0));
  compositeInstantPlayInitializer_->Initialize();
  betweenTutorialCameraSwitcher_->CheckSelectPetMode();
  afterTutorialFinishedActivator_->CheckAnnouncementAppear();
  betweenTutorialTouchingSwitcher_->CheckInTutorialDuration();
  tutorialDurationEscapeSwitcher_->CheckEscapeStateAwake();
  // Each section is checked by its own call, and both checks come before the room's state machine
  // moves.
  tutorialChecker_->CheckToStart(TutorialSection::BubbleGame);
  tutorialChecker_->CheckToStart(TutorialSection::PinBallGame);
  // The transition is chosen by name, so this text must stay equal to the state's name; the
  // compiler cannot check it.
  petRoomStateMachine_->Transit(kPetRoomInitTransition);
  // The label and the version go in as two arguments. A localised text of "Version" gives the
  // label "Version : ", and the version is whatever the holder contains at this moment, so the
  // server info has to be stored before this call.
  settingUIPresenter_->SetServerVersion(localizationTextHandler_->GetTextByKey("ServerVersion") + " : ",
                                        getServerInfoProtocolHolder_->GetServerVersion());
  // The ad type is selected before InitializeAds, so that initialisation starts with the choice
  // already made.
  adsUIPresenter_->SelectAdType(GameLogic::AdsSystem::SelectAdType::Vungle);
  adsUIPresenter_->InitializeAds();
  adsPlatformSwitcher_->Initialize();
  // Closed only once the steps above have returned; an exception in one of them would leave the
  // bar open.
  loadingBarPresenter_->Close();
  playLoginAudioTool_->DestroyToolOnLoadGameSceneCompleted();
  // Last on purpose of order: a player is recorded as entered only when every step before it has
  // returned.
  playerLoginChecker_->RecordPlayerEnterScene();
}

ENGINE_DI_FACTORY(LoadLoginDataCompletedInitializer)

}  // namespace GameNetwork
