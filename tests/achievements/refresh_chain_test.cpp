// The achievement refresh chain against the local server on 127.0.0.1: its requests in order, what each
// answer leaves in the holders and tables (the cats' interactions summed), each owner's own chain, and the
// quest-intimacy step's total and today's record.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "achievements/achievement_queue_commands.h"
#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/progress/achievement_progress.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "achievements/record_table_finder.h"
#include "facilities/build_facility_setting_table.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "shop/draw_goods_setting_table.h"
#include "support/csv_loaders.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/test_folders.h"
#include "ui/widgets/ui_button_view.h"

namespace RefreshChainTest {

namespace A = GameLogic::AchievementSystem;
using Strings = std::vector<std::string>;

// Holds one set of holders, tables and settings for a test, from which Trigger() can build several
// chains against the same server. SetUp starts the server first, because the commands are made on
// its requester, and TearDown stops it.
struct RefreshChain : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("refresh-chain");
    // One shared step for every chain, made on the server's requester.
    purchaseInfo = std::make_shared<A::GetPurchaseInfoQueueCommand>(
        rig.Make<GameNetwork::GetPurchaseInfoProtocolCommand>(), account, purchaseHolder);
  }
  void TearDown() override { Stop(); }
  // For commands whose constructor takes a requester, the url and the account. Each gets a
  // NetProtocolRequester of its own over the shared web requester and error handler.
  template <class Command>
  std::shared_ptr<Command> AccountCommand() {
    return std::make_shared<Command>(
        std::make_shared<GameNetwork::NetProtocolRequester>(rig.webRequester, rig.errorHandler), rig.webUrl,
        account);
  }
  // Each call makes new commands for one owner's chain but hands them the same holders, tables and
  // purchaseInfo, so the answers to a later chain land where those to an earlier one did.
  std::shared_ptr<A::CheckAchievementStatusCommandTrigger> Trigger() {
    // The null arguments here and below are good as long as no row is computed, so tabs and
    // dailySettings must stay unloaded in a test that uses this trigger.
    auto sprites = std::make_shared<A::GameTreasureSpriteGetter>(
        nullptr, nullptr, nullptr, nullptr,
        std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>(),
        std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>());
    auto getter = std::make_shared<A::AchievementSettingGetter>(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr, nullptr);
    // No tab has a slot: the check computes no row.
    auto checker = std::make_shared<A::AchievementStatusChecker>(
        std::make_shared<A::DailyAchievementContentFinder>(getter, nullptr, sprites, dailySettings, daily),
        std::make_shared<A::InterActiveAchievementContentFinder>(getter, nullptr, sprites, tabs, nullptr),
        std::make_shared<A::PetAchievementContentFinder>(getter, nullptr, sprites, tabs, nullptr, petList),
        std::make_shared<A::BubbleGameAchievementContentFinder>(getter, nullptr, sprites, tabs, nullptr),
        parser);
    return std::make_shared<A::CheckAchievementStatusCommandTrigger>(
        std::make_shared<A::GetPlayerQuestCommand>(rig.Make<GameNetwork::GetPlayerQuestProgressCommand>(),
                                                   account, quests, parser),
        std::make_shared<A::CheckAchievementStatusCommand>(quests, parser, checker),
        AccountCommand<GameNetwork::GetAwardScoreRecordCommand>(),
        AccountCommand<GameNetwork::GetAwardCountRecordProtocolCommand>(), normalScores, lampCounts,
        std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand>(
            rig.Make<GameNetwork::GetPlayerPetListCommand>(), petList, account),
        petList, levelCleared, purchaseInfo);
  }
  Strings SentPaths() const {
    Strings paths;
    // A sent line is the path, a space and the JSON body, so the text before the first space is
    // the path. A line without a space is kept whole, since find then returns npos.
    for (const std::string& sent : Sent()) paths.push_back(sent.substr(0, sent.find(' ')));
    return paths;
  }

  // Members are built from top to bottom and use those above them: csv needs dirs, tabs needs csv,
  // parser needs tabs and dailySettings. A member moved above one it uses would read a pointer not
  // yet made.
  TestSupport::TestFolders dirs;
  std::shared_ptr<GameFramework::CsvTableLoader> csv = TestSupport::MakeCsvTableLoader(dirs.Folders());
  std::shared_ptr<A::InteractiveAndPetAchievementSettingLoader> tabs =
      std::make_shared<A::InteractiveAndPetAchievementSettingLoader>(csv);
  std::shared_ptr<A::DailyAchievementSettingTableHolder> dailySettings =
      std::make_shared<A::DailyAchievementSettingTableHolder>();
  std::shared_ptr<A::DailyAchievementRecordLocalTxtHolder> daily =
      std::make_shared<A::DailyAchievementRecordLocalTxtHolder>(
          std::make_shared<A::DailyAchievementRecordLocalTempReader>(dailySettings));
  std::shared_ptr<A::GetPlayerQuestProgressHolder> quests =
      std::make_shared<A::GetPlayerQuestProgressHolder>();
  std::shared_ptr<A::AchievementProgressParser> parser = std::make_shared<A::AchievementProgressParser>(
      tabs, dailySettings, std::make_shared<A::BubbleGameAchievementProtocolHolder>());
  std::shared_ptr<A::PersistentLampScoreLocalCSVHolder> normalScores =
      std::make_shared<A::PersistentLampScoreLocalCSVHolder>(
          std::make_shared<A::PersistentLampScoreLocalTempReader>());
  std::shared_ptr<A::DailyLampCountLocalCSVHolder> dailyLampCounts =
      std::make_shared<A::DailyLampCountLocalCSVHolder>(
          std::make_shared<A::DailyLampCountRecordLocalTempReader>());
  // Takes today's table as well, because an increase of the persistent counts also goes there;
  // dailyLampCounts must therefore come first.
  std::shared_ptr<A::PersistentLampCountLocalCSVHolder> lampCounts =
      std::make_shared<A::PersistentLampCountLocalCSVHolder>(
          dailyLampCounts, std::make_shared<A::PersistentLampCountRecordLocalTempReader>());
  std::shared_ptr<A::PersistentLevelClearedRecordLocalCSVHolder> levelCleared =
      std::make_shared<A::PersistentLevelClearedRecordLocalCSVHolder>(
          std::make_shared<A::PersistentLevelClearedRecordLocalTempReader>());
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  std::shared_ptr<A::GetPurchaseInfoProtocolHolder> purchaseHolder =
      std::make_shared<A::GetPurchaseInfoProtocolHolder>();
  // Null until SetUp, since it can't be made before the server runs.
  std::shared_ptr<A::GetPurchaseInfoQueueCommand> purchaseInfo;
};

TEST_F(RefreshChain, AsksItsFiveRequestsInOrderThenChecksAndEndsAndEachOwnerHasItsOwn) {
  // The tables are loaded before the chain runs, so that they have their rows when the answers are
  // written into them.
  normalScores->Load();
  lampCounts->Load();
  levelCleared->Load();
  // Gives the player a quest entry on the server before the chain asks for the progress. The log
  // is cleared afterwards, so this call isn't counted among the chain's requests.
  Call("UpdatePlayerQuestProgress",
       R"({"PlayerID":")" + playerId + R"(","QuestType":4,"QuestID":0,"Progress":1})");
  // Both triggers exist before either runs, so the purchase step they share could carry the wrong
  // one along; the two counters would show it.
  auto first = Trigger();
  auto second = Trigger();
  int firstEnds = 0, secondEnds = 0;
  first->RegisterOnEnd([&] { ++firstEnds; });
  second->RegisterOnEnd([&] { ++secondEnds; });
  rig.log->Clear();
  first->Request();
  // PollUntil drives the transport while it waits. A chain that stopped halfway would not raise
  // its end, and the test would stop here.
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return firstEnds == 1; }));
  EXPECT_EQ(SentPaths(), (Strings{"GetPlayerQuestProgress", "GetAwardScoreRecord", "GetAwardCountRecord",
                                  "GetPurchaseInfo", "GetPlayerPetList"}));
  // The purchase step has ended once by now, and the second chain holds the same step. It was not
  // asked to run, so it must not have gone on to its own end.
  EXPECT_EQ(secondEnds, 0);
  // The answers' state: the quest steps, and the cats' interactions summed into the all-time count.
  ASSERT_TRUE(quests->GetQuests().has_value());
  // Asked of the server directly, and after the paths were compared, so this extra
  // GetPlayerPetList doesn't disturb the list of five.
  const auto server =
      nlohmann::json::parse(Call("GetPlayerPetList", R"({"PlayerID":")" + playerId + R"("})"));
  int interactions = 0;
  // The count stored for level 0 is the sum over the pets, not the number of pets: with
  // interaction counts of 2 and 3 it would be 5.
  for (const auto& pet : server["PetStates"]) interactions += pet["InteractCount"].get<int>();
  EXPECT_EQ(levelCleared->GetClearCount(0), interactions);
  EXPECT_EQ(petList->GetPetStates().size(), server["PetStates"].size());
  // Emptied so that the five requests counted below are the second chain's own.
  rig.log->Clear();
  second->Request();
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return secondEnds == 1; }));
  // Still 1: the shared purchase step ran a second time without ending the first chain again.
  EXPECT_EQ(firstEnds, 1);
  EXPECT_EQ(SentPaths().size(), 5u);
}

TEST_F(RefreshChain, TheQuestIntimacyStepKeepsTheServersTotalAndAddsTheGainToToday) {
  auto holder = std::make_shared<A::QuestIntimacyProtocolHolder>();
  auto today = std::make_shared<A::DailyGainIntimacyRecordLocalTxtHolder>(
      std::make_shared<A::DailyGainIntimacyRecordLocalTempReader>());
  A::AddQuestIntimacyQueueCommand step(rig.Make<GameNetwork::AddQuestIntimacyCommand>(), account, holder,
                                       today);
  int ends = 0;
  // One registration serves the three executions below, so ends goes up by one for each gain.
  auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
  // The gains go out as 50, 0 and 30, so both totals end at 80 and not at 60: a negative gain
  // takes nothing away.
  for (const int gain : {50, -20, 30}) {
    // Clearing before each step lets the check below expect exactly one sent line.
    rig.log->Clear();
    step.SetIntimacy(gain);
    step.Execute();
    // target is worked out once, when the lambda is made, as the ends so far plus one. This relies
    // on Execute returning before its end is raised; an end raised inside Execute would already be
    // counted, and the wait would look for one too many.
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&, target = ends + 1] { return ends == target; }))
        << gain;
    // A negative gain is sent as 0.
    EXPECT_EQ(Sent(), Strings{"AddQuestIntimacy {\"PlayerID\":\"" + playerId +
                              "\",\"Intimacy\":" + std::to_string(gain < 0 ? 0 : gain) + "}"});
  }
  // The two sums come about differently: the holder has the total the server answered with, while
  // today's record adds up the gains on this side.
  EXPECT_EQ(holder->GetTotalIntimacyAmount(), 80);
  EXPECT_EQ(today->GetCurrentIntimacy(), 80);
  // Reads the total with a command and a holder of its own, so that holder keeps what the add step
  // left in it.
  A::GetQuestIntimacyQueueCommand total(rig.Make<GameNetwork::GetQuestIntimacyCommand>(), account,
                                        std::make_shared<A::QuestIntimacyProtocolHolder>());
  int got = 0;
  auto gotEnd = total.RegisterOnEndOfExecuted([&] { ++got; });
  total.Execute();
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return got == 1; }));
}

}  // namespace RefreshChainTest
