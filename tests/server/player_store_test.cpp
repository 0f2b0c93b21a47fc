// The server's rules on the player state, straight on the store with a database in memory.
#include "server/player_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/database_tables.h"
#include "server/request_error.h"
#include "server/server_data.h"
#include "server/sqlite_database.h"

namespace {

using namespace LocalServer;

class PlayerStoreTest : public ::testing::Test {
 protected:
  PlayerStoreTest()
      : data_(ServerData::Load(DefaultDataFolder(), DefaultAssetFolder())),
        db_(":memory:"),
        store_(db_, data_) {
    store_.CreateSchema();
    player_ = store_.CreatePlayer("device", "info");
  }

  int StatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const RequestError& error) {
      return error.Status();
    }
    return 200;
  }

  std::shared_ptr<const ServerData> data_;
  SqliteDatabase db_;
  PlayerStore store_;
  std::int64_t player_ = 0;
};

TEST_F(PlayerStoreTest, NewPlayerStartsWithTheRulesStartingState) {
  const ServerRules& rules = data_->Rules();
  Balances balances = store_.GetBalances(player_);
  EXPECT_EQ(balances.credits, rules.startCredits);
  EXPECT_EQ(balances.diamonds, rules.startDiamonds);
  auto pets = store_.Pets(player_);
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_EQ(pets[0].petId, 0);
  EXPECT_EQ(pets[0].level, 1);
  EXPECT_EQ(pets[0].roomSlot, 0);
  EXPECT_EQ(pets[0].worn, std::vector<int>(6, -1));
  auto slots = store_.SlotStates(player_);
  EXPECT_EQ(slots.size(), 20u);
  EXPECT_TRUE(slots[0] && slots[1] && !slots[2]);
  EXPECT_EQ(store_.ItemCounts(player_), std::vector<int>(4, 0));
  EXPECT_EQ(store_.RoomAreaCount(player_), 1);
}

// A data folder whose Rules.json names the start cats' level (or a broken one) changes only new players.
TEST(PlayerStoreStartLevelTest, StartCatsBeginAtTheRulesStartLevel) {
  const auto folder = std::filesystem::temp_directory_path() / "catgame-start-level-data";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(DefaultDataFolder(), folder);
  const auto rulesPath = folder / "Rules.json";
  std::string rules;
  {
    std::ifstream in(rulesPath);
    rules.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    const char* level;
    int expected;  // 0: the data is refused
  };
  for (Case c : {Case{"2", 2}, Case{"10", 10}, Case{"0", 0}, Case{"11", 0}}) {
    std::ofstream(rulesPath, std::ios::trunc)
        << rules.substr(0, rules.rfind('}')) + ", \"StartPetLevel\": " + c.level + "}";
    if (c.expected == 0) {
      EXPECT_THROW(ServerData::Load(folder.string(), DefaultAssetFolder()), std::runtime_error) << c.level;
      continue;
    }
    SqliteDatabase db(":memory:");
    PlayerStore store(db, ServerData::Load(folder.string(), DefaultAssetFolder()));
    store.CreateSchema();
    auto pets = store.Pets(store.CreatePlayer("device", "info"));
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].level, c.expected);
    EXPECT_EQ(pets[0].intimacy, 0);
  }
  std::filesystem::remove_all(folder);
}

// The ads' network rotation takes both counts as they stand: a negative one is refused at start.
TEST(ServerRulesTest, NegativeAdCountsAreRefused) {
  const auto folder = std::filesystem::temp_directory_path() / "catgame-ad-count-data";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(DefaultDataFolder(), folder);
  const auto rulesPath = folder / "Rules.json";
  nlohmann::json rules = nlohmann::json::parse(std::ifstream(rulesPath));
  struct Case {
    int vungle, google;
    bool loads;
  };
  for (Case c : {Case{0, 0, true}, Case{3, 0, true}, Case{-1, 5, false}, Case{5, -1, false}}) {
    rules["VungleAdCount"] = c.vungle;
    rules["GoogleAdCount"] = c.google;
    std::ofstream(rulesPath, std::ios::trunc) << rules.dump();
    if (c.loads) {
      EXPECT_NO_THROW(ServerData::Load(folder.string(), DefaultAssetFolder())) << c.vungle << " " << c.google;
    } else {
      EXPECT_THROW(ServerData::Load(folder.string(), DefaultAssetFolder()), std::runtime_error)
          << c.vungle << " " << c.google;
    }
  }
  std::filesystem::remove_all(folder);
}

// The start cats own the rules' start apparel, unworn; an id the apparel table lacks refuses the data.
TEST(PlayerStoreStartApparelTest, StartCatsOwnTheRulesStartApparel) {
  const auto folder = std::filesystem::temp_directory_path() / "catgame-start-apparel-data";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(DefaultDataFolder(), folder);
  const auto rulesPath = folder / "Rules.json";
  std::string rules;
  {
    std::ifstream in(rulesPath);
    rules.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    const char* list;
    std::vector<int> owned;
    bool refused;
  };
  for (const Case& c : {Case{"[]", {}, false}, Case{"[40001, 10001]", {40001, 10001}, false},
                        Case{"[10001, 12345]", {}, true}}) {
    std::ofstream(rulesPath, std::ios::trunc)
        << rules.substr(0, rules.rfind('}')) + ", \"StartPetApparels\": " + c.list + "}";
    if (c.refused) {
      EXPECT_THROW(ServerData::Load(folder.string(), DefaultAssetFolder()), std::runtime_error) << c.list;
      continue;
    }
    SqliteDatabase db(":memory:");
    PlayerStore store(db, ServerData::Load(folder.string(), DefaultAssetFolder()));
    store.CreateSchema();
    const auto player = store.CreatePlayer("device", "info");
    std::vector<int> owned;
    for (const auto& apparel : store.PetApparels(player, 0)) owned.push_back(apparel.itemId);
    EXPECT_EQ(owned, c.owned) << c.list;
    EXPECT_EQ(store.Pets(player)[0].worn, std::vector<int>(6, -1)) << c.list;
  }
  std::filesystem::remove_all(folder);
}

// The start intimacy is kept below what completes the start level (level 1 is completed by 500, level 2 by
// 1500); other values are refused with the data.
TEST(PlayerStoreStartLevelTest, StartCatsBeginWithTheRulesStartIntimacy) {
  const auto folder = std::filesystem::temp_directory_path() / "catgame-start-intimacy-data";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(DefaultDataFolder(), folder);
  const auto rulesPath = folder / "Rules.json";
  std::string rules;
  {
    std::ifstream in(rulesPath);
    rules.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    int level, intimacy;
    bool refused;
  };
  for (Case c : {Case{1, 1, false}, Case{2, 1000, false}, Case{1, 499, false}, Case{1, 500, true},
                 Case{2, -1, true}}) {
    std::ofstream(rulesPath, std::ios::trunc)
        << rules.substr(0, rules.rfind('}')) + ", \"StartPetLevel\": " + std::to_string(c.level) +
               ", \"StartPetIntimacy\": " + std::to_string(c.intimacy) + "}";
    if (c.refused) {
      EXPECT_THROW(ServerData::Load(folder.string(), DefaultAssetFolder()), std::runtime_error) << c.intimacy;
      continue;
    }
    SqliteDatabase db(":memory:");
    PlayerStore store(db, ServerData::Load(folder.string(), DefaultAssetFolder()));
    store.CreateSchema();
    auto pets = store.Pets(store.CreatePlayer("device", "info"));
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].level, c.level);
    EXPECT_EQ(pets[0].intimacy, c.intimacy);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(PlayerStoreTest, IntimacyRaisesTheCatLevelByTheLevelTableAndStopsAtTheTop) {
  // Level 1 is completed by 500, level 2 by 1500.
  struct Step {
    int add, level, intimacy;
  };
  for (Step step : {Step{499, 1, 499}, Step{1, 2, 0}, Step{1700, 3, 200}, Step{0, 3, 200}}) {
    PetRow pet = store_.AddIntimacy(player_, 0, step.add);
    EXPECT_EQ(pet.level, step.level) << step.add;
    EXPECT_EQ(pet.intimacy, step.intimacy) << step.add;
  }
  PetRow top = store_.AddIntimacy(player_, 0, kMaxAmount);
  EXPECT_EQ(top.level, 10);
  EXPECT_EQ(top.intimacy, 20000);
  EXPECT_EQ(StatusOf([&] { store_.AddIntimacy(player_, 5, 10); }), 400);  // not owned
  EXPECT_EQ(StatusOf([&] { store_.AddIntimacy(player_, 0, -1); }), 400);
}

TEST_F(PlayerStoreTest, RoomExperienceRaisesTheRoomLevel) {
  EXPECT_EQ(store_.AddRoomExp(player_, 2), std::make_pair(1, 2));
  EXPECT_EQ(store_.AddRoomExp(player_, 7), std::make_pair(3, 1));  // 3 completes level 1, 5 level 2
  EXPECT_EQ(store_.RoomInfo(player_), std::make_pair(3, 1));
}

TEST_F(PlayerStoreTest, SpendingBeyondTheBalanceOrStockIsRefused) {
  int credits = store_.GetBalances(player_).credits;
  EXPECT_EQ(StatusOf([&] { store_.Spend(player_, Currency::Credits, credits + 1); }), 409);
  EXPECT_EQ(store_.Spend(player_, Currency::Credits, credits), 0);
  EXPECT_EQ(StatusOf([&] { store_.UseItem(player_, 1); }), 409);
  store_.AddItem(player_, 1, 1);
  EXPECT_EQ(store_.UseItem(player_, 1), 0);
  EXPECT_EQ(store_.AccumulatedSpending(player_).first, credits);
  store_.Grant(player_, Currency::Credits, kMaxAmount);
  for (int i = 0; i < 20; ++i) store_.Grant(player_, Currency::Credits, kMaxAmount);
  EXPECT_EQ(StatusOf([&] { store_.Grant(player_, Currency::Credits, kMaxAmount); }), 400);  // 32-bit overflow
  // The spending total stops at its top; spends the balance covers still go through.
  for (int i = 0; i < 21; ++i) store_.Spend(player_, Currency::Credits, kMaxAmount);
  store_.Grant(player_, Currency::Credits, kMaxAmount);
  EXPECT_EQ(store_.Spend(player_, Currency::Credits, kMaxAmount), 0);
  EXPECT_EQ(store_.AccumulatedSpending(player_).first, INT_MAX);
}

TEST_F(PlayerStoreTest, PetSlotsMovesAndUnlocks) {
  store_.AddPet(player_, 3);
  EXPECT_FALSE(store_.AddPet(player_, 3));
  EXPECT_EQ(StatusOf([&] { store_.AddPet(player_, 99); }), 400);
  EXPECT_EQ(StatusOf([&] { store_.SetPetSlot(player_, 3, 4); }), 400);  // locked
  EXPECT_TRUE(store_.UnlockSlot(player_, 4));
  EXPECT_FALSE(store_.UnlockSlot(player_, 4));
  store_.SetPetSlot(player_, 3, 4);
  store_.SetPetSlot(player_, 0, -1);
  EXPECT_EQ(store_.Pet(player_, 3)->roomSlot, 4);
  EXPECT_EQ(store_.Pet(player_, 0)->roomSlot, -1);
  EXPECT_EQ(StatusOf([&] { store_.UnlockSlot(player_, 19); }), 200);
  EXPECT_EQ(StatusOf([&] { store_.UnlockSlot(player_, 20); }), 400);
  EXPECT_EQ(StatusOf([&] { store_.UnlockSlot(player_, -1); }), 400);
}

TEST_F(PlayerStoreTest, ACatPutIntoATakenSlotSendsThatSlotsCatToTheBag) {
  store_.AddPet(player_, 3);
  store_.SetPetSlot(player_, 3, 1);
  // The two requests of a swap: the picked cat into the target slot, the displaced one into the old slot.
  store_.SetPetSlot(player_, 0, 1);
  EXPECT_EQ(store_.Pet(player_, 3)->roomSlot, -1);
  EXPECT_EQ(store_.Pet(player_, 0)->roomSlot, 1);
  store_.SetPetSlot(player_, 3, 0);
  EXPECT_EQ(store_.Pet(player_, 3)->roomSlot, 0);
  EXPECT_EQ(store_.Pet(player_, 0)->roomSlot, 1);
  // Its own slot again keeps it there.
  store_.SetPetSlot(player_, 0, 1);
  EXPECT_EQ(store_.Pet(player_, 0)->roomSlot, 1);
  EXPECT_EQ(store_.Pet(player_, 3)->roomSlot, 0);
}

TEST_F(PlayerStoreTest, InstalledObjectsComeFromTheBagAndGoBackWhenRemoved) {
  EXPECT_FALSE(store_.Install(player_, 0, 0, 1, 0));  // not owned: refused in the answer
  EXPECT_EQ(store_.AddSceneObject(player_, 1), 1);
  EXPECT_FALSE(store_.Install(player_, 0, 1, 1, 0));                        // a facility in a background slot
  EXPECT_FALSE(store_.Install(player_, 1, 0, 1, 0));                        // area not unlocked
  EXPECT_EQ(StatusOf([&] { store_.Install(player_, 10, 0, 1, 0); }), 400);  // no room has area 10
  EXPECT_EQ(StatusOf([&] { store_.Install(player_, 0, 3, 1000, 0); }), 400);  // nor slot 3
  EXPECT_TRUE(store_.Install(player_, 0, 0, 1, 45));
  EXPECT_EQ(store_.OwnedObjects(player_, true)[0].available, 0);
  EXPECT_TRUE(store_.Install(player_, 0, 0, 1, 30));  // the same object again, turned
  EXPECT_FALSE(store_.Install(player_, 0, 0, 2, 0));  // none of object 2: the slot keeps object 1
  ASSERT_EQ(store_.AreaSlots(player_).size(), 1u);
  EXPECT_EQ(store_.AreaSlots(player_)[0].objectId, 1);
  EXPECT_EQ(store_.AreaSlots(player_)[0].angle, 30);
  EXPECT_TRUE(store_.ChangeAngle(player_, 0, 0, 45));
  EXPECT_TRUE(store_.ChangeAngle(player_, 0, 0, 90));
  EXPECT_FALSE(store_.ChangeAngle(player_, 0, 1, 90));
  EXPECT_EQ(store_.AreaSlots(player_)[0].angle, 90);
  EXPECT_TRUE(store_.Install(player_, 0, 0, -1, 0));
  EXPECT_EQ(store_.OwnedObjects(player_, true)[0].available, 1);
  EXPECT_TRUE(store_.OwnedObjects(player_, false).empty());
  EXPECT_EQ(StatusOf([&] { store_.AddSceneObject(player_, 77); }), 400);
}

TEST_F(PlayerStoreTest, RoomAreasOpenOneByOneAndALevelUpPastTheLastChangesNothing) {
  // The facility table's areas (0 .. 9), one open at the start; every facility award asks for the next one.
  ASSERT_EQ(data_->Rules().roomAreaCount, 10);
  for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10})
    EXPECT_EQ(store_.LevelUpRoomArea(player_), expected);
  EXPECT_EQ(store_.RoomAreaCount(player_), 10);
}

TEST_F(PlayerStoreTest, SeasonPassRowsAreReachedByExperienceAndClaimedInOrder) {
  PassState pass = store_.AddPassExp(player_, 350);  // rows need 100, 200, 300
  EXPECT_EQ(pass.level, 2);
  EXPECT_EQ(pass.exp, 50);
  EXPECT_EQ(pass.seasonId, 1);
  EXPECT_FALSE(store_.ReceivePassAward(player_, false, 1).result);  // row 0 first
  ClaimedPassAward first = store_.ReceivePassAward(player_, false, 0);
  EXPECT_TRUE(first.result);
  EXPECT_EQ(first.awardType, "C");
  EXPECT_EQ(first.itemNum, 500);
  EXPECT_FALSE(store_.ReceivePassAward(player_, false, 0).result);
  EXPECT_FALSE(store_.ReceivePassAward(player_, true, 0).result);  // no ticket
  store_.GiveTicket(player_);
  EXPECT_TRUE(store_.ReceivePassAward(player_, true, 0).result);
  EXPECT_TRUE(store_.ReceivePassAward(player_, false, 1).result);
  EXPECT_TRUE(store_.ReceivePassAward(player_, false, 2).result);
  EXPECT_FALSE(store_.ReceivePassAward(player_, false, 3).result);  // not reached
  EXPECT_EQ(store_.Pass(player_).normalRecvId, 3);
}

TEST_F(PlayerStoreTest, LoginAwardsOpenOneDayPerDayOfPlayAndGrantTheAward) {
  const std::int64_t day = 20000;
  EXPECT_EQ(store_.LoginAwardStates(player_, day), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(store_.LoginAwardStates(player_, day), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(store_.ReceiveLoginAward(player_, 1));
  int credits = store_.GetBalances(player_).credits;
  EXPECT_TRUE(store_.ReceiveLoginAward(player_, 0));
  EXPECT_FALSE(store_.ReceiveLoginAward(player_, 0));
  EXPECT_EQ(store_.GetBalances(player_).credits, credits + 500);  // day 1: "C" 500
  EXPECT_EQ(store_.LoginAwardStates(player_, day + 1), (std::vector<int>{2, 1, 0, 0, 0, 0, 0}));
  for (int d = 1; d < 7; ++d) {
    store_.LoginAwardStates(player_, day + d);
    EXPECT_TRUE(store_.ReceiveLoginAward(player_, d)) << d;
  }
  EXPECT_EQ(store_.ItemCounts(player_)[2], 3);  // day 7: "I2" 3
  // A finished week starts again on the next day of play.
  EXPECT_EQ(store_.LoginAwardStates(player_, day + 9), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
}

// The client reads an apparel's worn slot from the first digit of its five-digit id; the sample
// apparel and every goods or season award that names one must follow that rule.
TEST_F(PlayerStoreTest, SampleApparelIdsNameTheirSlotAsTheClientReadsIt) {
  const int slotOfFirstDigit[] = {-1, 0, 1, 2, 4, 4, 5, 5, 5, 3};
  const auto& apparels = data_->Rules().apparelTypes;
  ASSERT_FALSE(apparels.empty());
  for (auto [id, slot] : apparels) {
    ASSERT_TRUE(id >= 10000 && id <= 99999) << id;
    EXPECT_EQ(slot, slotOfFirstDigit[id / 10000]) << id;
  }
  for (int goods = 4001; goods <= 4008; ++goods) {
    for (const auto& grant : data_->GoodsContents(goods)) {
      if (grant.type == 6) {
        EXPECT_EQ(apparels.count(grant.itemId), 1u) << "goods " << goods;
      }
    }
  }
  for (const auto& row : data_->SeasonRows()) {
    if (row.normalAwardType == "A") {
      EXPECT_EQ(apparels.count(row.normalAwardItemId), 1u);
    }
    if (row.paidAwardType == "A") {
      EXPECT_EQ(apparels.count(row.paidAwardItemId), 1u);
    }
  }
}

TEST_F(PlayerStoreTest, ApparelIsOwnedPerCatAndWornFromKnownPieces) {
  EXPECT_TRUE(store_.AddApparel(player_, 0, 10001));
  EXPECT_FALSE(store_.AddApparel(player_, 0, 10001));
  EXPECT_EQ(StatusOf([&] { store_.AddApparel(player_, 0, 999); }), 400);
  store_.AddPet(player_, 2);
  store_.AddApparel(player_, 2, 10001);
  EXPECT_EQ(store_.PetsWithApparel(player_, 10001), (std::vector<int>{0, 2}));
  store_.SetWorn(player_, 0, {10001, -1, 30001});
  EXPECT_EQ(store_.Pet(player_, 0)->worn, (std::vector<int>{10001, -1, 30001, -1, -1, -1}));
  EXPECT_EQ(StatusOf([&] { store_.SetWorn(player_, 0, std::vector<int>(7, -1)); }), 400);
}

// Statements are kept by their text, whichever buffer holds it and whatever that buffer held before.
TEST(SqliteDatabaseTest, AStatementIsFoundByItsTextWhereverTheTextLies) {
  SqliteDatabase db(":memory:");
  auto value = [&](std::string_view sql) {
    auto stmt = db.Prepare(sql);
    EXPECT_TRUE(stmt.Step()) << sql;
    return stmt.Int(0);
  };
  std::string text = "SELECT 12";
  EXPECT_EQ(value(text), 12);
  EXPECT_EQ(value(std::string_view(text).substr(0, 8)), 1);  // a shorter text at the same address
  text[7] = '3';                                             // the same buffer holds another text
  EXPECT_EQ(value(text), 32);
  EXPECT_EQ(value(std::string("SELECT 12")), 12);  // the first text from another buffer
  EXPECT_EQ(value(text), 32);
  auto open = db.Prepare(text);  // while it is open the same text gets a statement of its own
  ASSERT_TRUE(open.Step());
  EXPECT_EQ(value(text), 32);
  EXPECT_EQ(open.Int(0), 32);
}

// The server is the only user of its file, and every answered change is on disk before the answer.
TEST(SqliteDatabaseTest, CommitsAreSyncedAndAReaderSeesOnlyWhatWasCommitted) {
  auto path =
      (std::filesystem::temp_directory_path() / ("catgame-sqlite-test-" + std::to_string(getpid()) + ".db"))
          .string();
  auto remove = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  };
  remove();
  {
    SqliteDatabase db(path);
    auto pragma = [&](SqliteDatabase& on, const char* name) {
      auto stmt = on.Prepare(std::string("PRAGMA ") + name);
      EXPECT_TRUE(stmt.Step()) << name;
      return stmt.Text(0);
    };
    EXPECT_EQ(pragma(db, "synchronous"), "2");  // FULL
    EXPECT_EQ(pragma(db, "journal_mode"), "wal");
    EXPECT_EQ(pragma(db, "locking_mode"), "normal");  // readers share the file
    db.Execute("CREATE TABLE t (v INTEGER)");
    {
      Transaction transaction(db);
      db.Prepare("INSERT INTO t (v) VALUES (1)").Run();
      transaction.Commit();
    }
    SqliteDatabase reader(path, SqliteDatabase::Role::Reader);
    auto count = [&] {
      Transaction read(reader);
      auto stmt = reader.Prepare("SELECT count(*) FROM t");
      EXPECT_TRUE(stmt.Step());
      return stmt.Int(0);
    };
    Transaction open(db);
    db.Prepare("INSERT INTO t (v) VALUES (2)").Run();
    EXPECT_EQ(count(), 1);  // the open transaction's row is not seen
    open.Commit();
    EXPECT_EQ(count(), 2);
  }
  // The last connection to close folds the log back into the file.
  EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
  remove();
}

TEST_F(PlayerStoreTest, APlayerMadeInATransactionThatIsRolledBackIsUnknownAfterIt) {
  struct Case {
    const char* device;
    bool committed;
  };
  for (const Case c : {Case{"kept", true}, Case{"dropped", false}}) {
    std::int64_t player = 0;
    {
      Transaction transaction(db_);
      player = store_.CreatePlayer(c.device, "");
      EXPECT_EQ(StatusOf([&] { store_.RequirePlayer(player); }), 200) << c.device;
      if (c.committed) transaction.Commit();
    }
    EXPECT_EQ(StatusOf([&] { store_.RequirePlayer(player); }), c.committed ? 200 : 403) << c.device;
  }
}

// Whether another process finds the lock that every reader of the file takes (SQLite's shared range
// above its lock byte) held; asked from a child, which shares no lock with this process.
bool HeldForAnotherProcess(const std::string& path) {
  pid_t child = fork();
  if (child == 0) {
    int fd = ::open(path.c_str(), O_RDONLY);
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000000 + 2;
    probe.l_len = 510;
    bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    _exit(held ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(SqliteDatabaseTest, TheFileIsTheServerProcesssOwnWhileItHasItOpen) {
  auto path = (std::filesystem::temp_directory_path() /
               ("catgame-sqlite-own-test-" + std::to_string(getpid()) + ".db"))
                  .string();
  auto remove = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  };
  remove();
  {
    SqliteDatabase db(path);
    db.Execute("CREATE TABLE t (v INTEGER)");
    SqliteDatabase reader(path, SqliteDatabase::Role::Reader);
    {
      Transaction read(reader);
      EXPECT_FALSE(reader.Prepare("SELECT v FROM t").Step());
    }
    // The log's index is shared in memory by the process's connections, not through a file.
    EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    EXPECT_TRUE(HeldForAnotherProcess(path));
  }
  EXPECT_FALSE(HeldForAnotherProcess(path));
  remove();
}

TEST(SqliteDatabaseTest, TheSchemaRunsInOneTransactionAndTheCommitsAfterItAreSyncedAgain) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "statements that throw" : "statements that succeed");
    SqliteDatabase db(":memory:");
    auto text = [&](const char* sql) {
      auto stmt = db.Prepare(sql);
      EXPECT_TRUE(stmt.Step()) << sql;
      return stmt.Text(0);
    };
    auto schema = [&] {
      db.Execute("CREATE TABLE a (v INTEGER); CREATE TABLE b (v INTEGER)");
      if (fails) throw std::runtime_error("migration failed");
    };
    if (fails) {
      EXPECT_THROW(db.RunSchema(schema), std::runtime_error);
    } else {
      db.RunSchema(schema);
    }
    EXPECT_EQ(text("SELECT count(*) FROM sqlite_master"), fails ? "0" : "2");  // all or nothing
    EXPECT_EQ(text("PRAGMA synchronous"), "2");                                // FULL
  }
}

// A new file takes its name only once it is whole: made aside in WAL mode, flushed, renamed; an existing
// file is opened where it is.
TEST(SqliteDatabaseTest, ANewFileTakesItsNameOnlyWhenItIsWhole) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("catgame-sqlite-aside-" + std::to_string(getpid()));
  const std::string path = (folder / "server.db").string();
  const std::string aside = path + ".new";
  enum class Before { Nothing, Leftover, Blocked, Existing };
  struct Case {
    const char* name;
    Before before;
  };
  for (const Case& c :
       {Case{"new file", Before::Nothing},
        Case{"leftover of a start that ended before its rename", Before::Leftover},
        Case{"temporary that cannot be made", Before::Blocked}, Case{"existing file", Before::Existing}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    ino_t existing = 0;
    if (c.before == Before::Existing) {
      {
        SqliteDatabase db(path);
        db.Execute("CREATE TABLE kept (v INTEGER); INSERT INTO kept VALUES (7)");
      }
      struct stat info {};
      ASSERT_EQ(::stat(path.c_str(), &info), 0);
      existing = info.st_ino;
    } else if (c.before == Before::Leftover) {
      std::ofstream(aside) << "half a database";
      std::ofstream(aside + "-wal") << "half a log";
    } else if (c.before == Before::Blocked) {
      fs::create_directories(aside + "/in-the-way");
    }
    if (c.before == Before::Blocked) {
      EXPECT_THROW(SqliteDatabase(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside),
                   std::runtime_error);
      EXPECT_FALSE(fs::exists(path));  // nothing half made under the real name
      continue;
    }
    {
      SqliteDatabase db(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside);
      auto text = [&](const char* sql) {
        auto stmt = db.Prepare(sql);
        EXPECT_TRUE(stmt.Step()) << sql;
        return stmt.Text(0);
      };
      EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
      EXPECT_EQ(text("PRAGMA synchronous"), "2");  // FULL
      EXPECT_EQ(text("PRAGMA foreign_keys"), "1");
      db.RunSchema([&] { db.Execute("CREATE TABLE IF NOT EXISTS a (v INTEGER)"); });
      if (c.before == Before::Existing) {
        EXPECT_EQ(text("SELECT v FROM kept"), "7");
      }
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      EXPECT_FALSE(fs::exists(aside + suffix)) << suffix;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    if (c.before == Before::Existing) {
      EXPECT_EQ(info.st_ino, existing);  // opened where it was
    }
    // A WAL file by its header, with the schema, for a reader as for the next start.
    std::ifstream file(path, std::ios::binary);
    char header[20] = {};
    file.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
    SqliteDatabase reader(path, SqliteDatabase::Role::Reader);
    auto tables = reader.Prepare("SELECT count(*) FROM sqlite_master WHERE name = 'a'");
    ASSERT_TRUE(tables.Step());
    EXPECT_EQ(tables.Int(0), 1);
  }
  fs::remove_all(folder);
}

// Given its schema, a file made aside takes its name with its tables (and says so), and a RunSchema of the
// same statements finds them and writes nothing: no log before the first change. An existing file is left
// to RunSchema; a schema that breaks leaves nothing under the name.
TEST(SqliteDatabaseTest, ANewFileMadeAsideTakesItsNameWithItsSchema) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("catgame-sqlite-schema-" + std::to_string(getpid()));
  const std::string path = (folder / "server.db").string();
  enum class Before { Nothing, Existing, Breaks };
  struct Case {
    const char* name;
    Before before;
    int schemaRunsAside;
  };
  auto logBytes = [&] {
    std::error_code error;
    const auto size = fs::file_size(path + "-wal", error);
    return error ? 0 : size;
  };
  for (const Case& c : {Case{"new file", Before::Nothing, 1}, Case{"existing file", Before::Existing, 0},
                        Case{"schema that breaks", Before::Breaks, 1}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (c.before == Before::Existing) SqliteDatabase(path).Execute("CREATE TABLE a (v INTEGER)");
    int runs = 0;
    auto schema = [&](SqliteDatabase& db) {
      ++runs;
      db.Execute("CREATE TABLE IF NOT EXISTS a (v INTEGER); CREATE TABLE IF NOT EXISTS b (v INTEGER)");
      if (c.before == Before::Breaks) throw std::runtime_error("schema broke");
    };
    if (c.before == Before::Breaks) {
      EXPECT_THROW(SqliteDatabase(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside, schema),
                   std::runtime_error);
      EXPECT_EQ(runs, c.schemaRunsAside);
      for (const char* suffix : {"", ".new", ".new-wal"}) EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
      continue;
    }
    SqliteDatabase db(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside, schema);
    EXPECT_EQ(runs, c.schemaRunsAside);
    EXPECT_EQ(db.MadeWithSchema(), c.before == Before::Nothing);
    auto tables = [&] {
      auto stmt = db.Prepare("SELECT count(*) FROM sqlite_master WHERE name IN ('a', 'b')");
      EXPECT_TRUE(stmt.Step());
      return stmt.Int(0);
    };
    EXPECT_EQ(tables(), c.before == Before::Nothing ? 2 : 1);
    db.RunSchema([&] { schema(db); });
    EXPECT_EQ(tables(), 2);
    if (c.before == Before::Nothing) {
      EXPECT_EQ(logBytes(), 0u);
    } else {
      EXPECT_GT(logBytes(), 0u);  // the table it lacked
    }
  }
  fs::remove_all(folder);
}

// The build's image of a new file is the file the server's tables make aside, byte for byte. A file made
// aside from an image takes its name with those bytes and its tables, the statements left out; an existing
// file is opened as it is; an aside file that cannot be written stops the open and leaves nothing under
// the name.
TEST(SqliteDatabaseTest, ANewFileWrittenFromTheImageIsTheFileTheTablesMake) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("catgame-sqlite-image-" + std::to_string(getpid()));
  const std::string path = (folder / "server.db").string();
  auto bytesOf = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  fs::remove_all(folder);
  fs::create_directories(folder);
  { SqliteDatabase made(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside, CreateTables); }
  const std::string image(NewDatabaseImage());
  ASSERT_FALSE(image.empty());
  EXPECT_TRUE(bytesOf(path) == image) << "the image is not the file the tables make";

  enum class Before { Nothing, Existing, AsideBlocked };
  for (Before before : {Before::Nothing, Before::Existing, Before::AsideBlocked}) {
    SCOPED_TRACE(static_cast<int>(before));
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (before == Before::Existing) SqliteDatabase(path).Execute("CREATE TABLE kept (v INTEGER)");
    if (before == Before::AsideBlocked) fs::create_directories(folder / "server.db.new" / "in-the-way");
    int runs = 0;
    auto schema = [&](SqliteDatabase& db) {
      ++runs;
      CreateTables(db);
    };
    if (before == Before::AsideBlocked) {
      try {
        SqliteDatabase(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside, schema, image);
        ADD_FAILURE() << "opened";
      } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what())
                      .find("cannot open database " + path + ": cannot write " + path + ".new"),
                  std::string::npos)
            << error.what();
      }
      EXPECT_FALSE(fs::exists(path));
      continue;
    }
    const std::string existing = bytesOf(path);
    SqliteDatabase db(path, SqliteDatabase::Role::Writer, SqliteDatabase::NewFile::Aside, schema, image);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(db.MadeWithSchema(), before == Before::Nothing);
    EXPECT_TRUE(bytesOf(path) == (before == Before::Nothing ? image : existing));
    EXPECT_FALSE(fs::exists(path + ".new"));
    auto count =
        db.Prepare("SELECT count(*) FROM sqlite_master WHERE name IN ('players', 'sessions', 'kept')");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), before == Before::Nothing ? 2 : 1);
  }
  fs::remove_all(folder);
}

}  // namespace
