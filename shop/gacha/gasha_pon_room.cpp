/*
 * Runs the machine carousel: an arrow or a drag moves the focus in the model, and the view then
 * slides the panels to match. Turning is switched off when a slide starts, and EndTurning_
 * switches it on again, so turns do not overlap. SetUp has to come before the first opening,
 * because it gives the model its highest index and connects the view's events.
 */
#include "shop/gacha/gasha_pon_room.h"

#include "engine/container/factory.h"
#include "engine/input/input.h"
#include "tutorial/tutorial_section.h"
#include "tutorial/tutorial_services.h"

namespace GameLogic::IAPSystem {

// The neighbours wrap at both ends. With four panels maxIndex_ is 3, so focus 0 gives 3, 0, 1 and
// focus 3 gives 2, 3, 0.
GaShaPonRoomShowingPanelData GaShaPonRoomModel::GetShowingPanelData() const {
  GaShaPonRoomShowingPanelData data;
  data.leftIndex = focusIndex_ - 1 < 0 ? maxIndex_ : focusIndex_ - 1;
  data.middleIndex = focusIndex_;
  data.rightIndex = focusIndex_ + 1 > maxIndex_ ? 0 : focusIndex_ + 1;
  return data;
}

void DragPanelDetector::OnUpdate(float) {
  if (!ableAction || input_ == nullptr) return;
  const Engine::Input& input = *input_;
  // With two or more fingers down, the touch checks neither start, move nor end a drag.
  const bool oneTouch = input.TouchCount() == 1;
  if (input.GetMouseButtonDown(0)) {
    isDragging_ = true;
    startPoint_ = {input.MousePosition().x, input.MousePosition().y};
  } else if (oneTouch && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
    isDragging_ = true;
    startPoint_ = input.GetTouch(0).position;
  }
  if (!isDragging_) return;
  if (input.GetMouseButton(0))
    movingPoint_ = {input.MousePosition().x, input.MousePosition().y};
  else if (oneTouch && input.GetTouch(0).phase == Engine::TouchPhase::Moved)
    movingPoint_ = input.GetTouch(0).position;
  if (input.GetMouseButtonUp(0) || (oneTouch && input.GetTouch(0).phase == Engine::TouchPhase::Ended))
    OnTouchUpEvent_();
}

// Only the sideways distance counts, and it must exceed the limit of 100: from x 300 to 200
// nothing happens, while 300 to 199 is a left drag.
void DragPanelDetector::OnTouchUpEvent_() {
  isDragging_ = false;
  if (startPoint_.x - movingPoint_.x > switchPageAmount_) onDragLeft_();
  if (movingPoint_.x - startPoint_.x > switchPageAmount_) onDragRight_();
}

GaShaPonRoomPresenter::GaShaPonRoomPresenter(
    std::shared_ptr<IGaShaPonRoomView> view, std::shared_ptr<GaShaPonRoomModel> model,
    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder)
    : view_(std::move(view)),
      model_(std::move(model)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)) {}

void GaShaPonRoomPresenter::SetUp() {
  model_->SetUp();
  view_->RegisterOnClickTurnLeftButton([this] { TurnLeft_(); });
  view_->RegisterOnDragLeft([this] { TurnLeft_(); });
  view_->RegisterOnClickTurnRightButton([this] { TurnRight_(); });
  view_->RegisterOnDragRight([this] { TurnRight_(); });
  view_->RegisterOnEndTurning([this] { EndTurning_(); });
  view_->RegisterOnClickExitButtonEvent([this] { Exit_(); });
}

void GaShaPonRoomPresenter::OpenGaShaPonUI() {
  view_->Show();
  view_->PlayOpenGaShaPonUISound();
  // Puts the focus back to 0 before the panels and the page are read from the model; later, they
  // would show where the last visit ended.
  model_->Initialize();
  view_->UpdateNewShowingPanel(model_->GetShowingPanelData());
  view_->ShowCurrentPageLocation(model_->GetCurrentPage());
  view_->EnableChangePanel();
}

void GaShaPonRoomPresenter::Hide() {
  view_->Hide();
  view_->DisableChangePanel();
}

// The left turn brings the next machine into the middle.
void GaShaPonRoomPresenter::TurnLeft_() {
  // The model moves before the page is shown, so the dot changes as the slide starts.
  model_->TurnRight();
  view_->PlayTurnPageSound();
  view_->ShowCurrentPageLocation(model_->GetCurrentPage());
  view_->PlayTurnLeftAnim();
  view_->DisableChangePanel();
}

// The panels slide right and the previous machine comes in: from 0 the focus goes to 3 when there
// are four.
void GaShaPonRoomPresenter::TurnRight_() {
  model_->TurnLeft();
  view_->PlayTurnPageSound();
  view_->ShowCurrentPageLocation(model_->GetCurrentPage());
  view_->PlayTurnRightAnim();
  view_->DisableChangePanel();
}

// The panels are laid out anew only after the slide, from the focus that the turn has already set.
void GaShaPonRoomPresenter::EndTurning_() {
  view_->UpdateNewShowingPanel(model_->GetShowingPanelData());
  // While this tutorial section runs, turning stays off until EnableChangePanel is called from
  // elsewhere.
  if (!tutorialProgressRecorder_->IsSectionRunning(TutorialSystem::TutorialSection::PinBallGame))
    view_->EnableChangePanel();
}

void GaShaPonRoomPresenter::Exit_() {
  view_->Hide();
  view_->DisableChangePanel();
  // The room is already hidden and turning is off when the exit action runs.
  onExit_();
  view_->PlayClickExitButtonSound();
}

ENGINE_DI_FACTORY(GaShaPonRoomModel)
ENGINE_DI_FACTORY(GaShaPonRoomPresenter)

}  // namespace GameLogic::IAPSystem
