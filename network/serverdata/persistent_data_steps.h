#pragma once
// The queued steps that bring each cached reply to its holder: read from its file when fresh, fetched
// from the server (and the file rewritten) when stale.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"
#include "network/records/store_records.h"
#include "network/serverdata/persistent_data.h"

namespace GameLogic::FacilitySystem {
enum class BackgroundObjectType;
}  // namespace GameLogic::FacilitySystem

namespace GameNetwork {

class AccountInfo;
class PersistentDataUpdateChecker;
enum class ItemEnum : int;

// The steps' commands, replies and persistent-data objects (network/commands, network/records,
// persistent_data_records.h): the steps only hold them.
class GetAnnouncementInfoCommand;
class GetItemDescriptionCommand;
class GetLoginAwardTableCommand;
class GetSceneObjectDefineTableCommand;
class GetSeasonPassDefineCommand;
class GetStoreGiftPackInfoCommand;
class GetStoreInfoCommand;
struct GetAnnouncementInfoResultPackage;
struct Post;
struct GetItemDescriptionResultPackage;
struct AwardSet;
struct GetLoginAwardTableResultPackage;
struct GetSceneObjectDefineResultPackage;
struct SceneObjectDefine;
struct GetSeasonPassDefineResultPackage;
struct SeasonPassLevel;
struct GetStoreGiftPackInfoResultPackage;
class GetAnnouncementInfoProtocolPersistentData;
class GetItemDescriptionProtocolPersistentData;
class GetLoginAwardTableProtocolPersistentData;
class GetSceneObjectDefineProtocolPersistentData;
class GetSeasonPassDefineProtocolPersistentData;
class GetStoreGiftPackInfoProtocolPersistentData;
class GetStoreInfoProtocolPersistentData;

// One per step: decides between the file and the server; the step listens to its own command.
class PersistentDataCommandChecker {
 public:
  using Inject = Engine::DI::Deps<PersistentDataUpdateChecker>;
  explicit PersistentDataCommandChecker(std::shared_ptr<PersistentDataUpdateChecker> updateChecker)
      : updateChecker_(std::move(updateChecker)) {}
  void SetProtocolPersistentData(std::shared_ptr<IProtocolPersistentData> data) { data_ = std::move(data); }
  // The request to the server, made when the data is stale.
  Engine::Subscription RegisterOnExecuteCommandEvent(std::function<void()> send);
  // Run once the file has been read into the persistent data (the data was fresh).
  Engine::Subscription RegisterOnLoadedFromFileEvent(std::function<void()> loaded);
  // Versions differ, or (versions equal) the reply's file does not parse.
  bool IsDataNeedUpdate() const;
  void ExecuteCommand();
  // A reply from the server: rewrites the file.
  void SaveReplyFromServer(std::shared_ptr<NetProtocolPackage> reply) { data_->SaveToFile(std::move(reply)); }

 private:
  std::shared_ptr<PersistentDataUpdateChecker> updateChecker_;
  std::shared_ptr<IProtocolPersistentData> data_;
  Engine::SingleListener<> send_;
  Engine::SingleListener<> loaded_;
};
ENGINE_DI_FACTORY_DECL(PersistentDataCommandChecker)

// A cached reply's step, for the path's command and its reply, its persistent-data object and the holder
// that receives the reply. Its operations are compiled once, in persistent_data_steps.cpp (after
// persistent_data_steps_define.h, with the step's Send_), not in every file that names a step; so a file
// that names a step needs neither the command's nor the reply's header.
template <class Command, class ReplyType, class PersistentData, class Holder>
class PersistentDataCommand : public DeferredQueuedCommand {
 public:
  using Reply = ReplyType;
  using Inject = Engine::DI::Deps<PersistentDataCommandChecker, Command, PersistentData, Holder, AccountInfo>;
  PersistentDataCommand(std::shared_ptr<PersistentDataCommandChecker> checker,
                        std::shared_ptr<Command> command, std::shared_ptr<PersistentData> data,
                        std::shared_ptr<Holder> holder, std::shared_ptr<AccountInfo> accountInfo)
      : checker_(std::move(checker)),
        command_(std::move(command)),
        data_(std::move(data)),
        holder_(std::move(holder)),
        accountInfo_(std::move(accountInfo)) {}
  // Before the step is appended to a trigger.
  void SetUp();
  Engine::Subscription RegisterOnEndOfExecuted(EndAction action) override;
  void ExecuteCommand() override;
  bool IsDataNeedUpdate() const;
  // Reads the file into the holder; no request, no end action.
  void LoadPersistentDataFromFile();

 private:
  // The path's send operation of the command, for the player id.
  static void Send_(Command& command, const std::string& playerId);
  void ListenToCommand_();
  void Finish_(std::shared_ptr<Reply> reply);
  // The persistent data keeps the reply type-erased; its reader for this step's file makes a Reply.
  std::shared_ptr<Reply> FileReply_() const;

  std::shared_ptr<PersistentDataCommandChecker> checker_;
  std::shared_ptr<Command> command_;
  std::shared_ptr<PersistentData> data_;
  std::shared_ptr<Holder> holder_;
  std::shared_ptr<AccountInfo> accountInfo_;
  Engine::Subscription sendSubscription_;
  Engine::Subscription loadedSubscription_;
};

// The store catalogue: the stores of the shop's pages and their rows.
class IGetStoreInfoProtocolHolder {
 public:
  virtual ~IGetStoreInfoProtocolHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<GetStoreInfoResultPackage> reply) = 0;
  // The slogan of the page's store; "" (and a warning) when the catalogue lacks it.
  virtual std::string GetStoreSlogan(StoreEnum storeEnum) const = 0;
  // The rows of the page's store, the catalogue's own array; an empty one (and a warning) when the catalogue
  // lacks the store, so that the page opens empty.
  virtual std::vector<ItemObject>& GetStoreItems(StoreEnum storeEnum) = 0;
  // The Coin store's row at the item's index; a blank row past the Coin rows.
  virtual ItemObject GetInteractiveItem(ItemEnum item) = 0;
  // The first row of any store with the goods id; none when no store holds it.
  virtual const ItemObject* GetStoreItemById(int goodsId) const = 0;
};
class GetStoreInfoProtocolHolder : public IGetStoreInfoProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GetStoreInfoResultPackage> reply) override;
  const std::shared_ptr<GetStoreInfoResultPackage>& GetNetProtocolPackage() const { return reply_; }
  std::string GetStoreSlogan(StoreEnum storeEnum) const override;
  std::vector<ItemObject>& GetStoreItems(StoreEnum storeEnum) override;
  ItemObject GetInteractiveItem(ItemEnum item) override;
  const ItemObject* GetStoreItemById(int goodsId) const override;
  // The first store named as the page (exact comparison); none when there is none.
  StoreObject* GetStore(StoreEnum storeEnum) const;

 private:
  StoreObject* StoreOrWarn_(StoreEnum storeEnum) const;
  // Whether the index names an element of the row list.
  static bool IsItemIndexExist_(const std::vector<ItemObject>& items, int index);

  std::shared_ptr<GetStoreInfoResultPackage> reply_;
  std::vector<ItemObject> noItems_;
};
// The boost items' names and descriptions, element i for the item of type i.
class IGetItemDescriptionProtocolHolder {
 public:
  virtual ~IGetItemDescriptionProtocolHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<GetItemDescriptionResultPackage> reply) = 0;
  // A new list of every entry's name (none before the first answer).
  virtual std::vector<std::string> GetItemNames() const = 0;
  // The same of the descriptions.
  virtual std::vector<std::string> GetDescriptions() const = 0;
};
class GetItemDescriptionProtocolHolder : public IGetItemDescriptionProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GetItemDescriptionResultPackage> reply) override;
  const std::shared_ptr<GetItemDescriptionResultPackage>& GetNetProtocolPackage() const { return reply_; }
  std::vector<std::string> GetItemNames() const override;
  std::vector<std::string> GetDescriptions() const override;

 private:
  std::shared_ptr<GetItemDescriptionResultPackage> reply_;
};
// The login-award table: the days of the cycle in list order.
class IGetLoginAwardTableProtocolHolder {
 public:
  virtual ~IGetLoginAwardTableProtocolHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<GetLoginAwardTableResultPackage> reply) = 0;
  // The first seven days; no table or fewer days is an argument error.
  virtual std::vector<AwardSet> GetAwardSet() const = 0;
};
class GetLoginAwardTableProtocolHolder : public IGetLoginAwardTableProtocolHolder {
 public:
  static constexpr int awardAmountInWeek_ = 7;
  void SetNetProtocolPackage(std::shared_ptr<GetLoginAwardTableResultPackage> reply) override;
  const std::shared_ptr<GetLoginAwardTableResultPackage>& GetNetProtocolPackage() const { return reply_; }
  std::vector<AwardSet> GetAwardSet() const override;

 private:
  std::shared_ptr<GetLoginAwardTableResultPackage> reply_;
};
// The scene-object catalogue as the room features read it (the facilities own the holder).
class IGetSceneObjectDefineTableProtocolHolder {
 public:
  virtual ~IGetSceneObjectDefineTableProtocolHolder() = default;
  // Keeps the reply and rebuilds the facility and background lists from its active rows.
  virtual void SetNetProtocolPackage(std::shared_ptr<GetSceneObjectDefineResultPackage> reply) = 0;
  // The facility rows by SetID, ascending.
  virtual std::vector<SceneObjectDefine> GetSortedFacilityObjectDefines() const = 0;
  virtual int GetFacilityAmount() const = 0;
  // The background rows in reply order.
  virtual std::vector<SceneObjectDefine> GetBackgroundObjectDefines() const = 0;
  // All: every background row; else the rows of that tab, in reply order.
  virtual std::vector<SceneObjectDefine> GetBackgroundObjectDefines(
      GameLogic::FacilitySystem::BackgroundObjectType type) const = 0;
  virtual int GetBackgroundAmount() const = 0;
  // MaxCapacity of the first row of the id, active or not; 0 when no row has it.
  virtual int GetMaxCapacity(int objectId) const = 0;
  // The tab of the first background row of the id; 0 (all) when there is none.
  virtual int GetBgObjectType(int objectId) const = 0;
};
// The gift packs of the catalogue.
class IGetStoreGiftPackInfoProtocolHolder {
 public:
  virtual ~IGetStoreGiftPackInfoProtocolHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<GetStoreGiftPackInfoResultPackage> reply) = 0;
  // A new array of the packs, the reply's last first.
  virtual std::vector<GiftPackItem> GetStoreItems() const = 0;
  // The first pack with the id; a blank pack when none has it.
  virtual GiftPackItem GetStoreItem(int giftId) const = 0;
};
class GetStoreGiftPackInfoProtocolHolder : public IGetStoreGiftPackInfoProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GetStoreGiftPackInfoResultPackage> reply) override;
  const std::shared_ptr<GetStoreGiftPackInfoResultPackage>& GetNetProtocolPackage() const { return reply_; }
  std::vector<GiftPackItem> GetStoreItems() const override;
  GiftPackItem GetStoreItem(int giftId) const override;

 private:
  std::shared_ptr<GetStoreGiftPackInfoResultPackage> reply_;
};
// The announcements: the server's posts.
class IGetAnnouncementInfoProtocolHolder {
 public:
  virtual ~IGetAnnouncementInfoProtocolHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<GetAnnouncementInfoResultPackage> reply) = 0;
  // A new list of the kept reply's posts, its last post first; empty before any reply.
  virtual std::vector<Post> GetPostData() const = 0;
};
class GetAnnouncementInfoProtocolHolder : public IGetAnnouncementInfoProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GetAnnouncementInfoResultPackage> reply) override;
  const std::shared_ptr<GetAnnouncementInfoResultPackage>& GetNetProtocolPackage() const { return reply_; }
  std::vector<Post> GetPostData() const override;

 private:
  std::shared_ptr<GetAnnouncementInfoResultPackage> reply_;
};
// The season definition: the ladder's rows, the season's id and its end date; none until the first reply.
class IGetSeasonPassDefineProtocolHolder {
 public:
  virtual ~IGetSeasonPassDefineProtocolHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<GetSeasonPassDefineResultPackage> reply) = 0;
  // The rows in reply order; none before the first reply.
  virtual std::vector<SeasonPassLevel> GetSeasonPassData() const = 0;
  virtual int GetSeasonId() const = 0;
  virtual std::string GetEndDate() const = 0;
};
class GetSeasonPassDefineProtocolHolder : public IGetSeasonPassDefineProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GetSeasonPassDefineResultPackage> reply) override;
  const std::shared_ptr<GetSeasonPassDefineResultPackage>& GetNetProtocolPackage() const { return reply_; }
  std::vector<SeasonPassLevel> GetSeasonPassData() const override;
  int GetSeasonId() const override;
  std::string GetEndDate() const override;

 private:
  std::shared_ptr<GetSeasonPassDefineResultPackage> reply_;
};

#undef CATGAME_REPLY_HOLDER

ENGINE_DI_FACTORY_DECL(GetStoreInfoProtocolHolder)
ENGINE_DI_FACTORY_DECL(GetItemDescriptionProtocolHolder)
ENGINE_DI_FACTORY_DECL(GetLoginAwardTableProtocolHolder)
ENGINE_DI_FACTORY_DECL(GetStoreGiftPackInfoProtocolHolder)
ENGINE_DI_FACTORY_DECL(GetAnnouncementInfoProtocolHolder)
ENGINE_DI_FACTORY_DECL(GetSeasonPassDefineProtocolHolder)

#define CATGAME_PERSISTENT_DATA_STEP(Step, Command, Reply, PersistentData, Holder)    \
  class Step : public PersistentDataCommand<Command, Reply, PersistentData, Holder> { \
   public:                                                                            \
    using PersistentDataCommand::PersistentDataCommand;                               \
  };

CATGAME_PERSISTENT_DATA_STEP(GetStoreInfoPersistentDataCommand, GetStoreInfoCommand,
                             GetStoreInfoResultPackage, GetStoreInfoProtocolPersistentData,
                             IGetStoreInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP(GetItemDescriptionPersistentDataCommand, GetItemDescriptionCommand,
                             GetItemDescriptionResultPackage, GetItemDescriptionProtocolPersistentData,
                             IGetItemDescriptionProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP(GetLoginAwardTablePersistentDataCommand, GetLoginAwardTableCommand,
                             GetLoginAwardTableResultPackage, GetLoginAwardTableProtocolPersistentData,
                             IGetLoginAwardTableProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP(GetSceneObjectDefineTablePersistentDataCommand, GetSceneObjectDefineTableCommand,
                             GetSceneObjectDefineResultPackage, GetSceneObjectDefineProtocolPersistentData,
                             IGetSceneObjectDefineTableProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP(GetStoreGiftPackInfoPersistentDataCommand, GetStoreGiftPackInfoCommand,
                             GetStoreGiftPackInfoResultPackage, GetStoreGiftPackInfoProtocolPersistentData,
                             IGetStoreGiftPackInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP(GetAnnouncementInfoPersistentDataCommand, GetAnnouncementInfoCommand,
                             GetAnnouncementInfoResultPackage, GetAnnouncementInfoProtocolPersistentData,
                             IGetAnnouncementInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_STEP(GetSeasonPassDefinePersistentDataCommand, GetSeasonPassDefineCommand,
                             GetSeasonPassDefineResultPackage, GetSeasonPassDefineProtocolPersistentData,
                             IGetSeasonPassDefineProtocolHolder)

#undef CATGAME_PERSISTENT_DATA_STEP

ENGINE_DI_FACTORY_DECL(GetStoreInfoPersistentDataCommand)
ENGINE_DI_FACTORY_DECL(GetItemDescriptionPersistentDataCommand)
ENGINE_DI_FACTORY_DECL(GetLoginAwardTablePersistentDataCommand)
ENGINE_DI_FACTORY_DECL(GetSceneObjectDefineTablePersistentDataCommand)
ENGINE_DI_FACTORY_DECL(GetStoreGiftPackInfoPersistentDataCommand)
ENGINE_DI_FACTORY_DECL(GetAnnouncementInfoPersistentDataCommand)
ENGINE_DI_FACTORY_DECL(GetSeasonPassDefinePersistentDataCommand)

}  // namespace GameNetwork
