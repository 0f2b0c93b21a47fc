#include "network/serverdata/persistent_data_steps.h"

#include "framework/logging/game_logger.h"

namespace GameNetwork {

PersistentDataCommandChecker::PersistentDataCommandChecker(std::shared_ptr<PersistentDataUpdateChecker> updateChecker)
    : updateChecker_(std::move(updateChecker)) {}

Engine::Subscription PersistentDataCommandChecker::RegisterOnExecuteCommandEvent(std::function<void()> send) {
  return send_.Register(std::move(send));
}

Engine::Subscription PersistentDataCommandChecker::RegisterOnLoadedFromFileEvent(
    std::function<void()> loaded) {
  return loaded_.Register(std::move(loaded));
}

bool PersistentDataCommandChecker::IsDataNeedUpdate() const {
  return updateChecker_->NeedUpdateDataFromServer() || !data_->IsFileValidate();
}

void PersistentDataCommandChecker::ExecuteCommand() {
  if (IsDataNeedUpdate()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "update persistent data from server");
    send_.Invoke();
    return;
  }
  data_->LoadFromFile();
  loaded_.Invoke();
}

}  // namespace GameNetwork
