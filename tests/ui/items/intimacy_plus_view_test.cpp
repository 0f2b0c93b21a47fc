/*
 * Plays the floating number's flight by stepping OnUpdate by hand and reads its position and
 * visibility along the way. Set-up hides the view; duration, x range and value are given before
 * Play, which shows it and starts the rise, and reaching the top hides it again. The start x comes
 * from a random generator, so the tests predict it by drawing from a second generator with the
 * same seed.
 */
#include "ui/items/intimacy_plus_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/animators/moving_handler.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "framework/numbers/ui_number_companions.h"
#include "ui/canvases/view_templates.h"
#include "ui/world/effect_players.h"

namespace {

struct PlusRig {
  PlusRig() {
    Engine::GameObject& object = runtime.CreateObject("IntimacyPlus");
    view = object.AddComponent<GameUI::IntimacyPlusView>();
    rect = object.AddComponent<Engine::RectTransform>();
    view->SetRectTransform(rect);
    Engine::GameObject& numberObject = object.CreateChild("Number");
    // The digit images are created before the UINumber is added to their parent; three of them
    // leave room for values up to 999.
    for (int i = 0; i < 3; ++i)
      numberObject.CreateChild("NumberImage" + std::to_string(i)).AddComponent<Engine::UI::Image>();
    number = numberObject.AddComponent<GameFramework::Numbers::UINumber>();
    auto* prefix = numberObject.AddComponent<GameFramework::Numbers::UINumberPrefix>();
    Engine::GameObject& effect = object.CreateChild("Effect");
    effect.AddComponent<Engine::Animator>();
    auto* animatorView = effect.AddComponent<GameUI::AnimatorView>();
    // The seed is fixed at 7 so that the test can repeat the same draw.
    view->SetParts(number, prefix, animatorView, std::make_shared<Engine::Random>(7));
  }
  Engine::Runtime runtime;
  GameUI::IntimacyPlusView* view = nullptr;
  Engine::RectTransform* rect = nullptr;
  GameFramework::Numbers::UINumber* number = nullptr;
};

TEST(IntimacyPlusView, RisesFromARandomXOnTheRangeAndHidesAtTheTop) {
  PlusRig rig;
  rig.view->SetUp();
  EXPECT_FALSE(rig.view->IsActive());
  EXPECT_EQ(rig.rect->LocalScale().x, 0.5f);
  rig.view->SetFlyingDuration(1.0f);
  rig.view->SetRandomPosXRange({-50, 50});
  rig.view->SetHurtNumber(12);
  rig.view->Play();
  EXPECT_TRUE(rig.view->IsActive());
  EXPECT_EQ(rig.number->GetNumber(), 12);

  rig.view->OnUpdate(0.5f);
  const float startX = rig.rect->AnchoredPosition().x;  // a straight rise: x stays the start x
  EXPECT_FLOAT_EQ(startX, Engine::Random(7).Range(-50.0f, 50.0f));
  EXPECT_GE(startX, -50.0f);
  EXPECT_LE(startX, 50.0f);
  // Half of the 1 s flight gives 1 - (1 - 0.5)^3 = 0.875 of the 250 rise, which is 218.75.
  EXPECT_NEAR(rig.rect->AnchoredPosition().y, 250.0f * 0.875f, 0.01f);  // ease-out cubic at half time
  EXPECT_TRUE(rig.view->IsPlaying());
  rig.view->OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(rig.rect->AnchoredPosition().y, 250.0f);
  EXPECT_FLOAT_EQ(rig.rect->AnchoredPosition().x, startX);
  EXPECT_FALSE(rig.view->IsActive());
  EXPECT_FALSE(rig.view->IsPlaying());

  rig.view->Show();
  rig.view->CloseHurtNumber();  // not playing: nothing changes
  EXPECT_TRUE(rig.view->IsActive());
  EXPECT_THROW(rig.view->Return(), GameFramework::NullReferenceException);
}

// The template's number draws its start x from the runtime's generator, so a seed replays the flights.
TEST(IntimacyPlusView, TheTemplatesNumberDrawsItsStartXFromTheGamesSeed) {
  auto startXs = [](std::uint32_t seed) {
    Engine::Runtime runtime(nullptr, seed);
    auto& object = GameUI::IntimacyPlusViewTemplate().Instantiate(runtime);
    auto* view = object.GetComponent<GameUI::IntimacyPlusView>();
    view->SetUp();
    view->SetFlyingDuration(1.0f);
    view->SetRandomPosXRange({-50, 50});
    std::vector<float> xs;
    for (int flight = 0; flight < 3; ++flight) {
      view->Play();
      // One step covers the whole duration, so each flight is over before its x is read and before
      // the next Play.
      view->OnUpdate(1.0f);
      xs.push_back(object.GetComponent<Engine::RectTransform>()->AnchoredPosition().x);
    }
    return xs;
  };
  const std::vector<float> first = startXs(11);
  EXPECT_EQ(startXs(11), first);
  Engine::Random seeded(11);
  // Matching draw by draw requires that the runtime's generator is used once per flight and for
  // nothing else in between; a further draw would shift the later values.
  for (float x : first) EXPECT_FLOAT_EQ(x, seeded.Range(-50.0f, 50.0f));
  EXPECT_NE(startXs(12), first);
}

}  // namespace
