#pragma once
// The achievements' loading steps: quest progress and the quest intimacy. Stand-ins: the request steps end on
// the reply (the replies' holders come with the achievements), the refresh ends as soon as it has run and
// records its run.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/commands/quest_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::AchievementSystem {

// GetPlayerQuestProgress.
class GetPlayerQuestCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPlayerQuestProgressCommand,
          &GameNetwork::GetPlayerQuestProgressCommand::SendGetPlayerQuestProgressProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetPlayerQuestCommand)

// Player/GetQuestIntimacy.
class GetQuestIntimacyQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetQuestIntimacyCommand,
          &GameNetwork::GetQuestIntimacyCommand::SendGetQuestIntimacyProtocol> {
 public:
  using PlayerRequestQueueCommand::PlayerRequestQueueCommand;
};
ENGINE_DI_FACTORY_DECL(GetQuestIntimacyQueueCommand)

// Refreshes the achievement marks.
class CheckAchievementStatusCommand : public GameNetwork::BaseQueuedCommand,
                                      public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit CheckAchievementStatusCommand(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("CheckAchievementStatusCommand", std::move(recorder)) {}
  void ExecuteCommand() override { Record_("Execute"); }
};
ENGINE_DI_FACTORY_DECL(CheckAchievementStatusCommand)

}  // namespace GameLogic::AchievementSystem
