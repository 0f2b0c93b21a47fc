#pragma once
// The download list of the main scene's loading: the seven cached replies and the client-version report.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameNetwork {

class BaseQueuedCommand;
class GetAnnouncementInfoPersistentDataCommand;
class GetItemDescriptionPersistentDataCommand;
class GetLoginAwardTablePersistentDataCommand;
class GetSceneObjectDefineTablePersistentDataCommand;
class GetSeasonPassDefinePersistentDataCommand;
class GetStoreGiftPackInfoPersistentDataCommand;
class GetStoreInfoPersistentDataCommand;
class UpdatePlayerClientVersionProtocolQueueCommand;

class PersistentDataRequestCommandsHandler {
 public:
  using Inject = Engine::DI::Deps<
      GetStoreInfoPersistentDataCommand, GetItemDescriptionPersistentDataCommand,
      GetLoginAwardTablePersistentDataCommand, GetSceneObjectDefineTablePersistentDataCommand,
      GetStoreGiftPackInfoPersistentDataCommand, GetAnnouncementInfoPersistentDataCommand,
      UpdatePlayerClientVersionProtocolQueueCommand, GetSeasonPassDefinePersistentDataCommand>;
  PersistentDataRequestCommandsHandler(
      std::shared_ptr<GetStoreInfoPersistentDataCommand> getStoreInfo,
      std::shared_ptr<GetItemDescriptionPersistentDataCommand> getItemDescription,
      std::shared_ptr<GetLoginAwardTablePersistentDataCommand> getLoginAwardTable,
      std::shared_ptr<GetSceneObjectDefineTablePersistentDataCommand> getSceneObjectDefineTable,
      std::shared_ptr<GetStoreGiftPackInfoPersistentDataCommand> getStoreGiftPackInfo,
      std::shared_ptr<GetAnnouncementInfoPersistentDataCommand> getAnnouncementInfo,
      std::shared_ptr<UpdatePlayerClientVersionProtocolQueueCommand> updatePlayerClientVersion,
      std::shared_ptr<GetSeasonPassDefinePersistentDataCommand> getSeasonPassDefine)
      : getStoreInfo_(std::move(getStoreInfo)),
        getItemDescription_(std::move(getItemDescription)),
        getLoginAwardTable_(std::move(getLoginAwardTable)),
        getSceneObjectDefineTable_(std::move(getSceneObjectDefineTable)),
        getStoreGiftPackInfo_(std::move(getStoreGiftPackInfo)),
        getAnnouncementInfo_(std::move(getAnnouncementInfo)),
        updatePlayerClientVersion_(std::move(updatePlayerClientVersion)),
        getSeasonPassDefine_(std::move(getSeasonPassDefine)) {}
  // Sets up the seven cached-reply steps.
  void SetUp();
  // How many of the seven replies are stale or have no readable file.
  int GetNeedUpdateCommandAmount_() const;
  bool IsDataNeedUpdate() const { return GetNeedUpdateCommandAmount_() > 0; }
  // Every reply from its file (or shipped copy) into its holder, no request. A cache file that can no
  // longer be read is left out and its step returned, to be fetched.
  std::vector<std::shared_ptr<BaseQueuedCommand>> LoadPersistentDataFromFile();
  // A new list of the eight steps, in download order.
  std::vector<std::shared_ptr<BaseQueuedCommand>> GetSequenceCommands() const;

 private:
  template <class F>
  void ForEachPersistentData_(F&& f) const;

  std::shared_ptr<GetStoreInfoPersistentDataCommand> getStoreInfo_;
  std::shared_ptr<GetItemDescriptionPersistentDataCommand> getItemDescription_;
  std::shared_ptr<GetLoginAwardTablePersistentDataCommand> getLoginAwardTable_;
  std::shared_ptr<GetSceneObjectDefineTablePersistentDataCommand> getSceneObjectDefineTable_;
  std::shared_ptr<GetStoreGiftPackInfoPersistentDataCommand> getStoreGiftPackInfo_;
  std::shared_ptr<GetAnnouncementInfoPersistentDataCommand> getAnnouncementInfo_;
  std::shared_ptr<UpdatePlayerClientVersionProtocolQueueCommand> updatePlayerClientVersion_;
  std::shared_ptr<GetSeasonPassDefinePersistentDataCommand> getSeasonPassDefine_;
};
ENGINE_DI_FACTORY_DECL(PersistentDataRequestCommandsHandler)

}  // namespace GameNetwork
