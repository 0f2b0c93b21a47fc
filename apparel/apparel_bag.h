#pragma once
// The cats' owned apparel as the server last sent it and its refresh step. Stand-ins.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "apparel/definitions/apparel_define_finders.h"
#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/queued/base_queued_command.h"

namespace GameLogic::ApparelSystem {

// Stand-in: the bags hold what Add put in them.
class PetApparelBagProtocolHolder {
 public:
  bool IsApparelContain(int petId, int apparelType, int apparelId) const {
    for (const auto& owned : owned_) {
      if (owned == std::make_tuple(petId, apparelType, apparelId)) return true;
    }
    return false;
  }
  void Add(int petId, int apparelType, int apparelId) { owned_.emplace_back(petId, apparelType, apparelId); }

 private:
  std::vector<std::tuple<int, int, int>> owned_;
};
ENGINE_DI_FACTORY_DECL(PetApparelBagProtocolHolder)

// Stand-in: records the refresh and ends at once.
class UpdatePetApparelBagQueueCommand : public GameNetwork::DeferredQueuedCommand,
                                        public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit UpdatePetApparelBagQueueCommand(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("UpdatePetApparelBagQueueCommand", std::move(recorder)) {}
  virtual void SetPetId(int petId) { petId_ = petId; }
  void ExecuteCommand() override {
    Record_("Execute(" + std::to_string(petId_) + ")");
    End_();
  }

 private:
  int petId_ = 0;
};
ENGINE_DI_FACTORY_DECL(UpdatePetApparelBagQueueCommand)

}  // namespace GameLogic::ApparelSystem
