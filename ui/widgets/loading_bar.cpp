/*
 * Shows a ProgressModel as a percentage, an amount text and a stretched bar. The presenter writes
 * to the model, the model's value-changed event calls Refresh_, and Refresh_ reads the model back
 * into the view. SetUp has to run first, or changes to the model never reach the screen.
 */
#include "ui/widgets/loading_bar.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/count_models.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void LoadingBarView::SetParts(Engine::UI::Text* percentageText, Engine::UI::Text* amountText,
                              Engine::Transform* bar) {
  percentageText_ = percentageText;
  amountText_ = amountText;
  bar_ = bar;
}

void LoadingBarView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(percentageText_);
  ObjectChecker::CheckNull(amountText_);
  ObjectChecker::CheckNull(bar_);
  Hide();
}

void LoadingBarView::SetProgressPercentage(float fraction) {
  percentageText_->SetText(fmt::format("{:.1f} %", fraction * 100.0f));
  bar_->SetLocalScale(Engine::Vector3(fraction, 1, 1));
}

void LoadingBarView::SetProgressAmount(const std::string& amount) { amountText_->SetText(amount); }

Engine::ObjectTemplate LoadingBarTemplate() {
  return Engine::ObjectTemplate("LoadingBarView", [](Engine::GameObject& root) {
    auto* view = root.AddComponent<LoadingBarView>();
    view->SetRectTransform(root.AddComponent<Engine::RectTransform>());
    // Hands over the parts while the object is being built, so that they are in place when
    // SetUpHook_ requires them. The view keeps plain pointers to its own children.
    view->SetParts(root.CreateChild("percentageText_").AddComponent<Engine::UI::Text>(),
                   root.CreateChild("amountText_").AddComponent<Engine::UI::Text>(),
                   &root.CreateChild("bar_").GetTransform());
  });
}

LoadingBarPresenter::LoadingBarPresenter(std::shared_ptr<ILoadingBarView> view,
                                         std::shared_ptr<ProgressModel> model)
    : view_(std::move(view)), model_(std::move(model)) {}

void LoadingBarPresenter::SetUp() {
  // The handler captures this, so the subscription is kept in a member. It is declared after
  // model_ and is therefore destroyed before it.
  modelSubscription_ = model_->RegisterOnValueChangedEvent([this] { Refresh_(); });
}

void LoadingBarPresenter::Open() { view_->Show(); }
void LoadingBarPresenter::Close() { view_->Hide(); }
void LoadingBarPresenter::SetMaxAmount(int amount) { model_->SetMaxAmount(amount); }
// Set the maximum first, because the current amount is derived from it. With a maximum of 10 and 3
// remaining, the model gets 7 and the view shows "70.0 %" and "(7/10)".
void LoadingBarPresenter::SetRemainAmount(int n) { model_->SetCurrentAmount(model_->GetMaxAmount() - n); }

void LoadingBarPresenter::Refresh_() {
  view_->SetProgressPercentage(model_->GetCurrentPercentage());
  view_->SetProgressAmount(fmt::format("({}/{})", model_->GetCurrentHp(), model_->GetMaxAmount()));
}

ENGINE_DI_FACTORY(LoadingBarPresenter)

}  // namespace GameUI
