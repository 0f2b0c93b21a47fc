/*
 * Polls four keys each frame and passes a fixed table row to the cloth or decoration customizer.
 */
#include "petroom/testing/pet_customizer_tester.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace GameLogic::PetRoomSystem {

void PetCustomizerTester::Update() {
  const Engine::Input& input = GetRuntime().GetInput();
  // The four checks are independent: with Z and X pressed in the same frame, coat 0 is put on
  // first and coat 1 after it.
  if (input.GetKeyDown(Engine::KeyCode::Z)) PutOnCoat_(0);
  if (input.GetKeyDown(Engine::KeyCode::X)) PutOnCoat_(1);
  if (input.GetKeyDown(Engine::KeyCode::Alpha0)) PutOnHeadDecoration_(0);
  if (input.GetKeyDown(Engine::KeyCode::Alpha1)) PutOnHeadDecoration_(1);
}

void PetCustomizerTester::PutOnCoat_(std::size_t row) {
  const auto& coats = settings_.petClothDefineTable.petCoatDefines;
  // With a single coat in the table, row 0 passes and row 1 returns here. The entry itself is
  // dereferenced below, so it must not be null.
  if (row >= coats.size()) return;
  petClothCustomizer_.SwitchCloth(settings_.petCustomize, *coats[row], ApparelSystem::ClothType::Coat, false);
}

void PetCustomizerTester::PutOnHeadDecoration_(std::size_t row) {
  const auto& heads = settings_.petDecorationDefineTable.headDefines;
  if (row >= heads.size()) return;
  petDecorationCustomizer_.SwitchDecoration(settings_.petCustomize, *heads[row],
                                            ApparelSystem::DecorationType::Head);
}

}  // namespace GameLogic::PetRoomSystem
