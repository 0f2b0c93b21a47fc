/*
 * Splits the login controller into a small interface for its caller and a class that holds the
 * whole flow. The private methods form two groups: the account chain, which starts in
 * CheckFirstLoginOrNot_ and ends in CheckPlayerVersion_, and the click handlers. The groups meet
 * in accountInfo_ and isFirstLogin_, which the chain's answers settle and the clicks consult. The
 * subscription members hold the registrations that link one step to the next.
 */
#pragma once
// The login scene's controller: builds the page, finds or creates the device's account, checks the build
// and raises the enter-game event when the player logs in.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework {
// Named here only as template arguments of Inject and of shared pointers, so declarations do; the
// source file includes the definitions.
struct ApplicationFolders;
class IAudioMuteLocalTxtHolder;
class LocalizationTextHandler;
}  // namespace GameFramework
namespace GameUI {
class HotKeyButtonPresenter;
class LoginSceneHotKeyUIPresenter;
}  // namespace GameUI

namespace GameLogic::PetSlotSystem {
class PetAwardCreditLoader;
}

namespace GameNetwork {

class AccountInfo;
class AppleLoginFlowProcess;
class CreateAccountCommand;
class CreateAccountInitializer;
class DeviceIDParser;
class FacebookLoginFlowProcess;
class GameVersionGetter;
class GetPlayerIDQueueCommand;
class ICreateAccountRecordSender;
class ISwitchReadDataFacade;
class LoadingSceneLoginCanvasBuilder;
class LocalLoginConfirmPresenter;
class LoginPagePresenter;
class PlayLoginAudioTool;
class RecordServerVersionTool;
class SystemInfoGenerator;
class UpdateApplicationVersionHandler;
class WebAddressLoader;

// The caller sees just the set-up and the login event; the account, audio and version steps stay
// behind it.
class ILoginSceneFacade {
 public:
  virtual ~ILoginSceneFacade() = default;
  // Wires the login clicks, so the listener for the event below should be registered before the
  // player can press a button.
  virtual void SetUp() = 0;
  // The enter-game event: the player logged in with a player id at hand.
  virtual Engine::Subscription RegisterOnPlayerClickLoginButtonEvent(std::function<void()> action) = 0;
};

// The callbacks it registers capture this, so the object must stay alive as long as one of them
// can still fire.
class LoginSceneFacade : public ILoginSceneFacade {
 public:
  using Inject = Engine::DI::Deps<
      LoadingSceneLoginCanvasBuilder, LoginPagePresenter, CreateAccountCommand, FacebookLoginFlowProcess,
      AppleLoginFlowProcess, LocalLoginConfirmPresenter, CreateAccountInitializer, GameVersionGetter,
      GameFramework::LocalizationTextHandler, AccountInfo, GetPlayerIDQueueCommand, RecordServerVersionTool,
      ICreateAccountRecordSender, GameUI::HotKeyButtonPresenter, GameUI::LoginSceneHotKeyUIPresenter,
      DeviceIDParser, SystemInfoGenerator, GameFramework::IAudioMuteLocalTxtHolder, PlayLoginAudioTool,
      ISwitchReadDataFacade, WebAddressLoader, UpdateApplicationVersionHandler,
      GameFramework::ApplicationFolders, GameLogic::PetSlotSystem::PetAwardCreditLoader>;
  // The parameters follow the types in Inject, in the same order, and the two lists have to change
  // together. The folders are the one dependency taken as const.
  LoginSceneFacade(std::shared_ptr<LoadingSceneLoginCanvasBuilder> canvasBuilder,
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
                   std::shared_ptr<DeviceIDParser> deviceIdParser,
                   std::shared_ptr<SystemInfoGenerator> systemInfoGenerator,
                   std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder,
                   std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool,
                   std::shared_ptr<ISwitchReadDataFacade> switchReadDataFacade,
                   std::shared_ptr<WebAddressLoader> webAddressLoader,
                   std::shared_ptr<UpdateApplicationVersionHandler> updateApplicationVersionHandler,
                   std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                   std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditLoader> petAwardCreditLoader);
  ~LoginSceneFacade() override;

  void SetUp() override;
  Engine::Subscription RegisterOnPlayerClickLoginButtonEvent(std::function<void()> action) override {
    // The handle goes to the caller, who has to look after it; this class keeps no copy.
    return onPlayerClickLoginButton_.Register(std::move(action));
  }

 private:
  void SetCSVDataDefinition_();
  void RegisterViewEvents_();
  // Called at set-up, and again by a login click that finds no usable id.
  void CheckFirstLoginOrNot_();
  void OnReceivedPlayerID_();
  void CreateAccountAfterCheck_();
  // Second part of the creation path, entered when the creation request has been answered.
  void InitCreateAccount_();
  // Reports the new account's id, then joins the path of a known account.
  void OnInitializeCreateAccountEndEvent_();
  void OnGetPlayerAccountEnd_();
  void SetAudioSetting_();
  void CheckPlayerVersion_();
  // Asks for confirmation on a first login, otherwise acts like the other login buttons.
  void OnPlayerClickQuickPlay_();
  void OnPlayerClickNotLoginButton_();
  // The one place that raises the enter-game event; quick play, the instant button and the
  // dialog's yes all end up here.
  void OnPlayerClickLoginButton_();

  std::shared_ptr<LoadingSceneLoginCanvasBuilder> canvasBuilder_;
  std::shared_ptr<LoginPagePresenter> loginPagePresenter_;
  std::shared_ptr<CreateAccountCommand> createAccountCommand_;
  std::shared_ptr<FacebookLoginFlowProcess> facebookLoginFlowProcess_;
  std::shared_ptr<AppleLoginFlowProcess> appleLoginFlowProcess_;
  std::shared_ptr<LocalLoginConfirmPresenter> localLoginConfirmPresenter_;
  std::shared_ptr<CreateAccountInitializer> createAccountInitializer_;
  std::shared_ptr<GameVersionGetter> gameVersionGetter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  // Source of the player id and the data version. This class reads it and does not assign to it,
  // so the requests and the initializer must have filled it before the clicks can pass.
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<GetPlayerIDQueueCommand> getPlayerIdQueueCommand_;
  std::shared_ptr<RecordServerVersionTool> recordServerVersionTool_;
  std::shared_ptr<ICreateAccountRecordSender> createAccountRecordSender_;
  std::shared_ptr<GameUI::HotKeyButtonPresenter> hotKeyButtonPresenter_;
  std::shared_ptr<GameUI::LoginSceneHotKeyUIPresenter> hotKeyUIPresenter_;
  std::shared_ptr<DeviceIDParser> deviceIdParser_;
  std::shared_ptr<SystemInfoGenerator> systemInfoGenerator_;
  std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder_;
  std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool_;
  std::shared_ptr<ISwitchReadDataFacade> switchReadDataFacade_;
  std::shared_ptr<WebAddressLoader> webAddressLoader_;
  // Used at two points: the end of the account chain has it check the build, and each login click
  // asks it whether an update is required.
  std::shared_ptr<UpdateApplicationVersionHandler> updateApplicationVersionHandler_;
  // Only assetPath is read, as the root of the three CSV paths.
  std::shared_ptr<const GameFramework::ApplicationFolders> folders_;
  std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditLoader> petAwardCreditLoader_;

  // Raised after the update test and the id test have both passed.
  Engine::SingleListener<> onPlayerClickLoginButton_;
  // True from an answer of "-1" until a later check finds an account. A successful creation does
  // not clear it, so quick play still asks for confirmation after the new account is ready.
  bool isFirstLogin_ = false;
  // The six click handles, from here to confirmNo_, are set once in RegisterViewEvents_.
  Engine::Subscription quickPlayClick_;
  Engine::Subscription appleClick_;
  Engine::Subscription fbClick_;
  Engine::Subscription instantClick_;
  Engine::Subscription confirmYes_;
  Engine::Subscription confirmNo_;
  // Assigned anew each time the account check runs and its send is accepted.
  Engine::Subscription playerIdEnd_;
  // Stays in its default state when the device already has an account.
  Engine::Subscription createAccountAnswer_;
  // Serves both account paths, which register different handlers; one run of the check takes just
  // one of them.
  Engine::Subscription initializerEnd_;
};
ENGINE_DI_FACTORY_DECL(LoginSceneFacade)

}  // namespace GameNetwork
