/*
 * Builds the function bar and forwards calls to its parts. The template creates the buttons and
 * hint marks, collects their pointers in Parts and hands them over through SetParts; SetUpHook_
 * then checks them and fills the indexed button array. After that, callers show buttons by number,
 * register click actions and switch hints. The order matters: the array holds null pointers until
 * SetUpHook_ has run, and the forwarding methods use their part without checking it.
 */
#include "petroom/function/function_ui_view.h"

#include <fmt/format.h>

#include "ads/views/advertising_button_view.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/audio/audio_clips.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::ObjectChecker;

// Only copies pointers. A part left null is accepted here and is first looked at by the checks in
// SetUpHook_.
void FunctionUIView::SetParts(const Parts& parts) {
  shopButton_ = parts.shopButton;
  settingUIButton_ = parts.settingUIButton;
  facilityButton_ = parts.facilityButton;
  dailyRewardButton_ = parts.dailyRewardButton;
  achievementButton_ = parts.achievementButton;
  takePhotoButton_ = parts.takePhotoButton;
  gaShaPonRoomButton_ = parts.gaShaPonRoomButton;
  announcementButton_ = parts.announcementButton;
  seasonPassButton_ = parts.seasonPassButton;
  advertisingButton_ = parts.advertisingButton;
  newFacilityHintObject_ = parts.newFacilityHintObject;
  newAchievementHintObject_ = parts.newAchievementHintObject;
  seasonPassHintObject_ = parts.seasonPassHintObject;
  announcementHintObject_ = parts.announcementHintObject;
}

// All checks come before the first SetUp call, so no button is set up until each of the fourteen
// parts has been passed to CheckNull.
void FunctionUIView::SetUpHook_() {
  for (GameUI::UIButtonView* button :
       {shopButton_, settingUIButton_, facilityButton_, dailyRewardButton_, achievementButton_,
        takePhotoButton_, gaShaPonRoomButton_, announcementButton_, seasonPassButton_})
    ObjectChecker::CheckNull(button);
  ObjectChecker::CheckNull(advertisingButton_);
  for (Engine::GameObject* hint :
       {newFacilityHintObject_, newAchievementHintObject_, seasonPassHintObject_, announcementHintObject_})
    ObjectChecker::CheckNull(hint);
  // The position in this list is the number callers pass to SetFunctionButtonActive: 0 is the
  // facility button, 3 achievement, 8 take photo. Reordering the entries changes which button an
  // existing number shows.
  allFunctionButtons_ = {facilityButton_,     shopButton_,        dailyRewardButton_,
                         achievementButton_,  settingUIButton_,   announcementButton_,
                         gaShaPonRoomButton_, advertisingButton_, takePhotoButton_};
  for (GameUI::UIButtonView* button : allFunctionButtons_) button->SetUp();
  // The season-pass button is not in the array, so the loop above misses it and it needs its own
  // call.
  seasonPassButton_->SetUp();
  newFacilityHintObject_->SetActive(false);
  newAchievementHintObject_->SetActive(false);
  seasonPassHintObject_->SetActive(false);
}

// Hides all nine indexed buttons, then shows the listed ones. With {0, 3} only facility and
// achievement end up shown; an empty list leaves all nine hidden, and a repeated index merely
// shows its button again.
void FunctionUIView::SetFunctionButtonActive(const std::vector<int>& indexes) {
  for (GameUI::UIButtonView* button : allFunctionButtons_) button->Hide();
  for (int index : indexes) {
    // Valid numbers are 0 to 8. The test is made on the signed value, since -1 cast to size_t
    // would become a huge index. Indexes are checked one at a time, so {0, 9} has already hidden
    // the bar's buttons and shown facility when the exception is thrown.
    if (index < 0 || index >= static_cast<int>(allFunctionButtons_.size()))
      throw GameFramework::ArgumentOutOfRangeException(fmt::format("no function button {}", index));
    allFunctionButtons_[static_cast<std::size_t>(index)]->Show();
  }
}

// The action moves on to the button and the subscription goes straight back to the caller; the
// view keeps neither. The other Register methods work the same way, and all of them need SetParts
// to have been called.
Engine::Subscription FunctionUIView::RegisterOnClickShopButtonEvent(Action action) {
  return shopButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickFacilityButtonEvent(Action action) {
  return facilityButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickDailyRewardButtonEvent(Action action) {
  return dailyRewardButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickAchievementButtonEvent(Action action) {
  return achievementButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickTakePhotoButtonEvent(Action action) {
  return takePhotoButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickSettingUIButtonEvent(Action action) {
  return settingUIButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickAdvertisingButtonEvent(Action action) {
  return advertisingButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickGaShaPonRoomButtonEvent(Action action) {
  return gaShaPonRoomButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickSeasonPassButtonEvent(Action action) {
  return seasonPassButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription FunctionUIView::RegisterOnClickAnnouncementButton(Action action) {
  return announcementButton_->RegisterOnClick(std::move(action));
}

// The hint setters change only the mark. They neither show the button it belongs to nor remember
// the value in this class.
void FunctionUIView::SetNewFacilityHintObjectActive(bool active) {
  newFacilityHintObject_->SetActive(active);
}
void FunctionUIView::SetNewAchievementHint(bool active) { newAchievementHintObject_->SetActive(active); }
void FunctionUIView::SetSeasonPassHint(bool active) { seasonPassHintObject_->SetActive(active); }
void FunctionUIView::SetAnnouncementHint(bool active) { announcementHintObject_->SetActive(active); }

// The same button is also number 7 in SetFunctionButtonActive, which reaches it through Hide and
// Show, so two paths affect whether it can be seen.
void FunctionUIView::SetAdvertisingButtonActive(bool active) { advertisingButton_->SetActive(active); }
void FunctionUIView::SetAdvertisingButtonMaskActive(bool active) {
  advertisingButton_->SetMaskActive(active);
}
// Text and visibility are passed on separately, here and for the reset time, so a caller that
// wants a time displayed sets both.
void FunctionUIView::SetAdvertisingButtonTimeText(const std::string& text) {
  advertisingButton_->SetTimeText(text);
}
void FunctionUIView::SetAdvertisingButtonTimeActive(bool active) {
  advertisingButton_->SetTimeActive(active);
}
void FunctionUIView::SetAdvertisingButtonResetTimeText(const std::string& text) {
  advertisingButton_->SetResetTimeText(text);
}
void FunctionUIView::SetAdvertisingButtonResetTimeActive(bool active) {
  advertisingButton_->SetResetTimeActive(active);
}
// Changes only whether the button acts. The mask is not touched and has its own call.
void FunctionUIView::SetAdvertisingButtonClickAble(bool clickable) {
  if (clickable)
    advertisingButton_->EnableAction();
  else
    advertisingButton_->DisableAction();
}

void FunctionUIView::PlayClickButtonSound() { Play_(GameFramework::Audio::SoundClip::Icon); }

// Returns a template whose lambda does the building on the object it is given. The name must stay
// in step with any code that looks the bar up by "FunctionUIView".
Engine::ObjectTemplate FunctionUIViewTemplate() {
  return Engine::ObjectTemplate("FunctionUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FunctionUIView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    FunctionUIView::Parts parts;
    // In the bar's order on screen.
    parts.facilityButton = GameUI::CreateUIButton(object, "facilityButton_");
    parts.shopButton = GameUI::CreateUIButton(object, "shopButton_");
    parts.dailyRewardButton = GameUI::CreateUIButton(object, "dailyRewardButton_");
    parts.achievementButton = GameUI::CreateUIButton(object, "achievementButton_");
    parts.settingUIButton = GameUI::CreateUIButton(object, "settingUIButton_");
    parts.announcementButton = GameUI::CreateUIButton(object, "announcementButton_");
    parts.gaShaPonRoomButton = GameUI::CreateUIButton(object, "gaShaPonRoomButton_");
    // The ad button needs its own view type for the mask and time calls, so it is built on a child
    // object made here instead of by CreateUIButton.
    parts.advertisingButton = AdsSystem::BuildAdvertisingButtonView(object.CreateChild("advertisingButton_"));
    parts.takePhotoButton = GameUI::CreateUIButton(object, "takePhotoButton_");
    parts.seasonPassButton = GameUI::CreateUIButton(object, "seasonPassButton_");
    // Each hint is a child of its button's object, so the button must be created first. This one
    // gets no text component, unlike the three marks below.
    parts.newFacilityHintObject =
        &parts.facilityButton->GetGameObject().CreateChild("newFacilityHintObject_");
    parts.newAchievementHintObject =
        &parts.achievementButton->GetGameObject().CreateChild("newAchievementHintObject_");
    // The dot a player sees while an achievement waits to be claimed.
    parts.newAchievementHintObject->AddComponent<Engine::UI::Text>()->SetText("New");
    parts.seasonPassHintObject =
        &parts.seasonPassButton->GetGameObject().CreateChild("seasonPassHintObject_");
    // The dot a player sees while a reached season-pass award waits to be claimed.
    parts.seasonPassHintObject->AddComponent<Engine::UI::Text>()->SetText("New");
    parts.announcementHintObject =
        &parts.announcementButton->GetGameObject().CreateChild("announcementHintObject_");
    // The announcement mark starts hidden in the editor; it shows while a post's award waits to be claimed.
    parts.announcementHintObject->AddComponent<Engine::UI::Text>()->SetText("New");
    // SetUpHook_ does not hide this mark, so its hidden start comes from this call alone.
    parts.announcementHintObject->SetActive(false);
    // Must come last: SetParts copies the pointers, so a field filled afterwards would never reach
    // the view.
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::PetRoomSystem
