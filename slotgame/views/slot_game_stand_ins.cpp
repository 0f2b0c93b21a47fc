#include "slotgame/views/slot_game_stand_ins.h"

#include "engine/container/factory.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/game/feeding_intimacy.h"

namespace GameLogic::LittlePirrinGame {

void FeedingSequenceHandler::Fly(std::vector<std::function<void()>> arrivals, std::function<void()> end) {
  Record_(fmt::format("Fly({})", arrivals.size()));
  arrivals_.assign(arrivals.begin(), arrivals.end());
  end_ = std::move(end);
}

void FeedingSequenceHandler::OnUpdate(float) {
  if (arrivals_.empty()) return;
  auto arrival = std::move(arrivals_.front());
  arrivals_.pop_front();
  arrival();
  if (arrivals_.empty() && end_) std::exchange(end_, nullptr)();
}

FeedingAwardFacade::FeedingAwardFacade(std::shared_ptr<AwardDataSetter> awardDataSetter,
                                       std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                                       std::shared_ptr<IncreaseIntimacyHandler> increaseIntimacyHandler,
                                       std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("FeedingAwardFacade", std::move(recorder)),
      awardDataSetter_(std::move(awardDataSetter)),
      feedingSequenceHandler_(std::move(feedingSequenceHandler)),
      increaseIntimacyHandler_(std::move(increaseIntimacyHandler)) {}

std::vector<int> FeedingAwardFacade::FlyingLampScores_() const {
  std::vector<int> scores;
  auto award = awardDataSetter_->GetAfterModifiedDrawAwardData();
  if (!award) return scores;
  if (award->CurrentScore > 0) scores.push_back(award->CurrentScore);
  if (auto* draw = dynamic_cast<const DrawAwardData*>(award.get())) {
    for (const auto& extra : draw->AdditionalAwards)
      if (extra.Score > 0) scores.push_back(extra.Score);
  }
  return scores;
}

void FeedingAwardFacade::StartFeeding() {
  Record_("StartFeeding");
  increaseIntimacyHandler_->Init();
  std::vector<std::function<void()>> arrivals;
  for (int score : FlyingLampScores_()) {
    arrivals.emplace_back([this, score] {
      onFeedingMoment_.Invoke();
      increaseIntimacyHandler_->IncreaseIntimacyOf(score);
    });
  }
  feedingSequenceHandler_->Fly(std::move(arrivals), [this] { onFeedingEnd_.Invoke(); });
}

void LittleGameCatPresenter::OnUpdate(float deltaTime) {
  if (eatRemaining_ > 0.0f && (eatRemaining_ -= deltaTime) <= 0.0f) Run_(lastEatFruitAnimEnd_);
  if (checkRemaining_ > 0.0f && (checkRemaining_ -= deltaTime) <= 0.0f) Run_(lastEatFruitAnimEnd_);
  if (notEatRemaining_ > 0.0f && (notEatRemaining_ -= deltaTime) <= 0.0f) Run_(notEatAnimEnd_);
}

void LittleGameCatPresenter::PlayEatFruitAnim() {
  Record_("PlayEatFruitAnim");
  eatRemaining_ = kAnimationLength;
  playedEat_ = true;
}

void LittleGameCatPresenter::PlayNotEatAnim() {
  Record_("PlayNotEatAnim");
  notEatRemaining_ = kAnimationLength;
}

void LittleGameCatPresenter::StartCheckTheLastEatFruitAnimEnd() {
  Record_("StartCheckTheLastEatFruitAnimEnd");
  checkRemaining_ = playedEat_ ? kAnimationLength : kUnknownAnimationLength;
}

ENGINE_DI_FACTORY(LittlePirrinGameLeaveGameSetter)
ENGINE_DI_FACTORY(MenuPresenterSetter)
ENGINE_DI_FACTORY(TrainAwardAccumulatedData)
ENGINE_DI_FACTORY(LittlePirrinGameNotMeetToPlayConditionsObserver)
ENGINE_DI_FACTORY(FeedingSequenceHandler)
ENGINE_DI_FACTORY(FeedingAwardFacade)
ENGINE_DI_FACTORY(LittleGameCatPresenter)

}  // namespace GameLogic::LittlePirrinGame
