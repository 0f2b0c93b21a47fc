#pragma once
// Fetches the server time into the server clock; ends once the answer has set it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/account/account_info.h"
#include "network/clock/server_clock.h"
#include "network/commands/account_commands.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {

class GetServerTimeQueueCommand : public BaseQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GetServerTimeCommand, GameDateTimeTempHolder, AccountInfo,
                                  ApplicationGettingCorrectTimePresenter, GameFramework::RegulateDateTimeParser>;
  GetServerTimeQueueCommand(std::shared_ptr<GetServerTimeCommand> getServerTimeCommand,
                            std::shared_ptr<GameDateTimeTempHolder> gameDateTimeTempHolder,
                            std::shared_ptr<AccountInfo> accountInfo,
                            std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter,
                            std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser);
  // Keeps the end action and listens to the command for the answer.
  void RegisterOnEndOfExecuted(EndAction action) override;
  // Sends "GetServerTime" with the account's player id.
  void ExecuteCommand() override;

 private:
  void ListenToCommand_();
  void OnReceive_(const std::shared_ptr<NetProtocolPackage>& package);

  std::shared_ptr<GetServerTimeCommand> getServerTimeCommand_;
  std::shared_ptr<GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser_;
  EndAction onEndOfExecuted_ = [] {};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameNetwork
