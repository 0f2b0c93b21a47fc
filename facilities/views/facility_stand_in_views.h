#pragma once
// The facility and background views and the room's park objects as the room's builders place them: bare
// stand-in views.
#include "facilities/areas/area_unlocking.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/rotate_facility_view.h"
#include "framework/bases/stand_in_views.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameLogic::FacilitySystem {

class IFacilityHomePageView {
 public:
  virtual ~IFacilityHomePageView() = default;
  // The effect canvas's rectangle and the camera it is seen through, for placing marks over facilities.
  virtual void SetCanvasRectTransform(Engine::RectTransform* rectTransform) = 0;
  virtual void SetLookCanvasCamera(Engine::Camera* camera) = 0;
};
class FacilityHomePageView : public GameFramework::StandInScreenView, public IFacilityHomePageView {
 public:
  void SetCanvasRectTransform(Engine::RectTransform* rectTransform) override { canvasRect_ = rectTransform; }
  void SetLookCanvasCamera(Engine::Camera* camera) override { lookCamera_ = camera; }
  Engine::RectTransform* CanvasRectTransform() const { return canvasRect_; }
  Engine::Camera* LookCanvasCamera() const { return lookCamera_; }

 private:
  Engine::RectTransform* canvasRect_ = nullptr;
  Engine::Camera* lookCamera_ = nullptr;
};
Engine::ObjectTemplate FacilityHomePageViewTemplate();
STAND_IN_SCREEN_VIEW(BackgroundBagView)
STAND_IN_SCREEN_VIEW(InstallFacilityView)
STAND_IN_SCREEN_VIEW(EnterFacilityStoreView)
STAND_IN_SCREEN_VIEW(FacilityStoreView)
STAND_IN_SCREEN_VIEW(BackgroundStoreView)
STAND_IN_SCREEN_VIEW(ParkAnimatorPlayer)

}  // namespace GameLogic::FacilitySystem
