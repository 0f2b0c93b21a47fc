#pragma once
// The season pass's grant of one pass award: a one-listener relay the pet room's award tool box hands to.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petroom/awards/common_award_types.h"

namespace GameLogic::RewardSystem {

class SeasonPassAwardCommandPattern {
 public:
  using Inject = Engine::DI::Deps<>;
  using Action = std::function<void(const PetRoomSystem::StandardCommonAwardData&)>;
  virtual ~SeasonPassAwardCommandPattern() = default;
  Engine::Subscription RegisterOnSeasonPassCommandExecute(Action action) {
    return onExecute_.Register(std::move(action));
  }
  virtual void Execute(const PetRoomSystem::StandardCommonAwardData& data) { onExecute_.Invoke(data); }

 private:
  Engine::SingleListener<const PetRoomSystem::StandardCommonAwardData&> onExecute_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassAwardCommandPattern)

}  // namespace GameLogic::RewardSystem
