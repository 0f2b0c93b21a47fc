#pragma once
// The rest of the slot game as its procedure, states and leave flow call it, until it lands: the feeding
// sequence, the game cat, the end dialogs' signal, the manual and leave setters, the adventure menu's setter,
// the train award's running total and the jackpot music switch. Each records its calls; the feeding and the
// cat keep their timers so that a round can be played to its end.
#include <fmt/format.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "slotgame/animation/draw_award_animation.h"

namespace GameLogic::LittlePirrinGame {

class AwardDataSetter;
class IncreaseIntimacyHandler;

STAND_IN_RECORDING_SERVICE(LittlePirrinGameLeaveGameSetter, GameFramework::RecordingLoopService)
STAND_IN_RECORDING_SERVICE(MenuPresenterSetter, GameFramework::RecordingLoopService)

class TrainAwardAccumulatedData : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TrainAwardAccumulatedData(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TrainAwardAccumulatedData", std::move(recorder)) {}
  void Init() { Record_("Init"); }
};
ENGINE_DI_FACTORY_DECL(TrainAwardAccumulatedData)

// The two dialogs that end a game: the mandatory end (intimacy limit) and the continue dialog (credit).
class LittlePirrinGameNotMeetToPlayConditionsObserver : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LittlePirrinGameNotMeetToPlayConditionsObserver(
      std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LittlePirrinGameNotMeetToPlayConditionsObserver", std::move(recorder)) {}
  void InvokeIntimacyOverLimitEvent() { Record_("InvokeIntimacyOverLimitEvent"); }
  void InvokeCreditNotEnoughEvent() { Record_("InvokeCreditNotEnoughEvent"); }
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameNotMeetToPlayConditionsObserver)

// Flies the won lamps to the cat, one arrival per frame.
class FeedingSequenceHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FeedingSequenceHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FeedingSequenceHandler", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  // arrivals: one action per lamp; end runs after the last one.
  void Fly(std::vector<std::function<void()>> arrivals, std::function<void()> end);
  void OnUpdate(float deltaTime);

 private:
  std::deque<std::function<void()>> arrivals_;
  std::function<void()> end_;
};
ENGINE_DI_FACTORY_DECL(FeedingSequenceHandler)

// Feeds the drawn award's lamps (the main lamp and each extra lamp with a score) to the cat.
class FeedingAwardFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<AwardDataSetter, FeedingSequenceHandler, IncreaseIntimacyHandler,
                                  GameFramework::CallRecorder>;
  FeedingAwardFacade(std::shared_ptr<AwardDataSetter> awardDataSetter,
                     std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                     std::shared_ptr<IncreaseIntimacyHandler> increaseIntimacyHandler,
                     std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp() { Record_("SetUp"); }
  Engine::Subscription RegisterOnFeedingMoment(std::function<void()> action) {
    return onFeedingMoment_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnFeedingEnd(std::function<void()> action) {
    return onFeedingEnd_.Register(std::move(action));
  }
  bool CanFeed() const { return !FlyingLampScores_().empty(); }
  void StartFeeding();

 private:
  std::vector<int> FlyingLampScores_() const;

  std::shared_ptr<AwardDataSetter> awardDataSetter_;
  std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler_;
  std::shared_ptr<IncreaseIntimacyHandler> increaseIntimacyHandler_;
  Engine::SingleListener<> onFeedingMoment_;
  Engine::SingleListener<> onFeedingEnd_;
};
ENGINE_DI_FACTORY_DECL(FeedingAwardFacade)

// The cat of the mini-game rooms: its eat and not-eat animations last kAnimationLength seconds.
class LittleGameCatPresenter : public GameFramework::RecordingService {
 public:
  static constexpr float kAnimationLength = 1.0f;
  static constexpr float kUnknownAnimationLength = 2.0f;
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LittleGameCatPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LittleGameCatPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void OnUpdate(float deltaTime);
  void PlayGainBonusAnim() { Record_("PlayGainBonusAnim"); }
  void PlayUseItemAnim() { Record_("PlayUseItemAnim"); }
  void PlayLittlePirrinIdleAnim() { Record_("PlayLittlePirrinIdleAnim"); }
  void PlayDoubleHeartAnim() { Record_("PlayDoubleHeartAnim"); }
  void PlayEatFruitAnim();
  void PlayNotEatAnim();
  void RegisterTheLastEatFruitAnimEnd(std::function<void()> action) {
    lastEatFruitAnimEnd_ = std::move(action);
  }
  void UnRegisterTheLastEatFruitAnimEnd() {
    lastEatFruitAnimEnd_ = [] {};
  }
  void StartCheckTheLastEatFruitAnimEnd();
  void RegisterPlayNotEatAnimEndEvent(std::function<void()> action) { notEatAnimEnd_ = std::move(action); }
  void UnRegisterPlayNotEatAnimEnd() {
    notEatAnimEnd_ = [] {};
  }
  void DelayPlayEatFruitSound(float seconds) { Record_(fmt::format("DelayPlayEatFruitSound({})", seconds)); }
  void DelayPlayCatCapturedSound(float seconds) {
    Record_(fmt::format("DelayPlayCatCapturedSound({})", seconds));
  }

 private:
  // Copies first: the action may register another one.
  static void Run_(const std::function<void()>& action) {
    auto copy = action;
    copy();
  }

  std::function<void()> lastEatFruitAnimEnd_ = [] {};
  std::function<void()> notEatAnimEnd_ = [] {};
  float eatRemaining_ = 0.0f;
  float notEatRemaining_ = 0.0f;
  float checkRemaining_ = 0.0f;
  bool playedEat_ = false;
};
ENGINE_DI_FACTORY_DECL(LittleGameCatPresenter)

}  // namespace GameLogic::LittlePirrinGame
