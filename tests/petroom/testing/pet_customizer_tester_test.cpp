#include "petroom/testing/pet_customizer_tester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/customize/pet_customize.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using GameLogic::PetRoomSystem::PetCustomizerTester;
using Strings = std::vector<std::string>;

template <class Record>
std::vector<std::shared_ptr<Record>> Records(std::vector<int> indexes) {
  std::vector<std::shared_ptr<Record>> records;
  for (int index : indexes) {
    records.push_back(std::make_shared<Record>());
    records.back()->index = index;
  }
  return records;
}

struct PetCustomizerTesterTest : ::testing::Test {
  explicit PetCustomizerTesterTest(std::vector<int> coats = {201, 202}, std::vector<int> heads = {301, 302}) {
    Engine::GameObject& pet = runtime.CreateObject("Pet");
    PetCustomizerTester::Settings settings;
    settings.petCustomize = pet.AddComponent<Apparel::PetCustomize>();
    settings.petClothDefineTable.petCoatDefines = Records<Apparel::PetCoatDefine>(coats);
    settings.petDecorationDefineTable.headDefines = Records<Apparel::PetHeadDecorationDefine>(heads);
    tester = pet.AddComponent<PetCustomizerTester>(std::move(settings));
    runtime.Step(0.1f);
  }
  void Tap(Engine::KeyCode key) {
    runtime.GetInput().PressKey(key);
    runtime.Step(0.1f);
    runtime.GetInput().ReleaseKey(key);
  }

  Engine::Runtime runtime;
  PetCustomizerTester* tester = nullptr;
};

TEST_F(PetCustomizerTesterTest, KeysPutCoatsAndHeadDecorationsOfTheTablesOnThePet) {
  for (auto key : {Engine::KeyCode::X, Engine::KeyCode::Alpha0, Engine::KeyCode::Z, Engine::KeyCode::Alpha1,
                   Engine::KeyCode::C}) {
    Tap(key);
  }
  // A coat, not a whole coat; a head decoration.
  EXPECT_EQ(tester->GetPetClothCustomizer().Calls(),
            (Strings{"SwitchCloth(pet, 202, 0, false)", "SwitchCloth(pet, 201, 0, false)"}));
  EXPECT_EQ(tester->GetPetDecorationCustomizer().Calls(),
            (Strings{"SwitchDecoration(pet, 301, 0)", "SwitchDecoration(pet, 302, 0)"}));
}

struct ShortTablesTest : PetCustomizerTesterTest {
  ShortTablesTest() : PetCustomizerTesterTest({201}, {}) {}
};

TEST_F(ShortTablesTest, ARowTheTableLacksIsSkipped) {
  for (auto key : {Engine::KeyCode::X, Engine::KeyCode::Alpha0, Engine::KeyCode::Z}) Tap(key);
  EXPECT_EQ(tester->GetPetClothCustomizer().Calls(), (Strings{"SwitchCloth(pet, 201, 0, false)"}));
  EXPECT_TRUE(tester->GetPetDecorationCustomizer().Calls().empty());
}

}  // namespace
