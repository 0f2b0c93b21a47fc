/*
 * Wires the credit classes into the scene's kernel. The constructor prepares the two view
 * templates, and Load() binds the views to them by interface and the other classes to themselves,
 * so presenters never name a concrete view.
 */
#include "slotgame/credit/credit_module.h"

#include "framework/audio/audio_players.h"
#include "slotgame/betting/sounding_views.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/credit/little_pirrin_game_credit.h"

namespace GameLogic::LittlePirrinGame {

LittlePirrinGameCreditModule::LittlePirrinGameCreditModule()
    : littlePirrinGameCreditView_(LittlePirrinGameCreditViewTemplate()),
      littlePirrinGameBuyCreditButtonView_(LittlePirrinGameBuyCreditButtonViewTemplate()) {}

void LittlePirrinGameCreditModule::Load() {
  // The kernel pointer is dereferenced at once, so it must be set before Load() is called.
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<LittlePirrinGameCreditSetter>().ToSelf().InSingletonScope();
  k.Bind<LittlePirrinGameCreditFacade>().ToSelf().InSingletonScope();
  // Singleton scope matters here: the presenter holds the credit and spent counts, and separate
  // instances would each count on their own.
  k.Bind<LittlePirrinGameCreditPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ILittlePirrinGameCreditView>(), littlePirrinGameCreditView_).InSingletonScope();
  k.Bind<LittlePirrinGameBuyCreditButtonPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ILittlePirrinGameBuyCreditButtonView>(), littlePirrinGameBuyCreditButtonView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<ILittlePirrinGameBuyCreditButtonView>);
  // The continue dialog's purchase tells the slot game's start state through it.
  k.Bind<LittlePirrinGameAddCreditToContinueObserver>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
