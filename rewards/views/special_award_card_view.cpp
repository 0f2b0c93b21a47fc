/*
 * Shows one award on a card, wires its button and builds its object tree. The template sets the
 * parts, and SetUpHook_ then checks them and leaves the card, its conversion box and its rarity
 * mark hidden. Later calls use the checked parts without testing them again, so set-up has to come
 * first. The rarity image, the sound player and the text handler may be absent, and each is tested
 * before use.
 */
#include "rewards/views/special_award_card_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

void ConversionInfoView::SetUp() {
  ObjectChecker::CheckNull(currencyImage_);
  ObjectChecker::CheckNull(currencyAmount_);
  ObjectChecker::CheckNull(descriptionText_);
  // The box starts hidden, so an award without a conversion needs no extra call.
  Close();
}

void ConversionInfoView::SetCurrencySprite(const Engine::Sprite& sprite) {
  currencyImage_->SetSprite(sprite);
}
// Plain decimal digits with no grouping: 12000 is shown as "12000".
void ConversionInfoView::SetCurrencyAmount(int amount) { currencyAmount_->SetText(std::to_string(amount)); }
void ConversionInfoView::SetDescription(const std::string& text) { descriptionText_->SetText(text); }
void ConversionInfoView::Open() { Show(); }
void ConversionInfoView::Close() { Hide(); }

void SpecialAwardCardView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.petName);
  ObjectChecker::CheckNull(parts_.goToHouseButton);
  ObjectChecker::CheckNull(parts_.awardImg);
  ObjectChecker::CheckNull(parts_.awardShadowImg);
  ObjectChecker::CheckNull(parts_.conversionInfoView);
  // The checks above come first because these calls go straight through the pointers.
  parts_.goToHouseButton->SetUp();
  parts_.conversionInfoView->SetUp();
  if (parts_.rarityImage) parts_.rarityImage->GetGameObject().SetActive(false);
  Hide();
}

// Picture and shadow take the same sprite, so the shadow keeps the outline of the award shown.
void SpecialAwardCardView::SetAwardSprite(const Engine::Sprite& sprite) {
  parts_.awardImg->SetSprite(sprite);
  parts_.awardShadowImg->SetSprite(sprite);
}

void SpecialAwardCardView::SetAwardName(const std::string& name) { parts_.petName->SetText(name); }
void SpecialAwardCardView::CloseConversionView() { parts_.conversionInfoView->Close(); }
void SpecialAwardCardView::EnableClickButton() { parts_.goToHouseButton->EnableAction(); }
void SpecialAwardCardView::DisableClickButton() { parts_.goToHouseButton->DisableAction(); }

void SpecialAwardCardView::RegisterOnClickBtn(std::function<void()> action) {
  // The new subscription replaces the one held in onClick_. On a click the card hides before the
  // action runs, so an action that shows the card again for another award is not undone by this
  // Hide. The action must not be empty, since calling an empty std::function throws.
  onClick_ = parts_.goToHouseButton->RegisterOnClick([this, action = std::move(action)] {
    if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::Yes);
    Hide();
    action();
  });
}

void SpecialAwardCardView::SetCurrencySprite(const Engine::Sprite& sprite) {
  parts_.conversionInfoView->SetCurrencySprite(sprite);
}

void SpecialAwardCardView::SetCurrencyAmount(int amount) {
  parts_.conversionInfoView->SetCurrencyAmount(amount);
}

void SpecialAwardCardView::OpenConversionView() {
  parts_.conversionInfoView->Open();
  // Without a text handler the box still opens, with whatever description it had before.
  if (localizationTextHandler_)
    parts_.conversionInfoView->SetDescription(
        localizationTextHandler_->GetTextByKey("ClothAlreadyHaveInTreasureBox"));
}

void SpecialAwardCardView::SetAwardRarity(AwardRarity rarity) {
  if (!parts_.rarityImage) return;
  // The enum's numeric value is the index, with no offset: a value of 2 picks the third sprite,
  // and with five sprites a value of 5 is out of range and hides the mark. Reordering the enum or
  // the sprite list changes which picture appears.
  const int index = static_cast<int>(rarity);
  // None, or a rarity without its picture, shows no mark.
  const bool shown =
      rarity != AwardRarity::None && index >= 0 && index < static_cast<int>(parts_.raritySprites.size());
  parts_.rarityImage->GetGameObject().SetActive(shown);
  // When the mark is hidden the image keeps its former sprite, which the next shown rarity
  // overwrites.
  if (shown) parts_.rarityImage->SetSprite(parts_.raritySprites[index]);
}

void SpecialAwardCardView::PlayGetFacilitySound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::PetRoomGetFacility);
}
void SpecialAwardCardView::PlayGetLowCatSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::PetRoomGetFacility);
}
void SpecialAwardCardView::PlayGetHighClassCatSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::NewCat);
}

Engine::ObjectTemplate SpecialAwardCardViewTemplate() {
  return Engine::ObjectTemplate("SpecialAwardCardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SpecialAwardCardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the card takes the touches around it
    SpecialAwardCardView::Parts parts;
    parts.petName = object.CreateChild("petName_").AddComponent<Engine::UI::Text>();
    parts.goToHouseButton = GameUI::CreateUIButton(object, "goToHouseButton_");
    parts.awardImg = object.CreateChild("awardImg").AddComponent<Engine::UI::Image>();
    parts.awardShadowImg = object.CreateChild("awardShadowImg").AddComponent<Engine::UI::Image>();
    // The conversion box is a child of the card, with its own three parts set before the card's
    // SetUpHook_ can check them.
    Engine::GameObject& box = object.CreateChild("conversionInfoView_");
    parts.conversionInfoView = box.AddComponent<ConversionInfoView>();
    parts.conversionInfoView->SetParts(box.CreateChild("currencyImage_").AddComponent<Engine::UI::Image>(),
                                       box.CreateChild("currencyAmount_").AddComponent<Engine::UI::Text>(),
                                       box.CreateChild("descriptionText_").AddComponent<Engine::UI::Text>());
    parts.rarityImage = object.CreateChild("rarityImage_").AddComponent<Engine::UI::Image>();
    // The order of the names sets the index: "Star1" lands at 0 and "Star5" at 4.
    for (const char* star : {"Star1", "Star2", "Star3", "Star4", "Star5"})
      parts.raritySprites.emplace_back(star);
    // Parts are handed over last, since the move empties the local sprite list. The sound player
    // and text handler are not set here but through SetServices.
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::RewardSystem
