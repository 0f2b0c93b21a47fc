/*
 * Builds and runs the season pass panel, its rows and its purchase dialog. The panel measures its
 * row template once at set-up, then BuildContent() creates the rows, places them and fills each
 * row's free and paid cell. A cell's reward state decides which mark shows and whether its hint
 * animation should grow; the row's Update() keeps asking for that growth until the animator
 * reports it. Later changes reach a single cell by row index. ClearContentParent() has to run
 * before a rebuild, because BuildContent() appends to the row list.
 */
#include "rewards/views/season_pass_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/shell/screen_animator.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {

// Sets the row template's height. The panel does not read this constant; it measures a created
// row, so a change here carries through to the layout.
constexpr float kRowHeight = 100.0f;

// Run for both cells at set-up, so the state and animation code can use the pointers without
// checking them again.
void CheckSetting(const SeasonPassContentSetting& setting) {
  ObjectChecker::CheckNull(setting.LockHintObject);
  ObjectChecker::CheckNull(setting.CanReceiveHintObject);
  ObjectChecker::CheckNull(setting.ReceiveHintObject);
  ObjectChecker::CheckNull(setting.RewardImage);
  ObjectChecker::CheckNull(setting.LevelIconImage);
  ObjectChecker::CheckNull(setting.LevelColorImage);
  ObjectChecker::CheckNull(setting.RewardAmountText);
  ObjectChecker::CheckNull(setting.ClickButton);
  ObjectChecker::CheckNull(setting.HintAnimator);
}

// While the cell's hint has not reached "ShowBig", ask for it again.
void TriggerBigUntilShown(Engine::Animator& animator, bool& alreadyTriggered) {
  // The flag works as a latch: once true, the later frames cost one test. The state is read on
  // layer 0, and as long as it is not yet "ShowBig" the trigger is set again on the next frame.
  if (alreadyTriggered) return;
  animator.SetTrigger("TriggerBig");
  if (animator.GetCurrentAnimatorStateInfo(0).IsName("ShowBig")) alreadyTriggered = true;
}

// Restarts the hint to suit the cell's latest state: a claimable cell is sent towards "ShowBig",
// while another one goes back to "Show", which also takes it out of a "ShowBig" left from before.
void ResetAnimation(Engine::Animator& animator, bool animTriggered) {
  if (animTriggered) {
    animator.SetTrigger("TriggerBig");
  } else {
    animator.Play("Show");
  }
}

// Creates one cell under the row and returns pointers to its pieces. The row's two cells come from
// this one function, so they have the same structure.
SeasonPassContentSetting MakeCell(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& cell = parent.CreateChild(name);
  cell.AddComponent<Engine::RectTransform>();
  SeasonPassContentSetting setting;
  Engine::AnimatorSettings animator;
  animator.layers.push_back(
      {.states = {{.name = "Show", .length = 0.25f}, {.name = "ShowBig", .length = 0.5f}}});
  // The single transition leads from "Show" to "ShowBig". The trigger and state names have to
  // equal the strings used by the two animation helpers above, or the hint would not grow.
  animator.transitions.push_back({.from = "Show", .trigger = "TriggerBig", .to = "ShowBig"});
  animator.parameters.push_back({.name = "TriggerBig", .type = Engine::AnimatorParameterType::Trigger});
  setting.HintAnimator = cell.AddComponent<Engine::Animator>(animator);
  setting.RewardImage = cell.CreateChild("RewardImage").AddComponent<Engine::UI::Image>();
  setting.LevelIconImage = cell.CreateChild("LevelIconImage").AddComponent<Engine::UI::Image>();
  setting.LevelColorImage = cell.CreateChild("LevelColorImage").AddComponent<Engine::UI::Image>();
  setting.RewardAmountText = cell.CreateChild("RewardAmountText").AddComponent<Engine::UI::Text>();
  // The three marks are separate objects so that the reward state can switch them one by one.
  setting.LockHintObject = &cell.CreateChild("LockHintObject");
  setting.CanReceiveHintObject = &cell.CreateChild("CanReceiveHintObject");
  setting.ReceiveHintObject = &cell.CreateChild("ReceiveHintObject");
  // The marks a player sees, as the front end lists them.
  setting.LockHintObject->AddComponent<Engine::UI::Text>()->SetText("Locked");
  setting.CanReceiveHintObject->AddComponent<Engine::UI::Text>()->SetText("Claim");
  setting.ReceiveHintObject->AddComponent<Engine::UI::Text>()->SetText("Claimed");
  setting.ClickButton = GameUI::CreateUIButton(cell, "ClickButton");
  return setting;
}

}  // namespace

// A row shows itself at set-up, since its visibility follows the panel it stands in. The cells'
// buttons are set up here, before click actions are registered on them.
void SeasonPassContentView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  CheckSetting(parts_.normalAwardContent);
  CheckSetting(parts_.paidAwardContent);
  ObjectChecker::CheckNull(parts_.levelLockHint);
  ObjectChecker::CheckNull(parts_.levelText);
  Show();
  parts_.normalAwardContent.ClickButton->SetUp();
  parts_.paidAwardContent.ClickButton->SetUp();
}

void SeasonPassContentView::SetLevel(int level) { parts_.levelText->SetText(std::to_string(level)); }

// The hint means "not reached", hence the negation: a reached level hides it.
void SeasonPassContentView::SetArriveLevel(bool isArrive) { parts_.levelLockHint->SetActive(!isArrive); }

// isPaid_ has to be set before the shared code runs, because SetRewardState_() uses it to choose
// between the free and the paid animation flags.
void SeasonPassContentView::SetNormalContentState(const SeasonPassContentData& data) {
  isPaid_ = false;
  SetContentState_(parts_.normalAwardContent, normalClick_, data);
}

void SeasonPassContentView::SetPaidContentState(const SeasonPassContentData& data) {
  isPaid_ = true;
  SetContentState_(parts_.paidAwardContent, paidClick_, data);
}

void SeasonPassContentView::SetContentState_(SeasonPassContentSetting& setting, Engine::Subscription& click,
                                             const SeasonPassContentData& data) {
  // Comes first because it throws on an unknown state; the sprites, amount and click action then
  // keep their earlier values.
  SetRewardState_(setting, data.State);
  setting.RewardImage->SetSprite(data.RewardSprite);
  setting.LevelIconImage->SetSprite(data.RewardRaritySprite);
  setting.LevelColorImage->SetColor(data.RewardColor);
  setting.RewardAmountText->SetText(std::to_string(data.RewardAmount));
  // Stored in the cell's own subscription member, so new data replaces the registration held for
  // that cell and leaves the other cell's alone.
  click = setting.ClickButton->RegisterOnClick(data.ClickAction);
}

// Hides the three marks, then shows the one for the state. The two flags steer the animation:
// "triggered" is read by the reset methods, "alreadyTriggered" by Update().
void SeasonPassContentView::SetRewardState_(SeasonPassContentSetting& setting, SeasonRewardState state) {
  setting.LockHintObject->SetActive(false);
  setting.CanReceiveHintObject->SetActive(false);
  setting.ReceiveHintObject->SetActive(false);
  // References, so the assignments below write to the row's members for the cell chosen by
  // isPaid_.
  bool& triggered = isPaid_ ? isPaidAnimTriggered_ : isNormalAnimTriggered_;
  bool& alreadyTriggered = isPaid_ ? isPaidAnimAlreadyTriggered_ : isNormalAnimAlreadyTriggered_;
  triggered = false;
  // True means Update() has nothing left to ask for; CanReceive is the case that turns it back to
  // false.
  alreadyTriggered = true;
  switch (state) {
    case SeasonRewardState::Lock:
      setting.LockHintObject->SetActive(true);
      return;
    case SeasonRewardState::CanReceive:
      // A claimable cell sets triggered to true and alreadyTriggered to false, so Update() sets
      // "TriggerBig" on the coming frames until "ShowBig" is reached.
      triggered = true;
      alreadyTriggered = false;
      setting.CanReceiveHintObject->SetActive(true);
      return;
    // Shows the same "Claim" mark as CanReceive but keeps the default flags, so the hint does not
    // grow.
    case SeasonRewardState::PleaseOrderReceive:
      setting.CanReceiveHintObject->SetActive(true);
      return;
    case SeasonRewardState::AlreadyReceived:
      setting.ReceiveHintObject->SetActive(true);
      return;
  }
  // Reached for a value outside the four cases, since each of them returns. By then the marks are
  // hidden and the flags are at their defaults; the message carries the state's number and the
  // row's name.
  throw GameFramework::ArgumentOutOfRangeException(fmt::format(
      "state: {} : {} - This object state is error.", static_cast<int>(state), GetGameObject().Name()));
}

// Needs the rect transform alone, which the template sets, so the panel can measure a row that has
// not been set up.
float SeasonPassContentView::GetHeight() const { return rectTransform_->SizeDelta().y; }

void SeasonPassContentView::ResetNormalContentAnimation() {
  ResetAnimation(*parts_.normalAwardContent.HintAnimator, isNormalAnimTriggered_);
}

void SeasonPassContentView::ResetPaidContentAnimation() {
  ResetAnimation(*parts_.paidAwardContent.HintAnimator, isPaidAnimTriggered_);
}

// The two cells advance independently, each with its own flag. A null animator skips its cell.
void SeasonPassContentView::Update() {
  if (parts_.normalAwardContent.HintAnimator)
    TriggerBigUntilShown(*parts_.normalAwardContent.HintAnimator, isNormalAnimAlreadyTriggered_);
  if (parts_.paidAwardContent.HintAnimator)
    TriggerBigUntilShown(*parts_.paidAwardContent.HintAnimator, isPaidAnimAlreadyTriggered_);
}

Engine::ObjectTemplate SeasonPassContentViewTemplate() {
  return Engine::ObjectTemplate("SeasonPassContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SeasonPassContentView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({600.0f, kRowHeight});
    view->SetRectTransform(rect);
    SeasonPassContentView::Parts parts;
    // The free cell comes first: the list names it after its row.
    parts.normalAwardContent = MakeCell(object, "normalAwardContent_");
    parts.paidAwardContent = MakeCell(object, "paidAwardContent_");
    parts.levelLockHint = &object.CreateChild("levelLockHint_");
    parts.levelLockHint->AddComponent<Engine::UI::Text>()->SetText("Not reached");
    parts.levelText = object.CreateChild("levelText_").AddComponent<Engine::UI::Text>();
    view->SetParts(parts);
  });
}

// Sets up the panel in a fixed order: check the pointers, measure a row, set up the buttons, then
// hide. The row height has to be known before BuildContent() can place anything.
void SeasonPassView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.seasonText);
  ObjectChecker::CheckNull(parts_.deadlineText);
  ObjectChecker::CheckNull(parts_.levelText);
  ObjectChecker::CheckNull(parts_.remainExpText);
  ObjectChecker::CheckNull(parts_.expBarRectTransform);
  ObjectChecker::CheckNull(parts_.contentRectTransform);
  ObjectChecker::CheckNull(parts_.alreadyPurchaseHintObject);
  ObjectChecker::CheckNull(parts_.seasonPassAnimator);
  ObjectChecker::CheckNull(parts_.exitButton);
  ObjectChecker::CheckNull(parts_.purchaseButton);
  ObjectChecker::CheckNull(parts_.seasonPassBarObject);
  // The row template's height: made once, measured and dropped.
  Engine::GameObject& probe = parts_.seasonPassContentView.Instantiate(GetGameObject());
  auto* probeView = probe.GetComponent<SeasonPassContentView>();
  ObjectChecker::CheckNull(probeView);
  rowHeight_ = probeView->GetHeight();
  // The probe was created under the panel itself, not in the content, and must not remain there as
  // a stray row.
  probe.DestroyImmediate();
  parts_.exitButton->SetUp();
  parts_.purchaseButton->SetUp();
  rows_.clear();
  // Remembered because the bar shares its parent with the rows; ClearContentParent() uses the name
  // to spare it.
  barName_ = parts_.seasonPassBarObject->GetGameObject().Name();
  Hide();
}

Engine::Subscription SeasonPassView::RegisterOnClickExitButtonEvent(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}

Engine::Subscription SeasonPassView::RegisterOnClickPurchaseButtonEvent(std::function<void()> action) {
  return parts_.purchaseButton->RegisterOnClick(std::move(action));
}

// Removes the content's children except the bar. The comparison is by name, so a child named like
// the bar would stay too. Emptying rows_ makes the update methods ignore indices from the old
// list.
void SeasonPassView::ClearContentParent() {
  for (Engine::GameObject* child : parts_.contentRectTransform->GetGameObject().GetChildren()) {
    if (child->Name() != barName_) child->Destroy();
  }
  rows_.clear();
}

// Sizes the content and the bar, then creates one row per entry. With 3 rows of height 100 and the
// art offsets at 0, the content is 300 high, the bar 200, and the rows stand at y -50, -150 and
// -250.
void SeasonPassView::BuildContent(const std::vector<SeasonPassData>& rows) {
  const float n = static_cast<float>(rows.size());
  const float h = rowHeight_;
  auto* content = parts_.contentRectTransform;
  content->SetSizeDelta({content->SizeDelta().x, n * h + static_cast<float>(parts_.artBottomHeight)});
  auto* bar = parts_.seasonPassBarObject;
  bar->SetAnchoredPosition({parts_.centerPositionX, static_cast<float>(parts_.artBarHeight)});
  // The bar spans from the middle of the first row to the middle of the last, hence one row less
  // than the count. For an empty list n - 1 is -1, and the max keeps the height at 0.
  bar->SetSizeDelta({bar->SizeDelta().x, std::max(0.0f, n - 1.0f) * h});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Engine::GameObject& clone = parts_.seasonPassContentView.Instantiate(content->GetGameObject());
    // The index makes the names distinct: the third row's name ends in 2, and so does that of its
    // first child, the free cell.
    clone.SetName(clone.Name() + std::to_string(i));
    if (clone.ChildCount() > 0) {
      Engine::GameObject& first = clone.GetChild(0);
      first.SetName(first.Name() + std::to_string(i));
    }
    auto* row = clone.GetComponent<SeasonPassContentView>();
    ObjectChecker::CheckNull(row);
    // The position in rows_ equals the index in the data, which is what the update methods take as
    // their index.
    rows_.emplace_back(row);
    // Set-up has to precede the filling below: it checks the parts and readies the buttons on
    // which the click actions are registered.
    row->SetUp();
    row->SetLevel(rows[i].Level);
    row->SetArriveLevel(rows[i].IsArriveLevel);
    row->SetNormalContentState(rows[i].NormalRewardContentData);
    row->SetPaidContentState(rows[i].PaidRewardContentData);
    // Rows go downwards, so y is negative; the half height puts the middle of the row at y. An
    // artContentViewHeight of 20 lifts the first row of height 100 from -50 to -30.
    const float y = -(static_cast<float>(i) * h - static_cast<float>(parts_.artContentViewHeight) + h * 0.5f);
    row->SetAnchoredPosition({parts_.centerPositionX, y});
  }
}

// Gives null for an index outside the list, so with 3 rows both -1 and 3 are refused. The callers
// test the result and do nothing on null.
SeasonPassContentView* SeasonPassView::Row_(int index) const {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
  return rows_[static_cast<std::size_t>(index)].Get();
}

void SeasonPassView::UpdateNormalContent(int index, const SeasonPassContentData& data) {
  if (auto* row = Row_(index)) {
    // State before animation: the reset reads the flag that this call writes. After a claim the
    // state becomes AlreadyReceived, the flag turns false, and the hint returns to "Show".
    row->SetNormalContentState(data);
    row->ResetNormalContentAnimation();
  }
}

// The paid cell's counterpart of UpdateNormalContent(), with the same order and the same silent
// skip of an unknown index.
void SeasonPassView::UpdatePaidContent(int index, const SeasonPassContentData& data) {
  if (auto* row = Row_(index)) {
    row->SetPaidContentState(data);
    row->ResetPaidContentAnimation();
  }
}

void SeasonPassView::SetSeason(const std::string& season) { parts_.seasonText->SetText(season); }

void SeasonPassView::SetDeadline(const std::string& deadline) { parts_.deadlineText->SetText(deadline); }

void SeasonPassView::SetLevel(int level) { parts_.levelText->SetText(std::to_string(level)); }

void SeasonPassView::SetRemainExp(int exp) { parts_.remainExpText->SetText(std::to_string(exp)); }

// Fills the bar by scaling its width, with the progress held between 0 and 1: 0.4 gives 40
// percent, 1.5 a full bar, -0.2 an empty one.
void SeasonPassView::SetExpBarProgress(float progress) {
  parts_.expBarRectTransform->GetTransform().SetLocalScale({std::clamp(progress, 0.0f, 1.0f), 1.0f, 1.0f});
}

void SeasonPassView::ShowAlreadyPurchaseHint() { parts_.alreadyPurchaseHintObject->SetActive(true); }

void SeasonPassView::HideAlreadyPurchaseHint() { parts_.alreadyPurchaseHintObject->SetActive(false); }

// Starts the animation and returns; the view does not hide itself when it ends. That remains a
// separate Hide() call.
void SeasonPassView::PlayHideAnimation() { parts_.seasonPassAnimator->Play("Hide"); }

void SeasonPassView::PlayShowSound() { Play_(SoundClip::ScaleUI); }

void SeasonPassView::PlayNoSound() { Play_(SoundClip::No); }

Engine::ObjectTemplate SeasonPassViewTemplate() {
  return Engine::ObjectTemplate("SeasonPassView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SeasonPassView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the panel takes the touches over the room
    SeasonPassView::Parts parts;
    Engine::AnimatorSettings animator;
    animator.layers.push_back(
        {.states = {{.name = "Show", .length = 0.333f}, {.name = "Hide", .length = 0.25f}}});
    parts.seasonPassAnimator = object.AddComponent<Engine::Animator>(animator);
    // These two lengths repeat those of the "Show" and "Hide" states above and have to change
    // together with them.
    parts.showAnimationClip = 0.333f;
    parts.hideAnimationClip = 0.25f;
    parts.seasonText = object.CreateChild("seasonText_").AddComponent<Engine::UI::Text>();
    parts.deadlineText = object.CreateChild("deadlineText_").AddComponent<Engine::UI::Text>();
    parts.levelText = object.CreateChild("levelText_").AddComponent<Engine::UI::Text>();
    parts.remainExpText = object.CreateChild("remainExpText_").AddComponent<Engine::UI::Text>();
    parts.expBarRectTransform =
        object.CreateChild("expBarRectTransform_").AddComponent<Engine::RectTransform>();
    parts.alreadyPurchaseHintObject = &object.CreateChild("alreadyPurchaseHintObject_");
    parts.alreadyPurchaseHintObject->AddComponent<Engine::UI::Text>()->SetText("Ticket owned");
    // Starts hidden until ShowAlreadyPurchaseHint() is called.
    parts.alreadyPurchaseHintObject->SetActive(false);
    parts.exitButton = GameUI::CreateUIButton(object, "exitButton_");
    parts.purchaseButton = GameUI::CreateUIButton(object, "purchaseButton_");
    Engine::GameObject& content = object.CreateChild("contentRectTransform_");
    parts.contentRectTransform = content.AddComponent<Engine::RectTransform>();
    // BuildContent() keeps this width and replaces the height according to the number of rows.
    parts.contentRectTransform->SetSizeDelta({640.0f, 1000.0f});
    parts.seasonPassBarObject =
        content.CreateChild("seasonPassBarObject_").AddComponent<Engine::RectTransform>();
    // The width of 20 stays; the height of 0 holds until rows are built.
    parts.seasonPassBarObject->SetSizeDelta({20.0f, 0.0f});
    // Kept as a template, not an object: set-up creates the probe from it and BuildContent() the
    // rows.
    parts.seasonPassContentView = SeasonPassContentViewTemplate();
    view->SetParts(std::move(parts));
  });
}

// The buttons are set up before the dialog is put out of sight through its surface, not through
// its own animated Hide().
void SeasonPassConfirmDialogView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.confirmButton);
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.surface);
  parts_.confirmButton->SetUp();
  parts_.cancelButton->SetUp();
  // Hidden at once: at set-up no other panel animates, and the animator's block would only delay the room.
  parts_.surface->Hide();
}

Engine::Subscription SeasonPassConfirmDialogView::RegisterOnClickConfirmButtonEvent(
    std::function<void()> action) {
  return parts_.confirmButton->RegisterOnClick(std::move(action));
}

Engine::Subscription SeasonPassConfirmDialogView::RegisterOnClickCancelButtonEvent(
    std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}

void SeasonPassConfirmDialogView::PlayNoSound() { Play_(SoundClip::No); }

void SeasonPassConfirmDialogView::PlayBestYesSound() { Play_(SoundClip::BestYes); }

// Plays the sound, then leaves the showing to the screen animator, which gets the dialog's
// animator and its surface. Hide() takes the same route without a sound.
void SeasonPassConfirmDialogView::Show() {
  Play_(SoundClip::ScaleUI);
  screenAnimator_->ScreenShow(parts_.animator, *parts_.surface);
}

void SeasonPassConfirmDialogView::Hide() { screenAnimator_->ScreenHide(parts_.animator, *parts_.surface); }

Engine::ObjectTemplate SeasonPassConfirmDialogViewTemplate() {
  return Engine::ObjectTemplate("SeasonPassConfirmDialogView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SeasonPassConfirmDialogView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    view->SetRectTransform(rect);
    Engine::UI::MakeCover(object);
    SeasonPassConfirmDialogView::Parts parts;
    // A second view on the same object, sharing its rect transform. It gives the screen animator
    // something to show and hide directly, while the dialog's own Show() and Hide() stay the
    // animated entry points.
    parts.surface = object.AddComponent<SeasonPassConfirmDialogSurface>();
    parts.surface->SetRectTransform(rect);
    Engine::AnimatorSettings animator;
    animator.layers.push_back(
        {.states = {{.name = "Show", .length = 0.333f}, {.name = "Hide", .length = 0.25f}}});
    parts.animator = object.AddComponent<Engine::Animator>(animator);
    parts.confirmButton = GameUI::CreateUIButton(object, "confirmButton_");
    parts.cancelButton = GameUI::CreateUIButton(object, "cancelButton_");
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::RewardSystem
