#pragma once
// The room cats' blank presenters, their reset to a free walk at a random point, and the idle-cat query of
// the facility docks.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/movement/random_position_generator.h"

namespace Engine {
class Random;
}

namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::FacilitySystem {
class AreaGroupSlot;
class MoveBoundary;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

class CompositePetViewContainer;
class PetPresenter;
struct ArriveDockPointSetting;
struct TouchingRotateSpeed;

class EmptyPetStatusBuilder {
 public:
  using Inject = Engine::DI::Deps<FacilitySystem::AreaGroupSlot, TouchingRotateSpeed, ArriveDockPointSetting,
                                  GameFramework::Audio::GameSoundPlayer, Engine::Random>;
  EmptyPetStatusBuilder(std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot,
                        std::shared_ptr<TouchingRotateSpeed> touchingRotateSpeed,
                        std::shared_ptr<ArriveDockPointSetting> arriveDockPointSetting,
                        std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer,
                        std::shared_ptr<Engine::Random> random);
  // A presenter of new parts for one room slot, moving in area 0.
  std::shared_ptr<PetPresenter> BuildEmptyPetPresenter();

 private:
  std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<TouchingRotateSpeed> touchingRotateSpeed_;
  std::shared_ptr<ArriveDockPointSetting> arriveDockPointSetting_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
  std::shared_ptr<Engine::Random> random_;
};
ENGINE_DI_FACTORY_DECL(EmptyPetStatusBuilder)

class PetStatusInitializer {
 public:
  using Inject = Engine::DI::Deps<CompositePetViewContainer, FacilitySystem::MoveBoundary, Engine::Random>;
  PetStatusInitializer(std::shared_ptr<CompositePetViewContainer> petViewContainer,
                       std::shared_ptr<FacilitySystem::MoveBoundary> moveBoundary,
                       std::shared_ptr<Engine::Random> random);
  virtual ~PetStatusInitializer() = default;
  // The random points come from the room's move box.
  void SetUp();
  // Virtual so that a test can watch the loading end's calls.
  virtual void InitializePetBoundaryToArea0();
  // Every shown cat set free, its colliders on, off any dock, at a random point, walking off.
  virtual void InitializeAllPetStatus();
  // Virtual so that a test can watch which cats are re-placed.
  virtual void InitializerPetStatus(PetPresenter& pet);

 private:
  std::shared_ptr<CompositePetViewContainer> petViewContainer_;
  std::shared_ptr<FacilitySystem::MoveBoundary> moveBoundary_;
  RandomPositionGenerator randomPositionGenerator_;
};
ENGINE_DI_FACTORY_DECL(PetStatusInitializer)

class IdlePetGetter {
 public:
  using Inject = Engine::DI::Deps<CompositePetViewContainer>;
  explicit IdlePetGetter(std::shared_ptr<CompositePetViewContainer> petViewContainer)
      : petViewContainer_(std::move(petViewContainer)) {}
  // In slot order: the shown cats other than withoutPet that move freely in withoutPet's area.
  std::vector<std::shared_ptr<PetPresenter>> GetIdlePets(const PetPresenter& withoutPet) const;

 private:
  std::shared_ptr<CompositePetViewContainer> petViewContainer_;
};
ENGINE_DI_FACTORY_DECL(IdlePetGetter)

}  // namespace GameLogic::PetRoomSystem
