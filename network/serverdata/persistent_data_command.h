#pragma once
// The queued steps of the seven cached replies: each reads its reply from the cache (or the shipped
// copy) when it is fresh, else asks the server and keeps the answer; either way the reply holder gets it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
// The container needs the complete types of the whole graph.
#include "engine/core/runtime.h"
#include "network/account/account_info.h"
#include "network/protocol/protocol_command_base.h"
#include "network/queued/base_queued_command.h"
#include "network/serverdata/persistent_data_rows.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

using ReplyAction = std::function<void(std::shared_ptr<NetProtocolPackage>)>;

// Decides per run whether a cached reply is fetched or read, and keeps a fetched one.
class PersistentDataCommandChecker {
 public:
  using Inject = Engine::DI::Deps<PersistentDataUpdateChecker>;
  explicit PersistentDataCommandChecker(std::shared_ptr<PersistentDataUpdateChecker> updateChecker)
      : updateChecker_(std::move(updateChecker)) {}
  void SetCommand(std::shared_ptr<ProtocolCommandBase> command) { command_ = std::move(command); }
  void SetProtocolPersistentData(std::shared_ptr<IProtocolPersistentData> data) { persistentData_ = std::move(data); }
  // The action that sends the request.
  void RegisterOnExecuteCommandEvent(std::function<void()> action);
  // The finish action; also makes this checker the command's listener (SetCommand first).
  void RegisterOnEndOfExecuted(ReplyAction action);
  // Versions differ, or (versions equal) the reader cannot read its reply.
  bool IsDataNeedUpdate() const;
  // Stale: logs "update persistent data from server" and sends. Fresh: reads and finishes at once.
  void ExecuteCommand();

 private:
  void ListenToCommand_();
  void InvokeOnReceiveFromServer_(const std::shared_ptr<NetProtocolPackage>& reply);

  std::shared_ptr<PersistentDataUpdateChecker> updateChecker_;
  std::shared_ptr<ProtocolCommandBase> command_;
  std::shared_ptr<IProtocolPersistentData> persistentData_;
  std::function<void()> onExecuteCommand_ = [] {};
  ReplyAction onEndOfExecuted_ = [](std::shared_ptr<NetProtocolPackage>) {};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The step of one cached reply (a deferred-end step). SetUp() before it is appended or registered.
template <class Row>
class PersistentDataCommand : public DeferredQueuedCommand {
 public:
  using Command = typename Row::Command;
  using Holder = typename Row::Holder;
  using PersistentData = typename Row::PersistentData;
  using Inject = Engine::DI::Deps<PersistentDataCommandChecker, Command, PersistentData, Holder, AccountInfo>;
  PersistentDataCommand(std::shared_ptr<PersistentDataCommandChecker> checker, std::shared_ptr<Command> command,
                        std::shared_ptr<typename Row::PersistentData> persistentData, std::shared_ptr<Holder> holder,
                        std::shared_ptr<AccountInfo> accountInfo)
      : checker_(std::move(checker)),
        command_(std::move(command)),
        persistentData_(std::move(persistentData)),
        holder_(std::move(holder)),
        accountInfo_(std::move(accountInfo)) {}

  void SetUp() {
    checker_->SetCommand(command_);
    checker_->SetProtocolPersistentData(persistentData_);
    checker_->RegisterOnExecuteCommandEvent(
        [command = command_, account = accountInfo_] { Row::Send(*command, account->PlayerIdText()); });
  }
  void RegisterOnEndOfExecuted(EndAction action) override {
    DeferredQueuedCommand::RegisterOnEndOfExecuted(std::move(action));
    checker_->RegisterOnEndOfExecuted(WhileAlive_([this](std::shared_ptr<NetProtocolPackage> reply) {
      GiveToHolder_(reply);
      End_();
    }));
  }
  void ExecuteCommand() override { checker_->ExecuteCommand(); }
  bool IsDataNeedUpdate() const { return checker_->IsDataNeedUpdate(); }
  // Reads the reply into the holder; no request, no end action.
  void LoadPersistentDataFromFile() {
    persistentData_->LoadFromFile();
    GiveToHolder_(persistentData_->GetNetProtocolPackage());
  }

 private:
  void GiveToHolder_(const std::shared_ptr<NetProtocolPackage>& reply) {
    holder_->SetNetProtocolPackage(std::dynamic_pointer_cast<typename Row::Reply>(reply));
  }

  std::shared_ptr<PersistentDataCommandChecker> checker_;
  std::shared_ptr<Command> command_;
  std::shared_ptr<typename Row::PersistentData> persistentData_;
  std::shared_ptr<Holder> holder_;
  std::shared_ptr<AccountInfo> accountInfo_;
};

using GetStoreInfoPersistentDataCommand = PersistentDataCommand<StoreInfoRow>;
using GetItemDescriptionPersistentDataCommand = PersistentDataCommand<ItemDescriptionRow>;
using GetLoginAwardTablePersistentDataCommand = PersistentDataCommand<LoginAwardTableRow>;
using GetSceneObjectDefineTablePersistentDataCommand = PersistentDataCommand<SceneObjectDefineTableRow>;
using GetStoreGiftPackInfoPersistentDataCommand = PersistentDataCommand<StoreGiftPackInfoRow>;
using GetAnnouncementInfoPersistentDataCommand = PersistentDataCommand<AnnouncementInfoRow>;
using GetSeasonPassDefinePersistentDataCommand = PersistentDataCommand<SeasonPassDefineRow>;

// The announcement step of the player-data sequence (a second one, with its own checker).
class PersistentDataCommandBuilder {
 public:
  using Inject = Engine::DI::Deps<GetAnnouncementInfoPersistentDataCommand>;
  explicit PersistentDataCommandBuilder(std::shared_ptr<GetAnnouncementInfoPersistentDataCommand> announcement)
      : announcement_(std::move(announcement)) {}
  void SetUp() {
    announcement_->SetUp();
    commands_ = {announcement_};
  }
  const std::vector<std::shared_ptr<BaseQueuedCommand>>& GetSequenceCommands() const { return commands_; }

 private:
  std::shared_ptr<GetAnnouncementInfoPersistentDataCommand> announcement_;
  std::vector<std::shared_ptr<BaseQueuedCommand>> commands_;
};

}  // namespace GameNetwork
