#include "network/login/check_login_data_page.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"

namespace GameNetwork {

using GameFramework::ObjectChecker;

void CheckLoginDataPageView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(loadingHintObject_);
  loadingHintObject_->SetActive(false);
}

void CheckLoginDataPageView::ShowHintObject() { loadingHintObject_->SetActive(true); }

Engine::ObjectTemplate CheckLoginDataPageViewTemplate() {
  return Engine::ObjectTemplate("CheckLoginDataPageView", [](Engine::GameObject& root) {
    auto* view = root.AddComponent<CheckLoginDataPageView>();
    view->SetRectTransform(root.AddComponent<Engine::RectTransform>());
    auto& hint = root.CreateChild("loadingHintObject_");
    hint.AddComponent<Engine::UI::Text>()->SetText("Loading...");
    view->SetParts(&hint);
  });
}

ENGINE_DI_FACTORY(CheckLoginDataPagePresenter)

}  // namespace GameNetwork
