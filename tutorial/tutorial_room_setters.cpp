/*
 * Connects the tutorial's data to the spotlight and touch views and passes the room's updates to
 * the runner. SetUp hooks each presenter to its view once; after that steps only swap the
 * presenter's listener, and the display methods place the view before showing it.
 */
#include "tutorial/tutorial_room_setters.h"

#include "engine/container/factory.h"
#include "engine/ui/sprite.h"
#include "rewards/milestone_facade.h"
#include "tutorial/tutorial_presenter.h"
#include "tutorial/views/teaching_views.h"

namespace GameLogic::TutorialSystem {

namespace {

// A template, so that both view types can share it; a value outside the three cases leaves the
// alignment as it was.
template <class View>
void Align(View& view, AlignScreenType type) {
  switch (type) {
    case AlignScreenType::Center:
      view.SetAlignCenterType();
      break;
    case AlignScreenType::Left:
      view.SetAlignLeftType();
      break;
    case AlignScreenType::Right:
      view.SetAlignRightType();
      break;
  }
}

}  // namespace

void SpotLightHintPresenter::SetUp() {
  // The lambda looks up the listener at each press, so one registered later takes effect without
  // another SetUp.
  view_->RegisterOnClickFullScreen([this] { InvokeOnClickFullScreen(); });
}

void SpotLightHintPresenter::ShowSpotLightAndMask(const SpotLightUIData& data) {
  Align(*view_, data.AlignScreenType);
  view_->SetSpotLightPosition({data.position.x, data.position.y, 0.0f});
  view_->SetSizeDelta(data.size);
  view_->SetBlockTransparent(data.transparent);
  view_->Show();
}

void SpotLightHintPresenter::SetSpotLightSprite(const Engine::Sprite& sprite) {
  view_->ChangeSpotLightSprite(sprite);
}

void SpotLightHintPresenter::CloseSpotLightAndMask() { view_->Hide(); }

void TouchUIPresenter::SetUp() {
  view_->RegisterOnClick([this] { InvokeOnTouchEvent_(); });
}

void TouchUIPresenter::DisplayByData(const StepData& data) {
  // The spotlight's position and size are read even if its isShow is false, so a step with only a
  // touch button must fill them in too.
  const SpotLightUIData& spot = data.spotLightUiData;
  const TouchUIData& touch = data.touchUiData;
  Align(*view_, touch.AlignScreenType);
  // The button always lies over the spotlight's hole.
  view_->SetButtonPosition(spot.position);
  view_->SeSetButtonSize(spot.size);
  view_->SetHand(touch.touchType, touch.horizontalPosition);
  view_->SetDescription(touch.uiName);
  view_->SetAnchoredPos({touch.position.x, touch.position.y});
  view_->Show();
}

void TouchUIPresenter::Close() { view_->Hide(); }

void TutorialFacade::SetUp() {
  mileStoneFacade_->RegisterOnClickCloseUIButton([] {});
  mileStoneAwardWithdrawal_->RegisterOnClickFacilityAwardEvent([] {});
}

// Steps that end without a press depend on this call to finish.
void TutorialFacade::OnUpdate(float deltaTime) { tutorialPresenter_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(SpotLightHintPresenter)
ENGINE_DI_FACTORY(TouchUIPresenter)
ENGINE_DI_FACTORY(TutorialFacade)

}  // namespace GameLogic::TutorialSystem
