/*
 * Defines the container factories for the collaborator types. Each definition sits in the
 * namespace of its type, because the header declares the factory there and the two have to match.
 */
#include "network/account/application_event_collaborators.h"

#include "engine/container/factory.h"

namespace GameLogic::AdsSystem {

ENGINE_DI_FACTORY(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem

namespace GameLogic::PetBubbleSystem {

ENGINE_DI_FACTORY(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(NewDateInvoker)
ENGINE_DI_FACTORY(NewHourFacade)

}  // namespace GameLogic::RewardSystem

namespace GameNetwork {

ENGINE_DI_FACTORY(PlayerLoginChecker)

}  // namespace GameNetwork

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem
