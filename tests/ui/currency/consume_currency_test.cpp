/*
 * Exercises spending from the question dialog to the updated counter. A spend reads the account,
 * compares the fresh balance with the price, sends the spend request, records the consumption and
 * triggers the achievement work, then reads the account again before it reports success. A short
 * balance or a refused spend ends in a message or, for diamonds, in a purchase offer. The checker
 * puts a dialog in front of the presenter, so the same chain starts only on confirm.
 */
#include "ui/currency/consume_currency.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "framework/localization/localization_text_handler.h"
#include "support/achievement_fakes.h"
#include "support/shipped_texts.h"
#include "support/shop_fakes.h"
#include "ui/currency/currency_rig.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameUI;
using CurrencyTest::CurrencyRig;
using Strings = std::vector<std::string>;
using namespace GameLogic;

// Members are initialised in declaration order, so the rig, the texts and the message view have to
// stand above the presenter that takes them. paymentList is still null at that point and is filled
// in the constructor body, which is early enough because only the checkers built inside the tests
// use it.
class ConsumeCurrencyTest : public ::testing::Test {
 protected:
  ConsumeCurrencyTest() {
    auto& payments = runtime.CreateObject("Payments");
    auto* list = payments.AddComponent<SpriteWareHouse>();
    // Each sprite is named after its currency. The query view fake keeps that name as payment, so
    // a test can read as text which picture was chosen.
    list->SetSprites({Engine::Sprite("usd"), Engine::Sprite("diamond"), Engine::Sprite("coin"),
                      Engine::Sprite("yarn"), Engine::Sprite("silver vine")});
    paymentList = Engine::ComponentHandle<SpriteWareHouse>(list).Share();
    // Registered once for the whole test, so successes counts completed spends across several
    // rounds.
    presenter->RegisterOnConsume([this] { ++successes; });
  }
  std::vector<std::string> Recorded() const { return r.recorder->Calls(); }

  // Declared first and therefore destroyed last, after the shared pointer to the sprite list that
  // sits on one of its objects.
  Engine::Runtime runtime;
  CurrencyRig r;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<CurrencyTest::FakeSimpleTipView> messageView =
      std::make_shared<CurrencyTest::FakeSimpleTipView>();
  std::shared_ptr<CurrencyTest::FakeItemQueryTipView> queryView =
      std::make_shared<CurrencyTest::FakeItemQueryTipView>();
  std::shared_ptr<SpriteWareHouse> paymentList;
  // The purchase, treasure and achievement fakes all write to the rig's one recorder, so
  // Recorded() gives their calls in a common order and not only per fake.
  std::shared_ptr<ConsumeCurrencyPresenter> presenter = std::make_shared<ConsumeCurrencyPresenter>(
      std::make_shared<ConsumeCurrencyModel>(), std::make_shared<SimpleTipViewPresenter>(messageView), texts,
      r.rig.Make<GameNetwork::PlayerUseCreditCommand>(), r.rig.Make<GameNetwork::PlayerUseDiamondCommand>(),
      r.rig.Make<GameNetwork::PlayerUseSilverVineCommand>(),
      std::make_shared<TestSupport::FakePurchaseDiamondTipHandler>(r.recorder), r.account, r.AccountRefresh(),
      std::make_shared<TestSupport::FakeConsumeTreasureRecordHandler>(r.recorder),
      std::make_shared<TestSupport::FakeCheckAchievementStatusCommandTrigger>(r.recorder),
      std::make_shared<TestSupport::FakeAchievementStatusChecker>(r.recorder), r.Writer());
  std::shared_ptr<TestSupport::FakePurchaseCheckTipPresenter> checkTip =
      std::make_shared<TestSupport::FakePurchaseCheckTipPresenter>(r.recorder);
  int successes = 0;
};

TEST_F(ConsumeCurrencyTest, EnoughCoinsAreSpentRecordedAndShown) {
  presenter->ConsumeCoin(50, false);
  ASSERT_EQ(r.Paths(), Strings{"GetAccountInfo"});  // the fresh balance first
  // 80 covers the price of 50, so the frame that delivers this balance also sends the spend.
  r.Answer(CurrencyRig::Balances(80, 0, 0, 0));
  ASSERT_EQ(r.Paths().back(), "PlayerUseCredit");
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","Credits":50})");
  // The default answer {} names no balance and counts as an accepted spend. The refusal test
  // further down answers with a balance that has not moved.
  r.Answer();
  EXPECT_EQ(Recorded(), (Strings{"ConsumeTreasureRecordHandler.IncreaseConsumedCoin(50)",
                                 "CheckAchievementStatusCommandTrigger.Request"}));
  ASSERT_EQ(r.Paths().back(), "GetAccountInfo");
  // The consumption is already recorded, but success is held back until the second account read
  // has been answered.
  EXPECT_EQ(successes, 0);
  r.Answer(CurrencyRig::Balances(30, 0, 0, 0));
  EXPECT_EQ(r.counters[0]->GetCurrentAmount(), 30);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(messageView->shown);
}

TEST_F(ConsumeCurrencyTest, ShortCoinsOrSilverVineShowTheMessageAndSendNoSpend) {
  for (bool silverVine : {false, true}) {
    messageView->shown = false;
    if (silverVine)
      presenter->ConsumeSilverVineAmount(5);
    else
      presenter->ConsumeCoin(50, false);
    // One answer serves both rounds: 49 coins miss the price of 50 and 4 silver vine miss the
    // price of 5, each by one.
    r.Answer(CurrencyRig::Balances(49, 0, 0, 4));
    EXPECT_TRUE(messageView->shown);
    // Silver vine is reported with the same text as coins.
    EXPECT_EQ(messageView->title, "Not enough coins.");
  }
  // Each round adds its balance read and nothing more.
  EXPECT_EQ(r.Paths(), (Strings{"GetAccountInfo", "GetAccountInfo"}));
  EXPECT_EQ(successes, 0);  // the registered success handler is not called
}

TEST_F(ConsumeCurrencyTest, ShortDiamondsOpenThePurchaseOfferForTheAmount) {
  presenter->ConsumeDiamond(500);
  // One diamond short of the price. The offer is opened for the full 500, not for the missing 1.
  r.Answer(CurrencyRig::Balances(0, 499, 0, 0));
  EXPECT_EQ(Recorded(), Strings{"PurchaseDiamondTipHandler.OpenPurchaseUI(500)"});
  EXPECT_EQ(r.Paths(), Strings{"GetAccountInfo"});
  EXPECT_FALSE(messageView->shown);
}

TEST_F(ConsumeCurrencyTest, DiamondSpendRecomputesTheHintsAndASuccessHandlerStaysRegistered) {
  for (int round = 1; round <= 2; ++round) {
    // The expected list below holds the calls of one round, so the recorder is emptied each time,
    // while successes keeps rising from 1 to 2.
    r.recorder->Clear();
    presenter->ConsumeDiamond(10);
    r.Answer(CurrencyRig::Balances(0, 30, 0, 0));
    ASSERT_EQ(r.Paths().back(), "PlayerUseDiamond");
    r.Answer();
    // A diamond spend makes one call more than a coin spend: CheckNotify, after the achievement
    // request.
    EXPECT_EQ(Recorded(), (Strings{"ConsumeTreasureRecordHandler.IncreaseConsumedDiamond(10)",
                                   "CheckAchievementStatusCommandTrigger.Request",
                                   "AchievementStatusChecker.CheckNotify"}));
    r.Answer(CurrencyRig::Balances(0, 20, 0, 0));
    EXPECT_EQ(successes, round);
  }
}

TEST_F(ConsumeCurrencyTest, ASpendTheServerRefusesSucceedsInNothingAndSaysWhy) {
  presenter->ConsumeCoin(50, false);
  // Both balances cover the prices of 50 and 10, so the refusals below can come only from the
  // answers to the spends.
  r.Answer(CurrencyRig::Balances(80, 30, 0, 0));
  ASSERT_EQ(r.Paths().back(), "PlayerUseCredit");
  r.Answer(R"({"PlayerID":"p1","CurrentCredits":80})");  // the balance as it was
  EXPECT_TRUE(messageView->shown);
  EXPECT_EQ(messageView->title, "Not enough coins.");
  presenter->ConsumeDiamond(10);
  r.Answer(CurrencyRig::Balances(80, 30, 0, 0));
  ASSERT_EQ(r.Paths().back(), "PlayerUseDiamond");
  r.Answer(R"({"PlayerID":"p1","CurrentDiamonds":30})");
  // The offer is the only recorded call, so neither refused spend left a consumption record or an
  // achievement request behind.
  EXPECT_EQ(Recorded(), Strings{"PurchaseDiamondTipHandler.OpenPurchaseUI(10)"});
  EXPECT_EQ(successes, 0);
}

TEST_F(ConsumeCurrencyTest, TheBuyQuestionSpendsOnConfirmAndNothingOnCancel) {
  ConsumeCurrencyChecker checker(std::make_shared<ItemQueryTipPresenter>(queryView, texts, paymentList),
                                 presenter, checkTip, paymentList);
  checker.ConsumeSilverVineWithItem(3, "");
  EXPECT_TRUE(queryView->shown);
  EXPECT_EQ(queryView->queryTitle, "Buy this item?");
  EXPECT_EQ(queryView->payment, "silver vine");
  EXPECT_EQ(queryView->price, "3");
  EXPECT_FALSE(queryView->subTitle);
  // Invoking the listener plays the click. Cancel has to close the dialog and leave the presenter
  // alone, hence no path at all.
  queryView->cancel.Invoke();
  EXPECT_FALSE(queryView->shown);
  EXPECT_TRUE(r.Paths().empty());

  // The same view takes a second question, so the texts and listeners of the cancelled one have to
  // be replaced.
  checker.ConsumeCoinWithItem(25, "Cheese");
  EXPECT_EQ(queryView->payment, "coin");
  EXPECT_EQ(queryView->itemTitle, "Cheese");
  EXPECT_TRUE(queryView->subTitle);
  queryView->confirm.Invoke();
  EXPECT_FALSE(queryView->shown);
  // Confirm starts the spend, whose first step is the balance read. No answer is given here, so
  // the chain rests at that single path.
  EXPECT_EQ(r.Paths(), Strings{"GetAccountInfo"});
}

TEST_F(ConsumeCurrencyTest, TheSpendingQuestionSpendsOnConfirmAndNothingOnCancel) {
  ConsumeCurrencyChecker checker(std::make_shared<ItemQueryTipPresenter>(queryView, texts, paymentList),
                                 presenter, checkTip, paymentList);
  checker.ConsumeDiamondWithCheck(40, "Unlock the area?");
  // Sprite, title and amount are set before Open, so the dialog does not appear with the content
  // of an earlier question.
  EXPECT_EQ(Recorded(),
            (Strings{"PurchaseCheckTipPresenter.SetConsumeSprite",
                     "PurchaseCheckTipPresenter.SetTitleText(Unlock the area?)",
                     "PurchaseCheckTipPresenter.SetConsumeAmount(40)", "PurchaseCheckTipPresenter.Open"}));
  r.recorder->Clear();
  checkTip->ClickCancel();
  // Cancel hides the dialog first and plays its sound afterwards; confirm, further down, does it
  // the other way round. The lists are compared in order, so swapping either pair fails.
  EXPECT_EQ(Recorded(), (Strings{"PurchaseCheckTipPresenter.Hide",
                                 "PurchaseCheckTipPresenter.PlayOnCancelButtonClickedSound"}));
  EXPECT_TRUE(r.Paths().empty());

  checker.ConsumeCoinWithCheck(40, "Buy?");
  r.recorder->Clear();
  checkTip->ClickConfirm();
  EXPECT_EQ(Recorded(), (Strings{"PurchaseCheckTipPresenter.PlayOnConfirmButtonClickedSound",
                                 "PurchaseCheckTipPresenter.Hide"}));
  EXPECT_EQ(r.Paths(), Strings{"GetAccountInfo"});
  // 40 coins exactly meet the price of 40: an equal balance is enough to spend.
  r.Answer(CurrencyRig::Balances(40, 0, 0, 0));
  EXPECT_EQ(r.Paths().back(), "PlayerUseCredit");
}

}  // namespace
