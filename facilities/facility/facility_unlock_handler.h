#pragma once
// How many areas the facility mode offers: the area marks it lights and the home page's markers.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;
class FacilityHomePagePresenter;
class FacilityMarkLockViewer;

class FacilityUnlockHandler {
 public:
  using Inject = Engine::DI::Deps<FacilityMarkLockViewer, FacilityHomePagePresenter, AreaGroupSlot>;
  FacilityUnlockHandler(std::shared_ptr<FacilityMarkLockViewer> markLockViewer,
                        std::shared_ptr<FacilityHomePagePresenter> homePagePresenter,
                        std::shared_ptr<AreaGroupSlot> areaGroupSlot)
      : markLockViewer_(std::move(markLockViewer)),
        homePagePresenter_(std::move(homePagePresenter)),
        areaGroupSlot_(std::move(areaGroupSlot)) {}
  virtual ~FacilityUnlockHandler() = default;
  // A count above the room's areas counts as all of them.
  virtual void UnlockAreaAmount(int areaAmount);
  int GetUnlockAreaAmount() const;

 private:
  std::shared_ptr<FacilityMarkLockViewer> markLockViewer_;
  std::shared_ptr<FacilityHomePagePresenter> homePagePresenter_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
};
ENGINE_DI_FACTORY_DECL(FacilityUnlockHandler)

}  // namespace GameLogic::FacilitySystem
