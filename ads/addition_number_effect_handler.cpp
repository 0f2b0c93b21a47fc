#include "ads/addition_number_effect_handler.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

void AdditionNumberEffectHandler::PlayAdditionEffect(int start, int addition, float duration, float period,
                                                     std::function<void()> onFinished) {
  start_ = start;
  addition_ = addition;
  duration_ = duration;
  period_ = period;
  elapsed_ = 0;
  sinceReport_ = 0;
  onFinished_ = std::move(onFinished);
  playing_ = true;
}

void AdditionNumberEffectHandler::Stop() {
  playing_ = false;
  onFinished_ = nullptr;
}

void AdditionNumberEffectHandler::OnUpdate(float deltaTime) {
  if (!playing_) return;
  elapsed_ += deltaTime;
  sinceReport_ += deltaTime;
  if (elapsed_ >= duration_) {
    playing_ = false;
    Report_(start_ + addition_);
    // The listener may start the next count from here.
    auto finished = std::move(onFinished_);
    onFinished_ = nullptr;
    if (finished) finished();
    return;
  }
  if (sinceReport_ < period_) return;
  sinceReport_ = 0;
  Report_(start_ + static_cast<int>(static_cast<float>(addition_) * (elapsed_ / duration_)));
}

void AdditionNumberEffectHandler::Report_(int value) const {
  if (onNumberAddition_) onNumberAddition_(value);
}

ENGINE_DI_FACTORY(AdditionNumberEffectHandler)

}  // namespace GameLogic::AdsSystem
