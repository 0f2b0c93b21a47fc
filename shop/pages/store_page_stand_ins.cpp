/*
 * Defines the container factories for the two recording shop pages.
 */
#include "shop/pages/store_page_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(GiftPackPagePresenter)
ENGINE_DI_FACTORY(ApparelPagePresenter)

}  // namespace GameLogic::IAPSystem
