#include "ui/hotkeys/hot_key_views.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace GameUI {

Engine::ObjectTemplate HotKeyButtonViewTemplate() {
  return Engine::ObjectTemplate("HotKeyButtonView", [](Engine::GameObject& object) {
    object.AddComponent<DoNotUsingHotKeyButtonView>()->SetRectTransform(
        object.AddComponent<Engine::RectTransform>());
  });
}

Engine::ObjectTemplate HotKeyUIViewTemplate() {
  return Engine::ObjectTemplate("HotKeyUIView", [](Engine::GameObject& object) {
    object.AddComponent<HotKeyUIView>()->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  });
}

ENGINE_DI_FACTORY(HotKeyButtonPresenter)
ENGINE_DI_FACTORY(HotKeyUIPresenter)
ENGINE_DI_FACTORY(LoginSceneHotKeyUIPresenter)

}  // namespace GameUI
