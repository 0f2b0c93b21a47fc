#pragma once
// The player state of the local server in SQLite, and the rules that change it. Every operation runs
// inside the caller's transaction and refuses bad input with a RequestError, changing nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace LocalServer {

struct GoodsGrant;
struct Price;
class ServerData;

class SqliteDatabase;

enum class Currency { Credits, Diamonds, Yarns, SilverVines };

struct Balances {
  int credits = 0, diamonds = 0, yarns = 0, silverVines = 0;
};

struct PetRow {
  int petId = 0;
  int level = 1;
  int intimacy = 0;
  int interactCount = 0;
  int roomSlot = -1;
  std::vector<int> worn;  // one apparel id per worn slot, -1 for none
};

struct OwnedApparel {
  int itemType = 0;
  int itemId = 0;
};

struct OwnedObject {
  int objectId = 0;
  int total = 0;
  int available = 0;
};

struct AreaSlot {
  int areaId = 0;
  int slotId = 0;
  int objectId = -1;
  float angle = 0;
};

struct Quest {
  int questType = 0;
  int questId = 0;
  int progress = 0;
};

struct PassState {
  int level = 0;
  int exp = 0;
  bool hasTicket = false;
  int normalRecvId = 0;
  int paidRecvId = 0;
  int seasonId = 0;
};

struct PinBallRecord {
  int balls = 0, fishCups = 0, goldenCups = 0;
};

struct ClaimedPassAward {
  bool result = false;
  std::string awardType;
  int itemId = 0;
  int itemNum = 0;
};

// Kinds of the two lamp records.
enum class AwardRecordKind { Count = 0, Score = 1 };
inline constexpr int kLampCount = 14;
using LampValues = std::array<int, kLampCount>;

// Largest amount one request may grant or spend.
inline constexpr int kMaxAmount = 100'000'000;

class PlayerStore {
 public:
  PlayerStore(SqliteDatabase& db, std::shared_ptr<const ServerData> data);

  // Creates the tables when they are missing.
  void CreateSchema() { CreateSchema(db_); }
  static void CreateSchema(SqliteDatabase& db);

  // Account.
  std::optional<std::int64_t> FindPlayerByDevice(const std::string& deviceId);
  // Attaches the device to the player (account recovery); the player it had keeps its state.
  void MoveDevice(const std::string& deviceId, std::int64_t player);
  std::optional<std::int64_t> FindPlayerByThirdParty(const std::string& userId,
                                                     const std::string& accountType);
  std::int64_t CreatePlayer(const std::string& deviceId, const std::string& deviceInfo);
  // Throws 403 when the player does not exist.
  void RequirePlayer(std::int64_t player);
  std::string AccountType(std::int64_t player);
  // False when the user is bound to another player.
  bool BindThirdParty(std::int64_t player, const std::string& userId, const std::string& accountType);
  void SetClientVersion(std::int64_t player, int version);
  int AddLoginDay(std::int64_t player);

  // Currencies.
  Balances GetBalances(std::int64_t player);
  int Grant(std::int64_t player, Currency currency, int amount);
  int Spend(std::int64_t player, Currency currency, int amount);
  std::pair<int, int> AccumulatedSpending(std::int64_t player);

  // Boost items, in item order.
  std::vector<int> ItemCounts(std::int64_t player);
  int AddItem(std::int64_t player, int itemId, int amount);
  int UseItem(std::int64_t player, int itemId);

  // Cats, slots and the room's level.
  std::vector<PetRow> Pets(std::int64_t player);
  std::optional<PetRow> Pet(std::int64_t player, int petId);
  PetRow RequirePet(std::int64_t player, int petId);
  // The player's cat; nothing when the player lacks it, a 400 for a pet id no table has.
  std::optional<PetRow> OwnedPet(std::int64_t player, int petId);
  bool AddPet(std::int64_t player, int petId);
  PetRow AddIntimacy(std::int64_t player, int petId, int amount);
  int AddInteractCount(std::int64_t player, int petId);
  void SetPetSlot(std::int64_t player, int petId, int roomSlot);
  std::vector<bool> SlotStates(std::int64_t player);
  bool UnlockSlot(std::int64_t player, int slotId);
  std::pair<int, int> RoomInfo(std::int64_t player);
  std::pair<int, int> AddRoomExp(std::int64_t player, int exp);

  // Apparel.
  std::vector<OwnedApparel> PetApparels(std::int64_t player, int petId);
  bool AddApparel(std::int64_t player, int petId, int apparelId);
  void SetWorn(std::int64_t player, int petId, const std::vector<int>& apparels);
  std::vector<int> PetsWithApparel(std::int64_t player, int apparelId);
  void RequireApparel(int apparelId) const;

  // Scene objects, slots and areas.
  std::vector<OwnedObject> OwnedObjects(std::int64_t player, bool facilities);
  int AddSceneObject(std::int64_t player, int objectId);
  std::vector<AreaSlot> AreaSlots(std::int64_t player);
  bool Install(std::int64_t player, int areaId, int slotId, int objectId, float angle);
  bool ChangeAngle(std::int64_t player, int areaId, int slotId, float angle);
  int RoomAreaCount(std::int64_t player);
  int LevelUpRoomArea(std::int64_t player);

  // Quests and play records.
  std::vector<Quest> Quests(std::int64_t player);
  Quest UpdateQuest(std::int64_t player, const Quest& quest);
  std::uint64_t QuestIntimacy(std::int64_t player);
  std::uint64_t AddQuestIntimacy(std::int64_t player, std::uint64_t amount);
  LampValues AwardRecord(std::int64_t player, AwardRecordKind kind);
  LampValues AddAwardRecord(std::int64_t player, AwardRecordKind kind, const LampValues& values);
  std::vector<int> InteractiveCounts(std::int64_t player);
  std::vector<int> AddInteractiveCount(std::int64_t player, int type);
  PinBallRecord PinBall(std::int64_t player);
  PinBallRecord AddPinBall(std::int64_t player, const PinBallRecord& add);

  // Store and gift packs. The receipt has already been verified when money is the payment. False,
  // changing nothing, when the balance does not cover a currency price.
  bool Pay(std::int64_t player, const Price& price);
  std::vector<GoodsGrant> GrantGoods(std::int64_t player, int goodsId, int petId);
  int GiftPackPurchaseCount(std::int64_t player, int giftId);
  std::vector<std::pair<int, int>> GiftPackPurchaseCounts(std::int64_t player);
  void CountGiftPackPurchase(std::int64_t player, int giftId);
  // Counts a store row bought, in all and on that server day.
  void CountStorePurchase(std::int64_t player, int goodsId, std::int64_t day);
  int StorePurchasesOnDay(std::int64_t player, int goodsId, std::int64_t day);
  // False when the receipt was already used once.
  // It is kept with what it paid for (kind and goods or pack id).
  bool UseReceipt(std::int64_t player, const std::string& receipt, int kind, int goodsId);
  // Whether that player's purchase of that goods was counted with the receipt.
  bool ReceiptCountedFor(std::int64_t player, const std::string& receipt, int kind, int goodsId);

  // Season pass.
  PassState Pass(std::int64_t player);
  PassState AddPassExp(std::int64_t player, int exp);
  ClaimedPassAward ReceivePassAward(std::int64_t player, bool paid, int awardId);
  void GiveTicket(std::int64_t player);

  // Login awards (seven-day cycle, `today` as a day number) and milestones.
  std::vector<int> LoginAwardStates(std::int64_t player, std::int64_t today);
  bool ReceiveLoginAward(std::int64_t player, int dayId);
  std::vector<bool> MilestoneStates(std::int64_t player);
  bool SetMilestone(std::int64_t player, int index);

  // Answers of applied requests for resends with the same request id, kept for 24 hours (`now` in
  // seconds of the server clock). The id with another path is a 400, with another body a 409.
  std::optional<std::string> FindReply(std::int64_t player, const std::string& requestId,
                                       const std::string& path, const std::string& bodyDigest,
                                       std::int64_t now);
  void StoreReply(std::int64_t player, const std::string& requestId, const std::string& path,
                  const std::string& bodyDigest, const std::string& body, std::int64_t now);

 private:
  int Column_(std::int64_t player, const char* column);
  void SetColumn_(std::int64_t player, const char* column, std::int64_t value);
  void RequireItem_(int itemId) const;
  void RequirePetId_(int petId) const;
  void GrantGoods_(std::int64_t player, const GoodsGrant& grant, int petId);

  SqliteDatabase& db_;
  std::shared_ptr<const ServerData> data_;
  std::optional<std::int64_t> lastReplyPrune_;
  // Players found in the table. A player is never deleted, so one found stays found; forgotten when a
  // transaction is rolled back (what it saw, a new player among it, may never have been stored).
  std::unordered_set<std::int64_t> knownPlayers_;
  std::uint64_t knownSinceRollbacks_ = 0;
  // The texts of the one-column reads and writes, made once per column name.
  std::unordered_map<const char*, std::string> columnReads_, columnWrites_;
};

}  // namespace LocalServer
