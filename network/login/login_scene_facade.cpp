/*
 * Drives the login scene from set-up to the enter-game event. SetUp prepares the presenters,
 * tables, canvas and click handlers, then asks for the player id. The answer leads either to a new
 * account or straight to the initializer, and both ways join in OnGetPlayerAccountEnd_, which
 * applies the audio settings and checks the build. Clicks run beside that chain and can come
 * before it has finished, so OnPlayerClickLoginButton_ tests the update state and the id itself
 * before it raises the event.
 */
#include "network/login/login_scene_facade.h"

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/analytics/create_account_senders.h"
#include "network/binding/login_flow_process.h"
#include "network/commands/account_commands.h"
#include "network/login/create_account_initializer.h"
#include "network/login/device_id_parser.h"
#include "network/login/game_version_getter.h"
#include "network/login/loading_scene_login_canvas_builder.h"
#include "network/login/local_login_confirm.h"
#include "network/login/login_page.h"
#include "network/login/play_login_audio_tool.h"
#include "network/login/system_info_generator.h"
#include "network/login/update_application_version.h"
#include "network/protocol/protocol_exception.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/read_data_switch.h"
#include "network/serverdata/server_version.h"
#include "network/weblinks/web_address_table.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "ui/hotkeys/hot_key_presenters.h"

namespace GameNetwork {

namespace {
// The id the server answers for a device without an account.
constexpr const char* kNoAccount = "-1";
}  // namespace

// Only stores the collaborators; nothing is called on them until SetUp.
LoginSceneFacade::LoginSceneFacade(
    std::shared_ptr<LoadingSceneLoginCanvasBuilder> canvasBuilder,
    std::shared_ptr<LoginPagePresenter> loginPagePresenter,
    std::shared_ptr<CreateAccountCommand> createAccountCommand,
    std::shared_ptr<FacebookLoginFlowProcess> facebookLoginFlowProcess,
    std::shared_ptr<AppleLoginFlowProcess> appleLoginFlowProcess,
    std::shared_ptr<LocalLoginConfirmPresenter> localLoginConfirmPresenter,
    std::shared_ptr<CreateAccountInitializer> createAccountInitializer,
    std::shared_ptr<GameVersionGetter> gameVersionGetter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<AccountInfo> accountInfo,
    std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand,
    std::shared_ptr<RecordServerVersionTool> recordServerVersionTool,
    std::shared_ptr<ICreateAccountRecordSender> createAccountRecordSender,
    std::shared_ptr<GameUI::HotKeyButtonPresenter> hotKeyButtonPresenter,
    std::shared_ptr<GameUI::LoginSceneHotKeyUIPresenter> hotKeyUIPresenter,
    std::shared_ptr<DeviceIDParser> deviceIdParser, std::shared_ptr<SystemInfoGenerator> systemInfoGenerator,
    std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder,
    std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool,
    std::shared_ptr<ISwitchReadDataFacade> switchReadDataFacade,
    std::shared_ptr<WebAddressLoader> webAddressLoader,
    std::shared_ptr<UpdateApplicationVersionHandler> updateApplicationVersionHandler,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditLoader> petAwardCreditLoader)
    : canvasBuilder_(std::move(canvasBuilder)),
      loginPagePresenter_(std::move(loginPagePresenter)),
      createAccountCommand_(std::move(createAccountCommand)),
      facebookLoginFlowProcess_(std::move(facebookLoginFlowProcess)),
      appleLoginFlowProcess_(std::move(appleLoginFlowProcess)),
      localLoginConfirmPresenter_(std::move(localLoginConfirmPresenter)),
      createAccountInitializer_(std::move(createAccountInitializer)),
      gameVersionGetter_(std::move(gameVersionGetter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      accountInfo_(std::move(accountInfo)),
      getPlayerIdQueueCommand_(std::move(getPlayerIdQueueCommand)),
      recordServerVersionTool_(std::move(recordServerVersionTool)),
      createAccountRecordSender_(std::move(createAccountRecordSender)),
      hotKeyButtonPresenter_(std::move(hotKeyButtonPresenter)),
      hotKeyUIPresenter_(std::move(hotKeyUIPresenter)),
      deviceIdParser_(std::move(deviceIdParser)),
      systemInfoGenerator_(std::move(systemInfoGenerator)),
      audioMuteHolder_(std::move(audioMuteHolder)),
      playLoginAudioTool_(std::move(playLoginAudioTool)),
      switchReadDataFacade_(std::move(switchReadDataFacade)),
      webAddressLoader_(std::move(webAddressLoader)),
      updateApplicationVersionHandler_(std::move(updateApplicationVersionHandler)),
      folders_(std::move(folders)),
      petAwardCreditLoader_(std::move(petAwardCreditLoader)) {}

LoginSceneFacade::~LoginSceneFacade() = default;

// The click handlers are registered before the account check starts, so the page already has them
// while the answer is on its way.
void LoginSceneFacade::SetUp() {
  loginPagePresenter_->SetUp();
  localLoginConfirmPresenter_->SetUp();
  hotKeyButtonPresenter_->SetUp();
  hotKeyUIPresenter_->SetUp();
  SetCSVDataDefinition_();
  canvasBuilder_->Build();
  RegisterViewEvents_();
  CheckFirstLoginOrNot_();
}

void LoginSceneFacade::SetCSVDataDefinition_() {
  localizationTextHandler_->SetLanguage(GameFramework::Language::Chinese);
  // Each path is assetPath plus a part that starts with a slash, so assetPath is expected without
  // a trailing one: "data" gives "data/LocalizationText.csv".
  localizationTextHandler_->Load(folders_->assetPath + "/LocalizationText.csv");
  petAwardCreditLoader_->Load(folders_->assetPath + "/Pet/PetAwardCredit.csv");
  webAddressLoader_->Load(folders_->assetPath + "/WebAddress/GoogleFormAddress.csv");
}

void LoginSceneFacade::RegisterViewEvents_() {
  // A game version of "1.2.0" is shown as "Version: 1.2.0".
  loginPagePresenter_->SetVersionNumber("Version: " + gameVersionGetter_->GetGameVersion());
  quickPlayClick_ = loginPagePresenter_->RegisterOnClickQuickPlay([this] { OnPlayerClickQuickPlay_(); });
  // Apple and Facebook logins are handed over to their flow processes; this class registers for no
  // end of theirs.
  appleClick_ =
      loginPagePresenter_->RegisterOnClickLoginWithApple([this] { appleLoginFlowProcess_->Execute(); });
  fbClick_ =
      loginPagePresenter_->RegisterOnClickLoginWithFB([this] { facebookLoginFlowProcess_->Execute(); });
  // The instant button and the dialog's yes share the login handler, so neither asks the
  // first-login question that quick play may ask.
  instantClick_ = loginPagePresenter_->RegisterOnClickInstantBtn([this] { OnPlayerClickLoginButton_(); });
  confirmYes_ = localLoginConfirmPresenter_->RegisterOnClickYes([this] { OnPlayerClickLoginButton_(); });
  confirmNo_ = localLoginConfirmPresenter_->RegisterOnClickNo([this] { OnPlayerClickNotLoginButton_(); });
}

// Sent before the end is registered (answers come in a later frame): a send refused while another request
// is open leaves the shared step's end to its current user.
void LoginSceneFacade::CheckFirstLoginOrNot_() {
  getPlayerIdQueueCommand_->Execute();
  // On a repeated check this assignment replaces the handle of the earlier registration.
  playerIdEnd_ = getPlayerIdQueueCommand_->RegisterOnEndOfExecuted([this] { OnReceivedPlayerID_(); });
}

void LoginSceneFacade::OnReceivedPlayerID_() {
  // Records the version that the account info holds when the id answer arrives, before an account
  // is created or initialized.
  recordServerVersionTool_->RecordBoundAccount(accountInfo_->CurrentDataVersion);
  CreateAccountAfterCheck_();
}

void LoginSceneFacade::CreateAccountAfterCheck_() {
  // An id of "-1" marks a first login and sends the creation request, whose answer leads to
  // InitCreateAccount_. An id such as "1024" skips the creation and goes to the initializer at
  // once.
  if (accountInfo_->PlayerIdText() == kNoAccount) {
    isFirstLogin_ = true;
    createAccountAnswer_ = createAccountCommand_->SendCreateAccountProtocol(
        deviceIdParser_->GetDeviceID(), systemInfoGenerator_->GetSystemInfo(),
        [this](std::shared_ptr<CreateAccountResultPackage>) { InitCreateAccount_(); });
    // The creation path goes on in the answer's callback; falling through would initialize before
    // the account exists.
    return;
  }
  // Registered ahead of Initialize, so that an end raised during that call is not lost.
  initializerEnd_ =
      createAccountInitializer_->RegisterOnInitializedEndEvent([this] { OnGetPlayerAccountEnd_(); });
  createAccountInitializer_->Initialize();
  // A repeated check that now finds an account clears the mark left by an earlier one, and quick
  // play stops asking.
  isFirstLogin_ = false;
}

// Uses the same initializer as a known account but a different end handler, because only a new
// account is reported to the record sender. The content of the creation answer is not read here.
void LoginSceneFacade::InitCreateAccount_() {
  initializerEnd_ = createAccountInitializer_->RegisterOnInitializedEndEvent(
      [this] { OnInitializeCreateAccountEndEvent_(); });
  createAccountInitializer_->Initialize();
}

void LoginSceneFacade::OnInitializeCreateAccountEndEvent_() {
  // The id is read only now, after the initializer has ended; when the creation was sent it was
  // still "-1".
  createAccountRecordSender_->SendAccountID(accountInfo_->PlayerIdText());
  OnGetPlayerAccountEnd_();
}

// Both account paths meet here. It can run more than once, because a login click without a usable
// id starts the account check again.
void LoginSceneFacade::OnGetPlayerAccountEnd_() {
  switchReadDataFacade_->SetUp();
  SetAudioSetting_();
  CheckPlayerVersion_();
}

void LoginSceneFacade::SetAudioSetting_() {
  // The default write comes before the two reads, so the mute values used below are those that
  // stand after it.
  audioMuteHolder_->WriteDefaultData();
  const bool effectMute = audioMuteHolder_->GetEffectMuteStatus();
  const bool musicMute = audioMuteHolder_->GetBgmMuteStatus();
  playLoginAudioTool_->SetEffectAudioMute(effectMute);
  playLoginAudioTool_->SetBGMAudioMute(musicMute);
  // The argument is the mute flag, not an "on" flag: false starts the music, true leaves it
  // unstarted. The mute state is applied first, so the music does not start with an outdated one.
  playLoginAudioTool_->SetBGMActivation(musicMute);
}

void LoginSceneFacade::CheckPlayerVersion_() {
  updateApplicationVersionHandler_->CheckPlayerApplicationVersion();
}

void LoginSceneFacade::OnPlayerClickQuickPlay_() {
  // The flag is false until an answer of "-1" sets it, so a click before the answer goes straight
  // to the login handler, which tests the id itself.
  if (isFirstLogin_) {
    localLoginConfirmPresenter_->Show();
    return;
  }
  OnPlayerClickLoginButton_();
}

// Leaves isFirstLogin_ as it is, so the next quick-play click asks again.
void LoginSceneFacade::OnPlayerClickNotLoginButton_() { localLoginConfirmPresenter_->Hide(); }

void LoginSceneFacade::OnPlayerClickLoginButton_() {
  // A build the server no longer accepts stays on the page, whatever lies under the update dialog.
  if (updateApplicationVersionHandler_->IsUpdateRequired()) return;
  // The server's "no account" id never enters the game: the account check runs again instead.
  if (!accountInfo_->HasPlayerId() || accountInfo_->PlayerIdText() == kNoAccount) {
    // Only ProtocolException is absorbed; another exception would leave the handler before the
    // check-data object is closed.
    try {
      // The click is not remembered: when the id arrives later, the player has to press a login
      // button again.
      CheckFirstLoginOrNot_();
    } catch (const ProtocolException&) {
      // A request of the account check is still open; its answer carries the check on.
    }
    loginPagePresenter_->CloseCheckDataObject();
    return;
  }
  // From here on the build is accepted and the id is present and not "-1".
  localLoginConfirmPresenter_->Hide();
  // The listener runs before the check-data object opens, so an exception from it would leave that
  // object unopened.
  onPlayerClickLoginButton_.Invoke();
  loginPagePresenter_->OpenCheckDataObject();
}

ENGINE_DI_FACTORY(LoginSceneFacade)

}  // namespace GameNetwork
