#pragma once
// Developer component that dresses a cat model from the definition tables: Z and X put coat 0 or 1 on it,
// keys 0 and 1 head decoration 0 or 1.
#include "apparel/customize/pet_customizers.h"
#include "engine/core/component.h"

namespace GameLogic::PetRoomSystem {

class PetCustomizerTester : public Engine::Component {
 public:
  struct Settings {
    ApparelSystem::PetCustomize* petCustomize = nullptr;
    ApparelSystem::PetClothDefineTable petClothDefineTable;
    ApparelSystem::PetDecorationDefineTable petDecorationDefineTable;
  };
  explicit PetCustomizerTester(Settings settings) : settings_(std::move(settings)) {}

 protected:
  void Update() override;

 private:
  // A row the table does not have is skipped.
  void PutOnCoat_(std::size_t row);
  void PutOnHeadDecoration_(std::size_t row);

  Settings settings_;
  ApparelSystem::PetClothCustomizer petClothCustomizer_;
  ApparelSystem::PetDecorationCustomizer petDecorationCustomizer_;
};

}  // namespace GameLogic::PetRoomSystem
