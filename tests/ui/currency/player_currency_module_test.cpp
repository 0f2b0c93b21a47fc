/*
 * Loads the player currency module into a kernel and checks that counters, views and layouts come
 * out under their tags. The test binds what the module needs, hands over settings and kernel,
 * calls Load, then adds the writer and a probe and verifies the bindings. Amounts flow from the
 * account through the writer into the counters, which the probe receives by injection. The last
 * part follows a layout from the settings through the displayer to a view.
 */
#include "ui/currency/player_currency_module.h"

#include <gtest/gtest.h>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "network/account/account_info.h"
#include "network/queued/game_currency_number_writer.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_view.h"
#include "support/recording_currency.h"

namespace CurrencyModuleTest {

using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
using GameLogic::LittlePirrinGame::IGameCurrencyView;

// What a class taking the tagged counters and layouts gets.
struct Probe {
  using Inject = Engine::DI::Deps<
      Engine::DI::Tagged<GameCurrencyPresenter, GameUI::CoinTreasureTag>,
      Engine::DI::Tagged<GameCurrencyPresenter, GameUI::SilverVineTreasureTag>,
      Engine::DI::Tagged<IGameCurrencyView, GameUI::YarnTreasureTag>,
      Engine::DI::Tagged<GameUI::CurrencyViewPosition, GameUI::EnterFeedRoomCurrencyPositionTag>>;
  // The parameters stand in the order of the Inject list. Coin and silver vine share one type, so
  // swapping them would still compile, and only the position in that list keeps them apart.
  Probe(std::shared_ptr<GameCurrencyPresenter> coin, std::shared_ptr<GameCurrencyPresenter> silverVine,
        std::shared_ptr<IGameCurrencyView> yarnView, std::shared_ptr<GameUI::CurrencyViewPosition> feedRoom)
      : coin(std::move(coin)),
        silverVine(std::move(silverVine)),
        yarnView(std::move(yarnView)),
        feedRoom(std::move(feedRoom)) {}
  std::shared_ptr<GameCurrencyPresenter> coin, silverVine;
  std::shared_ptr<IGameCurrencyView> yarnView;
  std::shared_ptr<GameUI::CurrencyViewPosition> feedRoom;
};
ENGINE_DI_FACTORY_DECL(Probe)
ENGINE_DI_FACTORY(Probe)

TEST(PlayerCurrencyModule, BindsEachCounterAndLayoutUnderItsTag) {
  Engine::Runtime runtime;
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  // runtime lives on the stack, so the kernel gets a pointer that must not delete it. It is
  // declared before the kernel and therefore outlives it as a local.
  kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  // Two different amounts, so a counter bound under the wrong tag would show the wrong number.
  account->CurrentCredits = 11;
  account->CurrentSilverVines = 44;
  kernel->Bind<GameNetwork::AccountInfo>().ToConstant(account);
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  kernel->Bind<TestSupport::CallRecorder>().ToConstant(recorder);
  auto settings = GameUI::PlayerCurrencyModule::DefaultSettings();
  // Emptying this layout first drops its default values. Only yarn is then switched on, which is
  // why the coin state is expected to be inactive below.
  settings.enterFeedRoomCurrencyPosition_ = {};
  settings.enterFeedRoomCurrencyPosition_.YarnState = {true, false, Engine::Vector2(5, 6)};
  // The layout EnterPetRoom applies at the end: the flags come back as shown and plusEnabled, the
  // vector as the position (1, 2).
  settings.rightSideCurrencyViewPosition_.CoinState = {true, true, Engine::Vector2(1, 2)};
  auto* module = runtime.CreateObject("Modules").AddComponent<GameUI::PlayerCurrencyModule>();
  // Settings and kernel have to be in place before Load, which puts the layouts from the one into
  // the other.
  module->SetSettings(settings);
  module->SetKernel(kernel);
  module->Load();
  kernel->SetStrict(true);
  // The writer and the probe are bound here by the test, after Load, so that Verify sees the
  // complete set of bindings before anything is resolved.
  kernel->Bind<GameNetwork::GameCurrencyNumberWriter>().ToSelf();
  kernel->Bind<Probe>().ToSelf();
  kernel->Verify();

  // The writer is resolved separately from the probe, so the amounts can reach the probe's
  // counters only if both were given the same objects.
  kernel->Get<GameNetwork::GameCurrencyNumberWriter>()->WriteAccountCurrency();
  auto probe = kernel->Get<Probe>();
  EXPECT_EQ(probe->coin->GetCurrentAmount(), 11);  // the writer's counters are the single instances
  EXPECT_EQ(probe->silverVine->GetCurrentAmount(), 44);
  EXPECT_NE(probe->coin, probe->silverVine);
  // A second Get<Probe>() must receive the very same view, so the yarn view is a single instance
  // too.
  EXPECT_EQ(probe->yarnView, kernel->Get<Probe>()->yarnView);
  EXPECT_TRUE(probe->feedRoom->YarnState.IsActive);
  EXPECT_EQ(probe->feedRoom->YarnState.CoinPosition.x, 5.0f);
  EXPECT_FALSE(probe->feedRoom->CoinState.IsActive);
  // The displayer drives the same counters with the pet room's layout.
  auto coinView = std::make_shared<TestSupport::FakeCurrencyView>();
  // The fake is attached to the coin counter itself, so what it records can only have come from
  // the displayer by way of that counter.
  probe->coin->SetView(coinView);
  kernel->Get<GameLogic::LittlePirrinGame::GameCurrencyDisplayer>()->EnterPetRoom();
  EXPECT_TRUE(coinView->shown);
  EXPECT_TRUE(coinView->plusEnabled);
  EXPECT_EQ(coinView->position.x, 1.0f);
  EXPECT_EQ(coinView->position.y, 2.0f);
}

}  // namespace CurrencyModuleTest
