/*
 * Forwards the panel's calls to scene parts that it borrows as raw pointers: two texts, an
 * animator and two transforms. SetParts has to hand them over before set-up checks them, because
 * the later calls dereference them directly.
 */
#include "petslots/select_pet_view.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::ObjectChecker;

void SelectPetView::SetParts(const Parts& parts) {
  levelTxt_ = parts.levelTxt;
  petName_ = parts.petName;
  animator_ = parts.animator;
  expBar_ = parts.expBar;
  activityParentTransform_ = parts.activityParentTransform;
}

void SelectPetView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(levelTxt_);
  ObjectChecker::CheckNull(animator_);
  ObjectChecker::CheckNull(expBar_);
  ObjectChecker::CheckNull(activityParentTransform_);
}

void SelectPetView::PlayDownAnim() { animator_->Play("Down"); }
void SelectPetView::StayDownAnimation() { animator_->Play("StayDown"); }
void SelectPetView::PlayUpAnim() { animator_->Play("Up"); }
void SelectPetView::SetLevel(int level) { levelTxt_->SetText(fmt::format("Lv.{}", level)); }
void SelectPetView::SetPetName(const std::string& name) { petName_->SetText(name); }
// The value is a fraction despite its name: 0.25 scales the bar to a quarter of its full width and
// 1 fills it. It isn't clamped here, so callers must keep it within range.
void SelectPetView::SetLevelProgress(float percent) { expBar_->SetLocalScale({percent, 1, 1}); }
void SelectPetView::PlayClickPetButtonSound() { Play_(GameFramework::Audio::SoundClip::Icon); }

}  // namespace GameLogic::PetSlotSystem
