/*
 * Builds one counter object and drives its text, button and animator. The template adds the
 * components and hands them over through SetParts, SetUpHook_ then checks them, and after that
 * callers work through IGameCurrencyView. The parts are plain pointers to components of the object
 * and its children, so the view neither owns nor deletes them.
 */
#include "slotgame/currency/game_currency_view.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// Length of the "Show" state, and so the duration that GetPlayPlusDuration reports for a counter
// built by the template.
constexpr float kPlusClipSeconds = 0.5f;
}

void GameCurrencyView::SetParts(Engine::UI::Text* currencyText, GameUI::UIButtonView* plusBtn,
                                Engine::Animator* plusAnimator,
                                const Engine::AnimationClipInfo* plusAnimationClip) {
  currencyText_ = currencyText;
  plusBtn_ = plusBtn;
  plusAnimator_ = plusAnimator;
  plusAnimationClip_ = plusAnimationClip;
}

// The checks come first because the button is used right after them. The counter ends up hidden,
// so it stays off the screen until Show is called.
void GameCurrencyView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(currencyText_);
  GameFramework::ObjectChecker::CheckNull(plusBtn_);
  GameFramework::ObjectChecker::CheckNull(plusAnimator_);
  GameFramework::ObjectChecker::CheckNull(plusAnimationClip_);
  plusBtn_->SetUp();
  Hide();
}

// Goes straight to the button, so SetParts must have run before anyone registers.
Engine::Subscription GameCurrencyView::RegisterOnClickPlusBtn(std::function<void()> action) {
  return plusBtn_->RegisterOnClick(std::move(action));
}

void GameCurrencyView::SetNumber(int amount) { currencyText_->SetText(std::to_string(amount)); }

float GameCurrencyView::GetPlayPlusDuration() { return plusAnimationClip_->length; }

void GameCurrencyView::PlayPlusAnimator() { plusAnimator_->Play("Show"); }

void GameCurrencyView::EnablePlusButton() {
  plusBtn_->Show();
  plusBtn_->OpenUIButton();
}

void GameCurrencyView::DisablePlusButton() {
  plusBtn_->Hide();
  plusBtn_->CloseUIButton();
}

void GameCurrencyView::PlayClickPlusButtonSound() { Play_(GameFramework::Audio::SoundClip::Icon); }

Engine::ObjectTemplate GameCurrencyViewTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameCurrencyView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    // The order of the states matters: SetParts below takes clip 1, the second one, as the pop
    // animation. A state inserted ahead of "Show" would make the duration come from another clip,
    // while Play would still find "Show" by name.
    settings.layers.push_back({.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                                          {.name = "Show", .length = kPlusClipSeconds}}});
    auto* animator = object.AddComponent<Engine::Animator>(settings);
    view->SetParts(object.CreateChild("currencyText_").AddComponent<Engine::UI::Text>(),
                   GameUI::CreateUIButton(object, "plusBtn_"), animator, &animator->AnimationClips()[1]);
  });
}

}  // namespace GameLogic::LittlePirrinGame
