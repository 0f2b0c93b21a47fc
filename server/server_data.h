#pragma once
// What the local server serves and plays by: the seven server definitions (kept in their answer
// records' JSON form), the data version, the goods contents and the server's own rules.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

// One thing a goods id gives (`PurchaseGoodsType` in type).
struct GoodsGrant {
  int goodsId = 0;
  int type = 0;
  int itemId = 0;
  int number = 0;
};

// A price in one currency (`CurrencyType`: 0 money, 1 diamond, 2 coin, 3 yarn, 4 silver vine).
struct Price {
  int paymentType = 0;
  int amount = 0;
};

struct SeasonRow {
  int requiredExp = 0;
  std::string normalAwardType;
  int normalAwardItemId = 0;
  int normalAwardItemNum = 0;
  std::string paidAwardType;
  int paidAwardItemId = 0;
  int paidAwardItemNum = 0;
};

struct LoginAward {
  std::string awardType;  // "C", "D" or "I" followed by the item index
  int count = 0;
};

struct GiftPackRule {
  int id = 0;
  int giftType = 0;
  Price price;
  std::vector<int> goodsIds;
  int purchaseLimit = 0;  // 0 = no limit
  // A pack with a sale period sells after its start and up to the day after its end (as the shop lists it).
  bool limitedPeriod = false;
  std::chrono::system_clock::time_point saleStart, saleEnd;
  bool IsOnSale(std::chrono::system_clock::time_point now) const {
    return !limitedPeriod || (saleStart < now && now <= saleEnd);
  }
};

// The server's rules: its own (levels, slots, starting state) and what it takes from the client's
// definition tables (cats, apparel, facilities and the room's areas, items).
struct ServerRules {
  int startCredits = 0, startDiamonds = 0, startYarns = 0, startSilverVines = 0;
  std::vector<int> petIds;            // the pet table, in file order
  std::vector<int> startPets;         // owned at account creation; the first stands in room slot 0
  int startPetLevel = 1;              // the level the start pets begin at
  std::vector<int> startPetApparels;  // apparel every start pet owns from the start (none by default)
  int startPetIntimacy = 0;           // the intimacy they begin with at that level
  std::vector<int> petLevelIntimacy;  // element i: intimacy completing level i + 1
  std::vector<int> roomLevelExp;      // element i: experience completing room level i + 1
  int petSlotCount = 0;
  std::vector<int> startUnlockedSlots;
  int roomAreaCount = 0;  // areas 0 .. the largest area of the facility table
  int startRoomAreas = 1;
  int slotsPerArea = 3;  // slot 0 holds a facility, the others background objects
  int itemCount = 4;     // the boost items of the item descriptions
  int milestoneCount = 0;
  int interactiveTypeCount = 6;
  int availableClientVersion = 0;
  std::string serverVersion;
  bool enableAd = false;
  int vungleAdCount = 0, googleAdCount = 0;
  std::map<int, int> apparelTypes;  // apparel id -> worn slot (`ItemType`), from the apparel table
  std::set<int> facilityIds;        // the facility table
  int wornSlotCount = 6;
  // "EnterLevel" answer values for an owned cat.
  int levelCredits = 0, magnificationTableId = 0, normalAwardTableId = 0, additionalAwardTableId = 0;
  int barAwardId = 0, coinAwardId = 0, trainAwardId = 0, fruitAwardId = 0;
};

class ServerData {
 public:
  // Reads every file of the data folder and the definition tables of the client's asset folder; throws
  // std::runtime_error naming the file that is missing or broken, or that names an id no table has.
  static std::shared_ptr<const ServerData> Load(const std::string& folder, const std::string& assetFolder);
  ~ServerData();

  int DataVersion() const { return dataVersion_; }
  const ServerRules& Rules() const { return rules_; }

  // The definition answer of a path ("GetStoreInfo", ...) as compact JSON text.
  std::string Definition(std::string_view path) const;

  std::vector<GoodsGrant> GoodsContents(int goodsId) const;
  bool HasGoods(int goodsId) const;
  // Price of a store row; none when the goods id is in no store.
  std::optional<Price> StorePrice(int goodsId) const;
  std::optional<GiftPackRule> GiftPack(int giftId) const;
  // Purchases of a store row allowed a server day by the client's limit table; 0 limits nothing.
  int StoreDailyLimit(int goodsId) const;
  // The store product that pays for it, by the client's product table: product type 0 with a store row's
  // goods id, 1 with a gift pack's id, 2 with 0 for the pass ticket; the first row counts. None when the
  // table maps none.
  std::optional<std::string> StoreProductId(int productType, int id) const;
  bool HasSceneObject(int objectId) const { return sceneObjects_.count(objectId) > 0; }
  const std::vector<SeasonRow>& SeasonRows() const { return seasonRows_; }
  int SeasonId() const { return seasonId_; }
  const std::vector<LoginAward>& LoginAwards() const { return loginAwards_; }
  // The steps the client's achievement definition files define for a quest; null for a quest type or id
  // no file has.
  const std::set<int>* QuestSteps(int questType, int questId) const;

 private:
  ServerData();
  struct Definitions;
  std::unique_ptr<Definitions> definitions_;
  int dataVersion_ = 0;
  ServerRules rules_;
  std::multimap<int, GoodsGrant> goods_;
  std::map<int, Price> storePrices_;
  std::map<int, GiftPackRule> giftPacks_;
  std::map<int, int> storeDailyLimits_;
  std::map<std::pair<int, int>, std::string> storeProducts_;
  std::set<int> sceneObjects_;
  std::vector<SeasonRow> seasonRows_;
  int seasonId_ = 0;
  std::vector<LoginAward> loginAwards_;
  std::map<std::pair<int, int>, std::set<int>> questSteps_;
};

// The folder of the sample definitions in the source tree.
std::string DefaultDataFolder();
// The client's asset folder in the source tree (its definition tables).
std::string DefaultAssetFolder();

}  // namespace LocalServer
