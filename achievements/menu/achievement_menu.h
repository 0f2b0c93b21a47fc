#pragma once
// The achievement window's controllers: the window and its manual page, the row pool, the rows' order and
// the list of the open tab.
#include <functional>
#include <memory>
#include <vector>

#include "achievements/definitions/achievement_types.h"
#include "achievements/progress/achievement_data.h"
#include "engine/container/deps.h"

namespace GameFramework {
class SceneObjectPool;
}
namespace GameUI {
class AchievementEscapeObserver;
}
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}

namespace GameLogic::AchievementSystem {

class AchievementContentPresenter;
class AchievementContentView;
class IAchievementManualView;
class IAchievementMenuView;

// Where the row pool is injected.
struct AchievementContentNeeded {};

class AchievementMenuPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<IAchievementMenuView, PetRoomSystem::TouchScreenSwitcher,
                                  GameUI::AchievementEscapeObserver>;
  AchievementMenuPresenter(std::shared_ptr<IAchievementMenuView> view,
                           std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                           std::shared_ptr<GameUI::AchievementEscapeObserver> escapeObserver);
  virtual ~AchievementMenuPresenter() = default;
  // The view's manual and close buttons call this presenter's handlers.
  void SetUp();
  void RegisterOnClickManualButton(Action action) { onClickManualButton_ = std::move(action); }
  void RegisterOnClickExitButton(Action action) { onClickExitButton_ = std::move(action); }
  void RegisterOnClickOfTabButton(int index, Action action);
  // The sound and the window shown.
  virtual void Open();
  // The close button's road without the back-key transition: sound, touch back on the room, window hidden,
  // exit action.
  virtual void Close();
  // Only the window hidden.
  virtual void Hide();
  virtual void ShowDailyBookmark();
  virtual void SwitchToBookmark(AchievementBookmarkType type);
  virtual void OpenNewAchievementHint(int index);
  virtual void CloseNewAchievementHint(int index);
  virtual bool HasHint() const;
  virtual void SetContents(const std::vector<AchievementContentView*>& contents);
  virtual void SetContentHeight(float height);
  virtual void ScrollToTop();
  float MinHeight() const;

 private:
  void OnClickExit_();

  std::shared_ptr<IAchievementMenuView> view_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameUI::AchievementEscapeObserver> achievementEscapeObserver_;
  Action onClickManualButton_ = [] {};
  Action onClickExitButton_ = [] {};
};
ENGINE_DI_FACTORY_DECL(AchievementMenuPresenter)

class AchievementManualPresenter {
 public:
  using Inject = Engine::DI::Deps<IAchievementManualView>;
  explicit AchievementManualPresenter(std::shared_ptr<IAchievementManualView> view)
      : view_(std::move(view)) {}
  virtual ~AchievementManualPresenter() = default;
  // The close button hides the page with its sound.
  void SetUp();
  virtual void Show();
  virtual void Hide();

 private:
  std::shared_ptr<IAchievementManualView> view_;
};
ENGINE_DI_FACTORY_DECL(AchievementManualPresenter)

// The rows' pool; its 30 rows are made with it.
class AchievementContentsUIPoolManager {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameFramework::SceneObjectPool, AchievementContentNeeded>>;
  explicit AchievementContentsUIPoolManager(std::shared_ptr<GameFramework::SceneObjectPool> pool);
  virtual ~AchievementContentsUIPoolManager() = default;
  // A row from the pool (a new one when none is idle), switched on.
  virtual AchievementContentPresenter* Get();

 private:
  std::shared_ptr<GameFramework::SceneObjectPool> pool_;
};
ENGINE_DI_FACTORY_DECL(AchievementContentsUIPoolManager)

// The rows in display order: by percentage, highest first (equal rows keep their slot order), then the
// claimed rows, then the inactive ones; each placed under the one before.
class AchievementSorter {
 public:
  std::vector<AchievementContentPresenter*> Sort(const std::vector<AchievementContentPresenter*>& contents);
  const std::vector<AchievementContentPresenter*>& DisplayContents() const { return displayContents_; }

 private:
  std::vector<AchievementContentPresenter*> displayContents_;
};
ENGINE_DI_FACTORY_DECL(AchievementSorter)

// The list of the open tab: its rows taken from the pool in slot order, sorted, and the content's height.
class AchievementContentsUIBuilder {
 public:
  using Inject =
      Engine::DI::Deps<AchievementMenuPresenter, AchievementContentsUIPoolManager, AchievementSorter>;
  AchievementContentsUIBuilder(std::shared_ptr<AchievementMenuPresenter> menuPresenter,
                               std::shared_ptr<AchievementContentsUIPoolManager> poolManager,
                               std::shared_ptr<AchievementSorter> sorter);
  virtual ~AchievementContentsUIBuilder() = default;
  virtual void BuildContents(const std::vector<AchievementData>& contents);
  // Every row's claim button calls it with the row's slot index.
  virtual void RegisterOnGainedEvent(std::function<void(int)> action);
  // Row index (slot order) shows the data.
  virtual void SetContainData(const AchievementData& data, int index);
  virtual void ReachMaxExp(int index);
  const std::vector<AchievementContentPresenter*>& DisplayContents() const { return displayContents_; }
  float TotalContentHeight() const { return totalContentHeight_; }

 private:
  void ReturnAll_();
  void Sort_();

  std::shared_ptr<AchievementMenuPresenter> menuPresenter_;
  std::shared_ptr<AchievementContentsUIPoolManager> poolManager_;
  std::shared_ptr<AchievementSorter> sorter_;
  std::vector<AchievementContentPresenter*> displayContents_;
  float totalContentHeight_ = 0.0f;
};
ENGINE_DI_FACTORY_DECL(AchievementContentsUIBuilder)

}  // namespace GameLogic::AchievementSystem
