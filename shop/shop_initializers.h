#pragma once
// The item bag's rebuild from the last item-count answer, run at the end of the main scene's loading and
// after every purchase or use that changes the counts.
#include <memory>

#include "engine/container/deps.h"

namespace GameNetwork {
class IGetItemDescriptionProtocolHolder;
}

namespace GameLogic::IAPSystem {

class IGetPlayerItemCountProtocolHolder;
class ItemInfoBagHandler;

class PlayerItemCountInitializer {
 public:
  using Inject = Engine::DI::Deps<IGetPlayerItemCountProtocolHolder,
                                  GameNetwork::IGetItemDescriptionProtocolHolder, ItemInfoBagHandler>;
  PlayerItemCountInitializer(
      std::shared_ptr<IGetPlayerItemCountProtocolHolder> countHolder,
      std::shared_ptr<GameNetwork::IGetItemDescriptionProtocolHolder> descriptionHolder,
      std::shared_ptr<ItemInfoBagHandler> itemInfoBagHandler);
  virtual ~PlayerItemCountInitializer() = default;
  // The answer's first four items, named and described by the description answer, to the bag. Fewer than
  // four counts, names or descriptions throw ArgumentException before anything changes.
  virtual void InitializePlayerItemCount();

 private:
  std::shared_ptr<IGetPlayerItemCountProtocolHolder> countHolder_;
  std::shared_ptr<GameNetwork::IGetItemDescriptionProtocolHolder> descriptionHolder_;
  std::shared_ptr<ItemInfoBagHandler> itemInfoBagHandler_;
};
ENGINE_DI_FACTORY_DECL(PlayerItemCountInitializer)

}  // namespace GameLogic::IAPSystem
