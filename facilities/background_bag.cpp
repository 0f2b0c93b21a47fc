#include "facilities/background_bag.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

void BackgroundBagPresenter::SetBag(std::vector<BackgroundBagDefinition> definitions) {
  Record_("SetBag(" + std::to_string(definitions.size()) + ")");
  bag_ = std::move(definitions);
}

ENGINE_DI_FACTORY(GetPlayerOwnedBGObjectInfoProtocolHolder)
ENGINE_DI_FACTORY(BackgroundBagPresenter)

}  // namespace GameLogic::FacilitySystem
