#include "network/login/local_login_confirm.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameNetwork {

using GameFramework::ObjectChecker;

void LocalLoginConfirmView::SetParts(GameUI::UIButtonView* yesBtn, GameUI::UIButtonView* noBtn,
                                     Engine::UI::Text* text) {
  yesBtn_ = yesBtn;
  noBtn_ = noBtn;
  text_ = text;
}

void LocalLoginConfirmView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(yesBtn_);
  ObjectChecker::CheckNull(noBtn_);
  ObjectChecker::CheckNull(text_);
  yesBtn_->SetUp();
  noBtn_->SetUp();
  Hide();
}

Engine::Subscription LocalLoginConfirmView::RegisterOnClickYes(std::function<void()> action) {
  return yesBtn_->RegisterOnClick(std::move(action));
}

Engine::Subscription LocalLoginConfirmView::RegisterOnClickNo(std::function<void()> action) {
  return noBtn_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate LocalLoginConfirmViewTemplate() {
  return Engine::ObjectTemplate("LocalLoginConfirmView", [](Engine::GameObject& root) {
    auto* view = root.AddComponent<LocalLoginConfirmView>();
    view->SetRectTransform(root.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton<GameUI::UIButtonView>(root, "yesBtn_"),
                   GameUI::CreateUIButton<GameUI::UIButtonView>(root, "noBtn_"),
                   root.CreateChild("text_").AddComponent<Engine::UI::Text>());
  });
}

ENGINE_DI_FACTORY(LocalLoginConfirmPresenter)

}  // namespace GameNetwork
