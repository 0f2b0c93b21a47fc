/*
 * Builds the dress-up panel out of engine objects and runs its marks, tabs, page buttons and
 * fading popup. The templates at the end assemble the object tree and hand raw pointers to the
 * views through SetParts; set-up then checks those parts, makes one apparel button per anchor and
 * hides the panel. After that the panel mostly forwards calls by index to a tab or an apparel
 * button, so list order decides what an index means. The popup runs by itself: switching its
 * object on restarts a clock, and each update turns the elapsed time into the text's alpha.
 */
#include "apparel/views/apparel_ui_view.h"

#include <algorithm>
#include <string>

#include "apparel/apparel_types.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::ApparelSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// --- the apparel button ---

void ApparelButtonView::Trigger_(const char* trigger) {
  // Without an animator the mark still switches on and off, just with no trigger. Both triggers
  // are cleared first so that one still pending from an earlier call cannot fire beside the new
  // one.
  if (!parts_.selectedApparelHintAnimator_) return;
  parts_.selectedApparelHintAnimator_->ResetTrigger(kShow);
  parts_.selectedApparelHintAnimator_->ResetTrigger(kLoop);
  parts_.selectedApparelHintAnimator_->SetTrigger(trigger);
}

void ApparelButtonView::OpenSelectedApparelHint() {
  // The mark goes on before its trigger is set, since the template puts the animator on the mark
  // object itself.
  parts_.selectedApparelHint_->SetActive(true);
  Trigger_(kShow);
}

void ApparelButtonView::CloseSelectedApparelHint() {
  parts_.selectedApparelHint_->SetActive(false);
  Trigger_(kLoop);
}

void ApparelButtonView::OpenNewApparelHint() { parts_.newApparelHint_->SetActive(true); }
void ApparelButtonView::CloseNewApparelHint() { parts_.newApparelHint_->SetActive(false); }
// The block only switches an object on or off; this call leaves the button's click listener
// registered.
void ApparelButtonView::OpenDisableBlock() { parts_.disableBlock_->SetActive(true); }
void ApparelButtonView::CloseDisableBlock() { parts_.disableBlock_->SetActive(false); }
void ApparelButtonView::SetRectPosition(Engine::Vector2 position) {
  parts_.buttonRectTransform_->SetAnchoredPosition(position);
}
void ApparelButtonView::SetChangedImageSprite(const Engine::Sprite& sprite) {
  parts_.changedSprite_->SetSprite(sprite);
}
void ApparelButtonView::SetBackgroundImageSprite(const Engine::Sprite& sprite) {
  parts_.backgroundSprite_->SetSprite(sprite);
}

// --- the slot tab ---

void ApparelPanelButtonView::SetParts(Engine::Sprite pressedSprite, Engine::Sprite releasedSprite,
                                      Engine::UI::Image* image, Engine::GameObject* newApparelHint) {
  pressedSprite_ = std::move(pressedSprite);
  releasedSprite_ = std::move(releasedSprite);
  apparelPanelImage_ = image;
  newApparelHint_ = newApparelHint;
}

// Pressing one tab leaves the others as they are; PressPanelButton releases the whole row first.
void ApparelPanelButtonView::PressedButton() { apparelPanelImage_->SetSprite(pressedSprite_); }
void ApparelPanelButtonView::ReleaseButton() { apparelPanelImage_->SetSprite(releasedSprite_); }
void ApparelPanelButtonView::OpenNewApparelHint() { newApparelHint_->SetActive(true); }
void ApparelPanelButtonView::CloseNewApparelTypeHint() { newApparelHint_->SetActive(false); }

// --- the popup ---

float PopupAlphaClip::AlphaAt(float time) const {
  // A clip with no keys leaves the text fully opaque. The keys must be sorted by rising time,
  // because the loop stops at the first key that is not earlier than the given time.
  if (keys.empty()) return 1.0f;
  if (time <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, a1] = keys[i];
    if (time > t1) continue;
    const auto& [t0, a0] = keys[i - 1];
    // With the default keys, time 0.1 lies between (0, 0) and (0.25, 1) and gives 0 + 1 * 0.1 /
    // 0.25 = 0.4; time 1.35 lies between (1.2, 1) and (1.5, 0) and gives 1 - 0.15 / 0.3 = 0.5.
    return t1 <= t0 ? a1 : a0 + (a1 - a0) * (time - t0) / (t1 - t0);
  }
  // Past the last key its alpha holds, so with the default keys a popup left open beyond 1.5 stays
  // at alpha 0.
  return keys.back().second;
}

void ApparelUIWearingView::SetPopupMessage(const std::string& message) { popupMessage_->SetText(message); }

float ApparelUIWearingView::GetTextAlpha() const { return popupMessage_->GetColor().a; }

// The alpha is applied at once so that the popup does not keep the value of its last run until the
// next Update.
void ApparelUIWearingView::OnEnable() {
  time_ = 0.0f;
  Apply_();
}

void ApparelUIWearingView::Update() {
  // The clock runs on past the clip's length; nothing here closes the popup, so the caller does
  // that with ClosePopupMessage.
  time_ += GetRuntime().GetTime().DeltaTime();
  Apply_();
}

void ApparelUIWearingView::Apply_() {
  // The template adds this component before SetParts hands it the text; until then there is
  // nothing to fade.
  if (!popupMessage_) return;
  // Only the alpha is replaced, so the text keeps its own red, green and blue.
  Engine::Color color = popupMessage_->GetColor();
  color.a = popupAnimationClip_.AlphaAt(time_);
  popupMessage_->SetColor(color);
}

// --- the panel ---

ApparelButtonView& ApparelUIView::Button_(int index) const { return *apparelButtons_.at(index); }

Engine::Subscription ApparelUIView::RegisterOnClickSelectPanelButton(int index, Action action) {
  return parts_.selectPanelButtons_.at(index)->RegisterOnClick(std::move(action));
}
// Apparel buttons exist only once SetUpHook_ has made them; until then the list is empty and at()
// throws std::out_of_range, as it does for an index off the page.
Engine::Subscription ApparelUIView::RegisterOnClickApparelButton(int index, Action action) {
  return Button_(index).RegisterOnClick(std::move(action));
}
Engine::Subscription ApparelUIView::RegisterOnClickTakeOffButton(Action action) {
  return parts_.nudeButton_->RegisterOnClick(std::move(action));
}
// The exit action listens on nudeAllButton_; backButton_ has its own registration below.
Engine::Subscription ApparelUIView::RegisterOnExitApparelRoomButton(Action action) {
  return parts_.nudeAllButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ApparelUIView::RegisterOnClickBackButton(Action action) {
  return parts_.backButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ApparelUIView::RegisterOnClickNextPageButton(Action action) {
  return parts_.nextPageButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ApparelUIView::RegisterOnClickPrevPageButton(Action action) {
  return parts_.prevPageButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ApparelUIView::RegisterOnClickOutfitButton(Action action) {
  return parts_.outfitButton_->RegisterOnClick(std::move(action));
}

void ApparelUIView::OpenNewApparelTypeHint(int index) {
  parts_.selectPanelButtons_.at(index)->OpenNewApparelHint();
}
void ApparelUIView::CloseNewApparelTypeHint(int index) {
  parts_.selectPanelButtons_.at(index)->CloseNewApparelTypeHint();
}
// Only the button object is switched here. Its icon and marks are not touched, so a caller reusing
// the button for another apparel sets them separately.
void ApparelUIView::OpenApparelButton(int index) { Button_(index).SetActive(true); }
void ApparelUIView::CloseApparelButton(int index) { Button_(index).SetActive(false); }
void ApparelUIView::ChangeApparelSprite(int index, const Engine::Sprite& sprite) {
  Button_(index).SetChangedImageSprite(sprite);
}
void ApparelUIView::OpenSelectedApparelHint(int index) { Button_(index).OpenSelectedApparelHint(); }
void ApparelUIView::CloseApparelHint(int index) { Button_(index).CloseSelectedApparelHint(); }
void ApparelUIView::OpenNudeApparelHint() { parts_.nudeButton_->OpenSelectedApparelHint(); }
void ApparelUIView::CloseNudeApparelHint() { parts_.nudeButton_->CloseSelectedApparelHint(); }
// The take-off button is not in apparelButtons_, so its mark needs a call of its own.
void ApparelUIView::CloseAllApparelHint() {
  for (auto* button : apparelButtons_) button->CloseSelectedApparelHint();
  CloseNudeApparelHint();
}
void ApparelUIView::OpenNewApparelHint(int index) { Button_(index).OpenNewApparelHint(); }
void ApparelUIView::CloseNewApparelHint(int index) { Button_(index).CloseNewApparelHint(); }

// The view keeps no record of the pressed tab, so it releases the whole row each time. An index
// outside the row throws only after that, leaving no tab pressed.
void ApparelUIView::PressPanelButton(int index) {
  for (auto* tab : parts_.selectPanelButtons_) tab->ReleaseButton();
  parts_.selectPanelButtons_.at(index)->PressedButton();
}

void ApparelUIView::OpenPageButton() {
  parts_.nextPageButton_->SetActive(true);
  parts_.prevPageButton_->SetActive(true);
}
void ApparelUIView::ClosePageButton() {
  parts_.nextPageButton_->SetActive(false);
  parts_.prevPageButton_->SetActive(false);
}
void ApparelUIView::OpenDisablePressButtonBlock(int index) { Button_(index).OpenDisableBlock(); }
void ApparelUIView::CloseDisablePressButtonBlock(int index) { Button_(index).CloseDisableBlock(); }

// This is the clip's length field, which AlphaAt does not read, so the last key's time and the
// length have to be changed together.
float ApparelUIView::GetPopupAnimDuration() const {
  return parts_.apparelUiWearingView_->GetPopupAnimDuration();
}
void ApparelUIView::OpenPopupMessage() { parts_.apparelUiWearingView_->SetActive(true); }
void ApparelUIView::ClosePopupMessage() { parts_.apparelUiWearingView_->SetActive(false); }
float ApparelUIView::GetTextAlpha() const { return parts_.apparelUiWearingView_->GetTextAlpha(); }
void ApparelUIView::SetPopupMessage(const std::string& message) {
  parts_.apparelUiWearingView_->SetPopupMessage(message);
}

void ApparelUIView::PlayClickSelectPanelButtonSound() { Play_(SoundClip::Icon); }
void ApparelUIView::PlayClickApparelButtonSound() { Play_(SoundClip::Icon); }
void ApparelUIView::PlayClickChangePageButtonSound() { Play_(SoundClip::Icon); }
void ApparelUIView::PlayClickTakeOffButtonSound() { Play_(SoundClip::Icon); }
void ApparelUIView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }
void ApparelUIView::PlayClickConfirmButtonSound() { Play_(SoundClip::Yes); }
void ApparelUIView::PlayClickExitApparelRoomButtonSound() { Play_(SoundClip::No); }

void ApparelUIView::SetUpHook_() {
  // SetParts and SetRectTransform must come before set-up, because the steps below use the parts
  // without testing them again.
  ObjectChecker::CheckListNull(parts_.selectPanelButtons_);
  ObjectChecker::CheckListNull(parts_.apparelButtonAnchors_);
  ObjectChecker::CheckNull(rectTransform_);
  // The template is an object, not a pointer, so an empty one is reported by passing the checker a
  // null pointer.
  if (!parts_.apparelButtonObject_) ObjectChecker::CheckNull(static_cast<Engine::GameObject*>(nullptr));
  ObjectChecker::CheckNull(parts_.apparelButtonParent_);
  ObjectChecker::CheckNull(parts_.nudeButton_);
  ObjectChecker::CheckNull(parts_.nudeAllButton_);
  ObjectChecker::CheckNull(parts_.backButton_);
  ObjectChecker::CheckNull(parts_.nextPageButton_);
  ObjectChecker::CheckNull(parts_.prevPageButton_);
  ObjectChecker::CheckNull(parts_.outfitButton_);
  ObjectChecker::CheckNull(parts_.apparelUiWearingView_);
  for (auto* tab : parts_.selectPanelButtons_) {
    tab->SetUp();
    tab->CloseNewApparelTypeHint();
  }
  // The list starts empty so that button i is the one placed at anchor i, which the index calls
  // rely on.
  apparelButtons_.clear();
  for (std::size_t i = 0; i < parts_.apparelButtonAnchors_.size(); ++i) {
    Engine::GameObject& made =
        parts_.apparelButtonObject_.Instantiate(parts_.apparelButtonParent_->GetGameObject());
    // Repeated buttons carry their place on the page, so scripts and the screen list tell them apart.
    made.SetName(parts_.apparelButtonObject_.Name() + std::to_string(i));
    auto* button = made.GetComponent<ApparelButtonView>();
    ObjectChecker::CheckNull(button);
    button->SetUp();
    // The position is copied once, so moving an anchor later does not move its button. Anchors and
    // buttons have different parents, and the copied offset matches only while both parents share
    // the same origin.
    button->SetRectPosition(parts_.apparelButtonAnchors_[i]->AnchoredPosition());
    button->CloseNewApparelHint();
    apparelButtons_.push_back(button);
  }
  // The cast on the first entry gives the braced list a single element type; nudeButton_ is an
  // ApparelButtonView pointer while the others are UIButtonView pointers, and the list would not
  // compile with both.
  for (GameUI::UIButtonView* button :
       {static_cast<GameUI::UIButtonView*>(parts_.nudeButton_), parts_.nudeAllButton_, parts_.backButton_,
        parts_.nextPageButton_, parts_.prevPageButton_, parts_.outfitButton_})
    button->SetUp();
  // Hiding comes last, so the panel leaves set-up complete but unseen until Show is called.
  Hide();
}

namespace {

// A mark starts switched off, so a new button shows none until a view opens it.
Engine::GameObject& MarkOf(Engine::GameObject& parent, const std::string& name, const std::string& text) {
  Engine::GameObject& mark = parent.CreateChild(name);
  mark.AddComponent<Engine::UI::Image>();
  mark.AddComponent<Engine::UI::Text>()->SetText(text);
  mark.SetActive(false);
  return mark;
}

// Shared by the page's buttons and the take-off button, which is why OpenNudeApparelHint can use
// the same worn mark and triggers as an apparel button.
ApparelButtonView* ApparelButtonOn(Engine::GameObject& object) {
  object.AddComponent<Engine::UI::Button>();
  object.AddComponent<Engine::UI::Image>();
  auto* rect = object.AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta({120.0f, 120.0f});
  auto* view = object.AddComponent<ApparelButtonView>();
  ApparelButtonView::Parts parts;
  parts.buttonRectTransform_ = rect;
  parts.changedSprite_ = object.CreateChild("changedSprite_").AddComponent<Engine::UI::Image>();
  parts.backgroundSprite_ = object.CreateChild("backgroundSprite_").AddComponent<Engine::UI::Image>();
  parts.selectedApparelHint_ = &MarkOf(object, "selectedApparelHint_", "Worn");
  Engine::AnimatorSettings settings;
  // The parameters use the view's own constants, so the names that Trigger_ sets are the ones the
  // animator declares.
  settings.parameters = {{ApparelButtonView::kShow}, {ApparelButtonView::kLoop}};
  parts.selectedApparelHintAnimator_ = parts.selectedApparelHint_->AddComponent<Engine::Animator>(settings);
  parts.newApparelHint_ = &MarkOf(object, "newApparelHint_", "New");
  parts.disableBlock_ = &MarkOf(object, "disableBlock_", "Locked");
  view->SetParts(parts);
  return view;
}

}  // namespace

Engine::ObjectTemplate ApparelButtonViewTemplate() {
  return Engine::ObjectTemplate("ApparelButtonView",
                                [](Engine::GameObject& object) { ApparelButtonOn(object); });
}

// Only the anchors and the button template are prepared here; the page's buttons themselves are
// made from them in SetUpHook_.
Engine::ObjectTemplate ApparelUIViewTemplate() {
  return Engine::ObjectTemplate("ApparelUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ApparelUIView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    ApparelUIView::Parts parts;
    // Tabs are added in slot order, so a tab's index in the list equals the slot number in its
    // name and pictures.
    for (int slot = 0; slot < kApparelTypeCount; ++slot) {
      Engine::GameObject& tabObject = object.CreateChild("ApparelPanelButtonView" + std::to_string(slot));
      tabObject.AddComponent<Engine::UI::Button>();
      tabObject.AddComponent<Engine::UI::Image>();
      auto* tab = tabObject.AddComponent<ApparelPanelButtonView>();
      tab->SetParts(Engine::Sprite("ApparelTabPressed" + std::to_string(slot)),
                    Engine::Sprite("ApparelTabReleased" + std::to_string(slot)),
                    tabObject.GetComponent<Engine::UI::Image>(),
                    &MarkOf(tabObject, "newApparelHint_", "New"));
      parts.selectPanelButtons_.push_back(tab);
    }
    // Two rows of four, apart so that no button covers another.
    Engine::GameObject& anchors = object.CreateChild("apparelButtonAnchors_");
    // This count is also the page size that GetApparelButtonMaxAmount reports. Whole-number
    // division picks the row and the remainder the column: i = 5 gives column 1, row 1, so x =
    // -240 + 160 = -80 and y = 80 - 160 = -80. Centres 160 apart leave a gap of 40 between buttons
    // 120 wide.
    for (int i = 0; i < 8; ++i) {
      auto* anchor = anchors.CreateChild("Anchor" + std::to_string(i)).AddComponent<Engine::RectTransform>();
      anchor->SetAnchoredPosition(
          {-240.0f + 160.0f * static_cast<float>(i % 4), 80.0f - 160.0f * static_cast<float>(i / 4)});
      parts.apparelButtonAnchors_.push_back(anchor);
    }
    parts.apparelButtonObject_ = ApparelButtonViewTemplate();
    parts.apparelButtonParent_ = &object.CreateChild("apparelButtonParent_").GetTransform();
    Engine::GameObject& nude = object.CreateChild("nudeButton_");
    parts.nudeButton_ = ApparelButtonOn(nude);
    // One step of 160 to the left of the first anchor at -240, level with the top row.
    nude.GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-400.0f, 80.0f});
    parts.nudeAllButton_ = GameUI::CreateUIButton(object, "nudeAllButton_");
    parts.backButton_ = GameUI::CreateUIButton(object, "backButton_");
    parts.nextPageButton_ = GameUI::CreateUIButton(object, "nextPageButton_");
    parts.prevPageButton_ = GameUI::CreateUIButton(object, "prevPageButton_");
    parts.outfitButton_ = GameUI::CreateUIButton(object, "outfitButton_");
    Engine::GameObject& popup = object.CreateChild("apparelUiWearingView_");
    auto* message = popup.CreateChild("popupMessage_").AddComponent<Engine::UI::Text>();
    parts.apparelUiWearingView_ = popup.AddComponent<ApparelUIWearingView>();
    parts.apparelUiWearingView_->SetParts(message, PopupAlphaClip{});
    // The popup starts off so that OpenPopupMessage is what switches it on and starts the clip
    // from zero.
    popup.SetActive(false);
    // The parts are moved into the view, so they must be complete by now and local code must not
    // use them afterwards.
    view->SetParts(std::move(parts));
  });
}

// The rect has to be given before set-up; the template does so while it builds the object.
void ApparelUIBackgroundView::SetUpHook_() { ObjectChecker::CheckNull(rectTransform_); }

Engine::ObjectTemplate ApparelUIBackgroundViewTemplate() {
  return Engine::ObjectTemplate("ApparelUIBackgroundView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ApparelUIBackgroundView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    object.AddComponent<Engine::UI::Image>()->SetSprite(Engine::Sprite("ApparelRoomBackground"));
  });
}

}  // namespace GameLogic::ApparelSystem
