/*
 * Shows one slot button in one of five looks and routes its click to the action that belongs to
 * the look. Each status method passes a Look and a pointer to an action member to Apply_, which
 * sets the scale, the overlays and the face colour and renews the click subscription. The hints
 * are independent of the look, and the coin and interactive hints together drive the bubble badge.
 * SetParts must come before setup and before any status call.
 */
#include "petslots/buttons/pet_slot_button.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::ObjectChecker;

void PetSlotButton::SetParts(const Parts& parts) {
  uiButtonView_ = parts.uiButtonView;
  selectedObject_ = parts.selectedObject;
  bubbleExistHint_ = parts.bubbleExistHint;
  coinFullHint_ = parts.coinFullHint;
  interactiveHint_ = parts.interactiveHint;
  newApparelHint_ = parts.newApparelHint;
  notOwnPetHint_ = parts.notOwnPetHint;
  lockPetHint_ = parts.lockPetHint;
  lockNoEffectPetHint_ = parts.lockNoEffectPetHint;
  vacancyHint_ = parts.vacancyHint;
  petName_ = parts.petName;
  petLogo_ = parts.petLogo;
  petOutline_ = parts.petOutline;
  unlockEffect_ = parts.unlockEffect;
}

// The coin hint and the outline are left out of the checks because the code that uses them tests
// them for null.
void PetSlotButton::SetUpHook_() {
  ObjectChecker::CheckNull(uiButtonView_);
  ObjectChecker::CheckNull(selectedObject_);
  ObjectChecker::CheckNull(bubbleExistHint_);
  ObjectChecker::CheckNull(interactiveHint_);
  ObjectChecker::CheckNull(newApparelHint_);
  ObjectChecker::CheckNull(notOwnPetHint_);
  ObjectChecker::CheckNull(lockPetHint_);
  ObjectChecker::CheckNull(lockNoEffectPetHint_);
  ObjectChecker::CheckNull(vacancyHint_);
  ObjectChecker::CheckNull(petName_);
  ObjectChecker::CheckNull(petLogo_);
  ObjectChecker::CheckNull(unlockEffect_);
  uiButtonView_->SetUp();
}

// Every look sets all five overlays, so nothing from the previous look remains. A null click means
// that the look ignores clicks.
void PetSlotButton::Apply_(const Look& look, Action PetSlotButton::*click) {
  const float scale = look.selected ? setting_->SelectedUISize : setting_->UnselectUISize;
  GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
  notOwnPetHint_->SetActive(look.notOwnPet);
  selectedObject_->SetActive(look.selectedFrame);
  lockPetHint_->SetActive(look.lock);
  lockNoEffectPetHint_->SetActive(look.lockNoEffect);
  vacancyHint_->SetActive(look.vacancy);
  petLogo_->SetColor(look.whiteFace ? Engine::Color::White() : Engine::Color::Black());
  if (click) {
    // The subscription holds the member pointer, not the action, so an action registered after the
    // look was set is still the one that runs.
    click_ = uiButtonView_->RegisterOnClick([this, click] {
      // Runs a copy, so an action that registers its own replacement does not destroy the function
      // being executed.
      Action action = this->*click;
      action();
    });
  } else {
    // An empty handler takes the place of the previous look's action.
    click_ = uiButtonView_->RegisterOnClick([] {});
  }
}

// The Look values are, in order: selected, notOwnPet, selectedFrame, lock, lockNoEffect, vacancy,
// whiteFace. Here the plain lock and the vacancy mark show over a black face.
void PetSlotButton::SetNoRichConditionStatus() {
  Apply_({false, false, false, false, true, true, false}, &PetSlotButton::onClickNoRichConditionEvent_);
}
// Differs from the previous look by using the other lock object and its own click action.
void PetSlotButton::SetLockStatus() {
  Apply_({false, false, false, true, false, true, false}, &PetSlotButton::onClickLockEvent_);
}
// No lock here: the not-owned and vacancy marks show, and the face stays black.
void PetSlotButton::SetVacancyStatus() {
  Apply_({false, true, false, false, false, true, false}, &PetSlotButton::onClickVacancyEvent_);
}
// An occupied but unselected slot: no overlays, a white face and the smaller scale by default.
void PetSlotButton::SetActivationStatus() {
  Apply_({false, false, false, false, false, false, true}, &PetSlotButton::onSelectEvent_);
}
// The already selected cat gets the frame and the selected scale, and clicking it does nothing.
void PetSlotButton::SetSelectStatus() { Apply_({true, false, true, false, false, false, true}, nullptr); }

void PetSlotButton::SetPetLogoSprite(const Engine::Sprite& sprite) {
  petLogo_->SetSprite(sprite);
  if (petOutline_) petOutline_->SetSprite(sprite);
}

void PetSlotButton::SetPetVarietySprite(const Engine::Sprite& sprite) { petLogo_->SetSprite(sprite); }
void PetSlotButton::SetPetName(const std::string& name) { petName_->SetText(name); }
// Sets the badge directly without recording it, so the next coin or interactive hint call
// overrides this value.
void PetSlotButton::SetBubbleEventHintActive(bool on) { bubbleExistHint_->SetActive(on); }

void PetSlotButton::SetCoinHintActive(bool on) {
  if (coinFullHint_) coinFullHint_->SetActive(on);
  // Recorded even without a coin hint object, so the badge still reacts to coins.
  coinHintActivation_ = on;
  RefreshBubbleHint_();
}

void PetSlotButton::SetInteractiveHintActive(bool on) {
  interactiveHint_->SetActive(on);
  interactiveHintActivation_ = on;
  RefreshBubbleHint_();
}

// Turning one hint off keeps the badge while the other is on: with both on, switching coins off
// leaves it visible.
void PetSlotButton::RefreshBubbleHint_() {
  bubbleExistHint_->SetActive(coinHintActivation_ || interactiveHintActivation_);
}

void PetSlotButton::SetNewApparelHintActive(bool on) { newApparelHint_->SetActive(on); }
void PetSlotButton::PlayUnlockEffect() { unlockEffect_->Play("Show"); }

// Builds the button object and its children, then hands them over in one Parts value. The lock,
// vacancy and not-owned objects are not hidden here; the first status call sets them.
Engine::ObjectTemplate PetSlotButtonTemplate() {
  return Engine::ObjectTemplate("PetSlotButton", [](Engine::GameObject& object) {
    auto* button = object.AddComponent<PetSlotButton>();
    button->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PetSlotButton::Parts parts;
    parts.uiButtonView = GameUI::CreateUIButton(object, "uiButtonView_");
    auto child = [&object](const char* name) { return &object.CreateChild(name); };
    parts.selectedObject = child("selectedObject_");
    parts.bubbleExistHint = child("bubbleExistHint_");
    parts.coinFullHint = child("coinFullHint_");
    parts.interactiveHint = child("interactiveHint_");
    parts.newApparelHint = child("newApparelHint_");
    parts.notOwnPetHint = child("notOwnPetHint_");
    parts.lockPetHint = child("lockPetHint_");
    parts.lockNoEffectPetHint = child("lockNoEffectPetHint_");
    parts.vacancyHint = child("vacancyHint_");
    parts.petName = child("petName_")->AddComponent<Engine::UI::Text>();
    parts.petLogo = child("petLogo_")->AddComponent<Engine::UI::Image>();
    parts.petOutline = child("petOutline_")->AddComponent<Engine::UI::Image>();
    Engine::AnimatorSettings effect;
    // The state name "Show" must match the one PlayUnlockEffect plays.
    effect.layers.push_back({"Base Layer", {{"Idle", 1}, {"Show", 1}}, "Idle"});
    parts.unlockEffect = child("unlockEffect_")->AddComponent<Engine::Animator>(effect);
    // Authored hidden: the hints show when their feature turns them on.
    for (Engine::GameObject* hint : {parts.bubbleExistHint, parts.coinFullHint, parts.interactiveHint,
                                     parts.newApparelHint, parts.selectedObject})
      hint->SetActive(false);
    button->SetParts(parts);
  });
}

}  // namespace GameLogic::PetSlotSystem
