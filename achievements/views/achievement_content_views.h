#pragma once
// One row of the achievement window: its claim button and marks, the progress bar and text, the award
// picture and count, and the row's presenter, which the window's row pool hands out.
#include <functional>
#include <memory>
#include <string>

#include "achievements/progress/achievement_data.h"
#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/pools/return_helpers.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}
namespace GameLogic::PetRoomSystem {
class SimpleProgressBarView;
}

namespace GameLogic::AchievementSystem {

enum class PrizeStatus : int { Lock = 0, Unlock = 1, Gain = 2 };

// The state of one row.
class AchievementContentModel {
 public:
  void Lock() { prizeStatus_ = PrizeStatus::Lock; }
  void Unlock() { prizeStatus_ = PrizeStatus::Unlock; }
  void Gain() { prizeStatus_ = PrizeStatus::Gain; }
  PrizeStatus GetStatus() const { return prizeStatus_; }

 private:
  PrizeStatus prizeStatus_ = PrizeStatus::Lock;
};
ENGINE_DI_FACTORY_DECL(AchievementContentModel)

// The claim button and the locked and claimed marks: exactly one of the three is shown.
class AchievementButton : public GameUI::ObjectView {
 public:
  void SetParts(GameUI::UIButtonView* gainedButton, Engine::GameObject* lockBlock,
                Engine::GameObject* gainedBlock);
  void SetUp() override;
  void ShowLock();
  void ShowUnlock();
  void ShowGained();
  Engine::Subscription RegisterOnClickGain(std::function<void()> action);

 private:
  void Show_(bool lock, bool unlock, bool gained);

  GameUI::UIButtonView* gainedButton_ = nullptr;
  Engine::GameObject* lockBlock_ = nullptr;
  Engine::GameObject* gainedBlock_ = nullptr;
};

class AchievementExp : public GameUI::ObjectView {
 public:
  void SetParts(PetRoomSystem::SimpleProgressBarView* progressBar, Engine::UI::Text* progress,
                Engine::GameObject* finishedBlock);
  void SetUp() override;
  // "current/max" and the bar at current / max (the bar stops at full).
  void SetProgress(int current, int max);
  void SetFinished(bool finished);
  bool IsFinished() const;

 private:
  PetRoomSystem::SimpleProgressBarView* progressBar_ = nullptr;
  Engine::UI::Text* progress_ = nullptr;
  Engine::GameObject* finishedBlock_ = nullptr;
};

class AchievementGift : public GameUI::ObjectView {
 public:
  void SetParts(Engine::UI::Image* giftImg, Engine::UI::Text* amount);
  void SetUp() override;
  void SetGift(const Engine::Sprite& sprite, int amount);
  void SetAmount(int amount);

 private:
  Engine::UI::Image* giftImg_ = nullptr;
  Engine::UI::Text* amount_ = nullptr;
};

class AchievementDailyView : public GameUI::ObjectView {
 public:
  void SetParts(Engine::UI::Text* expiredDate) { expiredDate_ = expiredDate; }
  void SetUp() override;
  void SetExpireDate(const std::string& text);

 private:
  Engine::UI::Text* expiredDate_ = nullptr;
};

class AchievementContentView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    AchievementButton* achievementButton = nullptr;
    AchievementExp* achievementExp = nullptr;
    Engine::UI::Text* achievementDescription = nullptr;
    AchievementGift* achievementGift = nullptr;
    AchievementDailyView* achievementDailyView = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  AchievementButton& Button() const { return *parts_.achievementButton; }
  AchievementExp& Exp() const { return *parts_.achievementExp; }
  AchievementGift& Gift() const { return *parts_.achievementGift; }
  AchievementDailyView& Daily() const { return *parts_.achievementDailyView; }
  void SetDescription(const std::string& text);
  float GetHeight() const;
  Engine::RectTransform& Rect() const { return *rectTransform_; }

 protected:
  // Checks the parts, sets up the button and the bar, hides the daily part and the row.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// A row as the window's list uses it.
class AchievementContentPresenter : public GameFramework::ScreenViewBase, public GameFramework::IPoolObject {
 public:
  void SetModel(std::shared_ptr<AchievementContentModel> model) { model_ = std::move(model); }
  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    returnHelper_ = std::move(helper);
  }
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&AchievementContentPresenter::SetModel>,
                                             Engine::DI::Prop<&AchievementContentPresenter::SetReturnHelper>>;
  void SetView(AchievementContentView* view) { view_ = view; }
  // Hidden, locked again with no click action, and back under the pool.
  void Return() override;
  // Order of the window: a higher percentage first; any row before a missing one.
  int CompareTo(const AchievementContentPresenter* other) const;

  void SetAchievementContent(const AchievementData& data);
  const AchievementData& GetAchievement() const { return achievementData_; }
  float GetContentHeight() const { return view_->GetHeight(); }
  void SetLocalPosition(Engine::Vector3 position);
  // Only the reached mark on.
  void ReachMaxExp();
  void RegisterOnClickGain(std::function<void(int)> action) { onClickGain_ = std::move(action); }
  PrizeStatus GetStatus() const { return model_->GetStatus(); }
  AchievementContentView& View() const { return *view_; }

 protected:
  void SetUpHook_() override;

 private:
  void OnClickGain_();

  std::shared_ptr<AchievementContentModel> model_ = std::make_shared<AchievementContentModel>();
  AchievementContentView* view_ = nullptr;
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> returnHelper_;
  AchievementData achievementData_;
  std::function<void(int)> onClickGain_;
  Engine::Subscription click_;
};

// The row: "AchievementContentView" with "achievementButton_" ("gainedButton_", "lockBlock_" "Locked",
// "gainedBlock_" "Claimed"), "achievementExp" ("progressBar_", "progress", "finishedBlock" "Reached"),
// "achievementDescription", "achievementGift_" ("giftImg_", "amount"), "achievementDailyView_"
// ("expiredDate_"); 150 high.
Engine::ObjectTemplate AchievementContentViewTemplate();

}  // namespace GameLogic::AchievementSystem
