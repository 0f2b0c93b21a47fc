/*
 * Implements the settings window, from its widgets up to the container bindings. The facade's
 * Initialize connects the presenter to the view's buttons, fills in texts, copies the stored mute
 * flags into the switches and registers what links and exit do. A switch click flips a flag in the
 * model, and the new value goes to the view and then to the mute handler. A link click runs an
 * opener whose address was fixed during Initialize. The view's parts must be in place before its
 * setup runs, which the template takes care of.
 */
#include "ui/settings/setting_ui.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "network/account/account_info.h"
#include "network/holders/protocol_holders.h"
#include "network/login/game_version_getter.h"
#include "network/weblinks/web_address_table.h"
#include "petroom/audio_mute_handler.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "ui/backkey/setting_ui_escape_observer.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;
using Logging::GameLogger;
using Logging::LogLevelEnum;

// The returned subscription belongs to the caller; the presenter stores it in clicks_. The six
// methods below work the same way on their own buttons.
Engine::Subscription SettingUIView::RegisterClickBackgroundToggleEvent(std::function<void()> action) {
  return parts_.backgroundAudioToggle_->RegisterOnClick(std::move(action));
}
Engine::Subscription SettingUIView::RegisterClickEffectToggleEvent(std::function<void()> action) {
  return parts_.effectAudioToggle_->RegisterOnClick(std::move(action));
}
Engine::Subscription SettingUIView::RegisterClickFanPageEvent(std::function<void()> action) {
  return parts_.fanPageButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription SettingUIView::RegisterClickTermsOfServiceEvent(std::function<void()> action) {
  return parts_.termsOfServiceButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription SettingUIView::RegisterClickPrivacyPolicyEvent(std::function<void()> action) {
  return parts_.privacyPolicyButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription SettingUIView::RegisterClickReportEvent(std::function<void()> action) {
  return parts_.reportButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription SettingUIView::RegisterClickExitEvent(std::function<void()> action) {
  return parts_.exitButton_->RegisterOnClick(std::move(action));
}

// Title and value go to two separate texts, so a separator such as " : " has to be part of the
// title passed in.
void SettingUIView::SetPlayerId(const std::string& title, const std::string& value) {
  parts_.playerIdTitle_->SetText(title);
  parts_.playerIdNumber_->SetText(value);
}
void SettingUIView::SetAppId(const std::string& title, const std::string& value) {
  parts_.appIdTitle_->SetText(title);
  parts_.appIdNumber_->SetText(value);
}
void SettingUIView::SetServerVersion(const std::string& title, const std::string& value) {
  parts_.serverVersionTitle_->SetText(title);
  parts_.serverVersionNumber_->SetText(value);
}

void SettingUIView::PlayIconButtonClickSound() { Play_(SoundClip::Icon); }
void SettingUIView::PlayExitButtonClickSound() { Play_(SoundClip::No); }
void SettingUIView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }
void SettingUIView::PlayOpenSwitchSound() { Play_(SoundClip::Yes); }
void SettingUIView::PlayCloseSwitchSound() { Play_(SoundClip::No); }
void SettingUIView::SetEffectToggleStatus(bool mute) {
  parts_.effectAudioToggle_->SetSoundToggleStatus(mute);
}
void SettingUIView::SetBgmToggleStatus(bool mute) {
  parts_.backgroundAudioToggle_->SetSoundToggleStatus(mute);
}

void SettingUIView::SetUpHook_() {
  // The checks come before the loop below, which calls through seven of these pointers.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.backgroundAudioToggle_);
  ObjectChecker::CheckNull(parts_.effectAudioToggle_);
  ObjectChecker::CheckNull(parts_.fanPageButton_);
  ObjectChecker::CheckNull(parts_.termsOfServiceButton_);
  ObjectChecker::CheckNull(parts_.reportButton_);
  ObjectChecker::CheckNull(parts_.privacyPolicyButton_);
  ObjectChecker::CheckNull(parts_.exitButton_);
  ObjectChecker::CheckNull(parts_.playerIdTitle_);
  ObjectChecker::CheckNull(parts_.playerIdNumber_);
  ObjectChecker::CheckNull(parts_.appIdTitle_);
  ObjectChecker::CheckNull(parts_.appIdNumber_);
  ObjectChecker::CheckNull(parts_.serverVersionTitle_);
  ObjectChecker::CheckNull(parts_.serverVersionNumber_);
  // The two casts give the braced list a single element type. The switches are
  // SettingToggleButtonView pointers, and mixed pointer types would keep the compiler from
  // deducing the list.
  for (UIButtonView* button :
       {static_cast<UIButtonView*>(parts_.backgroundAudioToggle_),
        static_cast<UIButtonView*>(parts_.effectAudioToggle_), parts_.fanPageButton_,
        parts_.termsOfServiceButton_, parts_.privacyPolicyButton_, parts_.reportButton_, parts_.exitButton_})
    button->SetUp();
  // Hidden last, so the window stays out of sight until the presenter's Open shows it.
  Hide();
}

namespace {

// Builds a switch button with two child images and gives the switch pointers to both, so it can
// swap them later.
SettingToggleButtonView* CreateToggle(Engine::GameObject& parent, const std::string& name) {
  auto* toggle = CreateUIButton<SettingToggleButtonView>(parent, name);
  Engine::GameObject& open = toggle->GetGameObject().CreateChild("openImage_");
  open.AddComponent<Engine::UI::Image>();
  open.AddComponent<Engine::UI::Text>()->SetText("On");
  Engine::GameObject& close = toggle->GetGameObject().CreateChild("closeImage_");
  close.AddComponent<Engine::UI::Image>();
  close.AddComponent<Engine::UI::Text>()->SetText("Off");
  // Starts with the open image showing, which agrees with the model's initial unmuted flags.
  // Initialize later replaces this with the recorded state.
  close.SetActive(false);
  toggle->SetParts(&open, &close);
  return toggle;
}

Engine::UI::Text* CreateText(Engine::GameObject& parent, const std::string& name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
}

}  // namespace

// Builds the whole window in code. The child names match the field names in Parts, and the
// rectangle set here is the one SetUpHook_ checks for.
Engine::ObjectTemplate SettingUIViewTemplate() {
  return Engine::ObjectTemplate("SettingUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SettingUIView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the window covers the room and its function bar
    SettingUIView::Parts parts;
    parts.playerIdTitle_ = CreateText(object, "playerIdTitle_");
    parts.playerIdNumber_ = CreateText(object, "playerIdNumber_");
    parts.appIdTitle_ = CreateText(object, "appIdTitle_");
    parts.appIdNumber_ = CreateText(object, "appIdNumber_");
    parts.serverVersionTitle_ = CreateText(object, "serverVersionTitle_");
    parts.serverVersionNumber_ = CreateText(object, "serverVersionNumber_");
    parts.backgroundAudioToggle_ = CreateToggle(object, "backgroundAudioToggle_");
    parts.effectAudioToggle_ = CreateToggle(object, "effectAudioToggle_");
    parts.fanPageButton_ = CreateUIButton(object, "fanPageButton_");
    parts.termsOfServiceButton_ = CreateUIButton(object, "termsOfServiceButton_");
    parts.privacyPolicyButton_ = CreateUIButton(object, "privacyPolicyButton_");
    parts.reportButton_ = CreateUIButton(object, "reportButton_");
    parts.exitButton_ = CreateUIButton(object, "exitButton_");
    // SetParts copies the struct, so the thirteen fields must be filled before this call; a later
    // change to the local would not reach the view.
    view->SetParts(parts);
  });
}

SettingUIPresenter::SettingUIPresenter(std::shared_ptr<ISettingUIView> view,
                                       std::shared_ptr<SettingUIModel> model)
    : view_(std::move(view)), model_(std::move(model)) {}

// Connects the buttons to this presenter. The lambdas read the onClick members at the moment of
// the click, so actions registered after SetUp still take effect, and Initialize relies on that.
// They hold a plain this pointer, so the presenter must be alive whenever a button can be clicked.
void SettingUIPresenter::SetUp() {
  clicks_[0] = view_->RegisterClickBackgroundToggleEvent([this] { ClickBgmToggle_(); });
  clicks_[1] = view_->RegisterClickEffectToggleEvent([this] { ClickEffectToggle_(); });
  clicks_[2] = view_->RegisterClickFanPageEvent([this] { ClickLink_(onClickFanPage_); });
  clicks_[3] = view_->RegisterClickTermsOfServiceEvent([this] { ClickLink_(onClickTermsOfService_); });
  clicks_[4] = view_->RegisterClickPrivacyPolicyEvent([this] { ClickLink_(onClickPrivacyPolicy_); });
  clicks_[5] = view_->RegisterClickReportEvent([this] { ClickLink_(onClickReport_); });
  clicks_[6] = view_->RegisterClickExitEvent([this] { ClickExit_(); });
}

// Puts a known state into model and view together, so the next click flips from what the player
// sees. It plays no sound and does not run the registered handler, which lets Initialize load the
// record without reporting a change.
void SettingUIPresenter::SetBgmToggleStatus(bool isMute) {
  model_->SetBgmToggleStatus(isMute);
  view_->SetBgmToggleStatus(isMute);
}

void SettingUIPresenter::SetEffectToggleStatus(bool isMute) {
  model_->SetEffectToggleStatus(isMute);
  view_->SetEffectToggleStatus(isMute);
}

void SettingUIPresenter::Open() {
  view_->PlayOpenWindowSound();
  view_->Show();
}

// The switch sound starts before the handler mutes or unmutes its player.
void SettingUIPresenter::ClickBgmToggle_() {
  // The model flips first and is then read back, so view, sound and handler all work from one
  // value. With the flag at false, a click makes it true, the view is told true, and the handler
  // receives true.
  model_->ClickBackgroundAudioToggleEvent();
  const bool isMute = model_->GetBgmAudioIsMute();
  view_->SetBgmToggleStatus(isMute);
  if (isMute) {
    view_->PlayOpenSwitchSound();
  } else {
    view_->PlayCloseSwitchSound();
  }
  onClickBgmToggle_(isMute);
}

// Follows the same order as the music switch, on the effect flag. The sound request has to stay
// ahead of the handler here too, because the handler changes the mute state of the effect player.
void SettingUIPresenter::ClickEffectToggle_() {
  model_->ClickEffectAudioToggleEvent_();
  const bool isMute = model_->GetEffectAudioIsMute();
  view_->SetEffectToggleStatus(isMute);
  if (isMute) {
    view_->PlayOpenSwitchSound();
  } else {
    view_->PlayCloseSwitchSound();
  }
  onClickEffectToggle_(isMute);
}

// Takes the member by reference and calls it without checking for an empty function. The members
// therefore start as do-nothing lambdas, and OpenerOf_ returns one as well when there is nothing
// to open.
void SettingUIPresenter::ClickLink_(const std::function<void()>& handler) {
  handler();
  view_->PlayIconButtonClickSound();
}

// With the facade's action registered, the window is already hidden by the time the exit sound is
// requested.
void SettingUIPresenter::ClickExit_() {
  onClickExit_();
  view_->PlayExitButtonClickSound();
}

SettingUIFacade::SettingUIFacade(
    std::shared_ptr<SettingUIPresenter> presenter,
    std::shared_ptr<GameNetwork::WebAddressTable> webAddressTable,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::IGameVersionGetter> gameVersionGetter,
    std::shared_ptr<GameLogic::PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<GameNetwork::GetServerInfoProtocolHolder> serverInfoHolder,
    std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameLogic::PetRoomSystem::AudioMuteHandler> audioMuteHandler,
    std::shared_ptr<SettingUIEscapeObserver> escapeObserver, std::shared_ptr<Engine::IUrlOpener> urlOpener,
    std::shared_ptr<Engine::Runtime> runtime)
    : presenter_(std::move(presenter)),
      webAddressTable_(std::move(webAddressTable)),
      accountInfo_(std::move(accountInfo)),
      gameVersionGetter_(std::move(gameVersionGetter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      serverInfoHolder_(std::move(serverInfoHolder)),
      audioMuteHolder_(std::move(audioMuteHolder)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      audioMuteHandler_(std::move(audioMuteHandler)),
      escapeObserver_(std::move(escapeObserver)),
      urlOpener_(std::move(urlOpener)),
      runtime_(std::move(runtime)) {}

// Connects the buttons first, then fills in texts, switches and actions. The texts and the link
// addresses are read once here, so later changes to the account or the address table do not reach
// the window.
void SettingUIFacade::Initialize() {
  presenter_->SetUp();
  presenter_->SetPlayerId(localizationTextHandler_->GetTextByKey("PlayerID") + " : ",
                          accountInfo_->PlayerIdText());
  presenter_->SetAppId(localizationTextHandler_->GetTextByKey("GameVersion") + " : ",
                       gameVersionGetter_->GetGameVersion());
  // Runs before the two reads below, so the switches show the mute record as it stands after the
  // handler's own initialization.
  audioMuteHandler_->InitializeMuteStatus();
  presenter_->SetEffectToggleStatus(audioMuteHolder_->GetEffectMuteStatus());
  presenter_->SetBgmToggleStatus(audioMuteHolder_->GetBgmMuteStatus());
  // The lambda holds its own shared pointer to the mute handler, so it does not depend on the
  // facade. The effect action below does the same.
  presenter_->RegisterClickBgmToggleEvent(
      [handler = audioMuteHandler_](bool isMute) { handler->SetBgmAudioPlayerMuteFromSetting(isMute); });
  presenter_->RegisterClickEffectToggleEvent(
      [handler = audioMuteHandler_](bool isMute) { handler->SetEffectAudioPlayerMuteStatus(isMute); });
  // Captures a plain this pointer, so the facade must outlive any exit click. A shared pointer to
  // the facade would form a cycle, since the facade already owns the presenter that stores this
  // action.
  presenter_->RegisterClickExitEvent([this] { OnExitSettingUI(); });
  // The address is composed now, not at the click, so player id, versions and device name must
  // already be known.
  presenter_->RegisterClickReportEvent(OpenerOf_("GoogleForm_Report", ReportAddress_()));
  for (const char* symbol : {"FB_FanPage", "TermsOfService", "PrivacyPolicy"}) {
    std::function<void()> opener = OpenerOf_(symbol, webAddressTable_->GetAddressOrEmpty(symbol));
    // Copied into a std::string so that the comparisons below look at characters; comparing two
    // const char pointers would compare addresses.
    const std::string name = symbol;
    if (name == "FB_FanPage") {
      presenter_->RegisterClickFanPageEvent(std::move(opener));
    } else if (name == "TermsOfService") {
      presenter_->RegisterClickTermsOfServiceEvent(std::move(opener));
    } else {
      // Takes whatever symbol the two tests above did not match, at present PrivacyPolicy. A
      // symbol added to the list needs its own branch, or its opener would replace the privacy
      // one.
      presenter_->RegisterClickPrivacyPolicyEvent(std::move(opener));
    }
  }
}

// The report pattern with the four values put in, each percent-encoded; "" when the symbol is missing or
// the pattern cannot be filled (both logged).
std::string SettingUIFacade::ReportAddress_() const {
  const std::string pattern = webAddressTable_->GetAddressOrEmpty("GoogleForm_Report");
  if (pattern.empty()) return "";
  try {
    // The pattern is known only at run time, so fmt::runtime turns off the compile-time check and
    // mistakes surface as format_error. Plain {} fields take the values in this order: player id,
    // game version, device name, server version. A pattern with two fields uses the first two
    // values and ignores the rest; one with five fields, or with a stray brace, throws.
    return fmt::format(fmt::runtime(pattern), PercentEncode(accountInfo_->PlayerIdText()),
                       PercentEncode(gameVersionGetter_->GetGameVersion()),
                       PercentEncode(runtime_->GetDevice().DeviceName()),
                       PercentEncode(serverInfoHolder_->GetServerVersion()));
  } catch (const fmt::format_error& e) {
    GameLogger::Log(LogLevelEnum::Error,
                    fmt::format("report address pattern cannot be filled: {} ({})", pattern, e.what()));
    // An empty result makes OpenerOf_ return a do-nothing action, so a broken pattern leaves the
    // report button without a page to open but does not stop Initialize.
    return "";
  }
}

std::function<void()> SettingUIFacade::OpenerOf_(const std::string& symbol,
                                                 const std::string& address) const {
  // Returns a callable that does nothing, not an empty std::function, because calling an empty one
  // in ClickLink_ would throw. No log is written on this path.
  if (address.empty()) return [] {};
  if (!Engine::IsWebUrl(address)) {
    GameLogger::Log(LogLevelEnum::Error,
                    "web address refused, not http or https: " + symbol + ": " + address);
    return [] {};
  }
  // Captures copies of the opener pointer and the address, so the action stays valid after the
  // arguments are gone and does not need the facade.
  return [opener = urlOpener_, address] { opener->OpenURL(address); };
}

// Shows the window and then tells the escape observer. The touch switcher is left as it is;
// OnExitSettingUI is where this class calls it.
void SettingUIFacade::OpenSettingUI() {
  presenter_->Open();
  escapeObserver_->OpenSettingUI();
}

// Also runs as the exit button's action, registered in Initialize, so a button click and a direct
// call close the window the same way.
void SettingUIFacade::OnExitSettingUI() {
  presenter_->Hide();
  escapeObserver_->OnExitSettingUI();
  touchScreenSwitcher_->OpenTouch();
}

// Leaves the escape observer and the touch switcher unaware of the change, unlike OnExitSettingUI.
void SettingUIFacade::HideSettingUI() { presenter_->Hide(); }

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "a b" gives
// "a%20b", and the two bytes C3 A9 give "%C3%A9". A percent sign becomes "%25", so text that is
// already encoded would be encoded twice. Empty input gives empty output.
std::string PercentEncode(const std::string& value) {
  std::string out;
  // Read as unsigned char, because bytes from 80 hex upward could be negative as plain char and
  // would then format with a minus sign.
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      // Two digits with zero padding keep the escape at a fixed length; byte 0A becomes "%0A", not
      // "%A".
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

void SettingUIModule::Load() {
  // One facade for the scope, so callers share the instance on which Initialize ran. The presenter
  // below is a singleton for the same reason: it holds the registered actions and the click
  // subscriptions.
  kernel_->Bind<SettingUIFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<SettingUIPresenter>().ToSelf().InSingletonScope();
  // Made with the presenter; the container is strict, so it is bound all the same.
  kernel_->Bind<SettingUIModel>().ToSelf();
  kernel_->Bind<GameLogic::PetRoomSystem::AudioMuteHandler>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ISettingUIView>(), settingUIView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ISettingUIView& view) {
        // ISettingUIView does not derive from SoundingView, so the cast asks the actual object. A
        // view without sound support is still bound, just without a player.
        if (auto* sounding = dynamic_cast<SoundingView*>(&view))
          sounding->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
}

ENGINE_DI_FACTORY(SettingUIModel)
ENGINE_DI_FACTORY(SettingUIPresenter)
ENGINE_DI_FACTORY(SettingUIFacade)

}  // namespace GameUI
