/*
 * Chooses between the cached reply and a server request, and ends either path by passing the reply
 * to one finish action. A fresh file is loaded and finished within ExecuteCommand, while a sent
 * request finishes later, when the command reports its reply. The command and the persistent data
 * must be set before a run.
 */
#include "network/serverdata/persistent_data_command.h"

#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

void PersistentDataCommandChecker::RegisterOnExecuteCommandEvent(std::function<void()> action) {
  // An empty action becomes a no-op, so ExecuteCommand can call it without a test.
  onExecuteCommand_ = action ? std::move(action) : [] {};
}

void PersistentDataCommandChecker::RegisterOnEndOfExecuted(ReplyAction action) {
  onEndOfExecuted_ = action ? std::move(action) : [](std::shared_ptr<NetProtocolPackage>) {};
  ListenToCommand_();
}

bool PersistentDataCommandChecker::IsDataNeedUpdate() const {
  if (updateChecker_->NeedUpdateDataFromServer()) return true;
  if (!persistentData_) throw GameFramework::NullReferenceException("no persistent data set");
  return !persistentData_->IsFileValidate();
}

void PersistentDataCommandChecker::ExecuteCommand() {
  if (IsDataNeedUpdate()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "update persistent data from server");
    // Commands are shared per scene: listen again right before this send, another user may have
    // registered in between (the announcement command has two cached steps).
    ListenToCommand_();
    // Called through a copy, so the running function survives if the call registers another.
    std::function<void()> send = onExecuteCommand_;
    send();
    return;
  }
  persistentData_->LoadFromFile();
  ReplyAction end = onEndOfExecuted_;
  end(persistentData_->GetNetProtocolPackage());
}

void PersistentDataCommandChecker::ListenToCommand_() {
  if (!command_) throw GameFramework::NullReferenceException("no command set");
  command_->RegisterOnReceivePackageEvent(
      [this, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<NetProtocolPackage> reply) {
        // The command may outlive this checker; a reply arriving after that is dropped.
        if (alive.lock()) InvokeOnReceiveFromServer_(reply);
      });
}

void PersistentDataCommandChecker::InvokeOnReceiveFromServer_(const std::shared_ptr<NetProtocolPackage>& reply) {
  // Saved first, so a throwing save keeps the finish action from running.
  persistentData_->SaveToFile(reply);
  ReplyAction end = onEndOfExecuted_;
  end(reply);
}

}  // namespace GameNetwork
