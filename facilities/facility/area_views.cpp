#include "facilities/facility/area_views.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::FacilitySystem {

void FacilityAreaView::SetCameraActive(bool active) {
  if (facilityCamera_ != nullptr) facilityCamera_->SetActive(active);
}

void FacilityAreaView::SetUpHook_() { GameFramework::ObjectChecker::CheckNull(facilityCamera_); }

void FacilityAreaButtonTriggerView::OnPress() {
  if (isTriggerFunctionActive_) onClickAreaEvent_();
}

void FacilityStatusSettingView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(parts_.facilityAreaView);
  ObjectChecker::CheckNull(parts_.facilityPivot);
  ObjectChecker::CheckNull(parts_.facilityView);
  ObjectChecker::CheckNull(parts_.petDockTriggerView);
  ObjectChecker::CheckNull(parts_.facilityBubbleAnchor);
  ObjectChecker::CheckNull(parts_.facilityPivotAnimator);
  ObjectChecker::CheckNull(parts_.facilityAreaButtonTriggerView);
}

void FacilityAreaObjectSoundPlayer::PlayClickFacilityButtonSound() {
  soundPlayer_->Play(GameFramework::Audio::SoundClip::Icon);
}

ENGINE_DI_FACTORY(FacilityAreaObjectSoundPlayer)

}  // namespace GameLogic::FacilitySystem
