/*
 * Builds the ad window and carries out its few state changes. The template creates the text, the
 * two buttons and the block object and gives them to the view; set-up then checks them and
 * prepares the buttons. Clicks go to the registered actions, and the view itself neither counts
 * ads nor decides when the play button opens.
 */
#include "ads/views/ads_ui_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AdsSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

void AdsUIView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.playAdsButton_);
  ObjectChecker::CheckNull(parts_.exitButton_);
  ObjectChecker::CheckNull(parts_.remainWatchTimeText_);
  ObjectChecker::CheckNull(parts_.blockAdsObject_);
  parts_.playAdsButton_->SetUp();
  parts_.exitButton_->SetUp();
  Hide();
}

// The button issues the subscription and the view keeps none, so holding it is the caller's
// concern.
Engine::Subscription AdsUIView::RegisterOnPlayAdsButtonClickEvent(std::function<void()> action) {
  return parts_.playAdsButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription AdsUIView::RegisterOnExitButtonClickEvent(std::function<void()> action) {
  return parts_.exitButton_->RegisterOnClick(std::move(action));
}

// Button and block are switched together here and in CloseAdsButton, so the two agree after either
// call.
void AdsUIView::OpenAdsButton() {
  parts_.playAdsButton_->EnableAction();
  parts_.blockAdsObject_->SetActive(false);
}
void AdsUIView::CloseAdsButton() {
  parts_.playAdsButton_->DisableAction();
  parts_.blockAdsObject_->SetActive(true);
}
// Written as given, with no clamping: 0 shows as 0.
void AdsUIView::SetRemainWatchTime(int amount) {
  parts_.remainWatchTimeText_->SetText(std::to_string(amount));
}
void AdsUIView::PlayClickPlayButtonSound() { Play_(SoundClip::BestYes); }
void AdsUIView::PlayClickExitButtonSound() { Play_(SoundClip::No); }
void AdsUIView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }

Engine::ObjectTemplate AdsUIViewTemplate() {
  return Engine::ObjectTemplate("AdsUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AdsUIView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a window over the room: its backdrop takes the touches around it
    AdsUIView::Parts parts;
    parts.remainWatchTimeText_ = object.CreateChild("remainWatchTimeText_").AddComponent<Engine::UI::Text>();
    parts.playAdsButton_ = GameUI::CreateUIButton(object, "playAdsButton_");
    // Kept as an object rather than a component, because it is switched with SetActive.
    parts.blockAdsObject_ = &object.CreateChild("blockAdsObject_");
    parts.blockAdsObject_->AddComponent<Engine::UI::Image>();
    parts.exitButton_ = GameUI::CreateUIButton(object, "exitButton_");
    // Must come before set-up, which checks these pointers and uses the buttons.
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::AdsSystem
