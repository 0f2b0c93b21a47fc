/*
 * Checks how cats earn coins over a timed cycle, from the stored status to the amount paid out. A
 * reader keeps one status per cat, in a file or in memory, a holder passes it on, and the time
 * model turns the completion time and a given now into seconds left and coins. The later tests add
 * the pet list and a game time driven by the fake clock, for login, account binding, the slot
 * models and the collect button. Statuses have to be read or overridden before they are queried,
 * or a default takes their place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "bubbles/pet_award_credit_event_handler.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/records/pet_records.h"
#include "network/serverdata/server_clock.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "petslots/awardcredit/pet_award_credit_time_model.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "support/bubble_fakes.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using GameFramework::MakeDateTime;
using GameNetwork::PetState;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Slot -1 means the cat is in no slot, and a default status made for such a cat starts paused.
PetState Pet(int id, int slot, int level = 1) {
  PetState pet;
  pet.PetID = id;
  pet.RoomSlot = slot;
  pet.Level = level;
  return pet;
}

// Cat 1: one hour, 101 coins at level 1, 200 at level 2. Cat 2: ten minutes, 60 coins at every level.
std::shared_ptr<PetAwardCreditTable> Table() {
  auto table = std::make_shared<PetAwardCreditTable>();
  // Level n is found at index n - 1, so 100 entries cover levels 1 to 100 and level 101 yields
  // nothing. Cat 1 earns 0 from level 3 on.
  std::vector<int> first(100, 0);
  first[0] = 101;
  first[1] = 200;
  table->Add({1, 3600, first});
  table->Add({2, 600, std::vector<int>(100, 60)});
  return table;
}

// Ten o'clock is the base of nearly all times below; most calls take their now as an argument and
// do not read a clock.
const GameFramework::DateTime kTen = MakeDateTime(2024, 3, 9, 10, 0, 0);

struct AwardCreditFixture : ::testing::Test {
  TestSupport::TestFolders folders;
  TestSupport::CapturedLog log;
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
  // Shares the fake clock, so the device time read through the runtime moves only when a test
  // moves it.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
  std::shared_ptr<PetAwardCreditTable> table = Table();

  // Each call makes a new reader over the same folder with nothing loaded, so a second reader
  // shows what really reached the file. The table supplies the cycle length for default entries,
  // the runtime the time for a cat without one.
  std::shared_ptr<PetAwardCreditStatusLocalTxtReader> FileReader() {
    return std::make_shared<PetAwardCreditStatusLocalTxtReader>(
        std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
        std::make_shared<GameFramework::LocalDataSaver>(),
        std::make_shared<GameFramework::RegulateDateTimeParser>(), folders.Folders(), table, runtime);
  }
  std::string Path() const { return folders.Data("/AccountData/PetsAwardCreditStatus.txt"); }
  std::string File() const { return TestSupport::TestFolders::Read(Path()); }
};

TEST_F(AwardCreditFixture, TheYieldGrowsWithTheCycleAndStopsAtTheLevelAmount) {
  auto holder = std::make_shared<PetAwardCreditStatusLocalTxtHolder>(FileReader());
  PetAwardCreditTimeModel model(holder, table);
  // Set by hand to the cycle of cat 1; yield, passing time and restart below all rest on it.
  model.changeDuration = 3600;
  const auto next = kTen + hours(1);  // cycle started at ten
  holder->OverridePetsAwardCreditStatus({{1, next, false, kTen}});
  // Coins are the level amount times the passed share of the cycle. At 10:30, 1800 of 3600 seconds
  // are left, so 101 x 0.5 = 50.5 becomes 50. At 9:50, 4200 are left, the passed time is -600, and
  // the coins stop at 0 instead of going negative.
  struct Case {
    GameFramework::DateTime now;
    int level;
    int remain;
    const char* text;
    int amount;
  } cases[] = {
      {next, 1, 0, "00:00:00", 101},                   // complete
      {kTen + minutes(30), 1, 1800, "00:30:00", 50},   // 101 x 0.5, truncated
      {kTen + minutes(30), 2, 1800, "00:30:00", 100},  //
      {next + hours(48), 1, 0, "00:00:00", 101},       // long past: never more than one cycle
      {kTen - minutes(10), 1, 4200, "01:10:00", 0},    // clock moved back before the cycle
      {kTen + minutes(30), 101, 1800, "00:30:00", 0},  // past the table's levels
      {next - hours(25) - seconds(61), 1, 90061, "25:01:01", 0},
  };
  for (const auto& c : cases) {
    const auto& data = model.GetAwardCreditRemainData(1, c.level, c.now);
    EXPECT_EQ(data.petId, 1);
    EXPECT_EQ(data.remainTime, c.remain) << c.text;
    // The passed time may be negative; only the time left and the coins are held at zero.
    EXPECT_EQ(data.passingTime, 3600 - c.remain) << c.text;
    EXPECT_EQ(data.remainTimeText, c.text);
    EXPECT_EQ(data.currentAwardCreditAmount, c.amount) << c.text;
    // Despite its name this returns the seconds left, not a date.
    EXPECT_EQ(model.GetNextChangeDateTime(1, c.now), c.remain);
  }
  DateTimeUnitBase zero;
  // A unit without a duration gives a share of 0.
  EXPECT_FLOAT_EQ(zero.GetPassingPercentage(0), 0.0f);
  // A hundred years are 3,153,600,000 seconds, more than an int holds, so the result stops at the
  // largest int.
  EXPECT_EQ(zero.GetRemainTime(kTen + hours(24 * 365 * 100), kTen), std::numeric_limits<int>::max());
  // Hours are not folded into days and may take three digits.
  EXPECT_EQ(DateTimeUnitBase::GetRemainTimeText(100 * 3600 + 5), "100:00:05");

  // Collecting restarts the cycle from then.
  model.ResetChangeDateTime(1, kTen + minutes(45));
  // Collected at 10:45, the new cycle of 60 minutes ends at 11:45, which is 105 minutes after ten.
  EXPECT_EQ(holder->GetPetAwardCreditStatus(1).remainUpdateTime, kTen + minutes(105));
  EXPECT_FALSE(holder->GetPetAwardCreditStatus(1).isStop);
}

// Runs one script against both readers, which must agree. The cycle due at 11:00 is paused from
// 10:00 to 10:30, so it moves by 30 minutes to 11:30.
TEST_F(AwardCreditFixture, APauseMovesTheCycleByItsLengthAndARepeatChangesNothing) {
  for (bool inMemory : {false, true}) {
    std::shared_ptr<IPetAwardCreditStatusLocalTxtReader> reader;
    if (inMemory) {
      reader = std::make_shared<PetAwardCreditStatusLocalTempReader>(table, runtime);
    } else {
      reader = FileReader();
    }
    // The old stamp of five in the morning must not count: the pause is measured from the moment
    // it is set.
    reader->OverridePetsAwardCreditStatus({{1, kTen + hours(1), false, kTen - hours(5)}});
    reader->SetPetAwardCreditTimer({Pet(1, -1), true, kTen});
    reader->SetPetAwardCreditTimer({Pet(1, -1), true, kTen + minutes(10)});  // already paused
    // Had the repeated pause replaced the stamp with 10:10, the resume would add only 20 minutes.
    EXPECT_EQ(reader->GetPetAwardCreditStatus(1).startStopTime, kTen);
    reader->SetPetAwardCreditTimer({Pet(1, 0), false, kTen + minutes(30)});
    // A second resume at 10:50 must not move the completion time again.
    reader->SetPetAwardCreditTimer({Pet(1, 0), false, kTen + minutes(50)});  // already running
    const auto status = reader->GetPetAwardCreditStatus(1);
    EXPECT_EQ(status.remainUpdateTime, kTen + minutes(90)) << inMemory;
    EXPECT_FALSE(status.isStop);
  }
  // The file holds the result.
  auto reread = FileReader();
  // One cat matches the one entry in the file, so it is accepted as it is. A rebuilt default would
  // end at 11:00, not 11:30.
  reread->ReadData({Pet(1, 0)}, kTen);
  EXPECT_EQ(reread->GetPetAwardCreditStatus(1).remainUpdateTime, kTen + minutes(90));
}

TEST_F(AwardCreditFixture, TheFileIsWrittenInTheRecordFormAndReadBack) {
  auto reader = FileReader();
  // Cat 2 sits in slot 0 and runs until 10:10; cat 1 is in no slot, so it is due at 11:00 but
  // paused. Reading with no file present also writes it.
  reader->ReadData({Pet(2, 0), Pet(1, -1)}, kTen);  // no file: the defaults, in the cats' order
  // Compares the whole file, with the UTF-8 byte-order mark in front and the line end behind, so
  // any change of field order or date form shows.
  EXPECT_EQ(
      File(),
      "\xEF\xBB\xBF{\"Items\":[{\"petId\":2,\"remainUpdateText\":\"2024-03-09 10:10:00\",\"isStop\":false,"
      "\"startStopTimeText\":\"2024-03-09 10:00:00\"},{\"petId\":1,\"remainUpdateText\":\"2024-03-09 "
      "11:00:00\",\"isStop\":true,\"startStopTimeText\":\"2024-03-09 10:00:00\"}]}\n");
  // The record passed in says running, yet the entry read back is still paused.
  reader->RewritePetAwardCreditStatus({1, kTen + hours(3), false, kTen});  // only the completion time
  auto reread = FileReader();
  // Read nine hours later so that stored values and new defaults cannot be confused: a default for
  // cat 1 would end at 20:00, not 13:00.
  reread->ReadData({Pet(2, 0), Pet(1, -1)}, kTen + hours(9));
  ASSERT_EQ(reread->GetPetsAwardCreditStatus().size(), 2u);
  const auto second = reread->GetPetsAwardCreditStatus()[1];
  EXPECT_EQ(second.petId, 1);
  EXPECT_EQ(second.remainUpdateTime, kTen + hours(3));
  EXPECT_TRUE(second.isStop);
  EXPECT_EQ(second.startStopTime, kTen);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze"), 0);
  // An id without an entry: a fresh status at the device's now, not stored.
  clock->Set(std::chrono::system_clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / 1 / 2)));
  const auto fresh = reread->GetPetAwardCreditStatus(9);
  EXPECT_EQ(fresh.petId, 9);
  EXPECT_EQ(fresh.remainUpdateTime, MakeDateTime(2024, 1, 2));
  EXPECT_EQ(reread->GetPetsAwardCreditStatus().size(), 2u);
}

// One bad entry discards the whole file, good entries included, and the defaults are built from
// the cats passed in.
TEST_F(AwardCreditFixture, ABadFileIsLoggedAndRebuiltForEveryCat) {
  const std::string entry = R"({"petId":1,"remainUpdateText":"2024-03-09 11:00:00","isStop":false,)"
                            R"("startStopTimeText":"2024-03-09 10:00:00"})";
  // Puts count - 1 good entries before the last one, so with 4 the number is right for four cats
  // and only the last entry can be at fault.
  auto items = [&](const std::string& last, int count) {
    std::string text = "{\"Items\":[";
    for (int i = 1; i < count; ++i) text += entry + ",";
    return text + last + "]}";
  };
  const std::string bad[] = {
      "not json",
      items(
          R"({"petId":4,"remainUpdateText":"2024/03/09 11:00","isStop":false,"startStopTimeText":"2024-03-09 10:00:00"})",
          4),
      items(
          R"({"petId":4,"remainUpdateText":"2024-03-09 11:00:00","isStop":"no","startStopTimeText":"2024-03-09 10:00:00"})",
          4),
      items(entry, 3),  // three entries for four cats
  };
  const std::vector<PetState> cats = {Pet(1, 0), Pet(2, -1), Pet(3, 1), Pet(4, 2)};
  int logged = 0;
  for (const auto& text : bad) {
    // Replaces what the previous round rebuilt, so each bad text is met by a new reader.
    TestSupport::TestFolders::Write(Path(), text + "\n");
    auto reader = FileReader();
    reader->ReadData(cats, kTen);
    // The log keeps its lines over all rounds, so the expected count grows by exactly one each
    // time.
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze PetsAwardCreditStatus.txt file."),
              ++logged);
    const auto written = nlohmann::json::parse(File().substr(3))["Items"];  // after the byte-order mark
    ASSERT_EQ(written.size(), 4u) << text;
    // The good entries in the bad files were all for cat 1; cat 2 in second place shows that the
    // list was rebuilt.
    EXPECT_EQ(written[1]["petId"], 2);
    EXPECT_EQ(written[1]["isStop"], true);
    EXPECT_EQ(written[0]["remainUpdateText"], "2024-03-09 11:00:00");
    EXPECT_EQ(written[2]["remainUpdateText"], "2024-03-09 10:00:00");  // cat 3 has no row: no cycle
  }
  // Only the last text, with three entries for four cats, adds this line to the general one.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Error pet amount. Please follow the rule to playing"),
            1);
}

// The first query at 10:10 stores a cycle ending at 10:20 and pays 0. The second, at 10:20, must
// find that entry to pay 60; after the restart the same moment pays 0 again.
TEST_F(AwardCreditFixture, ACatWithoutAnEntryIsStoredOnItsFirstQuerySoItsCoinsArePaidOnce) {
  auto holder = std::make_shared<PetAwardCreditStatusLocalTxtHolder>(FileReader());
  holder->ReadData({}, kTen);
  PetAwardCreditTimeModel model(holder, table);
  model.changeDuration = 600;
  EXPECT_EQ(model.GetAwardCreditRemainData(2, 1, kTen + minutes(10)).currentAwardCreditAmount, 0);
  ASSERT_EQ(holder->GetPetsAwardCreditStatus().size(), 1u);
  EXPECT_EQ(holder->GetPetAwardCreditStatus(2).remainUpdateTime, kTen + minutes(20));
  EXPECT_FALSE(holder->GetPetAwardCreditStatus(2).isStop);
  EXPECT_EQ(model.GetAwardCreditRemainData(2, 1, kTen + minutes(20)).currentAwardCreditAmount, 60);
  model.ResetChangeDateTime(2, kTen + minutes(20));
  EXPECT_EQ(model.GetAwardCreditRemainData(2, 1, kTen + minutes(20)).currentAwardCreditAmount, 0);
  // A pause of a cat without an entry stores its entry first.
  holder->SetPetAwardCreditTimer({Pet(1, -1), true, kTen});
  // Stored next to cat 2 with a full hour to run, as cat 1's row says, and written to the file.
  EXPECT_EQ(holder->GetPetsAwardCreditStatus().size(), 2u);
  EXPECT_EQ(holder->GetPetAwardCreditStatus(1).remainUpdateTime, kTen + hours(1));
  EXPECT_NE(File().find("\"petId\":1"), std::string::npos);
}

struct AwardCreditServicesFixture : AwardCreditFixture {
  // The base fixture is complete before this runs, so FileReader() can already use its folders,
  // table and runtime.
  std::shared_ptr<PetAwardCreditStatusLocalTxtHolder> holder =
      std::make_shared<PetAwardCreditStatusLocalTxtHolder>(FileReader());
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime =
      std::make_shared<GameNetwork::GameDateTimeTempHolder>(
          std::make_shared<GameNetwork::ClientTimeTempHolder>(),
          std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);

  void SetUp() override {
    GameNetwork::GetPlayerPetListResultPackage reply;
    // Cat 2 comes before cat 1, so list order and id order can be told apart.
    reply.PetStates = {Pet(2, 0), Pet(1, -1)};
    petList->SetPetList(reply);
    // Pairs the device's now with ten o'clock on the server. Game time then runs on with the fake
    // clock: one minute of advance makes it 10:01.
    dateTime->SetClientFocusTime(GameNetwork::DeviceLocalNow(*clock));
    dateTime->SetServerFocusTime(kTen);
  }
};

// Login keeps the order of the pet list, while binding an account builds the statuses anew from
// that list, sorted by id and all paused.
TEST_F(AwardCreditServicesFixture, LoginReadsEveryCatAndABoundAccountStartsPausedCyclesByAscendingId) {
  PetAwardCreditStatusInitializer initializer(holder, petList, dateTime, table);
  initializer.InitializePetAwardCreditStatusData();
  ASSERT_EQ(holder->GetPetsAwardCreditStatus().size(), 2u);
  EXPECT_EQ(holder->GetPetsAwardCreditStatus()[0].petId, 2);
  // Cat 2 already has a status, so this must neither add a second one nor grow the list.
  initializer.IncreasePetAwardCreditStatusData(2);  // has one
  EXPECT_EQ(holder->GetPetsAwardCreditStatus().size(), 2u);
  clock->Advance(std::chrono::minutes(1));
  initializer.IncreasePetAwardCreditStatusData(7);
  ASSERT_EQ(holder->GetPetsAwardCreditStatus().size(), 3u);
  EXPECT_EQ(holder->GetPetAwardCreditStatus(7).startStopTime, kTen + minutes(1));
  EXPECT_TRUE(holder->GetPetAwardCreditStatus(7).isStop);  // not in the list, so in no slot

  // Cat 7 is not in the pet list and drops out here. Cat 2 is paused although it sits in slot 0,
  // and cat 1 gets a full hour from 10:01, ending at 11:01.
  PetAwardCreditEventRegulator regulator(holder, petList, dateTime, table);
  regulator.RegulateHolderData();
  const auto& statuses = holder->GetPetsAwardCreditStatus();
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0].petId, 1);
  EXPECT_EQ(statuses[0].remainUpdateTime, kTen + minutes(61));
  EXPECT_EQ(statuses[1].petId, 2);
  for (const auto& status : statuses) EXPECT_TRUE(status.isStop);
  EXPECT_NE(File().find("\"petId\":1"), std::string::npos);
}

TEST_F(AwardCreditServicesFixture, SlotClocksRunOnTheirCatsCycleAndTheCollectButtonPaysTheSelectedCat) {
  using namespace GameLogic::PetRoomSystem;
  auto pets = std::make_shared<PetInfoTable>();
  GameLogic::PetRoomSystem::CompositePetModel composite(pets, table, holder);
  // Each new model starts with the row whose cat id equals its slot index; id 0 has no row, so
  // slot 0 gets a duration of 0.
  composite.CreatePets(3);
  const int durations[] = {0, 3600, 600};  // rows of cat ids 0, 1, 2 until cats are placed
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(composite.GetPetModel(slot)->GetPetAwardCreditUpdateDuration(), durations[slot]);
  // Gives slot 0 the cycle of cat 1. The model also needs the cat's id and level, set next, to
  // find the status and the amount.
  composite.SwitchPetAwardCreditDuration(1, 0);
  auto model = composite.GetPetModel(0);
  model->SetPetId(1);
  model->SetPetIntimacy(2, 0);
  EXPECT_EQ(model->GetPetAwardCreditUpdateDuration(), 3600);
  holder->OverridePetsAwardCreditStatus({{1, kTen + minutes(30), false, kTen}});
  // Half of the hour is left at ten, and level 2 earns 200, so 100 coins have grown.
  EXPECT_EQ(model->GetNextChangePetAwardCreditTime(kTen), 1800);
  EXPECT_EQ(model->GetAwardCreditRemainData(kTen).currentAwardCreditAmount, 100);

  // Stands in for the room and returns a chosen model, so the facade can be tested without a real
  // selection.
  struct SelectedRoom : PetRoomModel {
    SelectedRoom() : PetRoomModel(nullptr) {}
    std::shared_ptr<PetModel> GetCurrentPetModel() const override { return current; }
    std::shared_ptr<PetModel> current;
  };
  auto room = std::make_shared<SelectedRoom>();
  room->current = model;
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  PetAwardCreditButtonFacade facade(room, dateTime,
                                    std::make_shared<TestSupport::FakePetAwardCreditEventHandler>(recorder));
  clock->Advance(std::chrono::minutes(15));  // server now 10:15: a quarter of the cycle left
  // At 10:15 900 of 3600 seconds are left: 200 x 0.75 = 150.
  facade.IncreaseSelectedPetAwardCredit();
  EXPECT_EQ(recorder->Calls(),
            (std::vector<std::string>{"PetAwardCreditEventHandler.IncreaseImmediatelyCredit(150)"}));
  model->ResetPetAwardCreditTime(kTen + minutes(15));
  // Restarted at 10:15 with the hour of cat 1, the cycle ends at 11:15, 75 minutes after ten.
  EXPECT_EQ(holder->GetPetAwardCreditStatus(1).remainUpdateTime, kTen + minutes(75));
}

}  // namespace
