/*
 * Shows one achievement as a row with a claim button, progress, description, gift and expiry date,
 * and handles the claim click. The template builds the objects and links them through SetParts;
 * SetUp then runs from the presenter to the view and on to its parts. After that,
 * SetAchievementContent turns the data into a locked, claimable or claimed state, kept in the
 * model and mirrored by the button. Return resets the row and hands it back to its pool, so the
 * same objects can serve another achievement.
 */
#include "achievements/views/achievement_content_views.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/progress/progress_bars.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AchievementSystem {

using GameFramework::ObjectChecker;

namespace {

constexpr float kRowWidth = 900.0f;
constexpr float kRowHeight = 150.0f;
// Length handed to the progress bar, set apart from the row's own size.
constexpr int kBarLength = 400;

// The description as the table writes it: each backslash-n pair is a line break.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  // The result is never longer than the input, because each two-character pair shrinks to one.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound check comes before the look ahead, so a backslash at the very end is copied as it
    // is. The four characters a, backslash, n, b become three: a, line break, b.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      // Steps over the n, which would otherwise be printed after the line break.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Makes a named child with a text on it, used for the "Locked", "Claimed" and "Reached" blocks.
// The child belongs to the parent, and the reference lets the caller keep its address.
Engine::GameObject& Mark(Engine::GameObject& parent, const std::string& name, const std::string& text) {
  Engine::GameObject& mark = parent.CreateChild(name);
  mark.AddComponent<Engine::RectTransform>();
  mark.AddComponent<Engine::UI::Text>()->SetText(text);
  return mark;
}

}  // namespace

// Stores plain pointers without taking ownership; the objects are children of the button's own
// object. Must run before SetUp, which checks them.
void AchievementButton::SetParts(GameUI::UIButtonView* gainedButton, Engine::GameObject* lockBlock,
                                 Engine::GameObject* gainedBlock) {
  gainedButton_ = gainedButton;
  lockBlock_ = lockBlock;
  gainedBlock_ = gainedBlock;
}

void AchievementButton::SetUp() {
  ObjectChecker::CheckNull(gainedButton_);
  ObjectChecker::CheckNull(lockBlock_);
  ObjectChecker::CheckNull(gainedBlock_);
  gainedButton_->SetUp();
}

// Each caller passes exactly one true, so the lock, the claim button and the claimed mark replace
// one another. The claim button is active just in the unlocked state.
void AchievementButton::Show_(bool lock, bool unlock, bool gained) {
  lockBlock_->SetActive(lock);
  gainedButton_->SetActive(unlock);
  gainedBlock_->SetActive(gained);
}

void AchievementButton::ShowLock() { Show_(true, false, false); }
void AchievementButton::ShowUnlock() { Show_(false, true, false); }
void AchievementButton::ShowGained() { Show_(false, false, true); }

Engine::Subscription AchievementButton::RegisterOnClickGain(std::function<void()> action) {
  return gainedButton_->RegisterOnClick(std::move(action));
}

void AchievementExp::SetParts(PetRoomSystem::SimpleProgressBarView* progressBar, Engine::UI::Text* progress,
                              Engine::GameObject* finishedBlock) {
  progressBar_ = progressBar;
  progress_ = progress;
  finishedBlock_ = finishedBlock;
}

void AchievementExp::SetUp() {
  ObjectChecker::CheckNull(progressBar_);
  ObjectChecker::CheckNull(progress_);
  ObjectChecker::CheckNull(finishedBlock_);
  progressBar_->SetUp();
}

// The casts keep the fraction: 3 of 4 shows "3/4" and passes 0.75, where integer division would
// pass 0.
void AchievementExp::SetProgress(int current, int max) {
  progress_->SetText(std::to_string(current) + "/" + std::to_string(max));
  progressBar_->SetPercentageOfLevelBar(static_cast<float>(current) / static_cast<float>(max));
}

// The block's active flag is the sole store of the finished state, and IsFinished reads it back.
// Anything else that toggles the block changes the answer as well.
void AchievementExp::SetFinished(bool finished) { finishedBlock_->SetActive(finished); }
bool AchievementExp::IsFinished() const { return finishedBlock_->ActiveSelf(); }

void AchievementGift::SetParts(Engine::UI::Image* giftImg, Engine::UI::Text* amount) {
  giftImg_ = giftImg;
  amount_ = amount;
}

void AchievementGift::SetUp() {
  ObjectChecker::CheckNull(giftImg_);
  ObjectChecker::CheckNull(amount_);
}

void AchievementGift::SetGift(const Engine::Sprite& sprite, int amount) {
  giftImg_->SetSprite(sprite);
  SetAmount(amount);
}

void AchievementGift::SetAmount(int amount) { amount_->SetText(std::to_string(amount)); }

void AchievementDailyView::SetUp() { ObjectChecker::CheckNull(expiredDate_); }

void AchievementDailyView::SetExpireDate(const std::string& text) { expiredDate_->SetText(text); }

// Descriptions must come through here, since setting the text directly would leave the backslash-n
// pairs visible.
void AchievementContentView::SetDescription(const std::string& text) {
  parts_.achievementDescription->SetText(WithLineBreaks(text));
}

float AchievementContentView::GetHeight() const { return rectTransform_->SizeDelta().y; }

// The parts are checked before any of them is set up. The daily part and then the row itself end
// hidden, so nothing appears until content is assigned.
void AchievementContentView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.achievementButton);
  ObjectChecker::CheckNull(parts_.achievementExp);
  ObjectChecker::CheckNull(parts_.achievementDescription);
  ObjectChecker::CheckNull(parts_.achievementGift);
  ObjectChecker::CheckNull(parts_.achievementDailyView);
  parts_.achievementButton->SetUp();
  parts_.achievementExp->SetUp();
  parts_.achievementGift->SetUp();
  parts_.achievementDailyView->SetUp();
  parts_.achievementDailyView->Hide();
  Hide();
}

void AchievementContentPresenter::SetUpHook_() {
  ObjectChecker::CheckNull(view_);
  view_->SetUp();
  // Registered after the view's SetUp, which prepares the button. Return leaves this subscription
  // in place, so a reused row still reacts to clicks and just needs a new onClickGain_.
  click_ = view_->Button().RegisterOnClickGain([this] { OnClickGain_(); });
}

// Brings view, model and button back to locked, so the next user does not inherit a claimed state.
void AchievementContentPresenter::Return() {
  view_->Hide();
  model_->Lock();
  view_->Button().ShowLock();
  // Drops the previous user's action, so a click on the reused row cannot reach it.
  onClickGain_ = nullptr;
  // Last, so the pool receives a row that is already reset; a row without a helper is simply left
  // hidden.
  if (returnHelper_) returnHelper_->ReturnToPool(this);
}

// Sorts higher progress first: 0.8 against 0.5 gives -1. Equal progress gives 0, and a null other
// gives 1, which places null ahead of this row.
int AchievementContentPresenter::CompareTo(const AchievementContentPresenter* other) const {
  if (other == nullptr) return 1;
  const float mine = achievementData_.progressPercentage;
  const float theirs = other->achievementData_.progressPercentage;
  return theirs < mine ? -1 : (mine < theirs ? 1 : 0);
}

void AchievementContentPresenter::SetAchievementContent(const AchievementData& data) {
  // Kept as a copy because the click needs the index and CompareTo needs the percentage long after
  // this call.
  achievementData_ = data;
  if (data.IsActive) {
    view_->Show();
  } else {
    view_->Hide();
  }
  auto& exp = view_->Exp();
  // The claimed flag is tested before the amounts. Without it, 3 of 5 is locked and 5 of 5 is
  // claimable, since reaching the maximum is enough.
  if (data.isGain) {
    model_->Gain();
    exp.SetFinished(false);
    view_->Button().ShowGained();
  } else if (data.currentAmount < data.maxAmount) {
    model_->Lock();
    exp.SetFinished(false);
    view_->Button().ShowLock();
  } else {
    model_->Unlock();
    view_->Button().ShowUnlock();
    exp.SetFinished(true);
  }
  if (!data.expiredData.empty()) {
    view_->Daily().SetExpireDate(data.expiredData);
    view_->Daily().Show();
  }
  view_->Gift().SetGift(data.awardSprite, data.awardCounts);
  if (data.currentAmount >= data.maxAmount) exp.SetFinished(true);
  exp.SetProgress(data.currentAmount, data.maxAmount);
  view_->SetDescription(data.description);
}

// Uses x and y alone; the row is placed by its anchored position and z is dropped.
void AchievementContentPresenter::SetLocalPosition(Engine::Vector3 position) {
  view_->SetAnchoredPosition({position.x, position.y});
}

// Changes the mark alone; the model's state and the button stay as they were.
void AchievementContentPresenter::ReachMaxExp() { view_->Exp().SetFinished(true); }

// Model and view switch to claimed before the action runs, so the action already finds the row in
// its new state.
void AchievementContentPresenter::OnClickGain_() {
  model_->Gain();
  view_->Exp().SetFinished(false);
  view_->Button().ShowGained();
  if (onClickGain_) {
    // Calls a copy because the action may lead to Return, which clears onClickGain_ and would
    // destroy the function while it is running.
    const auto action = onClickGain_;
    action(achievementData_.index);
  }
}

ENGINE_DI_FACTORY(AchievementContentModel)

Engine::ObjectTemplate AchievementContentViewTemplate() {
  return Engine::ObjectTemplate("AchievementContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AchievementContentView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({kRowWidth, kRowHeight});
    view->SetRectTransform(rect);
    auto* presenter = object.AddComponent<AchievementContentPresenter>();
    // Presenter and view share one RectTransform, so moving the row and reading its height concern
    // the same rectangle.
    presenter->SetRectTransform(rect);
    presenter->SetView(view);

    AchievementContentView::Parts parts;
    Engine::GameObject& buttonObject = object.CreateChild("achievementButton_");
    buttonObject.AddComponent<Engine::RectTransform>();
    parts.achievementButton = buttonObject.AddComponent<AchievementButton>();
    // Despite its name, this is the button shown while the award can be claimed; gainedBlock_
    // marks the state afterwards.
    auto* gained = GameUI::CreateUIButton(buttonObject, "gainedButton_");
    Engine::GameObject& lockBlock = Mark(buttonObject, "lockBlock_", "Locked");
    Engine::GameObject& gainedBlock = Mark(buttonObject, "gainedBlock_", "Claimed");
    parts.achievementButton->SetParts(gained, &lockBlock, &gainedBlock);

    Engine::GameObject& expObject = object.CreateChild("achievementExp");
    expObject.AddComponent<Engine::RectTransform>();
    parts.achievementExp = expObject.AddComponent<AchievementExp>();
    Engine::GameObject& bar = PetRoomSystem::SimpleProgressBarViewTemplate().Instantiate(expObject);
    bar.SetName("progressBar_");
    auto* barView = bar.GetComponent<PetRoomSystem::SimpleProgressBarView>();
    // Set while building, before AchievementExp::SetUp sets up the bar.
    barView->SetProgressBarLength(kBarLength);
    auto* progress = expObject.CreateChild("progress").AddComponent<Engine::UI::Text>();
    Engine::GameObject& finished = Mark(expObject, "finishedBlock", "Reached");
    parts.achievementExp->SetParts(barView, progress, &finished);

    parts.achievementDescription =
        object.CreateChild("achievementDescription").AddComponent<Engine::UI::Text>();

    Engine::GameObject& giftObject = object.CreateChild("achievementGift_");
    giftObject.AddComponent<Engine::RectTransform>();
    parts.achievementGift = giftObject.AddComponent<AchievementGift>();
    parts.achievementGift->SetParts(giftObject.CreateChild("giftImg_").AddComponent<Engine::UI::Image>(),
                                    giftObject.CreateChild("amount").AddComponent<Engine::UI::Text>());

    Engine::GameObject& dailyObject = object.CreateChild("achievementDailyView_");
    dailyObject.AddComponent<Engine::RectTransform>();
    parts.achievementDailyView = dailyObject.AddComponent<AchievementDailyView>();
    parts.achievementDailyView->SetParts(
        dailyObject.CreateChild("expiredDate_").AddComponent<Engine::UI::Text>());
    // Hands over the links once all parts exist. SetUp is not called on this view here; that
    // happens through the presenter's own set-up.
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::AchievementSystem
