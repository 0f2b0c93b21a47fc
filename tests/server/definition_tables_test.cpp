// The server plays by the client's definition tables: its copies of the shipped server data match the
// client's, its ids and the room's areas come from the client's CSV tables, and a missing or broken
// table stops the start naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "server/definition_csv_file.h"
#include "server/server_data.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using LocalServer::ServerData;

// Binary mode keeps the bytes as they are, so a table saved this way can be written back
// unchanged. A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The server's own copy of each definition the client ships under assets/ServerData.
TEST(DefinitionTablesTest, TheServersDefinitionsAreTheOnesTheClientShips) {
  int compared = 0;
  for (const auto& shipped : fs::directory_iterator(LocalServer::DefaultAssetFolder() + "/ServerData")) {
    // Matches by name without the extension: SceneObjectDefineTable.txt is compared with
    // SceneObjectDefineTable.json. The walk starts from the client's files, so a data file that
    // only the server has is not looked at.
    fs::path own = fs::path(LocalServer::DefaultDataFolder()) / (shipped.path().stem().string() + ".json");
    ASSERT_TRUE(fs::exists(own)) << own;
    Json client = Json::parse(ReadAll(shipped.path()));
    Json server = Json::parse(ReadAll(own));
    client.erase("PlayerID");  // filled per request
    server.erase("PlayerID");
    EXPECT_EQ(server, client) << own << " differs from " << shipped.path();
    ++compared;
  }
  // Keeps the test from passing on an empty folder, where the loop would compare nothing. The
  // number has to change when a definition is added or removed.
  EXPECT_EQ(compared, 7);
}

// A scratch copy of the asset folder that a test may change.
class AssetCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id and the counter give each test its own folder, even when several test
    // processes run at once. An old folder under the same name is cleared before the copy.
    folder_ = fs::temp_directory_path() /
              ("catgame-assets-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder_);
    fs::copy(LocalServer::DefaultAssetFolder(), folder_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Append(const std::string& table, const std::string& row) {
    // Writes after the last byte of the table, so the table must already end in a line break for
    // the row to stand alone. The temporary stream closes at the end of the statement, so a
    // following Load sees the row.
    std::ofstream(folder_ / table, std::ios::app) << row << "\n";
  }
  std::shared_ptr<const ServerData> Load() {
    // Only the assets come from the scratch copy; the data folder is the server's real one, so
    // changed tables are still checked against the real goods and catalogue.
    return ServerData::Load(LocalServer::DefaultDataFolder(), folder_.string());
  }

  fs::path folder_;
};

TEST_F(AssetCopyTest, CatsApparelAndRoomAreasFollowTheTables) {
  auto shipped = Load();
  const auto& rules = shipped->Rules();
  EXPECT_EQ(rules.petIds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(rules.apparelTypes.size(), 15u);
  EXPECT_EQ(rules.apparelTypes.at(90001), 3);  // the table's slot column
  EXPECT_EQ(rules.roomAreaCount, 10);
  EXPECT_EQ(rules.itemCount, 4);

  Append("Pet/PetSetting.csv", "8,Nova,8,0,0,1,10,,1,1");
  Append("Apparel/ApparelDefinition.csv", "15,1,20003,1,2,100,1,1,1,1,1,1");
  // The new row's area is 13 and the count becomes 14: it is the highest area plus one, not the
  // number of areas in use, which would not jump from 10 by four. The trailing "\r" shows that a
  // row with a Windows line ending is read as well.
  Append("Facility/FacilitySetting.csv", "7,13,0,Hammock,7,0,0,HammockFacility,6\r");
  // Loads again, as the tables are read during Load; the result in shipped is const and keeps the
  // earlier rules.
  auto grown = Load();
  EXPECT_EQ(grown->Rules().petIds.back(), 8);
  EXPECT_EQ(grown->Rules().apparelTypes.at(20003), 1);
  EXPECT_EQ(grown->Rules().roomAreaCount, 14);
}

TEST_F(AssetCopyTest, AMissingOrBrokenTableStopsTheStartNamingIt) {
  struct Case {
    const char* what;
    const char* table;
    std::string content;  // replaces the table; "-" removes it
  };
  const std::string petHeader =
      "Id,Name,ConversationId,UpgradeSettingIndex,TreasureLevelBoxId,Rarity,Exchange,Note,D,Y\n";
  // Rows fail either on their own cells or against other data. The "goods apparel missing" row,
  // for example, has the same form as the "apparel slot no cat has" row, but with slot 0 instead
  // of 6; it is refused because an apparel that the goods refer to is absent.
  const Case cases[] = {
      {"missing pet table", "Pet/PetSetting.csv", "-"},
      {"missing apparel table", "Apparel/ApparelDefinition.csv", "-"},
      {"missing facility table", "Facility/FacilitySetting.csv", "-"},
      {"header only", "Pet/PetSetting.csv", petHeader},
      {"pet id that is no number", "Pet/PetSetting.csv", petHeader + "zero,Mochi,0,0,0,1,10,,0,0\n"},
      {"row short of cells", "Apparel/ApparelDefinition.csv", "h\n0,0,10001,1,2,100\n"},
      {"apparel slot no cat has", "Apparel/ApparelDefinition.csv", "h\n0,6,10001,1,2,100,1,1,1,1,1,1\n"},
      {"negative area", "Facility/FacilitySetting.csv", "h\n1,-1,0,CatTower,1,0,0,CatTowerFacility,0\n"},
      // The start pet and the goods' cat and apparel must be in the tables.
      {"start pet missing", "Pet/PetSetting.csv", petHeader + "3,Pudding,3,1,1,2,20,,20,20\n"},
      {"goods apparel missing", "Apparel/ApparelDefinition.csv", "h\n0,0,10001,1,2,100,1,1,1,1,1,1\n"},
      // The catalogue's facilities 1 .. 6 must all be in the facility table.
      {"catalogue facility missing", "Facility/FacilitySetting.csv",
       "h\n1,0,0,CatTower,1,0,0,CatTowerFacility,0\n"},
      {"missing limit table", "Shop/PurchaseLimitSetting.csv", "-"},
      {"limit that is no number", "Shop/PurchaseLimitSetting.csv", "h\n1102,0,three\n"},
      {"limit of no type", "Shop/PurchaseLimitSetting.csv", "h\n1102,2,3\n"},
      // The quests' steps.
      {"missing quest table", "Achievement/Quest3_def.csv", "-"},
      {"quest step that is no number", "Achievement/Quest4_def.csv", "h\n0,0,first,0,3,C,500,x\n"},
      {"negative quest step", "Achievement/Quest6_def.csv", "h\n0,0,-1,3,C,1000,x\n"},
      {"missing tab table", "Achievement/AchievementUI/Quest_tag_def.csv", "-"},
      {"broken daily tab table", "Achievement/AchievementUI/Daily_quest_tag_def.csv", "h\n0,0,2\n"},
  };
  for (const auto& c : cases) {
    fs::path table = folder_ / c.table;
    // Read before the change and written back at the end of each round, so one table at a time is
    // broken and the error can only be about that one.
    std::string original = ReadAll(table);
    if (c.content == "-") {
      fs::remove(table);
    } else {
      std::ofstream(table, std::ios::trunc) << c.content;
    }
    try {
      Load();
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& error) {
      // The message must contain the table's full path; a failure for another reason, or one that
      // names a different file, does not count. Only runtime_error is caught, so another exception
      // type fails the test too.
      EXPECT_NE(std::string(error.what()).find(table.string()), std::string::npos)
          << c.what << ": " << error.what();
    }
    // Also creates the file again after a "-" case removed it.
    std::ofstream(table, std::ios::trunc) << original;
  }
  // Shows that the restored folder loads, so the refusals above came from the changed tables and
  // not from a damaged copy.
  EXPECT_NO_THROW(Load());
}

// The client's level, slot and milestone tables and its gained background objects agree with the rules
// the server plays by.
TEST(DefinitionTablesTest, TheClientsTablesAgreeWithTheServersRules) {
  const std::string assets = LocalServer::DefaultAssetFolder();
  auto data = ServerData::Load(LocalServer::DefaultDataFolder(), assets);
  const auto& rules = data->Rules();
  // Collects a row's cells as integers from the given column to the end. The level checks start at
  // 1 to leave out the first cell.
  auto numbers = [](const LocalServer::DefinitionCsvFile& file, const LocalServer::CsvRow& row,
                    std::size_t from) {
    std::vector<int> values;
    for (std::size_t column = from; column < row.cells.size(); ++column)
      values.push_back(file.Int(row, column));
    return values;
  };

  LocalServer::DefinitionCsvFile petLevels(assets + "/Pet/PetLevel.csv", 2);
  // The server has a single list of intimacy steps, so each row of the client's table must equal
  // it; a row with steps of its own would fail here.
  for (const auto& row : petLevels.Rows()) EXPECT_EQ(numbers(petLevels, row, 1), rules.petLevelIntimacy);
  LocalServer::DefinitionCsvFile roomLevels(assets + "/PetRoom/PetRoomLevel.csv", 2);
  EXPECT_EQ(numbers(roomLevels, roomLevels.Rows().front(), 1), rules.roomLevelExp);

  LocalServer::DefinitionCsvFile slots(assets + "/Pet/UnlockPetSlot.csv", 4);
  // An ASSERT, because the slot numbers are then checked by position: row 0 must hold slot 0, row
  // 1 slot 1, without gaps or reordering.
  ASSERT_EQ(slots.Rows().size(), static_cast<std::size_t>(rules.petSlotCount));
  for (std::size_t slot = 0; slot < slots.Rows().size(); ++slot) {
    EXPECT_EQ(slots.Int(slots.Rows()[slot], 0), static_cast<int>(slot));
  }
  LocalServer::DefinitionCsvFile milestones(assets + "/MileStone/MileStoneSetting.csv", 7);
  EXPECT_EQ(milestones.Rows().size(), static_cast<std::size_t>(rules.milestoneCount));

  std::set<int> backgroundObjects;
  const Json catalogue = Json::parse(ReadAll(assets + "/ServerData/SceneObjectDefineTable.txt"));
  for (const auto& define : catalogue["Defines"]) {
    // Object ids from 1000 up are the ones this test accepts as background objects; lower ids in
    // the catalogue are left out, so a gained object that uses one fails below.
    if (define["ObjectID"].get<int>() >= 1000) backgroundObjects.insert(define["ObjectID"].get<int>());
  }
  LocalServer::DefinitionCsvFile gained(assets + "/BackgroundObject/GainBackgroundObjectSetting.csv", 4);
  // Column 1 is the area, 2 the slot and 3 the object. Areas count from 0, so the highest allowed
  // is roomAreaCount - 1, and the slot must lie between 1 and slotsPerArea - 1.
  for (const auto& row : gained.Rows()) {
    EXPECT_LT(gained.Int(row, 1), rules.roomAreaCount) << "line " << row.line;
    EXPECT_GE(gained.Int(row, 2), 1) << "line " << row.line;  // slot 0 holds the facility
    EXPECT_LT(gained.Int(row, 2), rules.slotsPerArea) << "line " << row.line;
    EXPECT_EQ(backgroundObjects.count(gained.Int(row, 3)), 1u) << "line " << row.line;
  }
}

}  // namespace
