#include "server/server_data.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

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

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("server data: cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Json ReadJson(const std::string& folder, const std::string& name) {
  std::string path = folder + "/" + name;
  try {
    Json json = Json::parse(ReadFile(path));
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    return json;
  } catch (const Json::exception& e) {
    throw std::runtime_error("server data: " + path + ": " + e.what());
  }
}

std::vector<int> IntList(const Json& json, const char* key) {
  std::vector<int> values;
  for (const auto& v : json.at(key)) values.push_back(v.get<int>());
  return values;
}

int Truncated(const Json& price) { return static_cast<int>(price.get<float>()); }

std::vector<int> SplitGoodsIds(const std::string& text) {
  std::vector<int> ids;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '-')) {
    if (!part.empty()) ids.push_back(std::stoi(part));
  }
  return ids;
}

}  // namespace

struct ServerData::Definitions {
  std::map<std::string, Json> byPath;
};

ServerData::ServerData() : definitions_(std::make_unique<Definitions>()) {}
ServerData::~ServerData() = default;

std::shared_ptr<const ServerData> ServerData::Load(const std::string& folder) {
  std::shared_ptr<ServerData> data(new ServerData());
  for (const auto& [path, file] : kDefinitionFiles) data->definitions_->byPath[path] = ReadJson(folder, file);

  std::string versionPath = folder + "/DataVersion.txt";
  try {
    data->dataVersion_ = std::stoi(ReadFile(versionPath));
  } catch (const std::logic_error&) {
    throw std::runtime_error("server data: " + versionPath + ": not a number");
  }

  std::string current;
  try {
    current = "GoodsContents.json";
    const Json goods = ReadJson(folder, current);
    for (const auto& g : goods.at("GoodsContents")) {
      GoodsGrant grant{g.at("GoodsID").get<int>(), g.at("Type").get<int>(), g.at("ItemID").get<int>(),
                       g.at("Number").get<int>()};
      data->goods_.emplace(grant.goodsId, grant);
    }

    current = "StoreInfo.json";
    for (const auto& store : data->definitions_->byPath.at("GetStoreInfo").at("Stores")) {
      for (const auto& item : store.at("Items")) {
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
      data->seasonRows_.push_back(SeasonRow{
          row.at("RequiredEXP").get<int>(), row.at("NormalAwardType").get<std::string>(),
          row.at("NormalAwardItemID").get<int>(), row.at("NormalAwardItemNum").get<int>(),
          row.at("PaidAwardType").get<std::string>(), row.at("PaidAwardItemID").get<int>(),
          row.at("PaidAwardItemNum").get<int>()});
    }

    current = "LoginAwardTable.json";
    for (const auto& set : data->definitions_->byPath.at("GetLoginAwardTable").at("AwardSets")) {
      data->loginAwards_.push_back(LoginAward{set.at("AwardType").get<std::string>(), set.at("Count").get<int>()});
    }

    current = "Rules.json";
    Json rules = ReadJson(folder, current);
    ServerRules& r = data->rules_;
    r.startCredits = rules.at("StartCredits").get<int>();
    r.startDiamonds = rules.at("StartDiamonds").get<int>();
    r.startYarns = rules.at("StartYarns").get<int>();
    r.startSilverVines = rules.at("StartSilverVines").get<int>();
    r.petIds = IntList(rules, "PetIDs");
    r.startPets = IntList(rules, "StartPets");
    r.petLevelIntimacy = IntList(rules, "PetLevelIntimacy");
    r.roomLevelExp = IntList(rules, "RoomLevelEXP");
    r.petSlotCount = rules.at("PetSlotCount").get<int>();
    r.startUnlockedSlots = IntList(rules, "StartUnlockedSlots");
    r.roomAreaCount = rules.at("RoomAreaCount").get<int>();
    r.startRoomAreas = rules.at("StartRoomAreas").get<int>();
    r.slotsPerArea = rules.at("SlotsPerArea").get<int>();
    for (const auto& name : rules.at("ItemNames")) r.itemNames.push_back(name.get<std::string>());
    r.itemCount = static_cast<int>(r.itemNames.size());
    r.milestoneCount = rules.at("MilestoneCount").get<int>();
    r.interactiveTypeCount = rules.at("InteractiveTypeCount").get<int>();
    r.availableClientVersion = rules.at("AvailableClientVersion").get<int>();
    r.serverVersion = rules.at("ServerVersion").get<std::string>();
    r.enableAd = rules.at("EnableAD").get<bool>();
    r.vungleAdCount = rules.at("VungleAdCount").get<int>();
    r.googleAdCount = rules.at("GoogleAdCount").get<int>();
    r.wornSlotCount = rules.at("WornSlotCount").get<int>();
    for (const auto& a : rules.at("Apparels")) r.apparelTypes[a.at("ItemID").get<int>()] = a.at("ItemType").get<int>();
    const Json& enter = rules.at("EnterLevel");
    r.levelCredits = enter.at("LevelCredits").get<int>();
    r.magnificationTableId = enter.at("MagnificationTableID").get<int>();
    r.normalAwardTableId = enter.at("NormalAwardTableID").get<int>();
    r.additionalAwardTableId = enter.at("AdditionalAwardTableID").get<int>();
    r.barAwardId = enter.at("BarAwardID").get<int>();
    r.coinAwardId = enter.at("CoinAwardID").get<int>();
    r.trainAwardId = enter.at("TrainAwardID").get<int>();
    r.fruitAwardId = enter.at("FruitAwardID").get<int>();
    if (r.petLevelIntimacy.empty() || r.roomLevelExp.empty() || r.startPets.empty() || r.petSlotCount <= 0 ||
        r.roomAreaCount <= 0 || r.itemCount < 4) {
      throw std::runtime_error("a level table, the start pets, the slot or area count or the items are missing");
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("server data: " + folder + "/" + current + ": " + e.what());
  }
  return data;
}

std::string ServerData::Definition(std::string_view path) const {
  auto found = definitions_->byPath.find(std::string(path));
  if (found == definitions_->byPath.end()) throw std::runtime_error("server data: no definition for " + std::string(path));
  return found->second.dump();
}

std::vector<GoodsGrant> ServerData::GoodsContents(int goodsId) const {
  std::vector<GoodsGrant> grants;
  auto [first, last] = goods_.equal_range(goodsId);
  for (auto it = first; it != last; ++it) grants.push_back(it->second);
  return grants;
}

bool ServerData::HasGoods(int goodsId) const { return goods_.count(goodsId) > 0; }

std::optional<Price> ServerData::StorePrice(int goodsId) const {
  auto found = storePrices_.find(goodsId);
  if (found == storePrices_.end()) return std::nullopt;
  return found->second;
}

std::optional<GiftPackRule> ServerData::GiftPack(int giftId) const {
  auto found = giftPacks_.find(giftId);
  if (found == giftPacks_.end()) return std::nullopt;
  return found->second;
}

std::string DefaultDataFolder() { return std::string(CATGAME_SOURCE_DIR) + "/server/data"; }

}  // namespace LocalServer
