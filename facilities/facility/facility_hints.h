#pragma once
// The new-facility dot of the room's facility button: on while some obtained facility is not yet placed.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

class INewFacilityHintLocalTxtHolder;

class NewFacilityHintHandler {
 public:
  using Inject = Engine::DI::Deps<INewFacilityHintLocalTxtHolder, PetRoomSystem::FunctionButtonPresenter>;
  NewFacilityHintHandler(std::shared_ptr<INewFacilityHintLocalTxtHolder> holder,
                         std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter)
      : holder_(std::move(holder)), functionButtonPresenter_(std::move(functionButtonPresenter)) {}
  // Records the facility as new and puts the dot on (also when it was new already).
  virtual ~NewFacilityHintHandler() = default;
  virtual void WriteNewFacility(int facilityId);
  // The dot is on exactly while the record lists a facility.
  virtual void CheckNewFacilityHintActivation();

 private:
  std::shared_ptr<INewFacilityHintLocalTxtHolder> holder_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityHintHandler)

}  // namespace GameLogic::FacilitySystem
