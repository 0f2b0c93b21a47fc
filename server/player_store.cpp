/*
 * Holds the players' persistent state in SQLite and applies the game rules to it: amounts are
 * checked, rows are read and changed, and the new state is returned. Most methods first make sure
 * that the player exists, then compare ids with the limits in the shared ServerData, then write
 * with an insert-or-update. Impossible input throws, while a refusal that an ordinary client can
 * meet is often a plain false. Several methods build on others, so Pass must run before pass
 * fields are used. Memory holds only the found players, the column queries and the time of the
 * last reply clean-up.
 */
#include "server/player_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <sstream>

#include "server/database_tables.h"
#include "server/request_error.h"
#include "server/server_data.h"
#include "server/sessions.h"
#include "server/sqlite_database.h"

namespace LocalServer {

namespace {

// The length of the login award cycle. It caps login_days, sizes the list of states and decides
// when a finished cycle starts again.
constexpr int kLoginCycleDays = 7;
// Resends are answered from the replies of this window; older ones are removed now and then, not per write.
constexpr std::int64_t kReplyWindowSeconds = 24 * 60 * 60;
// An hour between clean-ups means that an expired reply can stay in the table a while longer. That
// does no harm, because FindReply tests the age itself.
constexpr std::int64_t kReplyPruneEverySeconds = 60 * 60;
// Enough for every player of a local server; the set of found players starts over beyond it.
constexpr std::size_t kKnownPlayersKept = 4096;

// Maps a currency to its column in the players table. The name is put into the SQL text by Column_
// and SetColumn_, so it has to be exactly the name in the schema.
const char* CurrencyColumn(Currency currency) {
  switch (currency) {
    case Currency::Credits:
      return "credits";
    case Currency::Diamonds:
      return "diamonds";
    case Currency::Yarns:
      return "yarns";
    case Currency::SilverVines:
      return "silver_vines";
  }
  // The switch has no default, so this line serves only a value outside the four handled ones.
  return "credits";
}

// Amounts must be zero or more, because the sign carries no meaning here: a negative grant would
// take money away and a negative spend would add it. The upper bound is tested as well; `what`
// only names the amount in the error.
void CheckAmount(std::int64_t amount, const char* what) {
  if (amount < 0) throw BadRequest(fmt::format("negative {}", what));
  if (amount > kMaxAmount) throw BadRequest(fmt::format("oversized {}", what));
}

// Adds without leaving the 32-bit range the records carry.
int AddChecked(std::int64_t current, std::int64_t add, const char* what) {
  // The sum is made in 64 bits and compared before it is narrowed. A stored 2147483600 plus 100
  // gives 2147483700, above 2147483647, and throws instead of turning negative. There is no lower
  // check: callers pass 1 or an amount that CheckAmount has accepted.
  std::int64_t total = current + add;
  if (total > INT_MAX) throw BadRequest(fmt::format("{} would overflow", what));
  return static_cast<int>(total);
}

// The worn apparels are stored in one text column as comma-separated ids, with -1 for an empty
// slot: 5, -1, -1 becomes "5,-1,-1". SplitWorn reads this form back, so the two must change
// together.
std::string JoinWorn(const std::vector<int>& worn) {
  std::string text;
  for (size_t i = 0; i < worn.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(worn[i]);
  return text;
}

// An empty text gives an empty list, since the first getline already fails. std::stoi throws on a
// part that is not a number, so the column must hold only what JoinWorn writes.
std::vector<int> SplitWorn(const std::string& text) {
  std::vector<int> worn;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) worn.push_back(std::stoi(part));
  return worn;
}

// The device id lets its holder log in as the player, so only its SHA-256 is kept.
std::string DeviceKey(const std::string& deviceId) { return Sha256Hex(deviceId); }

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// The database is held by reference and has to outlive the store. The definitions are shared and
// const: the store reads limits and tables from them and never changes them.
PlayerStore::PlayerStore(SqliteDatabase& db, std::shared_ptr<const ServerData> data)
    : db_(db), data_(std::move(data)) {}

void PlayerStore::CreateSchema(SqliteDatabase& db) { CreatePlayerTables(db); }

// Reads one integer column of the player's row, and throws Forbidden when there is no such row.
// Methods that start with it therefore need no RequirePlayer. It returns an int, so
// quest_intimacy, which is 64 bits wide, has its own query.
int PlayerStore::Column_(std::int64_t player, const char* column) {
  // The SQL text is formatted once per column and kept. A column name cannot be bound as a
  // parameter, so it becomes part of the text and must be a fixed name from the code; the player
  // id is bound.
  auto& text = columnReads_[column];
  if (text.empty()) text = fmt::format("SELECT {} FROM players WHERE id = ?1", column);
  auto stmt = db_.Prepare(text);
  stmt.Bind(1, player);
  if (!stmt.Step()) throw Forbidden("unknown player");
  return stmt.Int(0);
}

// Writes without checking that the player exists: for an unknown id the UPDATE matches no row and
// raises no error. Callers that depend on the row read a column first, which throws in that case.
void PlayerStore::SetColumn_(std::int64_t player, const char* column, std::int64_t value) {
  auto& text = columnWrites_[column];
  if (text.empty()) text = fmt::format("UPDATE players SET {} = ?2 WHERE id = ?1", column);
  auto stmt = db_.Prepare(text);
  stmt.Bind(1, player).Bind(2, value).Run();
}

// ---- Account -------------------------------------------------------------------------------------

std::optional<std::int64_t> PlayerStore::FindPlayerByDevice(const std::string& deviceId) {
  auto stmt = db_.Prepare("SELECT player_id FROM devices WHERE device_key = ?1");
  stmt.Bind(1, DeviceKey(deviceId));
  if (!stmt.Step()) return std::nullopt;
  return stmt.Int64(0);
}

// Links a device to a player, or moves it when it is linked already: the conflict clause replaces
// the player id, so one device leads to one player. The player is checked first so that no device
// points to a missing row.
void PlayerStore::MoveDevice(const std::string& deviceId, std::int64_t player) {
  RequirePlayer(player);
  auto stmt = db_.Prepare(
      "INSERT INTO devices (device_key, player_id) VALUES (?1, ?2) "
      "ON CONFLICT (device_key) DO UPDATE SET player_id = excluded.player_id");
  stmt.Bind(1, DeviceKey(deviceId)).Bind(2, player).Run();
}

// Builds a complete new account from the start rules and returns its id. The order of the steps
// matters, because each one uses the checks of the ordinary methods and needs the rows written
// before it.
std::int64_t PlayerStore::CreatePlayer(const std::string& deviceId, const std::string& deviceInfo) {
  const ServerRules& rules = data_->Rules();
  auto insert = db_.Prepare(
      "INSERT INTO players (device_key, device_info, credits, diamonds, yarns, silver_vines, room_areas, "
      "pass_season) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  insert.Bind(1, DeviceKey(deviceId))
      .Bind(2, deviceInfo)
      .Bind(3, rules.startCredits)
      .Bind(4, rules.startDiamonds);
  insert.Bind(5, rules.startYarns).Bind(6, rules.startSilverVines).Bind(7, rules.startRoomAreas);
  // Storing the current season now means that the first call of Pass finds it matching and has
  // nothing to reset.
  insert.Bind(8, data_->SeasonId()).Run();
  std::int64_t player = db_.LastInsertRowId();
  // FindPlayerByDevice searches the devices table, not the players row, so this link is what lets
  // the next login find the account.
  MoveDevice(deviceId, player);
  // Slots are unlocked before the cats arrive, because SetPetSlot refuses a locked slot. For the
  // first cat to be placed, the start rules must unlock slot 0.
  for (int slot : rules.startUnlockedSlots) UnlockSlot(player, slot);
  for (size_t i = 0; i < rules.startPets.size(); ++i) {
    AddPet(player, rules.startPets[i]);
    // Only the first start cat is put in the room. The others keep the -1 that AddPet writes,
    // which means they are in the bag.
    if (i == 0) SetPetSlot(player, rules.startPets[i], 0);
    for (int apparel : rules.startPetApparels) AddApparel(player, rules.startPets[i], apparel);
  }
  // AddPet already writes level 1 and intimacy 0, so the update is needed only for other start
  // values. It names no cat and changes all cats of the player, which at this point are just the
  // start cats.
  if (rules.startPetLevel != 1 || rules.startPetIntimacy != 0) {
    auto start = db_.Prepare("UPDATE pets SET level = ?2, intimacy = ?3 WHERE player_id = ?1");
    start.Bind(1, player).Bind(2, rules.startPetLevel).Bind(3, rules.startPetIntimacy).Run();
  }
  return player;
}

// Throws Forbidden for an unknown player and remembers the ones it has found, so repeated calls
// within and across requests cost no query. Only hits are remembered; an unknown id is looked up
// again each time.
void PlayerStore::RequirePlayer(std::int64_t player) {
  // A rollback can undo the insert of a player who is already in the set. The set is dropped
  // whenever the database's rollback count has moved, so such an id is looked up again.
  if (knownSinceRollbacks_ != db_.Rollbacks()) {
    knownPlayers_.clear();
    knownSinceRollbacks_ = db_.Rollbacks();
  }
  if (knownPlayers_.count(player) != 0) return;
  auto stmt = db_.Prepare("SELECT 1 FROM players WHERE id = ?1");
  stmt.Bind(1, player);
  if (!stmt.Step()) throw Forbidden("unknown player");
  // Emptying the whole set keeps it bounded without tracking ages. The price is one query for each
  // player who comes back afterwards.
  if (knownPlayers_.size() >= kKnownPlayersKept) knownPlayers_.clear();
  knownPlayers_.insert(player);
}

std::string PlayerStore::AccountType(std::int64_t player) {
  auto stmt = db_.Prepare("SELECT account_type FROM players WHERE id = ?1");
  stmt.Bind(1, player);
  if (!stmt.Step()) throw Forbidden("unknown player");
  return stmt.Text(0);
}

std::optional<std::int64_t> PlayerStore::FindPlayerByThirdParty(const std::string& userId,
                                                                const std::string& accountType) {
  auto stmt = db_.Prepare("SELECT id FROM players WHERE third_party_user = ?1 AND account_type = ?2");
  stmt.Bind(1, userId).Bind(2, accountType);
  if (!stmt.Step()) return std::nullopt;
  return stmt.Int64(0);
}

// Ties an outside account to the player. If that user is already bound, nothing is written, and
// the result tells whether the binding is this player's own: true for a repeat, false for someone
// else's. Otherwise the update replaces whatever binding the player had before.
bool PlayerStore::BindThirdParty(std::int64_t player, const std::string& userId,
                                 const std::string& accountType) {
  if (accountType != "FB" && accountType != "Apple") throw BadRequest("unknown account type");
  if (userId.empty()) throw BadRequest("empty user id");
  if (auto other = FindPlayerByThirdParty(userId, accountType))
    return *other == player;  // one account per user
  auto stmt = db_.Prepare("UPDATE players SET third_party_user = ?2, account_type = ?3 WHERE id = ?1");
  stmt.Bind(1, player).Bind(2, userId).Bind(3, accountType).Run();
  return true;
}

void PlayerStore::SetClientVersion(std::int64_t player, int version) {
  if (version < 0) throw BadRequest("negative client version");
  SetColumn_(player, "client_version", version);
}

// Raises the count of login days by one and stops at the cycle length: 6 becomes 7, and 7 stays 7.
// It does not restart a finished cycle; LoginAwardStates does that.
int PlayerStore::AddLoginDay(std::int64_t player) {
  int days = std::min(Column_(player, "login_days") + 1, kLoginCycleDays);
  SetColumn_(player, "login_days", days);
  return days;
}

// ---- Currencies ----------------------------------------------------------------------------------

Balances PlayerStore::GetBalances(std::int64_t player) {
  auto stmt = db_.Prepare("SELECT credits, diamonds, yarns, silver_vines FROM players WHERE id = ?1");
  stmt.Bind(1, player);
  if (!stmt.Step()) throw Forbidden("unknown player");
  return Balances{stmt.Int(0), stmt.Int(1), stmt.Int(2), stmt.Int(3)};
}

// Adds to one balance and returns the new value. Both checks come before the write, so a refused
// grant leaves the balance as it was.
int PlayerStore::Grant(std::int64_t player, Currency currency, int amount) {
  CheckAmount(amount, "grant");
  const char* column = CurrencyColumn(currency);
  int total = AddChecked(Column_(player, column), amount, "balance");
  SetColumn_(player, column, total);
  return total;
}

int PlayerStore::Spend(std::int64_t player, Currency currency, int amount) {
  CheckAmount(amount, "spend");
  const char* column = CurrencyColumn(currency);
  int balance = Column_(player, column);
  // Running short is a Conflict here, an error for the caller. Pay compares the price with the
  // balance beforehand, so that a purchase gets a plain false instead.
  if (amount > balance) throw Conflict("spend beyond the balance");
  SetColumn_(player, column, balance - amount);
  // The spending totals are statistics: they stop at the top of their 32-bit field rather than
  // refuse a spend the balance covers.
  const char* total = currency == Currency::Credits    ? "spent_credits"
                      : currency == Currency::Diamonds ? "spent_diamonds"
                                                       : nullptr;
  // Yarns and silver vines have no spending column, hence the null. For the others the sum is made
  // in 64 bits and capped: 2147483600 spent plus 100 is stored as 2147483647.
  if (total != nullptr) {
    SetColumn_(player, total, std::min<std::int64_t>(std::int64_t{Column_(player, total)} + amount, INT_MAX));
  }
  return balance - amount;
}

std::pair<int, int> PlayerStore::AccumulatedSpending(std::int64_t player) {
  return {Column_(player, "spent_credits"), Column_(player, "spent_diamonds")};
}

// ---- Items ---------------------------------------------------------------------------------------

void PlayerStore::RequireItem_(int itemId) const {
  if (itemId < 0 || itemId >= data_->Rules().itemCount) throw BadRequest("unknown item");
}

// Returns one entry per known item, with 0 for items without a row, so callers can index it by
// item id. Rows whose id lies outside the current item range are left out, which matters when the
// table holds ids the rules no longer cover.
std::vector<int> PlayerStore::ItemCounts(std::int64_t player) {
  RequirePlayer(player);
  std::vector<int> counts(data_->Rules().itemCount, 0);
  auto stmt = db_.Prepare("SELECT item_id, count FROM items WHERE player_id = ?1");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    int id = stmt.Int(0);
    if (id >= 0 && id < static_cast<int>(counts.size())) counts[id] = stmt.Int(1);
  }
  return counts;
}

int PlayerStore::AddItem(std::int64_t player, int itemId, int amount) {
  RequireItem_(itemId);
  CheckAmount(amount, "item amount");
  // RequireItem_ above has checked the range, which makes indexing the list valid. ItemCounts also
  // checks the player. The total is then written as an absolute value, not as an increment.
  int total = AddChecked(ItemCounts(player)[itemId], amount, "item count");
  auto stmt = db_.Prepare(
      "INSERT INTO items (player_id, item_id, count) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player_id, item_id) DO UPDATE SET count = excluded.count");
  stmt.Bind(1, player).Bind(2, itemId).Bind(3, total).Run();
  return total;
}

int PlayerStore::UseItem(std::int64_t player, int itemId) {
  RequireItem_(itemId);
  int count = ItemCounts(player)[itemId];
  // A count above zero proves that the row exists, so the UPDATE below is sure to find it, and the
  // stored count cannot drop below zero.
  if (count <= 0) throw Conflict("no item left to use");
  auto stmt = db_.Prepare("UPDATE items SET count = ?3 WHERE player_id = ?1 AND item_id = ?2");
  stmt.Bind(1, player).Bind(2, itemId).Bind(3, count - 1).Run();
  return count - 1;
}

// ---- Cats ----------------------------------------------------------------------------------------

void PlayerStore::RequirePetId_(int petId) const {
  if (!Contains(data_->Rules().petIds, petId)) throw BadRequest("unknown pet");
}

// Cats come back in the order in which the player got them, because `added` grows with each new
// cat.
std::vector<PetRow> PlayerStore::Pets(std::int64_t player) {
  RequirePlayer(player);
  std::vector<PetRow> pets;
  auto stmt = db_.Prepare(
      "SELECT pet_id, level, intimacy, interact_count, room_slot, worn FROM pets WHERE player_id = ?1 "
      "ORDER BY added");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    pets.push_back(
        PetRow{stmt.Int(0), stmt.Int(1), stmt.Int(2), stmt.Int(3), stmt.Int(4), SplitWorn(stmt.Text(5))});
  }
  return pets;
}

// The plain lookup: no value means not owned, and neither the player nor the cat id is checked.
// RequirePet turns a missing cat into an error, and OwnedPet rejects ids that the rules do not
// know but still returns no value for a cat that is merely not owned.
std::optional<PetRow> PlayerStore::Pet(std::int64_t player, int petId) {
  auto stmt = db_.Prepare(
      "SELECT pet_id, level, intimacy, interact_count, room_slot, worn FROM pets "
      "WHERE player_id = ?1 AND pet_id = ?2");
  stmt.Bind(1, player).Bind(2, petId);
  if (!stmt.Step()) return std::nullopt;
  return PetRow{stmt.Int(0), stmt.Int(1), stmt.Int(2), stmt.Int(3), stmt.Int(4), SplitWorn(stmt.Text(5))};
}

PetRow PlayerStore::RequirePet(std::int64_t player, int petId) {
  RequirePlayer(player);
  auto pet = Pet(player, petId);
  if (!pet) throw BadRequest("pet not owned");
  return *pet;
}

std::optional<PetRow> PlayerStore::OwnedPet(std::int64_t player, int petId) {
  RequirePetId_(petId);
  RequirePlayer(player);
  return Pet(player, petId);
}

// Returns false and changes nothing when the cat is owned already, so a repeated grant cannot
// reset its level. A new cat starts at level 1, in the bag (-1) and with all worn slots empty. Its
// `added` is the number of cats owned before it: 0 for the first, 1 for the second.
bool PlayerStore::AddPet(std::int64_t player, int petId) {
  RequirePetId_(petId);
  RequirePlayer(player);
  if (Pet(player, petId)) return false;
  auto stmt = db_.Prepare(
      "INSERT INTO pets (player_id, pet_id, level, intimacy, interact_count, room_slot, worn, added) "
      "VALUES (?1, ?2, 1, 0, 0, -1, ?3, (SELECT COUNT(*) FROM pets WHERE player_id = ?1))");
  stmt.Bind(1, player)
      .Bind(2, petId)
      .Bind(3, JoinWorn(std::vector<int>(data_->Rules().wornSlotCount, -1)))
      .Run();
  return true;
}

// Adds intimacy and carries it across as many levels as it pays for. Levels start at 1, so
// needs[level - 1] is the price of leaving the current level. With needs 10, 20, 30, a cat at
// level 1 with 5 that gains 30 has 35: minus 10 is level 2 with 25, minus 20 is level 3 with 5.
// The sum is 64 bits wide, so it cannot overflow before the cap.
PetRow PlayerStore::AddIntimacy(std::int64_t player, int petId, int amount) {
  CheckAmount(amount, "intimacy");
  PetRow pet = RequirePet(player, petId);
  const auto& needs = data_->Rules().petLevelIntimacy;
  int maxLevel = static_cast<int>(needs.size());
  std::int64_t intimacy = static_cast<std::int64_t>(pet.intimacy) + amount;
  while (pet.level < maxLevel && intimacy >= needs[pet.level - 1]) {
    intimacy -= needs[pet.level - 1];
    ++pet.level;
  }
  // At the top level the bar stays full.
  if (pet.level >= maxLevel) intimacy = std::min<std::int64_t>(intimacy, needs[maxLevel - 1]);
  pet.intimacy = static_cast<int>(intimacy);
  auto stmt = db_.Prepare("UPDATE pets SET level = ?3, intimacy = ?4 WHERE player_id = ?1 AND pet_id = ?2");
  stmt.Bind(1, player).Bind(2, petId).Bind(3, pet.level).Bind(4, pet.intimacy).Run();
  return pet;
}

int PlayerStore::AddInteractCount(std::int64_t player, int petId) {
  PetRow pet = RequirePet(player, petId);
  int count = AddChecked(pet.interactCount, 1, "interaction count");
  auto stmt = db_.Prepare("UPDATE pets SET interact_count = ?3 WHERE player_id = ?1 AND pet_id = ?2");
  stmt.Bind(1, player).Bind(2, petId).Bind(3, count).Run();
  return count;
}

// Puts a cat in a room slot, or in the bag when the slot is -1. Taking a cat out needs no slot
// checks; placing it needs a slot that exists and is unlocked.
void PlayerStore::SetPetSlot(std::int64_t player, int petId, int roomSlot) {
  RequirePet(player, petId);
  if (roomSlot != -1) {
    auto states = SlotStates(player);
    if (roomSlot < 0 || roomSlot >= static_cast<int>(states.size())) throw BadRequest("unknown room slot");
    if (!states[roomSlot]) throw BadRequest("room slot locked");
  }
  if (roomSlot != -1) {
    // No two cats share a slot: the one standing there goes to the bag.
    auto taken = db_.Prepare("UPDATE pets SET room_slot = -1 WHERE player_id = ?1 AND room_slot = ?2");
    // This has to run before the cat is placed. It clears whoever stands in the slot, including
    // the same cat when it is already there, and the next update then puts the chosen cat in.
    taken.Bind(1, player).Bind(2, roomSlot).Run();
  }
  auto stmt = db_.Prepare("UPDATE pets SET room_slot = ?3 WHERE player_id = ?1 AND pet_id = ?2");
  stmt.Bind(1, player).Bind(2, petId).Bind(3, roomSlot).Run();
}

// One flag per slot the rules know, true when a row for it exists. Slot ids outside that range are
// ignored, so the result can be indexed by any slot number that passed a range check.
std::vector<bool> PlayerStore::SlotStates(std::int64_t player) {
  RequirePlayer(player);
  std::vector<bool> states(data_->Rules().petSlotCount, false);
  auto stmt = db_.Prepare("SELECT slot_id FROM pet_slots WHERE player_id = ?1");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    int slot = stmt.Int(0);
    if (slot >= 0 && slot < static_cast<int>(states.size())) states[slot] = true;
  }
  return states;
}

bool PlayerStore::UnlockSlot(std::int64_t player, int slotId) {
  auto states = SlotStates(player);
  if (slotId < 0 || slotId >= static_cast<int>(states.size())) throw BadRequest("unknown room slot");
  // Unlocking twice is harmless: the second call returns false and does not try to insert a row
  // that exists.
  if (states[slotId]) return false;
  auto stmt = db_.Prepare("INSERT INTO pet_slots (player_id, slot_id) VALUES (?1, ?2)");
  stmt.Bind(1, player).Bind(2, slotId).Run();
  return true;
}

std::pair<int, int> PlayerStore::RoomInfo(std::int64_t player) {
  return {Column_(player, "room_level"), Column_(player, "room_exp")};
}

// Works like AddIntimacy, with levels from 1 and needs[level - 1] as the price of the next one.
// With needs 100, 200 and a room at level 1 with 90, gaining 30 gives level 2 with 20; since 2 is
// the top level, the rest is then capped at 200.
std::pair<int, int> PlayerStore::AddRoomExp(std::int64_t player, int exp) {
  CheckAmount(exp, "room experience");
  auto [level, current] = RoomInfo(player);
  const auto& needs = data_->Rules().roomLevelExp;
  int maxLevel = static_cast<int>(needs.size());
  std::int64_t total = static_cast<std::int64_t>(current) + exp;
  while (level < maxLevel && total >= needs[level - 1]) {
    total -= needs[level - 1];
    ++level;
  }
  if (level >= maxLevel) total = std::min<std::int64_t>(total, needs[maxLevel - 1]);
  // Level and experience belong together: the experience counts from the start of the level, so
  // one must not be written without the other.
  SetColumn_(player, "room_level", level);
  SetColumn_(player, "room_exp", total);
  return {level, static_cast<int>(total)};
}

// ---- Apparel -------------------------------------------------------------------------------------

void PlayerStore::RequireApparel(int apparelId) const {
  if (data_->Rules().apparelTypes.count(apparelId) == 0) throw BadRequest("unknown apparel");
}

// The player has to own the cat, otherwise RequirePet throws. AddApparel relies on this for its
// own check.
std::vector<OwnedApparel> PlayerStore::PetApparels(std::int64_t player, int petId) {
  RequirePet(player, petId);
  std::vector<OwnedApparel> owned;
  auto stmt = db_.Prepare(
      "SELECT item_type, item_id FROM pet_apparels WHERE player_id = ?1 AND pet_id = ?2 ORDER BY added");
  stmt.Bind(1, player).Bind(2, petId);
  while (stmt.Step()) owned.push_back(OwnedApparel{stmt.Int(0), stmt.Int(1)});
  return owned;
}

// Gives a piece to one cat, and returns false if that cat has it already. Ownership is kept per
// cat: the same piece can belong to several cats of a player, which is why PetsWithApparel may
// return more than one.
bool PlayerStore::AddApparel(std::int64_t player, int petId, int apparelId) {
  RequireApparel(apparelId);
  for (const auto& a : PetApparels(player, petId)) {
    if (a.itemId == apparelId) return false;
  }
  auto stmt = db_.Prepare(
      "INSERT INTO pet_apparels (player_id, pet_id, item_type, item_id, added) VALUES (?1, ?2, ?3, ?4, "
      "(SELECT COUNT(*) FROM pet_apparels WHERE player_id = ?1 AND pet_id = ?2))");
  // RequireApparel above has confirmed that the id is in the map, so at() finds the type. The type
  // is stored with the row, and PetApparels returns it without a further lookup.
  stmt.Bind(1, player)
      .Bind(2, petId)
      .Bind(3, data_->Rules().apparelTypes.at(apparelId))
      .Bind(4, apparelId)
      .Run();
  return true;
}

// Replaces the whole outfit. A list shorter than the slot count is filled up with -1, so with 3
// slots the single id 5 is stored as "5,-1,-1" and the remaining slots are taken off. A -1 within
// the list leaves that slot empty and skips the lookup.
void PlayerStore::SetWorn(std::int64_t player, int petId, const std::vector<int>& apparels) {
  RequirePet(player, petId);
  if (static_cast<int>(apparels.size()) > data_->Rules().wornSlotCount)
    throw BadRequest("too many worn apparels");
  std::vector<int> worn(data_->Rules().wornSlotCount, -1);
  for (size_t i = 0; i < apparels.size(); ++i) {
    if (apparels[i] != -1) RequireApparel(apparels[i]);
    worn[i] = apparels[i];
  }
  auto stmt = db_.Prepare("UPDATE pets SET worn = ?3 WHERE player_id = ?1 AND pet_id = ?2");
  stmt.Bind(1, player).Bind(2, petId).Bind(3, JoinWorn(worn)).Run();
}

// The join with the pets table is there for the order: cats are listed in the order the player got
// them, not in the order they got the piece.
std::vector<int> PlayerStore::PetsWithApparel(std::int64_t player, int apparelId) {
  RequirePlayer(player);
  RequireApparel(apparelId);
  std::vector<int> pets;
  auto stmt = db_.Prepare(
      "SELECT a.pet_id FROM pet_apparels a JOIN pets p ON p.player_id = a.player_id AND p.pet_id = a.pet_id "
      "WHERE a.player_id = ?1 AND a.item_id = ?2 ORDER BY p.added");
  stmt.Bind(1, player).Bind(2, apparelId);
  while (stmt.Step()) pets.push_back(stmt.Int(0));
  return pets;
}

// ---- Scene objects -------------------------------------------------------------------------------

namespace {
// Facilities have ids below 1000, background objects from 1000.
constexpr int kFirstBackgroundObject = 1000;
bool IsFacility(int objectId) { return objectId < kFirstBackgroundObject; }
}  // namespace

// Lists the player's facilities or the background objects. The query derives what is left from the
// slots instead of storing it: with a total of 3 and 2 slots holding the object, 1 is available.
// Install and ChangeAngle thus have no counter to keep in step.
std::vector<OwnedObject> PlayerStore::OwnedObjects(std::int64_t player, bool facilities) {
  RequirePlayer(player);
  std::vector<OwnedObject> owned;
  auto stmt = db_.Prepare(
      "SELECT o.object_id, o.total, o.total - (SELECT COUNT(*) FROM area_slots s WHERE s.player_id = "
      "o.player_id "
      "AND s.object_id = o.object_id) FROM scene_objects o WHERE o.player_id = ?1 ORDER BY o.added");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    OwnedObject object{stmt.Int(0), stmt.Int(1), stmt.Int(2)};
    if (IsFacility(object.objectId) == facilities) owned.push_back(object);
  }
  return owned;
}

// Adds one object and returns the new total. For an object owned already, the conflict clause
// changes only the total, so `added` and with it the place in the list stay as they were.
int PlayerStore::AddSceneObject(std::int64_t player, int objectId) {
  if (!data_->HasSceneObject(objectId)) throw BadRequest("unknown scene object");
  RequirePlayer(player);
  auto stmt = db_.Prepare("SELECT total FROM scene_objects WHERE player_id = ?1 AND object_id = ?2");
  stmt.Bind(1, player).Bind(2, objectId);
  // No capacity check here: the store blocks a full row before it takes the price, and awards add the
  // same way, so a refusal would only lose a paid or earned object.
  int total = AddChecked(stmt.Step() ? stmt.Int(0) : 0, 1, "object count");
  auto write = db_.Prepare(
      "INSERT INTO scene_objects (player_id, object_id, total, added) VALUES (?1, ?2, ?3, "
      "(SELECT COUNT(*) FROM scene_objects WHERE player_id = ?1)) "
      "ON CONFLICT (player_id, object_id) DO UPDATE SET total = excluded.total");
  write.Bind(1, player).Bind(2, objectId).Bind(3, total).Run();
  return total;
}

std::vector<AreaSlot> PlayerStore::AreaSlots(std::int64_t player) {
  RequirePlayer(player);
  std::vector<AreaSlot> slots;
  auto stmt = db_.Prepare(
      "SELECT area_id, slot_id, object_id, angle FROM area_slots WHERE player_id = ?1 ORDER BY area_id, "
      "slot_id");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    slots.push_back(AreaSlot{stmt.Int(0), stmt.Int(1), stmt.Int(2), static_cast<float>(stmt.Double(3))});
  }
  return slots;
}

// Puts an object in an area slot, replaces the one there, or empties the slot when the object is
// -1. All checks come before the first write, so a refusal leaves the slot as it was.
bool PlayerStore::Install(std::int64_t player, int areaId, int slotId, int objectId, float angle) {
  const ServerRules& rules = data_->Rules();
  // Areas and slots no room has are errors; a locked area or an object that does not fit the slot is
  // what a stale client may ask: `Result` false, nothing changed.
  if (areaId < 0 || areaId >= rules.roomAreaCount) throw BadRequest("unknown area");
  if (slotId < 0 || slotId >= rules.slotsPerArea) throw BadRequest("unknown area slot");
  if (!std::isfinite(angle)) throw BadRequest("angle is not a number");
  if (objectId != -1 && !data_->HasSceneObject(objectId)) throw BadRequest("unknown scene object");
  // Areas open in order, so an open area has an index below the count: with 2 areas open, 0 and 1
  // pass and 2 is refused. Reading the count also throws for an unknown player.
  if (areaId >= RoomAreaCount(player)) return false;
  if (objectId != -1) {
    // Slot 0 of an area takes facilities and the other slots take background objects. Object 1200
    // in slot 0 compares false with true and is refused; so does object 5 in slot 2, as true
    // against false.
    if (IsFacility(objectId) != (slotId == 0)) return false;
    int available = 0;
    for (const auto& owned : OwnedObjects(player, IsFacility(objectId))) {
      if (owned.objectId == objectId) available = owned.available;
    }
    auto current = db_.Prepare(
        "SELECT object_id FROM area_slots WHERE player_id = ?1 AND area_id = ?2 AND slot_id = ?3");
    current.Bind(1, player).Bind(2, areaId).Bind(3, slotId);
    // The count was taken while the old object still stands in the slot. Putting the same object
    // there again, for instance with a new angle, frees that one first: with a total of 1 in this
    // very slot, 0 available becomes 1.
    if (current.Step() && current.Int(0) == objectId) ++available;
    // None left in the bag: `Result` false, the slot unchanged; the room then reads the slots again.
    if (available <= 0) return false;
  }
  // The old row is removed in both cases, so emptying a slot and replacing its object share this
  // step. The insert below then finds the slot free.
  auto remove = db_.Prepare("DELETE FROM area_slots WHERE player_id = ?1 AND area_id = ?2 AND slot_id = ?3");
  remove.Bind(1, player).Bind(2, areaId).Bind(3, slotId).Run();
  if (objectId == -1) return true;  // the slot is emptied; its object goes back to the bag
  auto insert = db_.Prepare(
      "INSERT INTO area_slots (player_id, area_id, slot_id, object_id, angle) VALUES (?1, ?2, ?3, ?4, ?5)");
  insert.Bind(1, player)
      .Bind(2, areaId)
      .Bind(3, slotId)
      .Bind(4, objectId)
      .Bind(5, static_cast<double>(angle))
      .Run();
  return true;
}

bool PlayerStore::ChangeAngle(std::int64_t player, int areaId, int slotId, float angle) {
  RequirePlayer(player);
  const ServerRules& rules = data_->Rules();
  // As for an install: no room has such a slot, so no correct client asks.
  if (areaId < 0 || areaId >= rules.roomAreaCount) throw BadRequest("unknown area");
  if (slotId < 0 || slotId >= rules.slotsPerArea) throw BadRequest("unknown area slot");
  if (!std::isfinite(angle)) throw BadRequest("angle is not a number");
  auto stmt =
      db_.Prepare("UPDATE area_slots SET angle = ?4 WHERE player_id = ?1 AND area_id = ?2 AND slot_id = ?3");
  stmt.Bind(1, player).Bind(2, areaId).Bind(3, slotId).Bind(4, static_cast<double>(angle)).Run();
  // Changes() reports on the statement run last, so nothing may come between the update and this
  // line. Zero rows means that the slot holds no object, and the caller gets false.
  return db_.Changes() > 0;
}

int PlayerStore::RoomAreaCount(std::int64_t player) { return Column_(player, "room_areas"); }

// Opens the next area and returns the new count. With 2 areas open, the count becomes 3, which
// opens the area with index 2.
int PlayerStore::LevelUpRoomArea(std::int64_t player) {
  int areas = RoomAreaCount(player);
  // Every facility award asks for the next area; once all are open the room expects an answer that
  // changes nothing, so this is no refusal.
  if (areas >= data_->Rules().roomAreaCount) return areas;
  SetColumn_(player, "room_areas", areas + 1);
  return areas + 1;
}

// ---- Quests and records --------------------------------------------------------------------------

std::vector<Quest> PlayerStore::Quests(std::int64_t player) {
  RequirePlayer(player);
  std::vector<Quest> quests;
  auto stmt = db_.Prepare(
      "SELECT quest_type, quest_id, progress FROM quests WHERE player_id = ?1 ORDER BY quest_type, quest_id");
  stmt.Bind(1, player);
  while (stmt.Step()) quests.push_back(Quest{stmt.Int(0), stmt.Int(1), stmt.Int(2)});
  return quests;
}

// Stores the progress as given and returns it. Whether the step is defined and follows the stored
// one is not checked here but by the path that calls it, so another caller has to check that
// itself.
Quest PlayerStore::UpdateQuest(std::int64_t player, const Quest& quest) {
  RequirePlayer(player);
  if (quest.questType < 0 || quest.questId < 0) throw BadRequest("negative quest id");
  CheckAmount(quest.progress, "quest progress");
  auto stmt = db_.Prepare(
      "INSERT INTO quests (player_id, quest_type, quest_id, progress) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (player_id, quest_type, quest_id) DO UPDATE SET progress = excluded.progress");
  stmt.Bind(1, player).Bind(2, quest.questType).Bind(3, quest.questId).Bind(4, quest.progress).Run();
  return quest;
}

// Uses its own query because the total is 64 bits wide, and Column_ would cut it down to an int.
std::uint64_t PlayerStore::QuestIntimacy(std::int64_t player) {
  auto stmt = db_.Prepare("SELECT quest_intimacy FROM players WHERE id = ?1");
  stmt.Bind(1, player);
  if (!stmt.Step()) throw Forbidden("unknown player");
  return static_cast<std::uint64_t>(stmt.Int64(0));
}

std::uint64_t PlayerStore::AddQuestIntimacy(std::int64_t player, std::uint64_t amount) {
  // The amount is limited first, so the unsigned sum below cannot wrap around. The second check is
  // there because SQLite integers are signed: the total has to stay within INT64_MAX to be stored
  // and read back unchanged.
  if (amount > static_cast<std::uint64_t>(kMaxAmount)) throw BadRequest("oversized intimacy");
  std::uint64_t total = QuestIntimacy(player) + amount;
  if (total > static_cast<std::uint64_t>(INT64_MAX)) throw BadRequest("intimacy would overflow");
  SetColumn_(player, "quest_intimacy", static_cast<std::int64_t>(total));
  return total;
}

// Lamps without a row stay 0 from the initialisation, so a new player gets a full array of zeros.
// Rows with a lamp number out of range are skipped.
LampValues PlayerStore::AwardRecord(std::int64_t player, AwardRecordKind kind) {
  RequirePlayer(player);
  LampValues values{};
  auto stmt = db_.Prepare("SELECT lamp, value FROM award_records WHERE player_id = ?1 AND kind = ?2");
  stmt.Bind(1, player).Bind(2, static_cast<int>(kind));
  while (stmt.Step()) {
    int lamp = stmt.Int(0);
    if (lamp >= 0 && lamp < kLampCount) values[lamp] = stmt.Int(1);
  }
  return values;
}

LampValues PlayerStore::AddAwardRecord(std::int64_t player, AwardRecordKind kind, const LampValues& add) {
  LampValues values = AwardRecord(player, kind);
  // All lamps are checked and added up before the first row is written. A bad value for the last
  // lamp therefore leaves the earlier ones untouched.
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    CheckAmount(add[lamp], "lamp value");
    values[lamp] = AddChecked(values[lamp], add[lamp], "lamp value");
  }
  auto stmt = db_.Prepare(
      "INSERT INTO award_records (player_id, kind, lamp, value) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (player_id, kind, lamp) DO UPDATE SET value = excluded.value");
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    stmt.Bind(1, player).Bind(2, static_cast<int>(kind)).Bind(3, lamp).Bind(4, values[lamp]);
    stmt.Run();
    // The statement is prepared once and used for each lamp. It must be reset after a run before
    // it can be bound again.
    stmt.Reset();
  }
  return values;
}

std::vector<int> PlayerStore::InteractiveCounts(std::int64_t player) {
  RequirePlayer(player);
  std::vector<int> counts(data_->Rules().interactiveTypeCount, 0);
  auto stmt = db_.Prepare("SELECT type, count FROM interactions WHERE player_id = ?1");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    int type = stmt.Int(0);
    if (type >= 0 && type < static_cast<int>(counts.size())) counts[type] = stmt.Int(1);
  }
  return counts;
}

std::vector<int> PlayerStore::AddInteractiveCount(std::int64_t player, int type) {
  std::vector<int> counts = InteractiveCounts(player);
  // The list read above has one entry per type that the rules know, so its size is the valid
  // range. The check must come before the index is used.
  if (type < 0 || type >= static_cast<int>(counts.size())) throw BadRequest("unknown interaction");
  counts[type] = AddChecked(counts[type], 1, "interaction count");
  auto stmt = db_.Prepare(
      "INSERT INTO interactions (player_id, type, count) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player_id, type) DO UPDATE SET count = excluded.count");
  stmt.Bind(1, player).Bind(2, type).Bind(3, counts[type]).Run();
  return counts;
}

PinBallRecord PlayerStore::PinBall(std::int64_t player) {
  return PinBallRecord{Column_(player, "pinball_balls"), Column_(player, "pinball_fish_cups"),
                       Column_(player, "pinball_golden_cups")};
}

// Adds the counts of a game to the totals. The increments are checked and the three new totals
// computed before the first column is written, so an overflow in one of them does not leave the
// others raised.
PinBallRecord PlayerStore::AddPinBall(std::int64_t player, const PinBallRecord& add) {
  CheckAmount(add.balls, "ball count");
  CheckAmount(add.fishCups, "fish cup count");
  CheckAmount(add.goldenCups, "golden cup count");
  PinBallRecord record = PinBall(player);
  record.balls = AddChecked(record.balls, add.balls, "ball count");
  record.fishCups = AddChecked(record.fishCups, add.fishCups, "fish cup count");
  record.goldenCups = AddChecked(record.goldenCups, add.goldenCups, "golden cup count");
  SetColumn_(player, "pinball_balls", record.balls);
  SetColumn_(player, "pinball_fish_cups", record.fishCups);
  SetColumn_(player, "pinball_golden_cups", record.goldenCups);
  return record;
}

// ---- Store ---------------------------------------------------------------------------------------

bool PlayerStore::Pay(std::int64_t player, const Price& price) {
  Currency currency = Currency::Diamonds;
  switch (price.paymentType) {
    case 0:
      return true;  // money: paid in the phone's store, checked through the receipt
    case 1:
      currency = Currency::Diamonds;
      break;
    case 2:
      currency = Currency::Credits;
      break;
    case 3:
      currency = Currency::Yarns;
      break;
    case 4:
      currency = Currency::SilverVines;
      break;
    default:
      throw BadRequest("unknown payment type");
  }
  // Tested before Spend, which would throw a Conflict. A price equal to the balance is accepted
  // and leaves 0.
  if (price.amount > Column_(player, CurrencyColumn(currency))) return false;
  Spend(player, currency, price.amount);
  return true;
}

// Hands out one grant by its type. The cat id is used for apparel only; with -1, an apparel grant
// ends in "pet not owned". Scene objects and cats are given one at a time, whatever the number of
// the grant says.
void PlayerStore::GrantGoods_(std::int64_t player, const GoodsGrant& grant, int petId) {
  switch (grant.type) {
    case 0:
      Grant(player, Currency::Diamonds, grant.number);
      break;
    case 1:
      Grant(player, Currency::Credits, grant.number);
      break;
    case 2:
      Grant(player, Currency::Yarns, grant.number);
      break;
    case 3:
      Grant(player, Currency::SilverVines, grant.number);
      break;
    case 4:
      AddItem(player, grant.itemId, grant.number);
      break;
    case 5:
      AddSceneObject(player, grant.itemId);
      break;
    case 6:
      AddApparel(player, petId, grant.itemId);
      break;
    case 7:
      AddPet(player, grant.itemId);
      break;
    default:
      break;  // special goods (draws) give nothing by themselves
  }
}

// Grants each part of the goods and returns the list of contents as defined. A cat or piece that
// was owned already is skipped by its add method but still appears in the list, so callers check
// for that before payment.
std::vector<GoodsGrant> PlayerStore::GrantGoods(std::int64_t player, int goodsId, int petId) {
  std::vector<GoodsGrant> grants = data_->GoodsContents(goodsId);
  for (const auto& grant : grants) GrantGoods_(player, grant, petId);
  return grants;
}

int PlayerStore::GiftPackPurchaseCount(std::int64_t player, int giftId) {
  auto stmt = db_.Prepare("SELECT count FROM gift_pack_purchases WHERE player_id = ?1 AND gift_id = ?2");
  stmt.Bind(1, player).Bind(2, giftId);
  return stmt.Step() ? stmt.Int(0) : 0;
}

std::vector<std::pair<int, int>> PlayerStore::GiftPackPurchaseCounts(std::int64_t player) {
  RequirePlayer(player);
  std::vector<std::pair<int, int>> counts;
  auto stmt =
      db_.Prepare("SELECT gift_id, count FROM gift_pack_purchases WHERE player_id = ?1 ORDER BY gift_id");
  stmt.Bind(1, player);
  while (stmt.Step()) counts.emplace_back(stmt.Int(0), stmt.Int(1));
  return counts;
}

void PlayerStore::CountGiftPackPurchase(std::int64_t player, int giftId) {
  auto stmt = db_.Prepare(
      "INSERT INTO gift_pack_purchases (player_id, gift_id, count) VALUES (?1, ?2, 1) "
      "ON CONFLICT (player_id, gift_id) DO UPDATE SET count = count + 1");
  stmt.Bind(1, player).Bind(2, giftId).Run();
}

// Keeps two counts: one over all time and one per server day for the daily limit. The caller
// passes the day, and it has to be the one used for the limit check.
void PlayerStore::CountStorePurchase(std::int64_t player, int goodsId, std::int64_t day) {
  auto stmt = db_.Prepare(
      "INSERT INTO store_purchases (player_id, goods_id, count) VALUES (?1, ?2, 1) "
      "ON CONFLICT (player_id, goods_id) DO UPDATE SET count = count + 1");
  stmt.Bind(1, player).Bind(2, goodsId).Run();
  // Only today's count is asked for again.
  auto old =
      db_.Prepare("DELETE FROM store_daily_purchases WHERE player_id = ?1 AND goods_id = ?2 AND day < ?3");
  old.Bind(1, player).Bind(2, goodsId).Bind(3, day).Run();
  auto daily = db_.Prepare(
      "INSERT INTO store_daily_purchases (player_id, goods_id, day, count) VALUES (?1, ?2, ?3, 1) "
      "ON CONFLICT (player_id, goods_id, day) DO UPDATE SET count = count + 1");
  daily.Bind(1, player).Bind(2, goodsId).Bind(3, day).Run();
}

int PlayerStore::StorePurchasesOnDay(std::int64_t player, int goodsId, std::int64_t day) {
  auto stmt = db_.Prepare(
      "SELECT count FROM store_daily_purchases WHERE player_id = ?1 AND goods_id = ?2 AND day = ?3");
  stmt.Bind(1, player).Bind(2, goodsId).Bind(3, day);
  return stmt.Step() ? stmt.Int(0) : 0;
}

// Marks a receipt as used and returns false if it was used before. The search does not look at the
// player, so a receipt counts once across all players. What it paid for goes into a second table,
// which ReceiptCountedFor needs to recognise a resend.
bool PlayerStore::UseReceipt(std::int64_t player, const std::string& receipt, int kind, int goodsId) {
  auto find = db_.Prepare("SELECT 1 FROM used_receipts WHERE receipt = ?1");
  find.Bind(1, receipt);
  if (find.Step()) return false;
  auto stmt = db_.Prepare("INSERT INTO used_receipts (receipt, player_id) VALUES (?1, ?2)");
  stmt.Bind(1, receipt).Bind(2, player).Run();
  auto goods = db_.Prepare("INSERT INTO receipt_goods (receipt, kind, goods_id) VALUES (?1, ?2, ?3)");
  goods.Bind(1, receipt).Bind(2, kind).Bind(3, goodsId).Run();
  return true;
}

// True only when player, kind and goods all match the first use. The same receipt sent for other
// goods or by another player is no replay, and UseReceipt still refuses it as used.
bool PlayerStore::ReceiptCountedFor(std::int64_t player, const std::string& receipt, int kind, int goodsId) {
  auto find = db_.Prepare(
      "SELECT 1 FROM used_receipts u JOIN receipt_goods g ON g.receipt = u.receipt "
      "WHERE u.receipt = ?1 AND u.player_id = ?2 AND g.kind = ?3 AND g.goods_id = ?4");
  find.Bind(1, receipt).Bind(2, player).Bind(3, kind).Bind(4, goodsId);
  return find.Step();
}

// ---- Season pass ---------------------------------------------------------------------------------

PassState PlayerStore::Pass(std::int64_t player) {
  auto stmt = db_.Prepare(
      "SELECT pass_level, pass_exp, pass_ticket, pass_normal_recv, pass_paid_recv, pass_season FROM players "
      "WHERE id = ?1");
  stmt.Bind(1, player);
  if (!stmt.Step()) throw Forbidden("unknown player");
  PassState state{stmt.Int(0), stmt.Int(1), stmt.Int(2) != 0, stmt.Int(3), stmt.Int(4), stmt.Int(5)};
  if (state.seasonId != data_->SeasonId()) {
    // A new season starts from its first row without a ticket.
    state = PassState{0, 0, false, 0, 0, data_->SeasonId()};
    auto reset = db_.Prepare(
        "UPDATE players SET pass_level = 0, pass_exp = 0, pass_ticket = 0, pass_normal_recv = 0, "
        "pass_paid_recv = 0, pass_season = ?2 WHERE id = ?1");
    reset.Bind(1, player).Bind(2, state.seasonId).Run();
  }
  return state;
}

// Levels start at 0 here, so rows[level] itself is the price of leaving the level, unlike the
// needs of cats and rooms. With rows 10, 20, 30 and level 0 with 5, gaining 30 gives 35: minus 10
// is level 1 with 25, minus 20 is level 2 with 5, the last row.
PassState PlayerStore::AddPassExp(std::int64_t player, int exp) {
  CheckAmount(exp, "pass experience");
  PassState state = Pass(player);
  const auto& rows = data_->SeasonRows();
  std::int64_t total = static_cast<std::int64_t>(state.exp) + exp;
  int last = static_cast<int>(rows.size()) - 1;
  while (state.level < last && total >= rows[state.level].requiredExp) {
    total -= rows[state.level].requiredExp;
    ++state.level;
  }
  // On the last row the experience stops at that row's requirement, so the bar stays full. Without
  // the test for last, a season with no rows would read rows[-1].
  if (last >= 0 && state.level >= last) total = std::min<std::int64_t>(total, rows[last].requiredExp);
  state.exp = static_cast<int>(total);
  auto stmt = db_.Prepare("UPDATE players SET pass_level = ?2, pass_exp = ?3 WHERE id = ?1");
  stmt.Bind(1, player).Bind(2, state.level).Bind(3, state.exp).Run();
  return state;
}

// Claims the next row on one of the two tracks and returns what the row gives. It only moves the
// track's position; no balance or item is changed here.
ClaimedPassAward PlayerStore::ReceivePassAward(std::int64_t player, bool paid, int awardId) {
  PassState state = Pass(player);
  const auto& rows = data_->SeasonRows();
  if (awardId < 0 || awardId >= static_cast<int>(rows.size())) throw BadRequest("unknown pass award");
  // The stored value is the next row to claim. With 2 stored and level 3, rows 2 and 3 can be
  // claimed in turn; row 4 has to wait for level 4, and row 3 is refused until row 2 is taken.
  int next = paid ? state.paidRecvId : state.normalRecvId;
  // Rows are claimed in order, up to the reached row; the ticket track needs the ticket.
  if (awardId != next || awardId > state.level || (paid && !state.hasTicket)) return ClaimedPassAward{};
  SetColumn_(player, paid ? "pass_paid_recv" : "pass_normal_recv", next + 1);
  const SeasonRow& row = rows[awardId];
  if (paid) return ClaimedPassAward{true, row.paidAwardType, row.paidAwardItemId, row.paidAwardItemNum};
  return ClaimedPassAward{true, row.normalAwardType, row.normalAwardItemId, row.normalAwardItemNum};
}

void PlayerStore::GiveTicket(std::int64_t player) {
  // The result is not used, but the call is needed: it moves an old pass to the current season.
  // Without it, the ticket would be set on the old season's row and wiped by the next reset.
  Pass(player);
  SetColumn_(player, "pass_ticket", 1);
}

// ---- Login awards and milestones -----------------------------------------------------------------

std::vector<int> PlayerStore::LoginAwardStates(std::int64_t player, std::int64_t today) {
  int days = Column_(player, "login_days");
  std::set<int> received;
  auto stmt = db_.Prepare("SELECT day_id FROM login_awards WHERE player_id = ?1");
  stmt.Bind(1, player);
  while (stmt.Step()) received.insert(stmt.Int(0));
  if (Column_(player, "last_login_day") != today) {
    // A new day of play: the next day of the cycle opens; a finished cycle starts again.
    if (static_cast<int>(received.size()) >= kLoginCycleDays) {
      auto clear = db_.Prepare("DELETE FROM login_awards WHERE player_id = ?1");
      clear.Bind(1, player).Run();
      received.clear();
      days = 0;
    }
    days = std::min(days + 1, kLoginCycleDays);
    SetColumn_(player, "login_days", days);
    SetColumn_(player, "last_login_day", today);
  }
  std::vector<int> states(kLoginCycleDays, 0);
  for (int day = 0; day < kLoginCycleDays; ++day) {
    // Received wins over open. With 3 days open and days 0 and 1 received, the result is 2, 2, 1,
    // 0, 0, 0, 0.
    if (received.count(day) > 0) {
      states[day] = 2;
    } else if (day < days) {
      states[day] = 1;
    }
  }
  return states;
}

bool PlayerStore::ReceiveLoginAward(std::int64_t player, int dayId) {
  const auto& awards = data_->LoginAwards();
  // The day must lie within the cycle and also within the award table, which may be shorter; the
  // second test keeps awards[dayId] valid.
  if (dayId < 0 || dayId >= kLoginCycleDays || dayId >= static_cast<int>(awards.size())) {
    throw BadRequest("unknown award day");
  }
  int days = Column_(player, "login_days");
  auto find = db_.Prepare("SELECT 1 FROM login_awards WHERE player_id = ?1 AND day_id = ?2");
  find.Bind(1, player).Bind(2, dayId);
  // Day ids start at 0 while login_days counts from 1, so with 3 days open the ids 0 to 2 can be
  // received and 3 cannot. A repeated claim also gives false, so the award is granted once per
  // cycle.
  if (dayId >= days || find.Step()) return false;
  auto stmt = db_.Prepare("INSERT INTO login_awards (player_id, day_id) VALUES (?1, ?2)");
  stmt.Bind(1, player).Bind(2, dayId).Run();
  // The server grants the day's award itself: "C" coins, "D" diamonds, "I<n>" item n.
  const LoginAward& award = awards[dayId];
  char kind = award.awardType.empty() ? ' ' : award.awardType[0];
  int index = award.awardType.size() > 1 ? std::stoi(award.awardType.substr(1)) : 0;
  if (kind == 'C') {
    Grant(player, Currency::Credits, award.count);
  } else if (kind == 'D') {
    Grant(player, Currency::Diamonds, award.count);
  } else if (kind == 'I') {
    AddItem(player, index, award.count);
  }
  return true;
}

std::vector<bool> PlayerStore::MilestoneStates(std::int64_t player) {
  RequirePlayer(player);
  std::vector<bool> states(data_->Rules().milestoneCount, false);
  auto stmt = db_.Prepare("SELECT award_index FROM milestones WHERE player_id = ?1");
  stmt.Bind(1, player);
  while (stmt.Step()) {
    int index = stmt.Int(0);
    if (index >= 0 && index < static_cast<int>(states.size())) states[index] = true;
  }
  return states;
}

// Marks a milestone as claimed: true the first time, false afterwards. The range is checked before
// the flag is read, because the list has exactly as many entries as the rules have milestones.
bool PlayerStore::SetMilestone(std::int64_t player, int index) {
  auto states = MilestoneStates(player);
  if (index < 0 || index >= static_cast<int>(states.size())) throw BadRequest("unknown milestone");
  if (states[index]) return false;
  auto stmt = db_.Prepare("INSERT INTO milestones (player_id, award_index) VALUES (?1, ?2)");
  stmt.Bind(1, player).Bind(2, index).Run();
  return true;
}

// ---- Replies -------------------------------------------------------------------------------------

std::optional<std::string> PlayerStore::FindReply(std::int64_t player, const std::string& requestId,
                                                  const std::string& path, const std::string& bodyDigest,
                                                  std::int64_t now) {
  auto stmt = db_.Prepare(
      "SELECT path, body_digest, body FROM request_replies WHERE player_id = ?1 AND request_id = ?2 "
      "AND answered_at > ?3");
  // The bound fits the clean-up in StoreReply exactly: found if newer than now minus 86400
  // seconds, deleted if not. At time 100000, an answer from 13601 is still found and one from
  // 13600 is not.
  stmt.Bind(1, player).Bind(2, requestId).Bind(3, now - kReplyWindowSeconds);
  if (!stmt.Step()) return std::nullopt;
  if (stmt.Text(0) != path) throw BadRequest("request id reused for another path");
  // Answering the first body's reply would tell the client a change it did not ask for was made.
  if (stmt.Text(1) != bodyDigest) throw Conflict("request id reused with a different body");
  return stmt.Text(2);
}

void PlayerStore::StoreReply(std::int64_t player, const std::string& requestId, const std::string& path,
                             const std::string& bodyDigest, const std::string& body, std::int64_t now) {
  // A row past the window may still hold the id: it is replaced.
  auto stmt = db_.Prepare(
      "INSERT OR REPLACE INTO request_replies (player_id, request_id, path, body_digest, answered_at, body) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  stmt.Bind(1, player).Bind(2, requestId).Bind(3, path).Bind(4, bodyDigest).Bind(5, now).Bind(6, body).Run();
  // The clean-up is skipped only when one has run within the past hour. It runs on the first reply
  // after a start, when no time is known yet, and also when the clock has been set back, since
  // otherwise it would wait until the old time is reached again.
  if (lastReplyPrune_ && now - *lastReplyPrune_ < kReplyPruneEverySeconds && now >= *lastReplyPrune_) return;
  auto prune = db_.Prepare("DELETE FROM request_replies WHERE answered_at <= ?1");
  prune.Bind(1, now - kReplyWindowSeconds).Run();
  lastReplyPrune_ = now;
}

}  // namespace LocalServer
