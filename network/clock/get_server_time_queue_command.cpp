/*
 * Asks the server for its time and sets the server clock from the answer, then runs the end
 * action. RegisterOnEndOfExecuted stores that action, ExecuteCommand sends, and OnReceive_
 * finishes the work.
 */
#include "network/clock/get_server_time_queue_command.h"

#include "network/records/account_records.h"

namespace GameNetwork {

GetServerTimeQueueCommand::GetServerTimeQueueCommand(
    std::shared_ptr<GetServerTimeCommand> getServerTimeCommand,
    std::shared_ptr<GameDateTimeTempHolder> gameDateTimeTempHolder, std::shared_ptr<AccountInfo> accountInfo,
    std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser)
    : getServerTimeCommand_(std::move(getServerTimeCommand)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      accountInfo_(std::move(accountInfo)),
      applicationGettingCorrectTimePresenter_(std::move(applicationGettingCorrectTimePresenter)),
      regulateDateTimeParser_(std::move(regulateDateTimeParser)) {}

void GetServerTimeQueueCommand::RegisterOnEndOfExecuted(EndAction action) {
  onEndOfExecuted_ = Or_(std::move(action));
  ListenToCommand_();
}

void GetServerTimeQueueCommand::ExecuteCommand() {
  // The command is shared by every feature that fetches the time: listen again right before this send.
  ListenToCommand_();
  // The player id is read at send time, so a change since construction is picked up.
  getServerTimeCommand_->SendGetServerTimePackage(accountInfo_->PlayerIdText());
}

void GetServerTimeQueueCommand::ListenToCommand_() {
  getServerTimeCommand_->RegisterOnReceivePackageEvent(
      [this, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<NetProtocolPackage> package) {
        if (alive.lock()) OnReceive_(package);
      });
}

void GetServerTimeQueueCommand::OnReceive_(const std::shared_ptr<NetProtocolPackage>& package) {
  // An unchecked cast: the command must deliver a GetServerTimeResultPackage.
  const auto& answer = static_cast<const GetServerTimeResultPackage&>(*package);
  // Parsed before anything is touched (the command has already refused a text in neither form).
  const DateTime serverTime = regulateDateTimeParser_->ConvertTextToDateTime(answer.ServerCurrentTime);
  gameDateTimeTempHolder_->SetServerFocusTime(serverTime);
  // Device time is taken right after the server time is set, so the two form a pair for the same
  // moment.
  gameDateTimeTempHolder_->SetClientFocusTime(gameDateTimeTempHolder_->GetDeviceLocalTime());
  applicationGettingCorrectTimePresenter_->ResetPassingGameTime();
  // Copied first, so an end action that registers a new one doesn't replace the function while it
  // runs.
  EndAction end = onEndOfExecuted_;
  end();
}

}  // namespace GameNetwork
