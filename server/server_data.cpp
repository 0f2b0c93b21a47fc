/*
 * Builds one read-only set of game data from the JSON files of a data folder and the CSV tables of
 * an asset folder, then answers lookups by id from it. Load works in a fixed order: the JSON
 * documents, the rules drawn from them, the CSV tables, and last the cross-checks between the two
 * sources. The rules must precede the tables because the worn slot count bounds the apparel rows.
 * Load throws at the first problem it finds, so a caller gets either complete data or none. The
 * lookups use maps filled during Load, while Definition returns a whole JSON document as text.
 */
#include "server/server_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "server/definition_csv_file.h"

namespace LocalServer {

using Json = nlohmann::ordered_json;

namespace {

// File of each definition path, in the data folder.
const std::pair<const char*, const char*> kDefinitionFiles[] = {
    {"GetStoreInfo", "StoreInfo.json"},
    {"GetStoreGiftPackInfo", "StoreGiftPackInfo.json"},
    {"GetItemDescription", "ItemDescription.json"},
    {"GetLoginAwardTable", "LoginAwardTable.json"},
    {"GetSceneObjectDefineTable", "SceneObjectDefineTable.json"},
    {"GetAnnouncementInfo", "AnnouncementInfo.json"},
    {"GetSeasonPassDefine", "SeasonPassDefine.json"},
};

// Reads the whole file in binary mode, so the bytes arrive without line-end conversion. An empty
// file yields an empty string, which both the JSON parser and std::stoi then refuse.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("server data: cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The top level must be an object because callers look up named keys in it.
Json ReadJson(const std::string& folder, const std::string& name) {
  std::string path = folder + "/" + name;
  try {
    Json json = Json::parse(ReadFile(path));
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    return json;
  } catch (const Json::exception& e) {
    // Parser messages do not name the file, so the path is added here. Errors from ReadFile carry
    // it already and pass through this handler untouched.
    throw std::runtime_error("server data: " + path + ": " + e.what());
  }
}

// A missing key or a non-numeric element throws. An empty array gives an empty list, which Load
// refuses for the level tables and the start pets but accepts for the start slots and apparel.
std::vector<int> IntList(const Json& json, const char* key) {
  std::vector<int> values;
  for (const auto& v : json.at(key)) values.push_back(v.get<int>());
  return values;
}

// Drops the fraction toward zero, so a price of 4.99 is kept as 4 and 0.99 as 0.
int Truncated(const Json& price) { return static_cast<int>(price.get<float>()); }

// Splits ids joined by hyphens and skips empty parts: "12--7-" gives 12 and 7, and an empty text
// gives no ids. A part that does not start with a number makes std::stoi throw, which Load reports
// against the gift pack file.
std::vector<int> SplitGoodsIds(const std::string& text) {
  std::vector<int> ids;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '-')) {
    if (!part.empty()) ids.push_back(std::stoi(part));
  }
  return ids;
}

// A pack date as the client reads it: "yyyy-MM-ddTHH:mm:ssZ" (shifted by -8 hours) or "yyyy-MM-dd-HH:mm:ss".
std::chrono::system_clock::time_point ParsePackDate(const std::string& text) {
  // Both letters must be present for the shifted form; any other text is tried against the hyphen
  // form.
  const bool server = text.find('T') != std::string::npos && text.find('Z') != std::string::npos;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char end = 0;
  // The closing %c is there to catch trailing text: a clean date fills six fields, while one more
  // character after it makes the count seven and the date is refused.
  const char* form = server ? "%4d-%2d-%2dT%2d:%2d:%2dZ%c" : "%4d-%2d-%2d-%2d:%2d:%2d%c";
  const int read = std::sscanf(text.c_str(), form, &year, &month, &day, &hour, &minute, &second, &end);
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // sscanf accepts signs and out-of-range numbers, so the time parts are bounded by hand, and
  // date.ok() rejects days that do not exist, such as 30 February.
  if (read != 6 || !date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 ||
      second < 0)
    throw std::runtime_error("\"" + text + "\" is no date");
  auto at = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
            std::chrono::seconds(second);
  // For example "2021-03-01T00:00:00Z" becomes 2021-02-28 16:00:00, while "2021-03-01-00:00:00"
  // stays at midnight.
  if (server) at -= std::chrono::hours(8);
  return at;
}

// Facilities have ids below 1000, background objects from 1000.
constexpr int kFirstBackgroundObject = 1000;
// Values of a grant's type that decide which table its item id is checked against at the end of
// Load. Grants of other types are not checked there.
constexpr int kGoodsSceneObject = 5;
constexpr int kGoodsApparel = 6;
constexpr int kGoodsPet = 7;

// The cats, apparel and facilities of the client's tables, in the columns the client reads.
void ReadDefinitionTables(const std::string& assetFolder, ServerRules& r) {
  // Column 0 holds the pet id; the list keeps the order of the table.
  DefinitionCsvFile pets(assetFolder + "/Pet/PetSetting.csv", 10);
  for (const auto& row : pets.Rows()) r.petIds.push_back(pets.Int(row, 0));

  DefinitionCsvFile apparels(assetFolder + "/Apparel/ApparelDefinition.csv", 12);
  for (const auto& row : apparels.Rows()) {
    int slot = apparels.Int(row, 1);
    // The bound comes from WornSlotCount in Rules.json, so the rules must be filled before this
    // function runs. With a count of 4, slots 0 to 3 pass.
    if (slot < 0 || slot >= r.wornSlotCount) {
      throw std::runtime_error(fmt::format("definition table {}: line {}: slot {} is no worn slot",
                                           apparels.Path(), row.line, slot));
    }
    // Maps the apparel id in column 2 to its worn slot. When an id is repeated, the last row wins.
    r.apparelTypes[apparels.Int(row, 2)] = slot;
  }

  DefinitionCsvFile facilities(assetFolder + "/Facility/FacilitySetting.csv", 9);
  int lastArea = -1;
  for (const auto& row : facilities.Rows()) {
    int area = facilities.Int(row, 1);
    if (area < 0) {
      throw std::runtime_error(
          fmt::format("definition table {}: line {}: negative area {}", facilities.Path(), row.line, area));
    }
    r.facilityIds.insert(facilities.Int(row, 0));
    lastArea = std::max(lastArea, area);
  }
  // Counts areas up to the highest one named, gaps included: areas 0, 1 and 3 give 4. A table
  // without rows leaves lastArea at -1 and gives 0.
  r.roomAreaCount = lastArea + 1;
}

// The store rows' daily limits of the client's limit table (type 0; the first row of a goods counts).
// The steps of every quest: file n defines the quests of type n by quest id (column 1) and step (column 2);
// the two tab files must read too, since the client loads them beside.
std::map<std::pair<int, int>, std::set<int>> ReadQuestSteps(const std::string& assetFolder) {
  constexpr int kQuestTypes = 8;
  std::map<std::pair<int, int>, std::set<int>> steps;
  for (int type = 0; type < kQuestTypes; ++type) {
    DefinitionCsvFile quests(fmt::format("{}/Achievement/Quest{}_def.csv", assetFolder, type), 3);
    for (const auto& row : quests.Rows()) {
      const int step = quests.Int(row, 2);
      if (step < 0) {
        throw std::runtime_error(
            fmt::format("definition table {}: line {}: step {} is negative", quests.Path(), row.line, step));
      }
      // Steps gather in a set per quest, so repeated rows collapse and the steps come out in
      // ascending order. A quest gets its entry together with its first step, so no stored set is
      // empty.
      steps[{type, quests.Int(row, 1)}].insert(step);
    }
  }
  DefinitionCsvFile tabs(assetFolder + "/Achievement/AchievementUI/Quest_tag_def.csv", 4);
  // The converted values are dropped; nothing from the two tab files enters the returned map.
  for (const auto& row : tabs.Rows()) {
    for (std::size_t column = 0; column < 4; ++column) tabs.Int(row, column);
  }
  DefinitionCsvFile daily(assetFolder + "/Achievement/AchievementUI/Daily_quest_tag_def.csv", 5);
  for (const auto& row : daily.Rows()) {
    for (std::size_t column = 0; column < 5; ++column) daily.Int(row, column);
  }
  return steps;
}

// Column 0 is the goods id, column 1 the limit type and column 2 the limit. Rows of type 1 are
// accepted but left out of the result, and any other type stops the load.
std::map<int, int> ReadStoreDailyLimits(const std::string& assetFolder) {
  DefinitionCsvFile limits(assetFolder + "/Shop/PurchaseLimitSetting.csv", 3);
  std::map<int, int> daily;
  for (const auto& row : limits.Rows()) {
    const int type = limits.Int(row, 1);
    if (type != 0 && type != 1) {
      throw std::runtime_error(
          fmt::format("definition table {}: line {}: {} is no limit type", limits.Path(), row.line, type));
    }
    // emplace leaves an existing entry alone, which is what makes the first row count: limits 3
    // and then 5 for the same goods give 3.
    if (type == 0) daily.emplace(limits.Int(row, 0), limits.Int(row, 2));
  }
  return daily;
}

// The client's product table: (product type, goods or pack id) to the store's product id.
std::map<std::pair<int, int>, std::string> ReadStoreProducts(const std::string& assetFolder) {
  DefinitionCsvFile products(assetFolder + "/Product/GooglePlayProduct.csv", 4);
  std::map<std::pair<int, int>, std::string> byGoods;
  for (const auto& row : products.Rows()) {
    // The product id is kept as the raw cell text. If a pair of type and id is repeated, its first
    // row is kept.
    byGoods.emplace(std::make_pair(products.Int(row, 1), products.Int(row, 2)), row.cells[3]);
  }
  return byGoods;
}

bool HasPet(const ServerRules& r, int pet) {
  return std::find(r.petIds.begin(), r.petIds.end(), pet) != r.petIds.end();
}

}  // namespace

// Defined here rather than in the header, so the JSON library is needed by this source file alone.
// The ordered JSON type keeps the keys in the order of the files.
struct ServerData::Definitions {
  std::map<std::string, Json> byPath;
};

ServerData::ServerData() : definitions_(std::make_unique<Definitions>()) {}
// The destructor must be defined after Definitions is complete, since destroying the owning
// pointer needs the full type.
ServerData::~ServerData() = default;

std::shared_ptr<const ServerData> ServerData::Load(const std::string& folder,
                                                   const std::string& assetFolder) {
  std::shared_ptr<ServerData> data(new ServerData());
  // Fills byPath before anything else, because the sections below fetch their documents from it by
  // these same path names.
  for (const auto& [path, file] : kDefinitionFiles) data->definitions_->byPath[path] = ReadJson(folder, file);

  std::string versionPath = folder + "/DataVersion.txt";
  try {
    // std::stoi stops at the first character after the number, so a final newline does no harm.
    // Its two failures, no number and out of range, are both logic errors; a failed read is a
    // runtime error and keeps its own message.
    data->dataVersion_ = std::stoi(ReadFile(versionPath));
  } catch (const std::logic_error&) {
    throw std::runtime_error("server data: " + versionPath + ": not a number");
  }

  // Names the file being processed so the handler at the end can report it. It has to be updated
  // before each section, or an error would be blamed on the previous file.
  std::string current;
  try {
    current = "GoodsContents.json";
    const Json goods = ReadJson(folder, current);
    for (const auto& g : goods.at("GoodsContents")) {
      GoodsGrant grant{g.at("GoodsID").get<int>(), g.at("Type").get<int>(), g.at("ItemID").get<int>(),
                       g.at("Number").get<int>()};
      // One goods id may stand on several rows, each adding a grant; GoodsContents collects them
      // again.
      data->goods_.emplace(grant.goodsId, grant);
    }

    current = "StoreInfo.json";
    for (const auto& store : data->definitions_->byPath.at("GetStoreInfo").at("Stores")) {
      for (const auto& item : store.at("Items")) {
        // If several stores list the same goods, the price read last replaces the earlier ones.
        data->storePrices_[item.at("GoodsID").get<int>()] =
            Price{item.at("PaymentType").get<int>(), Truncated(item.at("Price"))};
      }
    }

    current = "StoreGiftPackInfo.json";
    for (const auto& pack : data->definitions_->byPath.at("GetStoreGiftPackInfo").at("GiftPackItems")) {
      GiftPackRule rule;
      rule.id = pack.at("ID").get<int>();
      rule.giftType = pack.at("GiftType").get<int>();
      rule.price = Price{pack.at("PaymentType").get<int>(), Truncated(pack.at("Price"))};
      rule.goodsIds = SplitGoodsIds(pack.at("GoodsID").get<std::string>());
      rule.purchaseLimit = pack.at("PurchaseLimit").get<int>();
      rule.limitedPeriod = pack.value("LimitedPeriod", false);
      // The dates are required and parsed only for packs with a limited period; other packs may
      // omit them.
      if (rule.limitedPeriod) {
        rule.saleStart = ParsePackDate(pack.at("StartDate").get<std::string>());
        // The extra day keeps the pack on sale through its end date: an EndDate of
        // 2021-03-31-00:00:00 puts saleEnd at 2021-04-01 00:00:00.
        rule.saleEnd = ParsePackDate(pack.at("EndDate").get<std::string>()) + std::chrono::hours(24);
      }
      data->giftPacks_[rule.id] = rule;
    }

    current = "SceneObjectDefineTable.json";
    for (const auto& def : data->definitions_->byPath.at("GetSceneObjectDefineTable").at("Defines")) {
      data->sceneObjects_.insert(def.at("ObjectID").get<int>());
    }

    current = "SeasonPassDefine.json";
    const Json& season = data->definitions_->byPath.at("GetSeasonPassDefine");
    data->seasonId_ = season.at("SeasonID").get<int>();
    for (const auto& row : season.at("SeasonPassLevelDefines")) {
      // Rows keep the order of the file, so a row's position carries meaning and must not be
      // disturbed.
      data->seasonRows_.push_back(
          SeasonRow{row.at("RequiredEXP").get<int>(), row.at("NormalAwardType").get<std::string>(),
                    row.at("NormalAwardItemID").get<int>(), row.at("NormalAwardItemNum").get<int>(),
                    row.at("PaidAwardType").get<std::string>(), row.at("PaidAwardItemID").get<int>(),
                    row.at("PaidAwardItemNum").get<int>()});
    }

    current = "LoginAwardTable.json";
    for (const auto& set : data->definitions_->byPath.at("GetLoginAwardTable").at("AwardSets")) {
      data->loginAwards_.push_back(
          LoginAward{set.at("AwardType").get<std::string>(), set.at("Count").get<int>()});
    }

    current = "Rules.json";
    Json rules = ReadJson(folder, current);
    ServerRules& r = data->rules_;
    r.startCredits = rules.at("StartCredits").get<int>();
    r.startDiamonds = rules.at("StartDiamonds").get<int>();
    r.startYarns = rules.at("StartYarns").get<int>();
    r.startSilverVines = rules.at("StartSilverVines").get<int>();
    r.startPets = IntList(rules, "StartPets");
    // Keys read with value() or guarded by contains() are optional; those read with at() stop the
    // load when absent.
    r.startPetLevel = rules.value("StartPetLevel", 1);
    if (rules.contains("StartPetApparels")) r.startPetApparels = IntList(rules, "StartPetApparels");
    r.startPetIntimacy = rules.value("StartPetIntimacy", 0);
    r.petLevelIntimacy = IntList(rules, "PetLevelIntimacy");
    r.roomLevelExp = IntList(rules, "RoomLevelEXP");
    r.petSlotCount = rules.at("PetSlotCount").get<int>();
    r.startUnlockedSlots = IntList(rules, "StartUnlockedSlots");
    r.startRoomAreas = rules.at("StartRoomAreas").get<int>();
    r.slotsPerArea = rules.at("SlotsPerArea").get<int>();
    // The item count is not a rule of its own but the length of the item description list, so
    // adding a description adds an item.
    r.itemCount =
        static_cast<int>(data->definitions_->byPath.at("GetItemDescription").at("ItemDescriptions").size());
    r.milestoneCount = rules.at("MilestoneCount").get<int>();
    r.interactiveTypeCount = rules.at("InteractiveTypeCount").get<int>();
    r.availableClientVersion = rules.at("AvailableClientVersion").get<int>();
    r.serverVersion = rules.at("ServerVersion").get<std::string>();
    r.enableAd = rules.at("EnableAD").get<bool>();
    r.vungleAdCount = rules.at("VungleAdCount").get<int>();
    r.googleAdCount = rules.at("GoogleAdCount").get<int>();
    r.wornSlotCount = rules.at("WornSlotCount").get<int>();
    const Json& enter = rules.at("EnterLevel");
    r.levelCredits = enter.at("LevelCredits").get<int>();
    r.magnificationTableId = enter.at("MagnificationTableID").get<int>();
    r.normalAwardTableId = enter.at("NormalAwardTableID").get<int>();
    r.additionalAwardTableId = enter.at("AdditionalAwardTableID").get<int>();
    r.barAwardId = enter.at("BarAwardID").get<int>();
    r.coinAwardId = enter.at("CoinAwardID").get<int>();
    r.trainAwardId = enter.at("TrainAwardID").get<int>();
    r.fruitAwardId = enter.at("FruitAwardID").get<int>();
    // Must come before the start level checks, which index petLevelIntimacy and rely on it having
    // at least one entry.
    if (r.petLevelIntimacy.empty() || r.roomLevelExp.empty() || r.startPets.empty() || r.petSlotCount <= 0 ||
        r.itemCount < 4) {
      throw std::runtime_error("a level table, the start pets, the slot count or the items are missing");
    }
    if (r.vungleAdCount < 0 || r.googleAdCount < 0) {
      throw std::runtime_error(fmt::format("VungleAdCount {} and GoogleAdCount {} must not be negative",
                                           r.vungleAdCount, r.googleAdCount));
    }
    // Levels count from 1 while the table is indexed from 0, so a table of three entries allows
    // start levels 1 to 3.
    if (r.startPetLevel < 1 || r.startPetLevel > static_cast<int>(r.petLevelIntimacy.size())) {
      throw std::runtime_error(fmt::format("StartPetLevel {} is not a cat level from 1 to {}",
                                           r.startPetLevel, r.petLevelIntimacy.size()));
    }
    // Below what completes the start level: the cat would otherwise begin past it.
    const int levelNeeds = r.petLevelIntimacy[static_cast<std::size_t>(r.startPetLevel - 1)];
    // With level needs of 100 and 250 and a start level of 2, the start intimacy may be 0 to 249;
    // 250 is refused.
    if (r.startPetIntimacy < 0 || r.startPetIntimacy >= levelNeeds) {
      throw std::runtime_error(
          fmt::format("StartPetIntimacy {} is not from 0 to below {}, which completes level {}",
                      r.startPetIntimacy, levelNeeds, r.startPetLevel));
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("server data: " + folder + "/" + current + ": " + e.what());
  }
  ServerRules& r = data->rules_;
  // Runs outside the try block above, since errors in the CSV tables concern other files than the
  // one held in current.
  ReadDefinitionTables(assetFolder, r);
  data->storeDailyLimits_ = ReadStoreDailyLimits(assetFolder);
  data->storeProducts_ = ReadStoreProducts(assetFolder);
  data->questSteps_ = ReadQuestSteps(assetFolder);
  // No area open is a room the player unlocks from nothing.
  if (r.startRoomAreas < 0 || r.startRoomAreas > r.roomAreaCount) {
    throw std::runtime_error(
        fmt::format("server data: {}/Rules.json: StartRoomAreas {} outside the {} areas of {}", folder,
                    r.startRoomAreas, r.roomAreaCount, assetFolder + "/Facility/FacilitySetting.csv"));
  }
  // Every id the server's own files name must be one the client's tables know.
  auto unknown = [&](const char* table, const std::string& what) {
    // Returns the exception instead of throwing it, so each throw stays visible at the check that
    // failed.
    return std::runtime_error(
        fmt::format("definition table {}/{}: {} is not in it", assetFolder, table, what));
  };
  for (int pet : r.startPets) {
    if (!HasPet(r, pet)) throw unknown("Pet/PetSetting.csv", fmt::format("start pet {} of Rules.json", pet));
  }
  for (int apparel : r.startPetApparels) {
    if (r.apparelTypes.count(apparel) == 0)
      throw unknown("Apparel/ApparelDefinition.csv", fmt::format("start apparel {} of Rules.json", apparel));
  }
  for (const auto& [goods, grant] : data->goods_) {
    // The meaning of itemId depends on the grant's type, so each type is checked against its own
    // table.
    if (grant.type == kGoodsPet && !HasPet(r, grant.itemId)) {
      throw unknown("Pet/PetSetting.csv", fmt::format("pet {} of goods {}", grant.itemId, goods));
    }
    if (grant.type == kGoodsApparel && r.apparelTypes.count(grant.itemId) == 0) {
      throw unknown("Apparel/ApparelDefinition.csv",
                    fmt::format("apparel {} of goods {}", grant.itemId, goods));
    }
    if (grant.type == kGoodsSceneObject && data->sceneObjects_.count(grant.itemId) == 0) {
      throw std::runtime_error(
          fmt::format("server data: {}/GoodsContents.json: scene object {} of goods {} is not "
                      "in the scene-object catalogue",
                      folder, grant.itemId, goods));
    }
  }
  for (int object : data->sceneObjects_) {
    // Only facilities are looked up: object 999 must be in the facility table, object 1000 need
    // not be.
    if (object < kFirstBackgroundObject && r.facilityIds.count(object) == 0) {
      throw unknown("Facility/FacilitySetting.csv",
                    fmt::format("facility {} of the scene-object catalogue", object));
    }
  }
  // The pointer becomes one to const here, so holders can share the data but not change it through
  // this pointer.
  return data;
}

// An unknown path throws instead of returning an empty result, so callers must pass one of the
// names in kDefinitionFiles. The text is serialized anew on each call, in compact form.
std::string ServerData::Definition(std::string_view path) const {
  auto found = definitions_->byPath.find(std::string(path));
  if (found == definitions_->byPath.end())
    throw std::runtime_error("server data: no definition for " + std::string(path));
  return found->second.dump();
}

// Returns copies of all grants of the goods; an unknown id gives an empty list, the same ids for
// which HasGoods is false.
std::vector<GoodsGrant> ServerData::GoodsContents(int goodsId) const {
  std::vector<GoodsGrant> grants;
  auto [first, last] = goods_.equal_range(goodsId);
  for (auto it = first; it != last; ++it) grants.push_back(it->second);
  return grants;
}

bool ServerData::HasGoods(int goodsId) const { return goods_.count(goodsId) > 0; }

// Nothing when no store lists the goods, which differs from a listed price of 0.
std::optional<Price> ServerData::StorePrice(int goodsId) const {
  auto found = storePrices_.find(goodsId);
  if (found == storePrices_.end()) return std::nullopt;
  return found->second;
}

// Finds the rule by id alone. The sale period and purchase limit are not applied here, so a pack
// outside its dates is returned too.
std::optional<GiftPackRule> ServerData::GiftPack(int giftId) const {
  auto found = giftPacks_.find(giftId);
  if (found == giftPacks_.end()) return std::nullopt;
  return found->second;
}

// 0 stands for goods without a daily limit row, and a row whose limit is 0 looks the same to the
// caller.
int ServerData::StoreDailyLimit(int goodsId) const {
  auto found = storeDailyLimits_.find(goodsId);
  return found == storeDailyLimits_.end() ? 0 : found->second;
}

std::optional<std::string> ServerData::StoreProductId(int productType, int id) const {
  auto found = storeProducts_.find({productType, id});
  if (found == storeProducts_.end()) return std::nullopt;
  return found->second;
}

// Null when the quest is not defined. Otherwise the pointer leads into this object's own map, so
// it must not outlive the ServerData.
const std::set<int>* ServerData::QuestSteps(int questType, int questId) const {
  auto found = questSteps_.find({questType, questId});
  return found == questSteps_.end() ? nullptr : &found->second;
}

// The source folder is fixed when the program is built, so a program run where that folder does
// not exist needs other paths passed to Load.
std::string DefaultDataFolder() { return std::string(CATGAME_SOURCE_DIR) + "/server/data"; }

std::string DefaultAssetFolder() { return std::string(CATGAME_SOURCE_DIR) + "/assets"; }

}  // namespace LocalServer
