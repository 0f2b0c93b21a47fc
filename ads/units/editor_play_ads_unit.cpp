/*
 * Imitates an ad network with a timer. PlayAds starts the countdown, OnUpdate advances it, and its
 * end tells one of two listeners the outcome.
 */
#include "ads/units/editor_play_ads_unit.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

const char* SelectAdTypeName(SelectAdType type) {
  switch (type) {
    case SelectAdType::Editor:
      return "Editor";
    case SelectAdType::Google:
      return "Google";
    case SelectAdType::Vungle:
      return "Vungle";
  }
  // Reached by a value cast from outside the enum, such as 3.
  return "Unknown";
}

// Nothing needs loading, so the listener runs inside this call; register it first.
void EditorPlayAdsUnit::LoadAd() {
  if (onLoadFinishedEvent_) onLoadFinishedEvent_();
}

void EditorPlayAdsUnit::PlayAds() {
  isPlayingAd_ = true;
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&EditorPlayAdsUnit::OnMockPlayEnded_>(this),
                       mockAdsPlayingDurationTime_);
}

void EditorPlayAdsUnit::OnUpdate(float deltaTime) {
  // The countdown moves only between PlayAds and its end.
  if (isPlayingAd_) eventInvoker_.OnUpdate(deltaTime);
}

void EditorPlayAdsUnit::OnMockPlayEnded_() {
  if (isAdCompletePlayFinished_) {
    if (onAdPlaySuccessEvent_) onAdPlaySuccessEvent_();
  } else if (onAdPlayFailedEvent_) {
    onAdPlayFailedEvent_();
  }
  isPlayingAd_ = false;
  isAdCompletePlayFinished_ = !isAdCompletePlayFinished_;
}

ENGINE_DI_FACTORY(EditorPlayAdsUnit)

}  // namespace GameLogic::AdsSystem
