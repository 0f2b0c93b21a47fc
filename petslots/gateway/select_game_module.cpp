/*
 * Binds the select-game panel for its scene and supplies the bet lists of both games. The view
 * comes from a template, the presenter, facade and setter are singletons, and the ratio models
 * start empty until the presenter's SetUp copies the bound lists into them.
 */
#include "petslots/gateway/select_game_module.h"

#include "framework/audio/audio_players.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/gateway/select_game_presenter.h"
#include "petslots/gateway/select_game_setter.h"
#include "petslots/gateway/select_game_view.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::PetSlotSystem {

// The designers' ratios: (room level needed, coins per bet), in the arrows' order.
SelectGameModule::SelectGameModule()
    : selectGameView_(SelectGameViewTemplate()),
      enterLittlePirrinGameSettings_{{{1, 1}, {2, 10}, {3, 50}, {5, 100}}},
      enterPingBallGameSettings_{{{1, 1}, {3, 5}, {5, 10}}} {}

void SelectGameModule::Load() {
  // The pet room's canvas builder places the view; the presenter drives it through its interface.
  ToSameTemplate(kernel_->Bind<ISelectGameView>(), selectGameView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<ISelectGameView>);
  // Uses the same template member, scope and activation as the interface binding, so a change to
  // one belongs in the other too.
  ToSameTemplate(kernel_->Bind<SelectGameView>(), selectGameView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<SelectGameView>);
  kernel_->Bind<SelectGamePresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<SelectGameFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<SelectGameSetter>().ToSelf().InSingletonScope();
  // The container gets its own copy of the list, separate from the module's member.
  kernel_->Bind<EnterLittlePirrinGameSettings>().ToConstant(
      std::make_shared<EnterLittlePirrinGameSettings>(enterLittlePirrinGameSettings_));
  kernel_->Bind<EnterPingBallGameSettings>().ToConstant(
      std::make_shared<EnterPingBallGameSettings>(enterPingBallGameSettings_));
  // The tags keep two models of one type apart. With a single shared model, both lists would be
  // joined and one game's arrows would move the other's ratio.
  kernel_->Bind<GameScoreRatioModel>().ToSelf().WhenTargetHas<PingBallRatioTag>().InSingletonScope();
  kernel_->Bind<GameScoreRatioModel>().ToSelf().WhenTargetHas<LittlePirrinRatioTag>().InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem
