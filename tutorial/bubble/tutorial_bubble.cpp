/*
 * Places the tutorial bubble on a canvas over a point in the world. The handler's SetUp passes the
 * canvas rectangle and camera through the presenter to the model, and ShowBubble later uses them
 * to turn the look target into a canvas point.
 */
#include "tutorial/bubble/tutorial_bubble.h"

#include "bubbles/views/pet_bubble_views.h"
#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "petroom/intro/intro_cameras.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::TutorialSystem {

Engine::Vector2 TutorialBubbleModel::GetBubblePosition(Engine::Vector3 world) const {
  Engine::Vector2 local;
  // Before SetUp has supplied both pointers there is nothing to convert with, so the default point
  // is returned.
  if (canvasRectTransform_ == nullptr || lookCanvasCamera_ == nullptr) return local;
  const Engine::Vector3 screen = lookCanvasCamera_->WorldToScreenPoint(world);
  Engine::UI::ScreenPointToLocalPointInRectangle(*canvasRectTransform_, {screen.x, screen.y},
                                                 lookCanvasCamera_, local);
  return local;
}

void TutorialBubblePresenter::SetPlacement(const Engine::RectTransform* canvasRect,
                                           const Engine::Camera* camera) {
  model_->SetCanvasRectTransform(canvasRect);
  model_->SetLookCanvasCamera(camera);
}

void TutorialBubblePresenter::ShowBubble() {
  // Worked out anew on each call, but only then: a bubble already showing does not follow a target
  // or camera that moves.
  const Engine::Vector3 world = introVirtualCamera_->GetLookTargetPosition() + setting_->TutorialPetPivot;
  bubbleView_->SetAnchoredPosition(model_->GetBubblePosition(world));
  const float size = setting_->TutorialBubbleSize;
  bubbleView_->GetGameObject().GetTransform().SetLocalScale({size, size, size});
  // Comes last, so the bubble is placed and scaled before it is switched on.
  bubbleView_->SetBubbleActive();
}

void TutorialBubblePresenter::HideBubble() { bubbleView_->SetBubbleInactive(); }

void TutorialBubbleHandler::SetUp() {
  presenter_->SetPlacement(petRoomEffectCanvas_->GetGameObject().GetRectTransform(),
                           gameCamera_->GetCamera());
}

void TutorialBubbleHandler::ShowBubble() { presenter_->ShowBubble(); }
void TutorialBubbleHandler::HideBubble() { presenter_->HideBubble(); }

ENGINE_DI_FACTORY(TutorialBubbleModel)
ENGINE_DI_FACTORY(TutorialBubblePresenter)
ENGINE_DI_FACTORY(TutorialBubbleHandler)

}  // namespace GameLogic::TutorialSystem
