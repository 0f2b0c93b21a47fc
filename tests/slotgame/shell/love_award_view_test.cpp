/*
 * Checks the love award pop-up built from its own template: the numbers it shows, the three
 * seconds it stays open and the range its rolling numbers come from. PopUpRig hands the view its
 * setting and random source before SetUp; the tests then call Play and push time forward through
 * OnUpdate. Results are read back from the named number children.
 */
#include "slotgame/shell/love_award_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "slotgame/award/gold_round.h"

namespace {

using namespace GameLogic::LittlePirrinGame;

struct PopUpRig {
  explicit PopUpRig(std::vector<int> magnifications) {
    setting->SetMagnifications(std::move(magnifications));
    view = LoveAwardViewTemplate().InstantiateAs<LoveAwardView>(runtime.CreateObject("Canvas"));
    // The fixed seed repeats the same draws on every run, so the range test below cannot pass one
    // time and fail the next.
    view->Inject(setting, std::make_shared<Engine::Random>(11u));
    view->SetUp();
  }
  int Number(const std::string& name) const {
    return view->GetGameObject()
        .FindChild(name)
        ->GetComponent<GameFramework::Numbers::UINumber>()
        ->GetNumber();
  }
  std::vector<int> Rolling() const {
    std::vector<int> numbers;
    for (int i = 0; i < 4; ++i) numbers.push_back(Number("randomNumbers_" + std::to_string(i)));
    return numbers;
  }
  Engine::Runtime runtime;
  std::shared_ptr<GoldMagnificationSetting> setting = std::make_shared<GoldMagnificationSetting>();
  // Belongs to its game object in the runtime; the rig just points at it.
  LoveAwardView* view = nullptr;
};

TEST(LoveAwardView, SetUpClosesItAndTheNumbersShowRateAndBet) {
  PopUpRig rig({10, 20, 30});
  EXPECT_FALSE(rig.view->IsActive());
  rig.view->SetRateNumber(10);
  rig.view->SetBetNumber(45);
  EXPECT_EQ(rig.Number("gainRateNumber_"), 10);
  EXPECT_EQ(rig.Number("betNumber_"), 45);
  EXPECT_FLOAT_EQ(rig.view->GetLoveAwardAnimationDurationTime(), 3.0f);

  auto& bare = rig.runtime.CreateObject("Bare");
  auto* missing = bare.AddComponent<LoveAwardView>();
  missing->SetRectTransform(bare.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(missing->SetUp(), GameFramework::NullReferenceException);
}

TEST(LoveAwardView, PlayShowsTheClipThenClosesAfterItsLength) {
  PopUpRig rig({10, 20, 30});
  rig.view->Play();
  EXPECT_TRUE(rig.view->IsActive());
  auto* animator = rig.view->GetGameObject().GetComponent<Engine::Animator>();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Show");
  rig.view->OnUpdate(1.5f);
  // 1.5 + 1.25 = 2.75 s is still short of the 3 s length. The next 0.25 s reaches it exactly, and
  // that is enough to close.
  rig.view->OnUpdate(1.25f);
  EXPECT_TRUE(rig.view->IsActive());
  rig.view->OnUpdate(0.25f);
  EXPECT_FALSE(rig.view->IsActive());
}

TEST(LoveAwardView, RollingNumbersAreDrawnBetweenTheGoldBoundsBothIncluded) {
  PopUpRig rig({10, 20, 30});
  std::set<int> seen;
  // Fifty plays of four numbers make 200 draws over the 21 values from 10 to 30, enough for both
  // ends to turn up.
  for (int play = 0; play < 50; ++play) {
    rig.view->Play();
    for (int number : rig.Rolling()) {
      EXPECT_GE(number, 10);
      EXPECT_LE(number, 30);
      seen.insert(number);
    }
  }
  EXPECT_EQ(seen.count(10), 1u);
  EXPECT_EQ(seen.count(30), 1u);

  // Equal bounds leave one possible value, so all four numbers must be 7.
  PopUpRig equal({7, 7});
  equal.view->Play();
  EXPECT_EQ(equal.Rolling(), std::vector<int>(4, 7));
}

}  // namespace
