/*
 * Compiles the cached-reply steps, the holders that answer questions about the stored replies, and
 * the checker that picks the source of a reply. The checker raises one event to send a request and
 * another once the file has been loaded, so the work on either side is done by its subscribers.
 * Each holder keeps the last reply it was given, and its queries read from that reply. Before a
 * first reply most queries give an empty result, but the login-award query throws when it has too
 * few days.
 */
#include "network/serverdata/persistent_data_steps.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/records/item_records.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/persistent_data_steps_define.h"
#include "network/serverdata/server_data_bindings.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

// The steps are compiled here.
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetStoreInfoCommand, SendGetStoreInfoCommand, GetStoreInfoResultPackage,
                                    GetStoreInfoProtocolPersistentData, IGetStoreInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetItemDescriptionCommand, SendGetItemDescriptionProtocol,
                                    GetItemDescriptionResultPackage, GetItemDescriptionProtocolPersistentData,
                                    IGetItemDescriptionProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetLoginAwardTableCommand, SendGetLoginAwardTableProtocol,
                                    GetLoginAwardTableResultPackage, GetLoginAwardTableProtocolPersistentData,
                                    IGetLoginAwardTableProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetSceneObjectDefineTableCommand, SendGetSceneObjectDefineTableProtocol,
                                    GetSceneObjectDefineResultPackage,
                                    GetSceneObjectDefineProtocolPersistentData,
                                    IGetSceneObjectDefineTableProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetStoreGiftPackInfoCommand, SendGetStoreGiftPackInfoProtocol,
                                    GetStoreGiftPackInfoResultPackage,
                                    GetStoreGiftPackInfoProtocolPersistentData,
                                    IGetStoreGiftPackInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetAnnouncementInfoCommand, SendGetAnnouncementInfoProtocol,
                                    GetAnnouncementInfoResultPackage,
                                    GetAnnouncementInfoProtocolPersistentData,
                                    IGetAnnouncementInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP_DEFINE(GetSeasonPassDefineCommand, SendGetSeasonPassDefineProtocol,
                                    GetSeasonPassDefineResultPackage,
                                    GetSeasonPassDefineProtocolPersistentData,
                                    IGetSeasonPassDefineProtocolHolder)

#define CATGAME_REPLY_HOLDER_SET(Holder, Reply) \
  void Holder::SetNetProtocolPackage(std::shared_ptr<Reply> reply) { reply_ = std::move(reply); }
CATGAME_REPLY_HOLDER_SET(GetStoreInfoProtocolHolder, GetStoreInfoResultPackage)
CATGAME_REPLY_HOLDER_SET(GetItemDescriptionProtocolHolder, GetItemDescriptionResultPackage)
CATGAME_REPLY_HOLDER_SET(GetLoginAwardTableProtocolHolder, GetLoginAwardTableResultPackage)
CATGAME_REPLY_HOLDER_SET(GetStoreGiftPackInfoProtocolHolder, GetStoreGiftPackInfoResultPackage)
CATGAME_REPLY_HOLDER_SET(GetAnnouncementInfoProtocolHolder, GetAnnouncementInfoResultPackage)
CATGAME_REPLY_HOLDER_SET(GetSeasonPassDefineProtocolHolder, GetSeasonPassDefineResultPackage)
#undef CATGAME_REPLY_HOLDER_SET

std::vector<Post> GetAnnouncementInfoProtocolHolder::GetPostData() const {
  if (!reply_) return {};
  // The posts come out in reverse of the reply's order: A, B, C is returned as C, B, A.
  return {reply_->Posts.rbegin(), reply_->Posts.rend()};
}

std::vector<AwardSet> GetLoginAwardTableProtocolHolder::GetAwardSet() const {
  // A missing reply counts as zero days, so it takes the same error path as a table that is too
  // short.
  const std::size_t days = reply_ ? reply_->AwardSets.size() : 0;
  if (days < static_cast<std::size_t>(awardAmountInWeek_)) {
    throw GameFramework::ArgumentException(
        fmt::format("the login-award table has {} days, {} are needed", days, awardAmountInWeek_));
  }
  // Extra days are cut off. If awardAmountInWeek_ were 7, a table of 10 would give its first 7
  // entries and a table of 5 would already have thrown above.
  return {reply_->AwardSets.begin(), reply_->AwardSets.begin() + awardAmountInWeek_};
}

// The names and the descriptions are returned as separate lists, each empty while there is no
// reply.
std::vector<std::string> GetItemDescriptionProtocolHolder::GetItemNames() const {
  return reply_ ? reply_->GetItemNames() : std::vector<std::string>{};
}
std::vector<std::string> GetItemDescriptionProtocolHolder::GetDescriptions() const {
  return reply_ ? reply_->GetDescriptions() : std::vector<std::string>{};
}

std::vector<SeasonPassLevel> GetSeasonPassDefineProtocolHolder::GetSeasonPassData() const {
  return reply_ ? reply_->SeasonPassLevelDefines : std::vector<SeasonPassLevel>{};
}

// Zero is also the answer before a reply has arrived, so it does not by itself prove that a season
// was received.
int GetSeasonPassDefineProtocolHolder::GetSeasonId() const { return reply_ ? reply_->SeasonID : 0; }

std::string GetSeasonPassDefineProtocolHolder::GetEndDate() const { return reply_ ? reply_->EndDate : ""; }

// Finds a page by its name, not by its position; with duplicate names the first wins. The pointer
// leads into the held reply, so it must not be kept after a new reply replaces that one. Null
// means no reply or no such page.
StoreObject* GetStoreInfoProtocolHolder::GetStore(StoreEnum storeEnum) const {
  const std::string_view name = StoreEnumName(storeEnum);
  if (reply_)
    for (auto& store : reply_->Stores)
      if (store.Name == name) return &store;
  return nullptr;
}

// Same lookup as GetStore, with a warning in the log when the page is absent. It still returns
// null, so callers have to supply their own empty result.
StoreObject* GetStoreInfoProtocolHolder::StoreOrWarn_(StoreEnum storeEnum) const {
  StoreObject* store = GetStore(storeEnum);
  // Shown as an empty page rather than failing the shop window half built.
  if (store == nullptr)
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Warn,
        fmt::format("The store catalogue has no page named {}.", StoreEnumName(storeEnum)));
  return store;
}

std::string GetStoreInfoProtocolHolder::GetStoreSlogan(StoreEnum storeEnum) const {
  const StoreObject* store = StoreOrWarn_(storeEnum);
  return store ? store->Des : std::string();
}

// Returns the reply's own list, so changes made through the reference are seen by later queries,
// including GetStoreItemById. The reference is tied to the held reply's lifetime.
std::vector<ItemObject>& GetStoreInfoProtocolHolder::GetStoreItems(StoreEnum storeEnum) {
  StoreObject* store = StoreOrWarn_(storeEnum);
  if (store) return store->Items;
  // The fallback list is shared between calls and can be modified by callers; clearing it stops
  // entries added earlier from showing up on a missing page.
  noItems_.clear();
  return noItems_;
}

// Returns a copy of an item on the Coin page, using the enum's numeric value as the position, so
// the order of that page matters. A value of 2 needs at least three items there.
ItemObject GetStoreInfoProtocolHolder::GetInteractiveItem(ItemEnum item) {
  const StoreObject* coins = GetStore(StoreEnum::Coin);
  const auto index = static_cast<std::size_t>(item);
  // A negative enum value becomes a very large index in the cast above and is caught by this range
  // test as well.
  if (coins == nullptr || index >= coins->Items.size()) return ItemObject{};
  return coins->Items[index];
}

// Searches the pages in reply order and returns the first match, so an id listed on two pages
// yields the earlier page's item. The pointer refers into the held reply; null means not found.
const ItemObject* GetStoreInfoProtocolHolder::GetStoreItemById(int goodsId) const {
  if (!reply_) return nullptr;
  for (const auto& store : reply_->Stores)
    for (const auto& item : store.Items)
      if (item.GoodsID == goodsId) return &item;
  return nullptr;
}

std::vector<GiftPackItem> GetStoreGiftPackInfoProtocolHolder::GetStoreItems() const {
  if (!reply_) return {};
  // Reversed like the posts, so a position in this list is not the position in the reply.
  return std::vector<GiftPackItem>(reply_->GiftPackItems.rbegin(), reply_->GiftPackItems.rend());
}

// Looks packs up by ID in the reply's own order, so the first of any duplicates wins. An unknown
// ID gives a default-built pack instead of an error.
GiftPackItem GetStoreGiftPackInfoProtocolHolder::GetStoreItem(int giftId) const {
  if (reply_)
    for (const auto& pack : reply_->GiftPackItems)
      if (pack.ID == giftId) return pack;
  return GiftPackItem{};
}

// The checker does not keep the returned subscription; it belongs to the caller.
Engine::Subscription PersistentDataCommandChecker::RegisterOnExecuteCommandEvent(std::function<void()> send) {
  return send_.Register(std::move(send));
}

// This event fires only after a successful file load, never on the request path, and carries no
// reply: subscribers must get the package from elsewhere.
Engine::Subscription PersistentDataCommandChecker::RegisterOnLoadedFromFileEvent(
    std::function<void()> loaded) {
  return loaded_.Register(std::move(loaded));
}

bool PersistentDataCommandChecker::IsDataNeedUpdate() const {
  // The version test comes first, so the file is opened and parsed only when the versions alone do
  // not call for an update.
  return updateChecker_->NeedUpdateDataFromServer() || !data_->IsFileValidate();
}

// Raises exactly one of the two events on a run that does not throw: send when the data is stale
// or unreadable, loaded when the file was read.
void PersistentDataCommandChecker::ExecuteCommand() {
  if (IsDataNeedUpdate()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "update persistent data from server");
    send_.Invoke();
    return;
  }
  try {
    data_->LoadFromFile();
  } catch (const ShippedCopyException&) {
    // This handler must stay ahead of the general one, which would also match this type and turn a
    // broken shipped copy into a server request.
    throw;
  } catch (const std::exception&) {
    // The file went away (or broke) after the staleness test: fetch it like a stale one.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "update persistent data from server");
    // Returning after the send keeps the loaded event from announcing data that was not read.
    send_.Invoke();
    return;
  }
  // Raised outside the try block, so an exception from a subscriber reaches the caller and is not
  // mistaken for a broken file, which would send a request.
  loaded_.Invoke();
}

// Binds each interface to a single shared holder, so the replies stored by the steps are visible
// to later readers. The scene-object holder interface is not bound here and needs its own binding
// before its step can be built.
void BindReplyHolders(Engine::DI::Kernel& kernel) {
  kernel.Bind<IGetStoreInfoProtocolHolder>().To<GetStoreInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetItemDescriptionProtocolHolder>().To<GetItemDescriptionProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetLoginAwardTableProtocolHolder>().To<GetLoginAwardTableProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetStoreGiftPackInfoProtocolHolder>()
      .To<GetStoreGiftPackInfoProtocolHolder>()
      .InSingletonScope();
  kernel.Bind<IGetAnnouncementInfoProtocolHolder>()
      .To<GetAnnouncementInfoProtocolHolder>()
      .InSingletonScope();
  kernel.Bind<IGetSeasonPassDefineProtocolHolder>()
      .To<GetSeasonPassDefineProtocolHolder>()
      .InSingletonScope();
}

// The container builds these classes through their factories, so a holder or step added above
// needs a line here as well.
ENGINE_DI_FACTORY(GetStoreInfoProtocolHolder)
ENGINE_DI_FACTORY(GetItemDescriptionProtocolHolder)
ENGINE_DI_FACTORY(GetLoginAwardTableProtocolHolder)
ENGINE_DI_FACTORY(GetStoreGiftPackInfoProtocolHolder)
ENGINE_DI_FACTORY(GetAnnouncementInfoProtocolHolder)
ENGINE_DI_FACTORY(GetSeasonPassDefineProtocolHolder)
ENGINE_DI_FACTORY(GetStoreInfoPersistentDataCommand)
ENGINE_DI_FACTORY(GetItemDescriptionPersistentDataCommand)
ENGINE_DI_FACTORY(GetLoginAwardTablePersistentDataCommand)
ENGINE_DI_FACTORY(GetSceneObjectDefineTablePersistentDataCommand)
ENGINE_DI_FACTORY(GetStoreGiftPackInfoPersistentDataCommand)
ENGINE_DI_FACTORY(GetAnnouncementInfoPersistentDataCommand)
ENGINE_DI_FACTORY(GetSeasonPassDefinePersistentDataCommand)
ENGINE_DI_FACTORY(PersistentDataCommandChecker)

}  // namespace GameNetwork
