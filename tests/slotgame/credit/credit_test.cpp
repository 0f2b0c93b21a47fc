#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../feed_room_rig.h"
#include "network/account/account_info.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "support/call_recorder.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using Names = std::vector<std::string>;

// The store panel as the credit sees it: its calls recorded, a purchase reported when told.
class RecordingStorePanel : public GameLogic::GameSystem::GameSystemStorePanelHandler {
 public:
  explicit RecordingStorePanel(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : GameSystemStorePanelHandler(nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action) override {
    recorder_->Record("GameSystemStorePanelHandler.RegisterOnSuccessPurchaseCreditEvent");
    return onPurchase_.Register(std::move(action));
  }
  void SetGameSpendCoin(int spent) override {
    recorder_->Record(fmt::format("GameSystemStorePanelHandler.SetGameSpendCoin({})", spent));
  }
  void ShowStore() override { recorder_->Record("GameSystemStorePanelHandler.ShowStore"); }
  // Takes the account's new total, not the amount bought: 1500 after 300 spent gives a credit of
  // 1200. The report itself isn't recorded, so the list afterwards holds only the reaction to it.
  void ReportPurchasedCredits(int currentCredits) const { onPurchase_.Invoke(currentCredits); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<int> onPurchase_;
};

// The credit's classes over the real views, the account and a recording store panel.
struct CreditRig : FeedRoomTest::ViewRig {
  // Order matters: the presenters take views that are already set up, the buy view gets its sound
  // player before SetUp, and the facade comes last because it needs the store, both presenters and
  // the account.
  CreditRig() {
    creditView = Make<LittlePirrinGameCreditView>(LittlePirrinGameCreditViewTemplate());
    creditView->SetUp();
    buyView = Make<LittlePirrinGameBuyCreditButtonView>(LittlePirrinGameBuyCreditButtonViewTemplate());
    buyView->SetGameSoundPlayer(sound);
    buyView->SetUp();
    credit =
        std::make_shared<LittlePirrinGameCreditPresenter>(Share<ILittlePirrinGameCreditView>(creditView));
    store = std::make_shared<RecordingStorePanel>(recorder);
    buyButton = std::make_shared<LittlePirrinGameBuyCreditButtonPresenter>(
        Share<ILittlePirrinGameBuyCreditButtonView>(buyView));
    facade = std::make_shared<LittlePirrinGameCreditFacade>(store, buyButton, credit, account);
    LittlePirrinGameCreditSetter(facade).SetUp();
  }
  // The number shown once every count has ended.
  int Shown() {
    // 200 steps of 0.01 s give the count two seconds; a longer one would be read midway.
    for (int i = 0; i < 200; ++i) credit->OnUpdate(0.01f);
    return creditView->GetNumber();
  }

  // These initializers run before the constructor body, which hands both objects on. The views
  // belong to the base rig's runtime, which outlives the presenters because derived members are
  // destroyed first.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  LittlePirrinGameCreditView* creditView = nullptr;
  LittlePirrinGameBuyCreditButtonView* buyView = nullptr;
  std::shared_ptr<LittlePirrinGameCreditPresenter> credit;
  std::shared_ptr<RecordingStorePanel> store;
  std::shared_ptr<LittlePirrinGameBuyCreditButtonPresenter> buyButton;
  std::shared_ptr<LittlePirrinGameCreditFacade> facade;
};

TEST(LittlePirrinGameCredit, EnteringStakingAndBuyingKeepTheCreditAtTheAccountLessTheSpentCoins) {
  CreditRig rig;
  rig.account->CurrentCredits = 1000;
  rig.facade->InitializeEnterGameCredit();
  EXPECT_EQ(rig.creditView->GetNumber(), 1000) << "shown at once";
  rig.credit->DecreaseCredit(300);
  EXPECT_EQ(rig.creditView->GetNumber(), 700) << "shown at once";
  EXPECT_EQ(rig.credit->GetSpendCredits(), 300);

  int purchases = 0;
  auto onPurchase = rig.facade->RegisterPlayerPurchaseCreditEvent([&] { ++purchases; });
  rig.recorder->Clear();
  rig.facade->OpenStore();
  // The listener is in place before the panel is shown, so no purchase can come too early to be
  // heard.
  EXPECT_EQ(rig.recorder->Calls(), (Names{"GameSystemStorePanelHandler.RegisterOnSuccessPurchaseCreditEvent",
                                          "GameSystemStorePanelHandler.SetGameSpendCoin(300)",
                                          "GameSystemStorePanelHandler.ShowStore"}));
  rig.recorder->Clear();
  rig.store->ReportPurchasedCredits(1500);
  EXPECT_EQ(rig.credit->GetCurrentCredits(), 1200);
  // The presenter holds 1200 at once, but the view stays at 700 until OnUpdate runs.
  EXPECT_EQ(rig.creditView->GetNumber(), 700) << "counts up";
  EXPECT_EQ(rig.Shown(), 1200);
  // The store's counter shows the account less the spent coins: 1,200 as well.
  EXPECT_EQ(rig.recorder->Calls(), Names{"GameSystemStorePanelHandler.SetGameSpendCoin(300)"});
  EXPECT_EQ(purchases, 1);

  // A new game starts from the account again.
  rig.account->CurrentCredits = 1500;
  // Entering also clears the spent coins; had the 300 stayed, the credit would be 1200 again.
  rig.facade->InitializeEnterGameCredit();
  EXPECT_EQ(rig.credit->GetCurrentCredits(), 1500);
  EXPECT_EQ(rig.credit->GetSpendCredits(), 0);
}

TEST(LittlePirrinGameCredit, ALuckyCoinCountsUpAndIsDroppedByALaterPurchase) {
  struct Case {
    int luckyCoin;
    bool purchase;
    int credit;
  };
  // The credit starts from 1000 - 300 = 700. A coin of 50 makes 750, but a purchase gives 1500 -
  // 300 = 1200 rather than 1250, just as with no coin.
  const Case cases[] = {{50, false, 750}, {50, true, 1200}, {0, true, 1200}};
  for (const auto& c : cases) {
    CreditRig rig;
    rig.credit->SetEnterFeedRoomCredits(1000);
    rig.credit->DecreaseCredit(300);
    rig.credit->IncreaseCreditByLuckCoinItem(c.luckyCoin);
    if (c.purchase) {
      // Opening the store registers the purchase listener, so it must precede the report.
      rig.facade->OpenStore();
      rig.store->ReportPurchasedCredits(1500);
    }
    EXPECT_EQ(rig.credit->GetCurrentCredits(), c.credit);
    EXPECT_EQ(rig.Shown(), c.credit);
    EXPECT_EQ(rig.credit->GetSpendCredits(), 300) << "a lucky coin is not a stake";
  }
}

TEST(LittlePirrinGameCredit, TheBuyButtonSoundsAndOpensTheStoreUnlessDisabled) {
  CreditRig rig;
  rig.credit->SetEnterFeedRoomCredits(80);
  rig.credit->DecreaseCredit(20);
  // Drains earlier sounds and calls, so the empty lists below speak for the disabled click alone.
  rig.Heard();
  rig.recorder->Clear();
  rig.buyButton->DisableAction();
  rig.Click("LittlePirrinGameBuyCreditButtonView/buyButton_");
  EXPECT_TRUE(rig.recorder->Calls().empty());
  EXPECT_TRUE(rig.Heard().empty());

  rig.buyButton->EnableAction();
  EXPECT_EQ(rig.Click("LittlePirrinGameBuyCreditButtonView/buyButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.Heard(), Names{"ScaleUI"});
  EXPECT_EQ(rig.recorder->Calls(), (Names{"GameSystemStorePanelHandler.RegisterOnSuccessPurchaseCreditEvent",
                                          "GameSystemStorePanelHandler.SetGameSpendCoin(20)",
                                          "GameSystemStorePanelHandler.ShowStore"}));
}

TEST(LittlePirrinGameCredit, TheContinueObserverTellsItsListener) {
  LittlePirrinGameAddCreditToContinueObserver observer;
  observer.AddCreditToContinueEvent();  // nobody listens yet
  int continues = 0;
  auto s = observer.RegisterAddCreditToContinue([&] { ++continues; });
  observer.AddCreditToContinueEvent();
  // The call made before registering is not kept for a late listener, or this would be 2.
  EXPECT_EQ(continues, 1);
}

TEST(LittlePirrinGameCredit, ViewsWithoutTheirPartsRefuseToSetUp) {
  // The plain ViewRig serves here because CreditRig would build complete views from their
  // templates.
  FeedRoomTest::ViewRig rig;
  auto& object = rig.runtime.CreateObject("Bare");
  EXPECT_ANY_THROW(object.AddComponent<LittlePirrinGameCreditView>()->SetUp());
  EXPECT_ANY_THROW(object.AddComponent<LittlePirrinGameBuyCreditButtonView>()->SetUp());
}

}  // namespace
