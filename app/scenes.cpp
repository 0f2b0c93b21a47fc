#include "app/scenes.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"

namespace CatGame {
namespace {

// Until the scene roots exist: a canvas with a title, so the runner and its tests have a screen.
Engine::GameObject& StandInCanvas(Engine::Runtime& runtime, const std::string& name, const std::string& title) {
  Engine::GameObject& canvasObject = runtime.CreateObject(name);
  canvasObject.AddComponent<Engine::RectTransform>();
  canvasObject.AddComponent<Engine::UI::Canvas>();
  canvasObject.CreateChild("Title").AddComponent<Engine::UI::Text>()->SetText(title);
  return canvasObject;
}

void BuildLoginScene(Engine::Runtime& runtime, const SceneSettings& settings) {
  Engine::GameObject& canvas = StandInCanvas(runtime, "LoginCanvas", "catgame: login scene (stand-in)");
  canvas.CreateChild("Server").AddComponent<Engine::UI::Text>()->SetText(
      settings.serverBaseAddress.empty() ? "no server" : "server " + settings.serverBaseAddress);
  Engine::GameObject& enter = canvas.CreateChild("EnterButton");
  enter.CreateChild("Label").AddComponent<Engine::UI::Text>()->SetText("Enter");
  Engine::Runtime* rt = &runtime;
  enter.AddComponent<Engine::UI::Button>()->OnClick().AddListener(
      [rt] { rt->GetSceneManager().LoadScene(kMainSceneName); });
}

void BuildMainScene(Engine::Runtime& runtime) {
  StandInCanvas(runtime, "MainCanvas", "catgame: main scene (stand-in)");
}

}  // namespace

void RegisterScenes(Engine::Runtime& runtime, const SceneSettings& settings) {
  auto& scenes = runtime.GetSceneManager();
  scenes.Register(kLoginSceneName, [settings](Engine::Runtime& rt) { BuildLoginScene(rt, settings); });
  scenes.Register(kMainSceneName, [](Engine::Runtime& rt) { BuildMainScene(rt); });
}

}  // namespace CatGame
