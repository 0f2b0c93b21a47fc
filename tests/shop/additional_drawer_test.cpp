// The firework's raise of the "once more" chance on the extra-lamp drawer, and its revert.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "framework/lottery/lot_container.h"
#include "shop/additional_drawer_setter.h"
#include "slotgame/award/simple_award_drawers.h"

namespace {

struct TriggerRig {
  std::vector<float> Trigger() const { return {trigger->GetPercentage(0), trigger->GetPercentage(1)}; }
  std::shared_ptr<GameFramework::Lottery::LotContainer> trigger =
      std::make_shared<GameFramework::Lottery::LotContainer>(std::vector<float>{0.5f, 0.5f},
                                                             std::make_shared<Engine::Random>(1));
  GameLogic::IAPSystem::AdditionalDrawerSetter setter{
      std::make_shared<GameLogic::LittlePirrinGame::AdditionalAwardDrawer>(nullptr, trigger, nullptr, nullptr,
                                                                           nullptr, nullptr)};
};

TEST(AdditionalDrawerSetter, TheRaisedChanceIsCappedAtOneAndTheProbabilitySetsPairComesBack) {
  struct Case {
    float chance;
    float magnification;
    float raised;
  };
  for (const Case& c : {Case{0.4f, 3, 1}, Case{0.2f, 3, 0.6f}, Case{0.1f, 1, 0.1f}}) {
    TriggerRig rig;
    rig.setter.SetOriginalPercentage(c.chance, 1 - c.chance);
    rig.setter.SetMagnification(c.magnification);
    rig.setter.ApplyNewPercentage();
    EXPECT_FLOAT_EQ(rig.Trigger()[0], c.raised) << c.chance;
    EXPECT_FLOAT_EQ(rig.Trigger()[1], 1 - c.raised) << c.chance;
    // A second firework raises from the set's pair again.
    rig.setter.ApplyNewPercentage();
    EXPECT_FLOAT_EQ(rig.Trigger()[0], c.raised);
    rig.setter.Revert();
    EXPECT_EQ(rig.Trigger(), (std::vector<float>{c.chance, 1 - c.chance}));
  }
}

TEST(AdditionalDrawerSetter, ASetAppliedDuringTheFireworkIsTheOneTheRevertRestores) {
  TriggerRig rig;
  rig.setter.SetOriginalPercentage(0.4f, 0.6f);
  rig.setter.SetMagnification(2);
  rig.setter.ApplyNewPercentage();
  rig.setter.SetOriginalPercentage(0.25f, 0.75f);
  rig.setter.Revert();
  EXPECT_EQ(rig.Trigger(), (std::vector<float>{0.25f, 0.75f}));
}

}  // namespace
