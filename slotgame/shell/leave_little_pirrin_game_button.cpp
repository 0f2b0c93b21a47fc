/*
 * Wraps one UI button as the leave button's view: set-up prepares the button, and registering,
 * disabling and enabling are passed straight to it.
 */
#include "slotgame/shell/leave_little_pirrin_game_button.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

void LeaveLittlePirrinGameButtonView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(leaveButton_);
  // The inner button is set up along with the view, so callers need not reach it themselves.
  leaveButton_->SetUp();
}

Engine::Subscription LeaveLittlePirrinGameButtonView::RegisterOnClick(std::function<void()> action) {
  return leaveButton_->RegisterOnClick(std::move(action));
}

void LeaveLittlePirrinGameButtonView::DisableAction() { leaveButton_->DisableAction(); }

void LeaveLittlePirrinGameButtonView::EnableAction() { leaveButton_->EnableAction(); }

Engine::ObjectTemplate LeaveLittlePirrinGameButtonViewTemplate() {
  return Engine::ObjectTemplate("LeaveLittlePirrinGameButtonView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LeaveLittlePirrinGameButtonView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // The rect and the button must both be assigned by now, because SetUpHook_ checks them for
    // null.
    view->SetParts(GameUI::CreateUIButton<GameUI::UIButtonView>(object, "leaveButton_"));
  });
}

ENGINE_DI_FACTORY(LeaveLittlePirrinGameButtonPresenter)

}  // namespace GameLogic::LittlePirrinGame
