#include "slotgame/betting/bet_module.h"

#include <memory>

#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/lamps/lamp_views.h"

namespace GameLogic::LittlePirrinGame {

BetModule::BetModule()
    : betNumbers_(BetNumbersViewTemplate()),
      currentBetView_(CurrentBetViewTemplate()),
      betRatioView_(BetRatioViewTemplate()) {}

void BetModule::Load() {
  kernel_->Bind<LittlePirrinGameBetFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<BetSetting>().ToConstant(std::make_shared<BetSetting>(betSetting_));
  kernel_->Bind<BetAmountHandler>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IBetNumbersView>(), betNumbers_).InSingletonScope();
  ToTemplate(kernel_->Bind<ICurrentBetView>(), currentBetView_).InSingletonScope();
  kernel_->Bind<BetRatioModel>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IBetRatioView>(), betRatioView_).InSingletonScope();
  kernel_->Bind<BetRatioPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<CurrentBetPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<BetNumberPresenter>().ToSelf().InSingletonScope();
  // Its only consumer is the bet-number presenter, so one exists.
  kernel_->Bind<BetNumbersModel>().ToSelf();
}

}  // namespace GameLogic::LittlePirrinGame
