/*
 * Shows a number with sprites placed in the world and checks which digits appear, where they stand
 * and where a prefix goes. A rig builds the slots and the number component, and each test calls
 * SetUp before reading the result. Later number changes are followed without another SetUp.
 */
#include "framework/numbers/sprite_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/sprite_renderer.h"
#include "framework/numbers/ui_number_companions.h"

using GameFramework::Numbers::SpriteNumber;
using GameFramework::Numbers::SpriteNumberPrefix;

namespace {

// A world number: three sprite slots "NumberSprite0".. and a stray sprite that is not a slot.
struct SpriteRig {
  SpriteRig() {
    object = &runtime.CreateObject("CupNumber");
    for (int i = 0; i < 3; ++i) {
      slots.push_back(
          object->CreateChild("NumberSprite" + std::to_string(i)).AddComponent<Engine::SpriteRenderer>());
    }
    // If this sprite counted as a slot, the number would have four digits instead of three.
    object->CreateChild("NumberImage").AddComponent<Engine::SpriteRenderer>();
    std::vector<Engine::Sprite> digits;
    // Each picture is named after its digit, so a test can read the shown digit from the sprite's
    // name.
    for (int i = 0; i < 10; ++i) digits.emplace_back(std::to_string(i));
    number =
        object->AddComponent<SpriteNumber>(SpriteNumber::Settings{.number = 42, .numberSprites = digits});
  }
  Engine::Runtime runtime;
  Engine::GameObject* object = nullptr;
  std::vector<Engine::SpriteRenderer*> slots;
  SpriteNumber* number = nullptr;
};

}  // namespace

TEST(SpriteNumber, DrawsWithSpriteSlotsAtItsOwnDefaultSpacing) {
  SpriteRig rig;
  rig.number->SetUp();
  EXPECT_EQ(rig.number->GetMaxDigit(), 3);
  EXPECT_FLOAT_EQ(rig.number->GetNumberSpacing(), 0.05f);
  // 42 needs two of the three slots, so the leading one is switched off instead of showing a 0.
  EXPECT_FALSE(rig.slots[0]->IsEnabled());
  EXPECT_EQ(rig.slots[1]->GetSprite().Name(), "4");
  EXPECT_EQ(rig.slots[2]->GetSprite().Name(), "2");
  // Two digits 0.05 apart are centred on the object, which puts them half a spacing to each side.
  EXPECT_FLOAT_EQ(rig.slots[1]->GetTransform().LocalPosition().x, -0.025f);
  EXPECT_FLOAT_EQ(rig.slots[2]->GetTransform().LocalPosition().x, 0.025f);
  // Three slots can show at most 999, so 1000 is clamped.
  rig.number->SetNumber(1000);
  EXPECT_EQ(rig.number->GetNumber(), 999);
}

TEST(SpriteNumberPrefix, StandsAtTheFirstShownDigitShiftedAlongItsOwnAxes) {
  SpriteRig rig;
  rig.object->GetTransform().SetPosition({10, 0, 0});
  rig.object->GetTransform().SetEulerAngles({0, 0, 90});  // the prefix's x axis points up the world's y
  auto* prefix =
      rig.object->AddComponent<SpriteNumberPrefix>(SpriteNumberPrefix::Settings{.prefixPosY = 0.5f});
  rig.number->SetUp();
  auto* sprite = prefix->GetPrefixSpriteRenderer();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetGameObject().Name(), "prefixSprite");
  auto p = sprite->GetTransform().Position();
  // First digit at local x -0.025, i.e. world (10, -0.025); then (-0.05, 0.5) along the rotated axes.
  EXPECT_NEAR(p.x, 10 - 0.5f, 1e-4f);
  // A quarter turn sends (x, y) to (-y, x), so the shift (-0.05, 0.5) becomes (-0.5, -0.05). Added
  // to (10, -0.025), this gives (9.5, -0.075).
  EXPECT_NEAR(p.y, -0.025f - 0.05f, 1e-4f);
  // A single digit is centred at 0, so the prefix moves up from -0.075 to -0.05.
  rig.number->SetNumber(7);
  EXPECT_NEAR(sprite->GetTransform().Position().y, 0 - 0.05f, 1e-4f);
}
