/*
 * Shows the credit as a row of digit images and offers the buy-credit button. The credit view
 * forwards numbers and elapsed time to a UINumberAnimator, while the button view forwards clicks
 * and enabling to a UIButtonView. The template functions build the objects and hand over the
 * parts, which must happen before the set-up hooks and the forwarding methods use them.
 */
#include "slotgame/credit/credit_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/widgets/ui_number_animator.h"

namespace GameLogic::LittlePirrinGame {
namespace {
// One image is created per digit, so seven places reach up to 9,999,999.
constexpr int kCreditDigits = 7;
}

void LittlePirrinGameCreditView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(creditUINumberAnimator_);
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  creditUINumberAnimator_->SetUp();
}

// Passes elapsed time to the animator; a count started by SetNumberWithIncreasingAnimation()
// relies on these calls to move on.
void LittlePirrinGameCreditView::OnUpdate(float deltaTime) { creditUINumberAnimator_->AddTime(deltaTime); }

void LittlePirrinGameCreditView::SetNumberWithoutAnimation(int number) {
  creditUINumberAnimator_->SetNumberWithoutAnimation(number);
}

void LittlePirrinGameCreditView::SetNumberWithIncreasingAnimation(int number) {
  creditUINumberAnimator_->SetNumberWithIncreasingAnimation(number, 0.0f);
}

// Reads the UINumber that sits on the animator's own object, not the target last asked for. The
// result is dereferenced unchecked, so the two components must stay on the same object, as the
// template puts them.
int LittlePirrinGameCreditView::GetNumber() const {
  return creditUINumberAnimator_->GetGameObject()
      .GetComponent<GameFramework::Numbers::UINumber>()
      ->GetNumber();
}

Engine::ObjectTemplate LittlePirrinGameCreditViewTemplate() {
  return Engine::ObjectTemplate("LittlePirrinGameCreditView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LittlePirrinGameCreditView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& numberObject = object.CreateChild("creditUINumberAnimator_");
    // Names run from NumberImage0 to NumberImage6, all children of the number object. They are
    // created before UINumber is added, so the digits are already there when that component
    // arrives.
    for (int digit = 0; digit < kCreditDigits; ++digit) {
      numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    numberObject.AddComponent<GameFramework::Numbers::UINumber>(GameFramework::Numbers::UINumber::Settings{});
    view->SetParts(numberObject.AddComponent<GameUI::UINumberAnimator>());
  });
}

// The button is checked before its own SetUp() is called, and the view's other methods then use it
// without checking again.
void LittlePirrinGameBuyCreditButtonView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(buyButton_);
  buyButton_->SetUp();
}

Engine::Subscription LittlePirrinGameBuyCreditButtonView::RegisterOnClickCreditEvent(
    std::function<void()> action) {
  return buyButton_->RegisterOnClick(std::move(action));
}

void LittlePirrinGameBuyCreditButtonView::DisableAction() { buyButton_->DisableAction(); }

void LittlePirrinGameBuyCreditButtonView::EnableAction() { buyButton_->EnableAction(); }

void LittlePirrinGameBuyCreditButtonView::PlayClickSound() {
  Play_(GameFramework::Audio::SoundClip::ScaleUI);
}

Engine::ObjectTemplate LittlePirrinGameBuyCreditButtonViewTemplate() {
  return Engine::ObjectTemplate("LittlePirrinGameBuyCreditButtonView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LittlePirrinGameBuyCreditButtonView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton<GameUI::UIButtonView>(object, "buyButton_"));
  });
}

}  // namespace GameLogic::LittlePirrinGame
