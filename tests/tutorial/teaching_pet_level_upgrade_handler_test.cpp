// The slot-game tutorial's client-only level-up: levels climbed over the cat's row, one room experience per
// level gained, and what the cat strip, the cat's model and the room's level bar then show.
#include "tutorial/steps/teaching_pet_level_upgrade_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_presenter.h"
#include "support/csv_loaders.h"
#include "support/recording_select_pet_view.h"
#include "support/test_folders.h"

namespace {

using GameLogic::TutorialSystem::TeachingLevelClimb;
using Strings = std::vector<std::string>;
namespace Room = GameLogic::PetRoomSystem;

// The level counts from 1, so the need at level n is entry n - 1. Each met need is subtracted
// before the next is looked at, and a need of 0 in the result means that the table has ended.
TEST(TeachingLevelClimbTest, ClimbsWhileTheNeedIsMetAndStopsAtTheEndOfTheTable) {
  struct Case {
    std::vector<int> needs;
    int level, amount;
    int gained, rest, need;
  };
  // First row: 450 - 100 = 350, 350 - 300 = 50, and 50 does not meet 600, so two levels with 50
  // left. In the fifth, 8 - 3 = 5 meets the need of 5 exactly, which still counts as a level. The
  // last starts beyond the table, so it gains nothing and keeps its 4.
  const Case cases[] = {
      {{100, 300, 600}, 1, 450, 2, 50, 600},
      {{100, 300}, 1, 5000, 2, 4600, 0},
      {{100, 300, 600}, 1, 0, 0, 0, 100},
      {{3, 5}, 1, 1, 0, 1, 3},
      {{3, 5}, 1, 8, 2, 0, 0},
      {{3, 5}, 3, 4, 0, 4, 0},
  };
  for (const Case& c : cases) {
    const auto climb = TeachingLevelClimb::Climb(c.needs, c.level, c.amount);
    EXPECT_EQ(climb.gained, c.gained) << c.level << "+" << c.amount;
    EXPECT_EQ(climb.rest, c.rest) << c.level << "+" << c.amount;
    EXPECT_EQ(climb.need, c.need) << c.level << "+" << c.amount;
  }
}

// The room's level bar, as a call log.
class RecordingLevelBar : public Room::IPetRoomLevelUIView {
 public:
  explicit RecordingLevelBar(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetPetRoomLevel(int level) override {
    recorder_->Record("LevelBar.SetPetRoomLevel(" + std::to_string(level) + ")");
  }
  void SetExpText(int current, int upgrade) override {
    recorder_->Record("LevelBar.SetExpText(" + std::to_string(current) + "," + std::to_string(upgrade) + ")");
  }
  // The remaining members do nothing and leave no entry, so the tests say nothing about
  // animations, sounds or stars.
  void PlayPetRoomUpgradeAnim() override {}
  void SetFlyingStarAmount(int) override {}
  void PlayGainStarSound() override {}
  void PlayStarFlyingAnim() override {}
  void Show() override {}
  void Hide() override {}
  float GetFlayAnimationDurationTime() const override { return 0; }
  float GetLevelUpAnimationDurationTime() const override { return 0; }
  void SetExpBarPercentage(float) override {}
  void PlayPetRoomUpgradeSound() override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Make builds the handler around the fixture's own room and cat. The tests drop the handler right
// after the call and read the outcome from those two objects and the recorder.
struct TeachingPetLevelUpgradeHandlerTest : ::testing::Test {
  // Cat 6 (level row 2) at the level in slot 0 of a room at level 1 with the room needs.
  std::shared_ptr<GameLogic::TutorialSystem::TeachingPetLevelUpgradeHandler> Make(
      std::vector<int> catNeeds, const std::string& roomNeeds) {
    auto infos = std::make_shared<Room::PetInfoTable>();
    infos->Add({6, 0, 2, 0, Room::PetRarity::Star1, 0});
    auto levels = std::make_shared<Room::PetLevelUpgradeSettingTable>();
    levels->Add({2, catNeeds});
    auto roomLevels =
        std::make_shared<Room::PetRoomLevelLoader>(TestSupport::MakeCsvTableLoader(dirs.Folders()));
    // The loader reads a file, so the room's needs are written out as one. The header has two need
    // columns, so roomNeeds must be two numbers with a comma between them; the row's id 0 is the
    // one fetched by Get(0) below.
    roomLevels->Load(
        TestSupport::TestFolders::Write(dirs.Asset("/PetRoomLevel.csv"), "Id,L1,L2\n0," + roomNeeds + "\n"));
    // The cat carries its needs itself, apart from the table given to the handler. Both get the
    // same list so that they cannot disagree.
    cat->SetUpgradeLevelSetting({2, catNeeds});
    // The order matters: the model joins the room, then becomes cat 6 in slot 0, and only then is
    // it addressed by that id to start at level 1 with no intimacy.
    room->AddRoomPet(cat);
    room->SetPetModelState(6, 0);
    room->SetPetIntimacy(6, 1, 0);
    room->SetUpgradeSetting(roomLevels->Get(0));
    auto bar = std::make_shared<Room::PetRoomLevelUIPresenter>(std::make_shared<RecordingLevelBar>(recorder));
    // Three collaborators are null, so these tests may only take paths that do not use them.
    auto roomPresenter = std::make_shared<Room::PetRoomPresenter>(room, nullptr, bar, nullptr, nullptr);
    roomPresenter->SetPetRoomLevelWithoutView(1);
    // Starts the room with 2 experience to show that the gain replaces it. Added on top, the first
    // test's two levels would give 4, which passes the need of 3 and would raise the room.
    roomPresenter->SetRoomExp(2);
    // Drops whatever the preparation wrote to the level bar, so that the log begins with the
    // handler's own calls.
    recorder->Clear();
    return std::make_shared<GameLogic::TutorialSystem::TeachingPetLevelUpgradeHandler>(
        room, infos, roomPresenter, bar, TestSupport::RecordingSelectPetPresenter(recorder), levels,
        roomLevels, std::make_shared<Room::GetPlayerPetListProtocolHolder>());
  }

  TestSupport::TestFolders dirs;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<Room::IPetRoomModel> room =
      std::make_shared<Room::PetRoomModel>(std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>());
  std::shared_ptr<Room::PetModel> cat =
      std::make_shared<Room::PetModel>(std::make_shared<Room::PetIntimacyModel>(), 0, 0);
};

// Level 1 over (100, 300, 600) with 450: level 3 and 50 of 600; two room experience over (3, 5) keep the room
// at level 1 with 2 of 3, its earlier experience overwritten.
TEST_F(TeachingPetLevelUpgradeHandlerTest, TwoLevelsShowOnTheStripTheCatAndTheRoomsBar) {
  Make({100, 300, 600}, "3,5")->IncreasePetIntimacy(6, 450);
  // The whole log is compared, so the experience text has to appear both before and after the
  // room's level. The progress is computed with the same float division and not typed as digits,
  // which avoids rounding differences in the string.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"SelectPetView.SetLevel(3)",
                     "SelectPetView.SetLevelProgress(" + std::to_string(50.0f / 600) + ")",
                     "LevelBar.SetExpText(2,3)", "LevelBar.SetPetRoomLevel(1)", "LevelBar.SetExpText(2,3)"}));
  EXPECT_EQ(cat->GetLevel(), 3);
  EXPECT_EQ(cat->GetCurrentIntimacy(), 50);
  EXPECT_EQ(room->GetPetRoomLevel(), 1);
}

// At the table's end the strip's bar is full; two levels over a room need of 1 raise the room once.
TEST_F(TeachingPetLevelUpgradeHandlerTest, AtTheTopTheBarIsFullAndTheRoomLevelsUp) {
  // 5000 - 100 - 300 leaves 4600 with no further need to divide by, so the progress is 1 and not a
  // quotient. For the room, 2 - 1 = 1 is left at level 2, where the need is 5.
  Make({100, 300}, "1,5")->IncreasePetIntimacy(6, 5000);
  EXPECT_EQ(
      recorder->Calls(),
      (Strings{"SelectPetView.SetLevel(3)", "SelectPetView.SetLevelProgress(" + std::to_string(1.0f) + ")",
               "LevelBar.SetExpText(1,5)", "LevelBar.SetPetRoomLevel(2)", "LevelBar.SetExpText(1,5)"}));
  EXPECT_EQ(cat->GetLevel(), 3);
  EXPECT_EQ(cat->GetCurrentIntimacy(), 4600);
  EXPECT_EQ(room->GetPetRoomLevel(), 2);
}

TEST_F(TeachingPetLevelUpgradeHandlerTest, NoGainLeavesTheLevelsWithAnEmptyBar) {
  // Even without a gain the views are refreshed: the strip shows 0 of 100, and the room's earlier
  // 2 experience is replaced by 0.
  Make({100, 300, 600}, "3,5")->IncreasePetIntimacy(6, 0);
  EXPECT_EQ(
      recorder->Calls(),
      (Strings{"SelectPetView.SetLevel(1)", "SelectPetView.SetLevelProgress(" + std::to_string(0.0f) + ")",
               "LevelBar.SetExpText(0,3)", "LevelBar.SetPetRoomLevel(1)", "LevelBar.SetExpText(0,3)"}));
  EXPECT_EQ(cat->GetLevel(), 1);
  EXPECT_EQ(room->GetPetRoomLevel(), 1);
}

}  // namespace
