/*
 * Drives the coin-yield button, its remaining time, the collect effect and the hints on the slot
 * buttons. AddSelectPetCreditView builds the child objects and passes them in through SetParts;
 * the slot buttons come separately through SetPetSlotButton. Both have to happen before SetUp,
 * which checks the parts and puts the effect and the hints into their hidden starting state. After
 * that, calls either change the view's own parts or find a slot button by index.
 */
#include "petslots/selecting/select_pet_credit_view.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "petslots/buttons/pet_slot_button.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::ObjectChecker;

void SelectPetCreditView::SetParts(const Parts& parts) {
  awardCreditButton_ = parts.awardCreditButton;
  awardCreditButtonImage_ = parts.awardCreditButtonImage;
  enableAwardCreditSprite_ = parts.enableAwardCreditSprite;
  disableAwardCreditSprite_ = parts.disableAwardCreditSprite;
  awardCreditRemainTimeText_ = parts.awardCreditRemainTimeText;
  remainTimeObject_ = parts.remainTimeObject;
  awardCreditEffectObject_ = parts.awardCreditEffectObject;
  awardCreditEffectAwardCreditAmount_ = parts.awardCreditEffectAwardCreditAmount;
  // Seconds, reported through GetEffectCloseTime; nothing in this class closes the effect when
  // they have passed.
  awardCreditEffectDuration_ = parts.awardCreditEffectDuration;
}

void SelectPetCreditView::SetUpHook_() {
  // The checks come before the first use of the parts further down, so an unset reference is
  // caught here and not at a later call.
  ObjectChecker::CheckNull(awardCreditButton_);
  ObjectChecker::CheckNull(awardCreditButtonImage_);
  // An empty sprite is an unset reference as well.
  ObjectChecker::CheckNull(enableAwardCreditSprite_ ? &enableAwardCreditSprite_ : nullptr);
  ObjectChecker::CheckNull(disableAwardCreditSprite_ ? &disableAwardCreditSprite_ : nullptr);
  ObjectChecker::CheckNull(awardCreditRemainTimeText_);
  ObjectChecker::CheckNull(remainTimeObject_);
  ObjectChecker::CheckNull(awardCreditEffectObject_);
  ObjectChecker::CheckNull(awardCreditEffectAwardCreditAmount_);
  awardCreditButton_->SetUp();
  awardCreditEffectObject_->SetActive(false);
  // Only buttons already passed to SetPetSlotButton are reached. With an empty list the loop does
  // nothing, and buttons handed over afterwards keep whatever hints they show.
  for (PetSlotButton* button : petSlotButtons_) {
    button->SetBubbleEventHintActive(false);
    button->SetCoinHintActive(false);
    button->SetInteractiveHintActive(false);
    button->SetNewApparelHintActive(false);
  }
}

Engine::Subscription SelectPetCreditView::RegisterOnClickAwardCreditButtonEvent(Action action) {
  return awardCreditButton_->RegisterOnClick(std::move(action));
}

void SelectPetCreditView::PlayGetCatCoinSound() { Play_(GameFramework::Audio::SoundClip::PetRoomGetCatCoin); }

// Valid slots run from 0 to one less than the number of buttons: with five buttons 0 to 4 pass,
// while -1 and 5 throw. The size is cast to int so that the comparison stays signed.
PetSlotButton& SelectPetCreditView::Button_(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(petSlotButtons_.size()))
    throw std::out_of_range("no slot button for slot " + std::to_string(slot));
  return *petSlotButtons_[static_cast<std::size_t>(slot)];
}

// The coin hint and the bubble-game hint are separate flags on the same button, so closing one
// leaves the other as it is.
void SelectPetCreditView::OpenAwardCreditHint(int slot) { Button_(slot).SetCoinHintActive(true); }
void SelectPetCreditView::CloseAwardCreditHint(int slot) { Button_(slot).SetCoinHintActive(false); }
void SelectPetCreditView::ShowBubbleGameHint(int slot) { Button_(slot).SetInteractiveHintActive(true); }
void SelectPetCreditView::HideBubbleGameHint(int slot) { Button_(slot).SetInteractiveHintActive(false); }

// Sprite and action change together here and in DisableAwardCreditButton, so that the button's
// look matches whether it responds. Change both when adding another state.
void SelectPetCreditView::EnableAwardCreditButton() {
  awardCreditButtonImage_->SetSprite(enableAwardCreditSprite_);
  awardCreditButton_->EnableAction();
}

void SelectPetCreditView::DisableAwardCreditButton() {
  awardCreditButtonImage_->SetSprite(disableAwardCreditSprite_);
  awardCreditButton_->DisableAction();
}

void SelectPetCreditView::SetAwardCreditRemainTime(const std::string& text) {
  awardCreditRemainTimeText_->SetText(text);
}

// The amount on the button and the amount in the effect are separate texts; setting one doesn't
// update the other.
void SelectPetCreditView::SetButtonAwardCreditAmount(int amount) {
  awardCreditButton_->SetButtonText(std::to_string(amount));
}

void SelectPetCreditView::SetEffectAwardCreditAmount(int amount) {
  awardCreditEffectAwardCreditAmount_->SetText(std::to_string(amount));
}

void SelectPetCreditView::CloseAwardCreditEffect() { awardCreditEffectObject_->SetActive(false); }

void SelectPetCreditView::OpenAwardCreditEffect() {
  awardCreditEffectObject_->SetActive(false);
  awardCreditEffectObject_->SetActive(true);
}

// Shows or hides the whole object; the text under it keeps its last value, so set a new time
// before opening it if the old one no longer holds.
void SelectPetCreditView::OpenRemainTime() { remainTimeObject_->SetActive(true); }
void SelectPetCreditView::CloseRemainTime() { remainTimeObject_->SetActive(false); }

// Builds the view but doesn't set it up: the caller still has to pass the slot buttons and then
// call SetUp. The raw pointers stored in the view refer to components of the object's children,
// which must live as long as the view uses them.
SelectPetCreditView* AddSelectPetCreditView(Engine::GameObject& object, Engine::RectTransform* rect) {
  auto* view = object.AddComponent<SelectPetCreditView>();
  view->SetRectTransform(rect);
  SelectPetCreditView::Parts parts;
  parts.awardCreditButton = GameUI::CreateUIButton<GameUI::UIButtonTextView>(object, "awardCreditButton_");
  Engine::GameObject& button = parts.awardCreditButton->GetGameObject();
  parts.awardCreditButton->SetParts(button.CreateChild("text_").AddComponent<Engine::UI::Text>());
  // The image is looked up on the button's own object, not created here, so this relies on
  // CreateUIButton having added one.
  parts.awardCreditButtonImage = button.GetComponent<Engine::UI::Image>();
  parts.enableAwardCreditSprite = Engine::Sprite("AwardCreditButtonEnabled");
  parts.disableAwardCreditSprite = Engine::Sprite("AwardCreditButtonDisabled");
  Engine::GameObject& remain = object.CreateChild("remainTimeObject_");
  parts.remainTimeObject = &remain;
  // The text is a child of the remaining-time object, so switching that object off hides the text
  // with it. The effect and its amount below are built the same way.
  parts.awardCreditRemainTimeText =
      remain.CreateChild("awardCreditRemainTimeText_").AddComponent<Engine::UI::Text>();
  Engine::GameObject& effect = object.CreateChild("awardCreditEffectObject_");
  parts.awardCreditEffectObject = &effect;
  parts.awardCreditEffectAwardCreditAmount =
      effect.CreateChild("awardCreditEffectAwardCreditAmount_").AddComponent<Engine::UI::Text>();
  // SetParts copies the fields, so it comes after the last one is filled in. The effect's duration
  // isn't set above and keeps its default of 1.767 seconds.
  view->SetParts(parts);
  return view;
}

}  // namespace GameLogic::PetSlotSystem
