/*
 * Simulated key presses drive the tester on a running runtime, and the checks read back which coat
 * and head objects the pet wears. The fixture puts a customize component and the tester on one pet
 * and fills the tester's tables with small generated records. Tap runs one frame with a key down,
 * and Worn asks the customize component for the result. A second fixture shortens the tables so
 * that some keys point at rows that do not exist.
 */
#include "petroom/testing/pet_customizer_tester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "apparel/customize/pet_customize.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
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
    const std::string name = "Apparel_" + std::to_string(index);
    // Resolved at compile time, because the branch not taken names a member the record type need
    // not have.
    if constexpr (std::is_base_of_v<Apparel::PetClothDefine, Record>) {
      records.back()->clothObject = Engine::ObjectTemplate(
          name, [](Engine::GameObject& root) { root.AddComponent<Engine::SkinnedMeshRenderer>(); });
    } else {
      records.back()->decorationObject = Engine::ObjectTemplate(name, [](Engine::GameObject&) {});
    }
  }
  return records;
}

struct PetCustomizerTesterTest : ::testing::Test {
  // The defaults let gtest build this fixture without arguments, while ShortTablesTest passes its
  // own lists.
  explicit PetCustomizerTesterTest(std::vector<int> coats = {201, 202}, std::vector<int> heads = {301, 302}) {
    Engine::GameObject& pet = runtime.CreateObject("Pet");
    PetCustomizerTester::Settings settings;
    settings.petCustomize = pet.AddComponent<Apparel::PetCustomize>();
    Apparel::AddCatSkeleton(pet, *settings.petCustomize);
    // Copied out before settings is moved into the tester below.
    customize = settings.petCustomize;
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

  // Owns the pet, so the raw pointers below must not be used after it is gone.
  Engine::Runtime runtime;
  // What the pet wears in the coat and head slots.
  Strings Worn() const {
    auto name = [](const Engine::GameObject* o) { return o != nullptr ? o->Name() : std::string("-"); };
    return {name(customize->GetCoat()), name(customize->GetHead())};
  }

  PetCustomizerTester* tester = nullptr;
  Apparel::PetCustomize* customize = nullptr;
};

TEST_F(PetCustomizerTesterTest, KeysPutCoatsAndHeadDecorationsOfTheTablesOnThePet) {
  Tap(Engine::KeyCode::X);
  Tap(Engine::KeyCode::Alpha0);
  EXPECT_EQ(Worn(), (Strings{"Apparel_202", "Apparel_301"}));
  // Z brings back row 0 (201) and Alpha1 picks row 1 (302); C comes last and changes neither.
  for (auto key : {Engine::KeyCode::Z, Engine::KeyCode::Alpha1, Engine::KeyCode::C}) Tap(key);
  // Each replaces the piece of its slot.
  EXPECT_EQ(Worn(), (Strings{"Apparel_201", "Apparel_302"}));
}

struct ShortTablesTest : PetCustomizerTesterTest {
  // One coat and no head decoration: the rows that X and Alpha0 pick in the test above are both
  // absent.
  ShortTablesTest() : PetCustomizerTesterTest({201}, {}) {}
};

TEST_F(ShortTablesTest, ARowTheTableLacksIsSkipped) {
  Tap(Engine::KeyCode::X);
  Tap(Engine::KeyCode::Alpha0);
  EXPECT_EQ(Worn(), (Strings{"-", "-"}));
  Tap(Engine::KeyCode::Z);
  EXPECT_EQ(Worn(), (Strings{"Apparel_201", "-"}));
}

}  // namespace
