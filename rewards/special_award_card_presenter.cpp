#include "rewards/special_award_card_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(SpecialAwardCardPresenter)

}  // namespace GameLogic::RewardSystem
