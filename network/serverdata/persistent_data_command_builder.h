#pragma once
// The announcement step that opens the loading sequence's player-data steps: a second one, with its own
// checker, run after the download pass has brought the announcement file up to date.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/runtime.h"
#include "network/serverdata/persistent_data_steps.h"

namespace GameNetwork {

class PersistentDataCommandBuilder {
 public:
  using Inject = Engine::DI::Deps<GetAnnouncementInfoPersistentDataCommand>;
  explicit PersistentDataCommandBuilder(
      std::shared_ptr<GetAnnouncementInfoPersistentDataCommand> announcement)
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
ENGINE_DI_FACTORY_DECL(PersistentDataCommandBuilder)

}  // namespace GameNetwork
