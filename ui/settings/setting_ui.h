/*
 * Splits the window into a view with the widgets, a model with two mute flags, a presenter between
 * them, and a facade for opening, exiting and hiding. A click goes from a button to the presenter,
 * which updates its state where needed and runs an action the facade registered. Those actions
 * lead to the mute handler, the URL opener or the facade's exit routine. Initialize must run
 * before clicks have any effect, because it both connects the buttons and registers the actions.
 */
#pragma once
// The settings window: music and effect switches kept in the mute record, four web links, the exit
// button and three information lines.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
// SettingUIView derives from this class, which takes the full definition, so an include above has
// to supply it; this declaration alone would not be enough.
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
// The services from here down are held through shared pointers, so their names are enough and the
// header stays free of their includes.
class IUrlOpener;
class Runtime;
namespace UI {
class Text;
}
}  // namespace Engine
namespace GameFramework {
class IAudioMuteLocalTxtHolder;
class LocalizationTextHandler;
}  // namespace GameFramework
namespace GameNetwork {
class AccountInfo;
class GetServerInfoProtocolHolder;
class IGameVersionGetter;
class WebAddressTable;
}  // namespace GameNetwork
namespace GameLogic::PetRoomSystem {
class AudioMuteHandler;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameUI {

class SettingToggleButtonView;
class SettingUIEscapeObserver;
class UIButtonView;

// The switch states as shown.
class SettingUIModel {
 public:
  // The two setters store a known state, while the two click methods below invert the current one,
  // so a second click restores the first state.
  void SetBgmToggleStatus(bool isMute) { bgmIsMute_ = isMute; }
  void SetEffectToggleStatus(bool isMute) { effectIsMute_ = isMute; }
  void ClickBackgroundAudioToggleEvent() { bgmIsMute_ = !bgmIsMute_; }
  void ClickEffectAudioToggleEvent_() { effectIsMute_ = !effectIsMute_; }
  bool GetBgmAudioIsMute() const { return bgmIsMute_; }
  bool GetEffectAudioIsMute() const { return effectIsMute_; }

 private:
  // False means unmuted. Both flags start that way, like the template's open images, until
  // Initialize loads the record.
  bool bgmIsMute_ = false;
  bool effectIsMute_ = false;
};
ENGINE_DI_FACTORY_DECL(SettingUIModel)

class ISettingUIView {
 public:
  virtual ~ISettingUIView() = default;
  // Each sets its button's one click handler.
  virtual Engine::Subscription RegisterClickBackgroundToggleEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickEffectToggleEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickFanPageEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickTermsOfServiceEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickPrivacyPolicyEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickReportEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickExitEvent(std::function<void()> action) = 0;
  // The title is shown as given, in a text of its own, so the caller adds any separator.
  virtual void SetPlayerId(const std::string& title, const std::string& value) = 0;
  virtual void SetAppId(const std::string& title, const std::string& value) = 0;
  virtual void SetServerVersion(const std::string& title, const std::string& value) = 0;
  virtual void PlayIconButtonClickSound() = 0;
  virtual void PlayExitButtonClickSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
  // Show and Hide are part of the interface because the presenter knows the view only through it.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayOpenSwitchSound() = 0;
  virtual void PlayCloseSwitchSound() = 0;
  // Muted shows the switch's close image.
  virtual void SetEffectToggleStatus(bool mute) = 0;
  virtual void SetBgmToggleStatus(bool mute) = 0;
};

// The three bases serve different callers: ScreenViewBase supplies the setup hook and visibility,
// ISettingUIView is what the presenter sees, and SoundingView lets the module hand in the sound
// player when the view is activated.
class SettingUIView : public GameFramework::ScreenViewBase, public ISettingUIView, public SoundingView {
 public:
  // Pointers to components on the window's child objects; the struct does not own them. A new part
  // also needs a line in the template, a null check in SetUpHook_ and, for a button, a place in
  // its setup loop.
  struct Parts {
    SettingToggleButtonView* backgroundAudioToggle_ = nullptr;
    SettingToggleButtonView* effectAudioToggle_ = nullptr;
    UIButtonView* fanPageButton_ = nullptr;
    UIButtonView* termsOfServiceButton_ = nullptr;
    UIButtonView* reportButton_ = nullptr;
    UIButtonView* privacyPolicyButton_ = nullptr;
    UIButtonView* exitButton_ = nullptr;
    Engine::UI::Text* playerIdTitle_ = nullptr;
    Engine::UI::Text* playerIdNumber_ = nullptr;
    Engine::UI::Text* appIdTitle_ = nullptr;
    Engine::UI::Text* appIdNumber_ = nullptr;
    Engine::UI::Text* serverVersionTitle_ = nullptr;
    Engine::UI::Text* serverVersionNumber_ = nullptr;
  };
  // Must run before the view is set up, because SetUpHook_ checks these pointers and calls through
  // them.
  void SetParts(const Parts& parts) { parts_ = parts; }

  Engine::Subscription RegisterClickBackgroundToggleEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickEffectToggleEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickFanPageEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickTermsOfServiceEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickPrivacyPolicyEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickReportEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickExitEvent(std::function<void()> action) override;
  void SetPlayerId(const std::string& title, const std::string& value) override;
  void SetAppId(const std::string& title, const std::string& value) override;
  void SetServerVersion(const std::string& title, const std::string& value) override;
  void PlayIconButtonClickSound() override;
  void PlayExitButtonClickSound() override;
  void PlayOpenWindowSound() override;
  // The qualified call matters here: a plain Show() would find this override and recurse without
  // end. Hide below is written that way for the same reason.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayOpenSwitchSound() override;
  void PlayCloseSwitchSound() override;
  void SetEffectToggleStatus(bool mute) override;
  void SetBgmToggleStatus(bool mute) override;

 protected:
  // Checks the fourteen parts, sets the seven buttons up, hides the window.
  void SetUpHook_() override;

 private:
  // All null until SetParts. The register, text and switch methods use them without a check of
  // their own.
  Parts parts_;
};

// "SettingUIView" with its rectangle, the two switches (each with "openImage_" and "closeImage_"), the five
// buttons and the six texts, named after the view's fields.
Engine::ObjectTemplate SettingUIViewTemplate();

// Stands between the view and the facade. It keeps the switch state in the model, picks the sound
// for a click and runs the registered action, but knows nothing of addresses, records or audio
// players.
class SettingUIPresenter {
 public:
  using Inject = Engine::DI::Deps<ISettingUIView, SettingUIModel>;
  // Stores the two pointers and nothing more; buttons stay unconnected until SetUp.
  SettingUIPresenter(std::shared_ptr<ISettingUIView> view, std::shared_ptr<SettingUIModel> model);
  // The view's seven buttons call this presenter's click handlers.
  void SetUp();
  // The three text setters pass straight through to the view; the model keeps no copy.
  void SetPlayerId(const std::string& title, const std::string& value) { view_->SetPlayerId(title, value); }
  void SetAppId(const std::string& title, const std::string& value) { view_->SetAppId(title, value); }
  void SetServerVersion(const std::string& title, const std::string& value) {
    view_->SetServerVersion(title, value);
  }
  // Sets model and view without a sound and without calling the registered handler. Use it to show
  // a state that came from elsewhere, not to report a click.
  void SetBgmToggleStatus(bool isMute);
  void SetEffectToggleStatus(bool isMute);
  // The switch handlers receive the new muted flag.
  void RegisterClickBgmToggleEvent(std::function<void(bool)> action) {
    onClickBgmToggle_ = std::move(action);
  }
  // A later call replaces the earlier action, here and in the other Register methods.
  void RegisterClickEffectToggleEvent(std::function<void(bool)> action) {
    onClickEffectToggle_ = std::move(action);
  }
  // Do not pass an empty function: the click handlers call the stored action without testing it.
  // Pass a lambda that does nothing instead, as the facade does for a link without an address.
  void RegisterClickFanPageEvent(std::function<void()> action) { onClickFanPage_ = std::move(action); }
  void RegisterClickTermsOfServiceEvent(std::function<void()> action) {
    onClickTermsOfService_ = std::move(action);
  }
  void RegisterClickPrivacyPolicyEvent(std::function<void()> action) {
    onClickPrivacyPolicy_ = std::move(action);
  }
  void RegisterClickReportEvent(std::function<void()> action) { onClickReport_ = std::move(action); }
  void RegisterClickExitEvent(std::function<void()> action) { onClickExit_ = std::move(action); }
  // Plays the open-window sound, then shows the window.
  void Open();
  // Makes no sound and runs no action; the exit sound belongs to the exit click.
  void Hide() { view_->Hide(); }

 private:
  void ClickBgmToggle_();
  void ClickEffectToggle_();
  // Shared by the four link buttons: runs the action, then plays the icon sound.
  void ClickLink_(const std::function<void()>& handler);
  void ClickExit_();

  std::shared_ptr<ISettingUIView> view_;
  std::shared_ptr<SettingUIModel> model_;
  // The seven actions start as lambdas that do nothing, so a click before registration is harmless
  // to the call itself.
  std::function<void(bool)> onClickBgmToggle_ = [](bool) {};
  std::function<void(bool)> onClickEffectToggle_ = [](bool) {};
  std::function<void()> onClickFanPage_ = [] {};
  std::function<void()> onClickTermsOfService_ = [] {};
  std::function<void()> onClickPrivacyPolicy_ = [] {};
  std::function<void()> onClickReport_ = [] {};
  std::function<void()> onClickExit_ = [] {};
  // One slot per button, in the order SetUp fills them: music, effect, fan page, terms, privacy,
  // report, exit. An eighth button needs a larger array, since index 7 is out of range.
  Engine::Subscription clicks_[7];
};
ENGINE_DI_FACTORY_DECL(SettingUIPresenter)

class SettingUIFacade {
 public:
  using Inject =
      Engine::DI::Deps<SettingUIPresenter, GameNetwork::WebAddressTable, GameNetwork::AccountInfo,
                       GameNetwork::IGameVersionGetter, GameLogic::PetRoomSystem::TouchScreenSwitcher,
                       GameNetwork::GetServerInfoProtocolHolder, GameFramework::IAudioMuteLocalTxtHolder,
                       GameFramework::LocalizationTextHandler, GameLogic::PetRoomSystem::AudioMuteHandler,
                       SettingUIEscapeObserver, Engine::IUrlOpener, Engine::Runtime>;
  // Takes its twelve dependencies in the same order as the Inject list; keep the two in step when
  // one is added or removed.
  SettingUIFacade(std::shared_ptr<SettingUIPresenter> presenter,
                  std::shared_ptr<GameNetwork::WebAddressTable> webAddressTable,
                  std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                  std::shared_ptr<GameNetwork::IGameVersionGetter> gameVersionGetter,
                  std::shared_ptr<GameLogic::PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                  std::shared_ptr<GameNetwork::GetServerInfoProtocolHolder> serverInfoHolder,
                  std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder,
                  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                  std::shared_ptr<GameLogic::PetRoomSystem::AudioMuteHandler> audioMuteHandler,
                  std::shared_ptr<SettingUIEscapeObserver> escapeObserver,
                  std::shared_ptr<Engine::IUrlOpener> urlOpener, std::shared_ptr<Engine::Runtime> runtime);
  virtual ~SettingUIFacade() = default;
  // Once, after login: lines, switches from the mute record, handlers and the link addresses.
  void Initialize();
  // Plays the opening sound, shows the window and tells the escape observer. Called before
  // Initialize, it would show a window whose buttons do nothing.
  void OpenSettingUI();
  // Hides the window, reports the close and lets the room be touched again.
  void OnExitSettingUI();
  // Only hides the window.
  virtual void HideSettingUI();

 private:
  // The opening action of an address; a missing or non-web address does nothing.
  std::function<void()> OpenerOf_(const std::string& symbol, const std::string& address) const;
  // Reads account, version, device and server values at the time of the call. Initialize calls it
  // once, so the report link keeps the values from that moment.
  std::string ReportAddress_() const;

  std::shared_ptr<SettingUIPresenter> presenter_;
  std::shared_ptr<GameNetwork::WebAddressTable> webAddressTable_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::IGameVersionGetter> gameVersionGetter_;
  std::shared_ptr<GameLogic::PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  // Read for the server version that goes into the report address.
  std::shared_ptr<GameNetwork::GetServerInfoProtocolHolder> serverInfoHolder_;
  // Supplies the recorded flags that set the switches at startup; later switch clicks go to
  // audioMuteHandler_ instead.
  std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameLogic::PetRoomSystem::AudioMuteHandler> audioMuteHandler_;
  std::shared_ptr<SettingUIEscapeObserver> escapeObserver_;
  // Shared with the link actions, which keep their own copies of this pointer.
  std::shared_ptr<Engine::IUrlOpener> urlOpener_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(SettingUIFacade)

// Bytes outside the unreserved set (letters, digits, "-._~") as %XX, so a value cannot change the address.
std::string PercentEncode(const std::string& value);

// Binds the facade, the presenter, the mute handler and the window's view.
class SettingUIModule : public GameFramework::SceneModule {
 public:
  // Call it before Load, which hands the stored template to the view's binding.
  void SetSettingUIViewTemplate(Engine::ObjectTemplate view) { settingUIView_ = std::move(view); }
  void Load() override;

 private:
  // Defaults to the window built in code, so the module can load without a template being set.
  Engine::ObjectTemplate settingUIView_ = SettingUIViewTemplate();
};

}  // namespace GameUI
