/*
 * Registers the award services with the scene's container. Each is bound to its own class as a
 * singleton, so the features that ask for one work on the same object and its state.
 */
#include "petroom/awards/common_award_module.h"

#include "engine/container/kernel.h"
#include "petroom/awards/apparel_award_handlers.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/award_processors.h"
#include "petroom/awards/common_award_tool_box.h"
#include "petroom/awards/common_award_types.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/texts/remain_time_former.h"

namespace GameLogic::PetRoomSystem {

void CommonAwardModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<CommonAwardTypeParser>().ToSelf().InSingletonScope();
  kernel.Bind<CommonAwardSpriteParser>().ToSelf().InSingletonScope();
  kernel.Bind<CommonAwardCardSettingParser>().ToSelf().InSingletonScope();
  kernel.Bind<CommonAwardToolBox>().ToSelf().InSingletonScope();
  // One instance matters here: the active flag and the confirm action are its members, so
  // switching the card off reaches the cat and facility grants alike.
  kernel.Bind<ApparelSpecialAwardCardPresenter>().ToSelf().InSingletonScope();
  // Gets the presenter bound above, so the frame time reaches the card that the grants open.
  kernel.Bind<SpecialAwardCardSetter>().ToSelf().InSingletonScope();
  // The processors keep their callbacks' data and subscriptions in members, so they have to live
  // on after the call that starts a grant.
  kernel.Bind<PetAwardProcessor>().ToSelf().InSingletonScope();
  kernel.Bind<CurrencyAwardProcessor>().ToSelf().InSingletonScope();
  kernel.Bind<FacilityAwardProcessor>().ToSelf().InSingletonScope();
  kernel.Bind<GainAwardTipPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<IncreaseTreasureHandler>().ToSelf().InSingletonScope();
  kernel.Bind<AwardAcquiredHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ApparelAcquiredHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ApparelExchangeHandler>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerPetApparelRequestPackageHolder>().ToSelf().InSingletonScope();
  // The remaining-time texts of the season pass, the gift packs and the ad button.
  kernel.Bind<RemainTimeFormer>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetRoomSystem
