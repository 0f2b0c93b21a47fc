/*
 * Runs the achievement window and lays out the rows of its open tab. Clicks enter through
 * callbacks registered on the views, and the presenters answer with sounds, visibility and the
 * actions registered from outside. For a list, the builder returns the old rows to the pool, takes
 * one row per data entry, hands the views to the window, fills in the data and lets the sorter
 * place the rows. The builder's own list stays in slot order while the sorter works on a copy, so
 * later updates find a row by slot whatever its place on screen.
 */
#include "achievements/menu/achievement_menu.h"

#include <algorithm>
#include <string>

#include "achievements/views/achievement_content_views.h"
#include "achievements/views/achievement_menu_views.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/pool_object.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::AchievementSystem {

namespace {

const std::string kRowName = "AchievementContentView";

}  // namespace

AchievementMenuPresenter::AchievementMenuPresenter(
    std::shared_ptr<IAchievementMenuView> view,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<GameUI::AchievementEscapeObserver> escapeObserver)
    : view_(std::move(view)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      achievementEscapeObserver_(std::move(escapeObserver)) {}

void AchievementMenuPresenter::SetUp() {
  view_->RegisterOnClickManualButton([this] {
    // The action is copied before the call, so a handler that registers a new manual action does
    // not destroy the function object it is running in.
    const auto action = onClickManualButton_;
    action();
  });
  view_->RegisterOnClickExitButton([this] { OnClickExit_(); });
}

void AchievementMenuPresenter::RegisterOnClickOfTabButton(int index, Action action) {
  view_->RegisterOnClickOfTabButton(index, std::move(action));
}

void AchievementMenuPresenter::OnClickExit_() {
  // The observer is told before Close runs the outside exit action, so that action already finds
  // it updated.
  achievementEscapeObserver_->CloseAchievement();
  Close();
}

void AchievementMenuPresenter::Open() {
  view_->PlayOpenWindowSound();
  view_->Show();
}

void AchievementMenuPresenter::Hide() { view_->Hide(); }

void AchievementMenuPresenter::Close() {
  view_->PlayExitButtonSound();
  touchScreenSwitcher_->OpenTouch();
  view_->Hide();
  // Runs last, with touch open again and the window hidden; the copy lets the action register
  // another one.
  const auto action = onClickExitButton_;
  action();
}

void AchievementMenuPresenter::ShowDailyBookmark() { view_->ShowDailyBookmark(); }
void AchievementMenuPresenter::SwitchToBookmark(AchievementBookmarkType type) {
  view_->SwitchToBookmark(type);
}
void AchievementMenuPresenter::OpenNewAchievementHint(int index) { view_->OpenNewAchievementHint(index); }
void AchievementMenuPresenter::CloseNewAchievementHint(int index) { view_->CloseNewAchievementHint(index); }
bool AchievementMenuPresenter::HasHint() const { return view_->HasHint(); }
void AchievementMenuPresenter::SetContents(const std::vector<AchievementContentView*>& contents) {
  view_->SetContents(contents);
}
void AchievementMenuPresenter::SetContentHeight(float height) { view_->SetContentHeight(height); }
void AchievementMenuPresenter::ScrollToTop() { view_->ScrollToTop(); }

float AchievementMenuPresenter::MinHeight() const {
  // The minimum height belongs to the concrete view, not to its interface; another implementation
  // gets 830 as the floor.
  const auto* view = dynamic_cast<const AchievementMenuView*>(view_.get());
  return view != nullptr ? view->MinHeight() : 830.0f;
}

void AchievementManualPresenter::SetUp() {
  view_->RegisterOnClickExitButtonEvent([this] { Hide(); });
}

void AchievementManualPresenter::Show() {
  view_->PlayOpenWindowSound();
  view_->Show();
}

void AchievementManualPresenter::Hide() {
  view_->PlayClickExitButtonSound();
  view_->Hide();
}

AchievementContentsUIPoolManager::AchievementContentsUIPoolManager(
    std::shared_ptr<GameFramework::SceneObjectPool> pool)
    : pool_(std::move(pool)) {
  if (pool_) pool_->InstantiatePoolObject();
}

AchievementContentPresenter* AchievementContentsUIPoolManager::Get() {
  // The pointer is borrowed: a row goes back with its Return, as ReturnAll_ does, and is not
  // deleted by the caller.
  return pool_->Get().As<AchievementContentPresenter>().get();
}

std::vector<AchievementContentPresenter*> AchievementSorter::Sort(
    const std::vector<AchievementContentPresenter*>& contents) {
  auto byPercentage = [](const AchievementContentPresenter* a, const AchievementContentPresenter* b) {
    return a->CompareTo(b) < 0;
  };
  // Stable: rows of equal percentage keep their slot order.
  displayContents_ = contents;
  // The least important key is sorted first, and the stable partitions keep that order inside
  // their groups. With A claimed at 1.0, C inactive at 0.9, D at 0.8 and B at 0.5, the sort gives
  // A C D B, the claimed pass C D B A and the active pass D B A C.
  std::stable_sort(displayContents_.begin(), displayContents_.end(), byPercentage);
  std::stable_partition(displayContents_.begin(), displayContents_.end(),
                        [](const AchievementContentPresenter* row) { return !row->GetAchievement().isGain; });
  std::stable_partition(
      displayContents_.begin(), displayContents_.end(),
      [](const AchievementContentPresenter* row) { return row->GetAchievement().IsActive; });
  for (std::size_t k = 0; k < displayContents_.size(); ++k) {
    AchievementContentPresenter* row = displayContents_[k];
    // The place is the row number times the row's own height, so even stacking relies on rows of
    // one height: at 100 each, the third row sits at -200.
    row->SetLocalPosition({0.0f, -static_cast<float>(k) * row->GetContentHeight(), 0.0f});
  }
  return displayContents_;
}

AchievementContentsUIBuilder::AchievementContentsUIBuilder(
    std::shared_ptr<AchievementMenuPresenter> menuPresenter,
    std::shared_ptr<AchievementContentsUIPoolManager> poolManager, std::shared_ptr<AchievementSorter> sorter)
    : menuPresenter_(std::move(menuPresenter)),
      poolManager_(std::move(poolManager)),
      sorter_(std::move(sorter)) {}

void AchievementContentsUIBuilder::ReturnAll_() {
  for (auto* row : displayContents_) {
    // The numbered name from Sort_ is taken off before the row goes back to the pool.
    row->GetGameObject().SetName(kRowName);
    row->Return();
  }
  displayContents_.clear();
  // BuildContents adds to this sum, so it has to start from 0 for each list.
  totalContentHeight_ = 0.0f;
}

void AchievementContentsUIBuilder::BuildContents(const std::vector<AchievementData>& contents) {
  ReturnAll_();
  std::vector<AchievementContentPresenter*> rows;
  std::vector<AchievementContentView*> views;
  float y = 0.0f;
  for (std::size_t k = 0; k < contents.size(); ++k) {
    AchievementContentPresenter* row = poolManager_->Get();
    row->SetLocalPosition({0.0f, -y, 0.0f});
    y += row->GetContentHeight();
    rows.push_back(row);
    views.push_back(&row->View());
  }
  menuPresenter_->SetContents(views);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // The data must be in place before Sort_, which reads each row's claimed and active flags; the
    // positions set above are then replaced by the sorted ones.
    rows[k]->SetAchievementContent(contents[k]);
    displayContents_.push_back(rows[k]);
  }
  Sort_();
  for (auto* row : displayContents_) {
    // Inactive rows are sorted to the end, so leaving them out ends the scroll area after the last
    // active row. Three active rows of 200 give 600, which a minimum of 830 raises for the window
    // only; the stored total stays 600.
    if (row->GetAchievement().IsActive) totalContentHeight_ += row->GetContentHeight();
  }
  menuPresenter_->SetContentHeight(std::max(totalContentHeight_, menuPresenter_->MinHeight()));
}

void AchievementContentsUIBuilder::Sort_() {
  const auto& ordered = sorter_->Sort(displayContents_);
  // The list names its rows by their place on screen.
  for (std::size_t k = 0; k < ordered.size(); ++k)
    ordered[k]->GetGameObject().SetName(kRowName + std::to_string(k));
}

void AchievementContentsUIBuilder::RegisterOnGainedEvent(std::function<void(int)> action) {
  // Only rows in the list at this moment get the action, so the call has to follow BuildContents.
  for (auto* row : displayContents_) row->RegisterOnClickGain(action);
}

void AchievementContentsUIBuilder::SetContainData(const AchievementData& data, int index) {
  // An index outside the current list is ignored. A valid one changes the row's data only: order
  // and content height stay as they are until the next BuildContents.
  if (index < 0 || index >= static_cast<int>(displayContents_.size())) return;
  displayContents_[index]->SetAchievementContent(data);
}

void AchievementContentsUIBuilder::ReachMaxExp(int index) {
  if (index < 0 || index >= static_cast<int>(displayContents_.size())) return;
  displayContents_[index]->ReachMaxExp();
}

ENGINE_DI_FACTORY(AchievementMenuPresenter)
ENGINE_DI_FACTORY(AchievementManualPresenter)
ENGINE_DI_FACTORY(AchievementContentsUIPoolManager)
ENGINE_DI_FACTORY(AchievementSorter)
ENGINE_DI_FACTORY(AchievementContentsUIBuilder)

}  // namespace GameLogic::AchievementSystem
