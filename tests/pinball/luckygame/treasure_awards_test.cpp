// The treasure pop-ups on the game's own modules, with award lines written for each case: what the chest
// and the bag show, when they grant, and that shooting stays off until they end.
#include "pinball/luckygame/treasure_awards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/numbers/ui_number.h"
#include "pinball/core/player_control.h"
#include "pinball/luckygame/items.h"
#include "pinball/pin_ball_game_rig.h"
#include "support/test_folders.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using PinBall::LuckyGameAward;

constexpr float kStep = 0.25f;  // exact in binary, so the steps land on the pop-ups' times

// The shipped pin-ball tables with one award file replaced: every line and slot holds `cell`.
class TreasureTables {
 public:
  // The copy runs before Chest or Bag can write, so their file replaces the shipped one. The other
  // way round, std::filesystem::copy would fail on the file already there, as no overwrite option
  // is set.
  TreasureTables() {
    std::filesystem::copy(CATGAME_SOURCE_DIR "/assets/PinBallGame", dirs_.Asset("/PinBallGame"),
                          std::filesystem::copy_options::recursive);
  }
  // Type and count go in as raw text, so a count need not be a number. Chest("DoubleShoot", "2")
  // writes the line "Type" with DoubleShoot five times, then "0,2,2,2,2,2" to "6,2,2,2,2,2".
  void Chest(const std::string& type, const std::string& count) {
    std::string text = "Payout,S0,S1,S2,S3,S4\nType" + Repeat(type, 5) + "\n";
    // All lines and slots are alike, so the outcome does not hang on which one the game reads.
    for (int payout = 0; payout <= 6; ++payout) text += std::to_string(payout) + Repeat(count, 5) + "\n";
    TestSupport::TestFolders::Write(dirs_.Asset("/PinBallGame/LuckyGame/TreasureAwardsTable.csv"), text);
  }
  // Unlike the chest's table, this one has no Type line and has seven slots: the mask alone says
  // which props come out.
  void Bag(const std::string& mask) {
    std::string text = "Payout,S0,S1,S2,S3,S4,S5,S6\n";
    for (int payout = 0; payout <= 6; ++payout) text += std::to_string(payout) + Repeat(mask, 7) + "\n";
    TestSupport::TestFolders::Write(dirs_.Asset("/PinBallGame/LuckyGame/LuckyBagAwardsTable.csv"), text);
  }
  // The root that holds PinBallGame, not that folder itself, in the form the rig's assetPath
  // takes.
  std::string Path() const { return dirs_.Folders()->assetPath; }

 private:
  // Each cell brings its own leading comma, so the result goes straight after a line's label:
  // Repeat("3", 2) gives ",3,3".
  static std::string Repeat(const std::string& cell, int times) {
    std::string cells;
    for (int i = 0; i < times; ++i) cells += "," + cell;
    return cells;
  }
  TestSupport::TestFolders dirs_;
};

// The pop-up as the queue's current award, advanced to `seconds` of its time.
class PopUpClock {
 public:
  // Only To moves the pop-up's time from here on: the tests run no rig frames once the clock
  // exists, so the game loop adds nothing to it.
  PopUpClock(PinBallGameRig& rig, std::shared_ptr<PinBall::GetLuckyGameAwardPresenter> popUp)
      : queue_(rig.Get<PinBall::LuckyGameAwardQueue>()) {
    popUp->OnShowGetItemUI();
    queue_->AddAward(popUp);
  }
  // Takes a time since the pop-up opened, not a duration: To(1.75f) makes seven steps and To(2.0f)
  // after it one more. A time already reached makes none, and one between steps is overshot: 1.9
  // would stop at 2.0.
  void To(float seconds) {
    for (; now_ < seconds; now_ += kStep) queue_->OnUpdate(kStep);
  }

 private:
  std::shared_ptr<PinBall::LuckyGameAwardQueue> queue_;
  float now_ = 0.0f;
};

int Count(PinBallGameRig& rig, LuckyGameAward item) {
  return rig.Get<PinBall::ItemManager>()->GetItemCount(item);
}

bool Shooting(PinBallGameRig& rig) { return rig.Get<PinBall::PlayerControlPresenter>()->IsShootEnabled(); }

// Each time is checked from both sides, one step before it and on it, so an event that comes early
// fails as well as a late one.
TEST(TreasureAwards, TheChestShowsItsItemAtTwoSecondsGrantsItsShotsAtFourAndEndsAtFive) {
  struct Case {
    const char* type;
    const char* count;
    const char* prop;
    const char* otherProp;
    LuckyGameAward item;
    int shots;
  };
  // The table's TripleShoot is counted as the MultipleShoot item. The count "x" reads as 0 shots,
  // and the pop-up still keeps its full timeline.
  for (const Case& c :
       {Case{"TripleShoot", "3", "multipleShootAnim_", "doubleShootAnim_", LuckyGameAward::MultipleShoot, 3},
        Case{"DoubleShoot", "2", "doubleShootAnim_", "multipleShootAnim_", LuckyGameAward::DoubleShoot, 2},
        Case{"DoubleShoot", "x", "doubleShootAnim_", "multipleShootAnim_", LuckyGameAward::DoubleShoot, 0}}) {
    const std::string name = std::string(c.type) + " " + c.count;
    // Written before the rig is built and declared ahead of it, so the files are in place when the
    // game loads them and the folder object outlives the rig.
    TreasureTables tables;
    tables.Chest(c.type, c.count);
    PinBallGameRig rig(1'000'000'000, false, false, tables.Path());
    rig.Start(3000, 1);
    const std::string view = "PinBallSceneBuilder/PinBallCanvas/GetRedTreasureItemView/";
    auto number = [&](const char* field) {
      return rig.runtime.FindAny(view + field)->GetComponent<GameFramework::Numbers::UINumber>()->GetNumber();
    };
    auto popUp = rig.Get<PinBall::GetRedTreasureItemPresenter>();
    PopUpClock clock(rig, popUp);
    EXPECT_TRUE(rig.Shown(view + "treasureAnim_")) << name;
    EXPECT_FALSE(Shooting(rig)) << name;
    clock.To(1.75f);
    EXPECT_FALSE(rig.Shown(view + c.prop)) << name;
    clock.To(2.0f);
    EXPECT_TRUE(rig.Shown(view + c.prop)) << name;
    EXPECT_FALSE(rig.Shown(view + c.otherProp)) << name;
    EXPECT_EQ(number("numbers_0"), c.shots) << name;
    EXPECT_EQ(number("numbers_1"), c.shots) << name;
    clock.To(3.75f);
    EXPECT_EQ(Count(rig, c.item), 0) << name;
    clock.To(4.0f);
    EXPECT_EQ(Count(rig, c.item), c.shots) << name;
    EXPECT_FALSE(rig.Shown(view + c.prop)) << name;
    clock.To(4.75f);
    EXPECT_FALSE(Shooting(rig)) << name << ": still off after the grant";
    EXPECT_FALSE(popUp->IsEnd()) << name;
    clock.To(5.0f);
    EXPECT_TRUE(popUp->IsEnd()) << name;
    EXPECT_FALSE(rig.Shown("PinBallSceneBuilder/PinBallCanvas/GetRedTreasureItemView")) << name;
    EXPECT_TRUE(Shooting(rig)) << name;
    // The item's own count was already c.shots at 4 s, so an equal sum at the end means the other
    // two stayed at 0 and nothing was granted twice.
    EXPECT_EQ(Count(rig, LuckyGameAward::MultipleShoot) + Count(rig, LuckyGameAward::DoubleShoot) +
                  Count(rig, LuckyGameAward::Funnel),
              c.shots)
        << name << ": nothing else";
  }
}

// Per mask, lowest bit first: each prop opens 2 s after the previous one and grants its shot when the next
// opens; the bag hides after the last and the pop-up ends a second later. The spring prop grants nothing;
// bits above the four props are no props.
TEST(TreasureAwards, TheBagShowsItsPropsInBitOrderAndEachGrantsOneShot) {
  struct Case {
    const char* mask;
    std::vector<std::string> props;
    // Two seconds for the bag, two per prop and one to close: three props give 2 + 6 + 1 = 9, none
    // gives 3.
    float end;
    int funnel;
    int multiple;
    int doubleShoot;
  };
  // From the lowest bit: spring, funnel, multiple, double. In "1001" the double follows the spring
  // at 4 s, as unset bits take no time; the top bit of "10001" adds neither a prop nor time.
  const std::vector<Case> cases = {
      {"1110", {"magicFunnelAnim_", "multipleShootAnim_", "doubleShootAnim_"}, 9.0f, 1, 1, 1},
      {"0", {}, 3.0f, 0, 0, 0},
      {"10001", {"springAnim_"}, 5.0f, 0, 0, 0},
      {"1001", {"springAnim_", "doubleShootAnim_"}, 7.0f, 0, 0, 1},
  };
  for (const Case& c : cases) {
    TreasureTables tables;
    tables.Bag(c.mask);
    PinBallGameRig rig(1'000'000'000, false, false, tables.Path());
    rig.Start(3000, 1);
    const std::string view = "PinBallSceneBuilder/PinBallCanvas/GetBlueTreasureItemView";
    auto popUp = rig.Get<PinBall::GetBlueTreasureItemPresenter>();
    PopUpClock clock(rig, popUp);
    EXPECT_TRUE(rig.Shown(view + "/bagAnim_")) << c.mask;
    auto granted = [&] {
      return Count(rig, LuckyGameAward::Funnel) + Count(rig, LuckyGameAward::MultipleShoot) +
             Count(rig, LuckyGameAward::DoubleShoot);
    };
    // The shots expected so far. It is raised only after the check at a prop's opening, so that
    // prop's own shot is not expected until the next one opens: with "1110", 0 at 2 s, 1 at 4 s
    // and 2 at 6 s.
    int grants = 0;
    for (std::size_t i = 0; i < c.props.size(); ++i) {
      const float opens = 2.0f * static_cast<float>(i + 1);
      clock.To(opens - kStep);
      EXPECT_FALSE(rig.Shown(view + "/" + c.props[i])) << c.mask << " " << c.props[i];
      clock.To(opens);
      EXPECT_TRUE(rig.Shown(view + "/" + c.props[i])) << c.mask << " " << c.props[i];
      EXPECT_EQ(granted(), grants) << c.mask << " " << c.props[i] << ": granted when it closes";
      if (c.props[i] != "springAnim_") ++grants;
      EXPECT_FALSE(Shooting(rig)) << c.mask;
    }
    // The moment the last prop closes, 8 s for "1110"; it has no successor, so its shot is checked
    // here. With no props this is 2 s and the loop below has nothing to look at.
    clock.To(c.end - 1.0f);
    for (const std::string& prop : c.props) EXPECT_FALSE(rig.Shown(view + "/" + prop)) << c.mask;
    EXPECT_EQ(granted(), grants) << c.mask;
    clock.To(c.end - kStep);
    EXPECT_FALSE(popUp->IsEnd()) << c.mask;
    EXPECT_FALSE(Shooting(rig)) << c.mask;
    clock.To(c.end);
    EXPECT_TRUE(popUp->IsEnd()) << c.mask;
    EXPECT_FALSE(rig.Shown(view)) << c.mask;
    EXPECT_TRUE(Shooting(rig)) << c.mask;
    // Item by item, since the sum above would not notice a shot credited to the wrong item.
    EXPECT_EQ(Count(rig, LuckyGameAward::Funnel), c.funnel) << c.mask;
    EXPECT_EQ(Count(rig, LuckyGameAward::MultipleShoot), c.multiple) << c.mask;
    EXPECT_EQ(Count(rig, LuckyGameAward::DoubleShoot), c.doubleShoot) << c.mask;
  }
}

}  // namespace
