/*
 * Builds a complete settings window on a real kernel, runtime and set of modules, for tests to
 * inherit from or create on the spot. The constructor binds the dependencies, loads the modules,
 * fills in the values the window shows or sends, sets up the view and fetches the facade. It stops
 * short of the facade's Initialize, so a test can first store mutes or add web addresses. Those
 * objects stay reachable as members, and since the kernel is bound to the same instances, later
 * changes to them reach the window.
 */
#pragma once
// The settings window as the main scene wires it, over an in-memory mute record and a recorded browser.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_modules.h"
#include "framework/audio/audio_players.h"
#include "framework/localdata/audio_mute_records.h"
#include "network/account/account_info.h"
#include "network/holders/protocol_holders.h"
#include "network/login/game_version_getter.h"
#include "network/weblinks/web_address_table.h"
#include "petroom/touching/touch_ray_cast.h"
#include "support/call_recorder.h"
#include "support/recording_touch_ray_cast.h"
#include "support/shipped_texts.h"
#include "support/slot_strip.h"
#include "ui/backkey/setting_ui_escape_observer.h"
#include "ui/cameras/pet_camera.h"
#include "ui/settings/setting_ui.h"

namespace TestSupport {

// Fixed answers let tests compare the version text and the report link with a literal "1.2.0-7".
struct FixedVersion : GameNetwork::IGameVersionGetter {
  int GetBuildNumber() const override { return 7; }
  std::string GetGameVersion() const override { return "1.2.0-7"; }
};

// Has no tie to the test framework, so a fixture can inherit it and a loop can create a fresh one
// per round.
struct SettingUIRig {
  SettingUIRig() {
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    // The touch ray cast and the back key reports below write to this same recorder, so one list
    // shows the order of calls across both.
    kernel.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    // Not a container-made class: the room's cat module places it from a template.
    kernel.Bind<GameLogic::PetRoomSystem::TouchRayCast>().ToConstant(
        std::make_shared<TestSupport::RecordingTouchRayCast>(recorder));
    kernel.Bind<GameUI::PetCamera>().ToConstant(std::make_shared<GameUI::PetCamera>());
    kernel.Bind<GameLogic::PetSlotSystem::RollingPetPresenter>().ToConstant(rolling);
    kernel.Bind<GameNetwork::WebAddressTable>().ToConstant(links);
    kernel.Bind<GameNetwork::AccountInfo>().ToConstant(account);
    kernel.Bind<GameNetwork::IGameVersionGetter>().ToConstant(std::make_shared<FixedVersion>());
    kernel.Bind<GameNetwork::GetServerInfoProtocolHolder>().ToConstant(serverInfo);
    kernel.Bind<GameFramework::IAudioMuteLocalTxtHolder>().ToConstant(
        std::make_shared<GameFramework::AudioMuteLocalTxtHolder>(muteRecord));
    kernel.Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
    kernel.Bind<Engine::IUrlOpener>().ToConstant(browser);
    // The back key's observer, its reports written to the call list (a satisfied condition wins over the
    // back-key module's own binding, where a test loads it).
    kernel.Bind<GameUI::SettingUIEscapeObserver>()
        .ToConstant(escapeObserver)
        .When([](const Engine::DI::Request&) { return true; });
    // The handlers capture this, so the rig has to stay at the address where it was built; a copy
    // or move would leave them pointing at the old one.
    escapeReports[0] = escapeObserver->RegisterOpenSettingUIEvent(
        [this] { recorder->Record("SettingUIEscapeObserver.OpenSettingUI"); });
    escapeReports[1] = escapeObserver->RegisterCloseSettingUIEvent(
        [this] { recorder->Record("SettingUIEscapeObserver.OnExitSettingUI"); });
    Engine::GameObject& modules = runtime.CreateObject("Modules");
    std::vector<GameFramework::Audio::AudioClipData> clips;
    // Makes one clip per known sound, named after it, so that played sounds can be compared by
    // name.
    for (auto name : GameFramework::Audio::SoundClipNames())
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name)})});
    auto* sound = modules.AddComponent<GameFramework::Audio::SoundModule>();
    // The package is handed over before the loop below loads the module.
    sound->SetSoundPackage(std::make_shared<GameFramework::Audio::SoundPackage>(clips));
    // Modules load in the order listed, so the audio modules are in place before the settings
    // module.
    std::vector<GameFramework::SceneModule*> loaded{modules.AddComponent<GameFramework::Audio::AudioModule>(),
                                                    modules.AddComponent<GameFramework::Audio::BGMModule>(),
                                                    sound, modules.AddComponent<GameUI::SettingUIModule>()};
    for (auto* module : loaded) {
      // Each module gets the kernel before its Load, which works on that kernel.
      module->SetKernel(Engine::DI::NonOwning(&kernel));
      module->Load();
    }
    // The three values hold characters that a link must encode. The player id "a b&c" becomes
    // a%20b%26c, the server version "v/2" becomes v%2F2, and the device name "Tom's Phone" becomes
    // Tom%27s%20Phone.
    account->playerId = "a b&c";
    serverInfo->SetServerVersion("v/2");
    runtime.GetDevice().Configure({.name = "Tom's Phone"});
    view = dynamic_cast<GameUI::SettingUIView*>(kernel.Get<GameUI::ISettingUIView>().get());
    view->SetUp();
    facade = kernel.Get<GameUI::SettingUIFacade>();
  }
  // The name must be that of an existing child of the view, because the result is dereferenced
  // without a check.
  Engine::GameObject& Part(const std::string& name) { return *view->GetGameObject().FindChild(name); }
  Engine::UI::ClickResult Click(const std::string& name) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(Part(name));
  }
  // Reads the image's own flag and not that of its parents, so the answer also holds while the
  // window is closed.
  bool ShowsClosed(const std::string& toggle) { return Part(toggle).FindChild("closeImage_")->ActiveSelf(); }
  // The player and its audio source are components of the same object.
  Engine::AudioSource& Source(GameFramework::Audio::AudioPlayer& player) {
    return *player.GetGameObject().GetComponent<Engine::AudioSource>();
  }
  // Lists the clips started with PlayOneShot since the rig was built, in order. It reads the calls
  // and not what could be heard, so sounds on a muted player count too. The list is not cleared
  // between checks.
  std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> names;
    for (const auto& call : Source(*kernel.Get<GameFramework::Audio::SoundPlayer>()).Calls())
      if (call.operation == "PlayOneShot") names.push_back(call.clip);
    return names;
  }

  // Declared first and so destroyed last: the kernel below holds only a borrowed pointer to it.
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  // This and the other shared objects are created by their initializers before the constructor
  // body runs, which is why the body can bind them straight away.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::PetSlotSystem::RollingPetPresenter> rolling = TestSupport::RollingStrip();
  std::shared_ptr<GameNetwork::WebAddressTable> links = std::make_shared<GameNetwork::WebAddressTable>();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameNetwork::GetServerInfoProtocolHolder> serverInfo =
      std::make_shared<GameNetwork::GetServerInfoProtocolHolder>();
  std::shared_ptr<GameFramework::AudioMuteLocalTempReader> muteRecord =
      std::make_shared<GameFramework::AudioMuteLocalTempReader>();
  std::shared_ptr<Engine::UrlOpener> browser = std::make_shared<Engine::UrlOpener>();
  std::shared_ptr<GameUI::SettingUIEscapeObserver> escapeObserver =
      std::make_shared<GameUI::SettingUIEscapeObserver>();
  // Keeps the two report subscriptions as long as the rig. Declared after the observer, they are
  // released before the rig lets go of it.
  Engine::Subscription escapeReports[2];
  // A bare pointer that owns nothing; the component belongs to an object in the runtime.
  GameUI::SettingUIView* view = nullptr;
  std::shared_ptr<GameUI::SettingUIFacade> facade;
};

}  // namespace TestSupport
