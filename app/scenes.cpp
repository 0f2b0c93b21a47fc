/*
 * Builds the login and main scenes in code, as objects with components attached. RegisterScenes
 * gives the scene manager one builder per scene name; a builder, when called, puts together its
 * settings and passes them to BuildLoginScene or BuildMainScene. Each of these creates a root
 * object, attaches the scene's composition root to it and then the modules, with AddSharedModules
 * supplying the part both have in common. The login scene also gets a view canvas and a simple
 * page with an enter button, while the main scene attaches scene builder and view modules instead.
 */
#include "app/scenes.h"

#include "ads/localdata/ads_records.h"
#include "app/scene_modules.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/application/exit_game.h"
#include "framework/application/time_scale.h"
#include "framework/audio/audio_modules.h"
#include "framework/localdata/io_module.h"
#include "framework/localization/localization_module.h"
#include "game/application/application_quit.h"
#include "game/composition_roots.h"
#include "game/definitions/game_definition_data_loader_module.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/procedure_module.h"
#include "game/serverdata/reader_switch_module.h"
#include "network/analytics/analytic_module.h"
#include "network/login/stand_in_login_button.h"
#include "network/protocol/protocol_layer_module.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_data_module.h"
#include "network/serverdata/server_version.h"
#include "ui/backkey/escape_key_system_module.h"
#include "ui/canvases/scene_builder_modules.h"
#include "ui/canvases/view_templates.h"
#include "ui/currency/player_currency_module.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/network/network_panel_view.h"
#include "ui/placeholder_canvas_builder.h"
#include "ui/settings/setting_ui.h"
#include "ui/ui_system_module.h"

namespace CatGame {
namespace {

// Until the scenes' own views exist: a canvas with a title, so the runner and its tests have a screen.
Engine::GameObject& PlaceholderCanvas(Engine::Runtime& runtime, const std::string& name,
                                      const std::string& title) {
  Engine::GameObject& canvasObject = runtime.CreateObject(name);
  canvasObject.AddComponent<Engine::RectTransform>();
  canvasObject.AddComponent<Engine::UI::Canvas>();
  // The text sits on a child object, so the canvas object itself carries only the transform and
  // the canvas.
  canvasObject.CreateChild("Title").AddComponent<Engine::UI::Text>()->SetText(title);
  // The caller gets the canvas object back to hang more children under it, as BuildLoginScene does
  // with "Server" and "EnterButton".
  return canvasObject;
}

// The modules both scenes hold: the platform, files and texts, the protocol layer and the connection panel.
void AddSharedModules(Engine::GameObject& root, const SceneSettings& settings) {
  // The transport may be null here: the builders registered in RegisterScenes get it by locking a
  // weak pointer.
  root.AddComponent<PlatformModule>(settings.httpTransport, settings.analytics);
  root.AddComponent<PendingServicesModule>();
  root.AddComponent<GameFramework::IOModule>();
  root.AddComponent<GameFramework::LocalizationModule>();
  GameNetwork::ProtocolLayerModule::Settings protocol;
  // An empty address leaves the default of the protocol settings in place instead of overwriting
  // it with nothing.
  if (!settings.serverBaseAddress.empty()) protocol.serverBaseAddress = settings.serverBaseAddress;
  // The settings reach the module after it is attached, so its constructor cannot rely on them.
  root.AddComponent<GameNetwork::ProtocolLayerModule>()->SetSettings(protocol);
  root.AddComponent<GameUI::NetworkDisconnectConfirmViewModule>();
}

// Draws the views that templates made (until the scene builder places them), above the pages.
void AddViewCanvas(Engine::Runtime& runtime) {
  Engine::GameObject& canvasObject = runtime.CreateObject("ViewCanvas");
  canvasObject.AddComponent<Engine::RectTransform>();
  // The page canvases made by PlaceholderCanvas set no sorting order; only this canvas asks for
  // one.
  canvasObject.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(100);
  // The vector type is spelled out because a bare braced list gives a template parameter nothing
  // to deduce its type from.
  canvasObject.AddComponent<GameUI::PlaceholderCanvasBuilder>(
      std::vector<std::string>{"NetworkPanelView", "PetRoomBlock"});
}

// The composition root goes on before any module, an order BuildMainScene keeps too. The local
// text holder leaves out no records here, unlike in the main scene, where three are excluded.
void BuildLoginScene(Engine::Runtime& runtime, const SceneSettings& settings) {
  Engine::GameObject& root = runtime.CreateObject("LoginCompositionRoot");
  root.AddComponent<GameFramework::LoginCompositionRoot>();
  AddSharedModules(root, settings);
  root.AddComponent<GameFramework::GameLocalTxtHolderModule>();
  root.AddComponent<GameNetwork::ServerDataModule>();
  root.AddComponent<GameNetwork::ReaderSwitchModule>();
  root.AddComponent<PendingLoginModule>();
  // Kept across scene loads: the login scene records the server data version, the main scene's reader
  // switch reads it.
  GameNetwork::ServerVersionRecorder::Ensure(runtime);
  // Only the login scene calls this; the main scene attaches MainSceneBuilderModule and the view
  // modules instead.
  AddViewCanvas(runtime);

  Engine::GameObject& page =
      PlaceholderCanvas(runtime, "LoginCanvas", "catgame: login scene (placeholder page)");
  // This label reports the setting, not the address in use: with an empty setting it reads "no
  // server", while AddSharedModules lets the protocol layer keep its default.
  page.CreateChild("Server").AddComponent<Engine::UI::Text>()->SetText(
      settings.serverBaseAddress.empty() ? "no server" : "server " + settings.serverBaseAddress);
  Engine::GameObject& enter = page.CreateChild("EnterButton");
  enter.AddComponent<Engine::UI::Button>();
  enter.AddComponent<GameNetwork::StandInLoginButton>();
  enter.CreateChild("Label").AddComponent<Engine::UI::Text>()->SetText("Enter");
}

// Everything goes on one root object. Modules that need a view or trigger get its template through
// a setter in the same statement that attaches them, so a new module of that kind needs both
// steps. A record left out of the local text holder has to leave that list once a module here
// binds it.
void BuildMainScene(Engine::Runtime& runtime, const SceneSettings& settings) {
  Engine::GameObject& root = runtime.CreateObject("MainCompositionRoot");
  root.AddComponent<GameFramework::MainCompositionRoot>();
  AddSharedModules(root, settings);
  root.AddComponent<GameFramework::ProcedureModule>();
  root.AddComponent<GameFramework::GameDefinitionDataLoaderModule>();
  root.AddComponent<GameNetwork::ServerDataModule>();
  root.AddComponent<GameNetwork::ReaderSwitchModule>();
  // The trigger is handed over as a template, in the same way as the debug view and the exit view
  // below.
  root.AddComponent<GameFramework::ApplicationEventModule>()->SetApplicationEventTrigger(
      GameFramework::ApplicationEventTriggerTemplate());
  root.AddComponent<GameFramework::TimeScaleModule>();
  root.AddComponent<GameNetwork::AnalyticModule>();
  root.AddComponent<GameUI::UISystemModule>();
  root.AddComponent<GameUI::EscapeKeySystemModule>();
  root.AddComponent<GameUI::GameLogicDebugModule>()->SetUIDebugView(GameUI::UIDebugViewTemplate());
  root.AddComponent<GameUI::PlayerCurrencyModule>();
  root.AddComponent<GameFramework::ExitGameModule>()->SetExitGameView(GameFramework::ExitGameViewTemplate());
  // The records whose features have no module here yet; the modules above bind the others.
  root.AddComponent<GameFramework::GameLocalTxtHolderModule>()
      ->LeaveOut<GameNetwork::IClientLoginTimeLocalTxtHolder>()
      .LeaveOut<GameNetwork::IClientLastUpdateTimeLocalTxtHolder>()
      .LeaveOut<GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>();
  root.AddComponent<GameFramework::Audio::AudioModule>();
  root.AddComponent<GameFramework::Audio::BGMModule>();
  root.AddComponent<GameFramework::Audio::SoundModule>();
  root.AddComponent<GameUI::MainSceneBuilderModule>();
  root.AddComponent<GameUI::UIViewModule>();
  root.AddComponent<GameUI::StatementViewModule>();
  root.AddComponent<GameUI::ItemViewModule>();
  root.AddComponent<GameUI::MissionUIModule>();
  root.AddComponent<GameUI::SettingUIModule>();
  root.AddComponent<PendingMainModule>();
}

}  // namespace

// The settings are taken apart and copied, so the caller's object may go away once this returns.
// Calling this only registers the builders; no scene object is created here.
void RegisterScenes(Engine::Runtime& runtime, const SceneSettings& settings) {
  // The builders outlive the game's run; they must not keep the HTTP client (and its connections) alive.
  std::string server = settings.serverBaseAddress;
  // Once the last owner has dropped the client, locking this gives null, and a scene built after
  // that gets a null transport.
  std::weak_ptr<Engine::IHttpTransport> http = settings.httpTransport;
  auto analytics = settings.analytics;
  // Runs anew for each build, so the lock reflects the client's state at that moment. The strong
  // pointer it yields lives in the temporary settings, which last until the builder returns.
  auto current = [server, http, analytics] { return SceneSettings{server, http.lock(), analytics}; };
  auto& scenes = runtime.GetSceneManager();
  // The helper is captured by value because it is a local that ends with this function. The
  // builder works on the runtime it is given, not on the one used for registering.
  scenes.Register(kLoginSceneName, [current](Engine::Runtime& rt) { BuildLoginScene(rt, current()); });
  scenes.Register(kMainSceneName, [current](Engine::Runtime& rt) { BuildMainScene(rt, current()); });
}

}  // namespace CatGame
