/*
 * Checks and prepares the pop-up's number and animator, leaves it hidden, and fades between two
 * named animator states on request.
 */
#include "slotgame/shell/get_item_view_base.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::LittlePirrinGame {

void GetItemViewBase::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(number_);
  number_->SetUp();
  number_->Initialize();
  // Taken from the view's own object, not handed in through SetParts.
  animator_ = GetGameObject().GetComponent<Engine::Animator>();
  GameFramework::ObjectChecker::CheckNull(animator_);
  // Copied here, so renaming a state through SetShowAnimName or SetHideAnimName later changes
  // nothing until the next set-up.
  showAnimHash_ = showAnimName_;
  hideAnimHash_ = hideAnimName_;
  Hide();
}

void GetItemViewBase::SetNumber(int number) { number_->SetNumber(number); }

void GetItemViewBase::PlayShowAnim() { animator_->CrossFade(showAnimHash_, crossFadeTime_); }

void GetItemViewBase::PlayHideAnim() { animator_->CrossFade(hideAnimHash_, crossFadeTime_); }

}  // namespace GameLogic::LittlePirrinGame
