#pragma once
// The seven-day panel and the day's card: their presenters and the handlers that fill them from the table
// and the states.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class LocalizationTextHandler;
}  // namespace GameFramework
namespace GameFramework::Timer {
class EventInvoker;
}  // namespace GameFramework::Timer

namespace GameLogic::RewardSystem {

class DailyRewardStateHolder;
class IDailyRewardPanelView;
class ITodayDailyRewardView;
class LoginAwardToStoreItemConverter;
class StoreItemSpriteParser;
class StoreItemTypeConverter;

class DailyRewardPanelPresenter {
 public:
  using Inject = Engine::DI::Deps<IDailyRewardPanelView>;
  explicit DailyRewardPanelPresenter(std::shared_ptr<IDailyRewardPanelView> view) : view_(std::move(view)) {}
  // The back button plays its sound, then runs the back listener.
  void SetUp();
  Engine::Subscription RegisterOnBackButtonClickEvent(std::function<void()> action) {
    return onBackButtonClick_.Register(std::move(action));
  }
  // With the opening sound.
  void Show();
  void Hide();
  IDailyRewardPanelView& View() { return *view_; }

 private:
  std::shared_ptr<IDailyRewardPanelView> view_;
  Engine::SingleListener<> onBackButtonClick_;
  Engine::Subscription backSubscription_;
};
ENGINE_DI_FACTORY_DECL(DailyRewardPanelPresenter)

// Fills the docks: each day's title, picture and amount, and the received days' ticks.
class DailyRewardPanelDetailHandler {
 public:
  using Inject =
      Engine::DI::Deps<DailyRewardPanelPresenter, DailyRewardStateHolder, LoginAwardToStoreItemConverter,
                       StoreItemSpriteParser, GameFramework::LocalizationTextHandler>;
  DailyRewardPanelDetailHandler(std::shared_ptr<DailyRewardPanelPresenter> panelPresenter,
                                std::shared_ptr<const DailyRewardStateHolder> stateHolder,
                                std::shared_ptr<const LoginAwardToStoreItemConverter> converter,
                                std::shared_ptr<const StoreItemSpriteParser> spriteParser,
                                std::shared_ptr<const GameFramework::LocalizationTextHandler> texts)
      : panelPresenter_(std::move(panelPresenter)),
        stateHolder_(std::move(stateHolder)),
        converter_(std::move(converter)),
        spriteParser_(std::move(spriteParser)),
        texts_(std::move(texts)) {}
  void ShowDocksAwardState();
  void SetDailyAwardDetails();
  // The claimed day: its gain animation, shadow and tick.
  void ShowDayReceived(int dayId);

 private:
  std::shared_ptr<DailyRewardPanelPresenter> panelPresenter_;
  std::shared_ptr<const DailyRewardStateHolder> stateHolder_;
  std::shared_ptr<const LoginAwardToStoreItemConverter> converter_;
  std::shared_ptr<const StoreItemSpriteParser> spriteParser_;
  std::shared_ptr<const GameFramework::LocalizationTextHandler> texts_;
};
ENGINE_DI_FACTORY_DECL(DailyRewardPanelDetailHandler)

// The day's card: shown for 2.333 seconds of its own clock, then hidden before its end listener runs.
class TodayDailyRewardPresenter {
 public:
  static constexpr float rewardAnimationDurationTime_ = 2.333f;
  using Inject = Engine::DI::Deps<ITodayDailyRewardView, GameFramework::Timer::EventInvoker>;
  TodayDailyRewardPresenter(std::shared_ptr<ITodayDailyRewardView> view,
                            std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : view_(std::move(view)), eventInvoker_(std::move(eventInvoker)) {}
  Engine::Subscription RegisterOnRewardAnimationEndEvent(std::function<void()> action) {
    return onRewardAnimationEnd_.Register(std::move(action));
  }
  // Shows the card, arms its end and plays the gain sound.
  void ShowWithAnimation();
  void Hide();
  void OnUpdate(float deltaTime);
  ITodayDailyRewardView& View() { return *view_; }

 private:
  void OnAnimationEnd_();

  std::shared_ptr<ITodayDailyRewardView> view_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  Engine::SingleListener<> onRewardAnimationEnd_;
};
ENGINE_DI_FACTORY_DECL(TodayDailyRewardPresenter)

// The card's texts and picture for a claimed day.
class TodayDailyRewardUIDetailHandler {
 public:
  using Inject =
      Engine::DI::Deps<TodayDailyRewardPresenter, LoginAwardToStoreItemConverter, StoreItemSpriteParser,
                       StoreItemTypeConverter, GameFramework::LocalizationTextHandler>;
  TodayDailyRewardUIDetailHandler(std::shared_ptr<TodayDailyRewardPresenter> todayPresenter,
                                  std::shared_ptr<const LoginAwardToStoreItemConverter> converter,
                                  std::shared_ptr<const StoreItemSpriteParser> spriteParser,
                                  std::shared_ptr<const StoreItemTypeConverter> typeConverter,
                                  std::shared_ptr<const GameFramework::LocalizationTextHandler> texts)
      : todayPresenter_(std::move(todayPresenter)),
        converter_(std::move(converter)),
        spriteParser_(std::move(spriteParser)),
        typeConverter_(std::move(typeConverter)),
        texts_(std::move(texts)) {}
  void SetTodayRewardDetails(int dayId);

 private:
  std::shared_ptr<TodayDailyRewardPresenter> todayPresenter_;
  std::shared_ptr<const LoginAwardToStoreItemConverter> converter_;
  std::shared_ptr<const StoreItemSpriteParser> spriteParser_;
  std::shared_ptr<const StoreItemTypeConverter> typeConverter_;
  std::shared_ptr<const GameFramework::LocalizationTextHandler> texts_;
};
ENGINE_DI_FACTORY_DECL(TodayDailyRewardUIDetailHandler)

// "Day_1" with its {0} the day's number from 1.
std::string DayTitle(const GameFramework::LocalizationTextHandler& texts, int dayId);

}  // namespace GameLogic::RewardSystem
