/*
 * Gives the currency tests a player account, four counters over recording views, and a transport
 * whose requests wait until a test answers them. A command made by the rig posts its request to
 * that transport, Answer completes it and runs a frame, and the refresh and the writer carry the
 * returned balances into the account and on to the counters. The dialog fakes store what they are
 * told and let a test click by invoking their listeners.
 */
#pragma once
// The granting and spending services wired by hand over the protocol rig, with fakes of the dialogs.
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/call_recorder.h"
#include "support/protocol_rig.h"
#include "support/recording_currency.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"

namespace CurrencyTest {

using Presenter = GameLogic::LittlePirrinGame::GameCurrencyPresenter;

// shown follows the last Show or Hide, while title keeps its text after Hide. A test that runs
// several rounds has to reset shown itself before it checks it again.
struct FakeSimpleTipView : GameUI::ISimpleTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& text) override { title = text; }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  Engine::SingleListener<> confirm;
  std::string title;
  bool shown = false;
};

// The payment is kept as the sprite's name, so a test compares it with plain text. Sounds are
// dropped, so no test can tell from this fake whether one was played.
struct FakeItemQueryTipView : GameUI::IItemQueryTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  void SetQueryTitle(const std::string& text) override { queryTitle = text; }
  void SetPaymentSprite(const Engine::Sprite& sprite) override { payment = sprite.Name(); }
  void SetItemTitle(const std::string& text) override { itemTitle = text; }
  void SetConsumptionTitle(const std::string& text) override { price = text; }
  void SetSubTitleActive(bool active) override { subTitle = active; }
  void PlayClickCancelButtonSound() override {}
  void PlayClickConfirmButtonSound() override {}
  void PlayOpenWindowSound() override {}
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  // Public so that a test can click: Invoke runs the action registered for the button.
  Engine::SingleListener<> confirm;
  Engine::SingleListener<> cancel;
  std::string queryTitle, payment, itemTitle, price;
  bool subTitle = false;
  bool shown = false;
};

struct CurrencyRig {
  CurrencyRig() {
    // This id appears as PlayerID in the request bodies the tests compare and in Balances, so all
    // of them have to change together.
    account->playerId = "p1";
    // The arrays are members and already built when this body runs. views and counters share their
    // objects with fakes, so a change made through one is seen through the other.
    for (int i = 0; i < 4; ++i) {
      views[i] = fakes[i].view;
      counters[i] = fakes[i].presenter;
    }
  }
  // The request paths sent so far, in order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    // Cutting off as many characters as the base address is long leaves a bare name such as
    // GetAccountInfo. This relies on the URL starting with that address; substr throws
    // std::out_of_range when the URL is shorter.
    for (const auto& posted : rig.transport->Requests())
      paths.push_back(posted.request.url.substr(rig.webUrl->GetBaseAddress().size()));
    return paths;
  }
  // Answers the last request and lets the frame deliver it.
  void Answer(const std::string& body = "{}") {
    // Only the newest request is completed, which fits chains that keep one request open at a
    // time.
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(body));
    rig.Frame();
  }
  // Builds the answer to an account read: Balances(30, 0, 0, 0) sets CurrentCredits to 30 and the
  // other three to 0. The argument order is coin, diamond, yarn, silver vine.
  static std::string Balances(int coins, int diamonds, int yarns, int silverVines) {
    return R"({"PlayerID":"p1","CurrentCredits":)" + std::to_string(coins) + R"(,"CurrentDiamonds":)" +
           std::to_string(diamonds) + R"(,"CurrentYarns":)" + std::to_string(yarns) +
           R"(,"CurrentSilverVines":)" + std::to_string(silverVines) + "}";
  }
  // Makes a new writer on each call, but over the same account and counters, so separate writers
  // still act on one state.
  std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> Writer() const {
    return std::make_shared<GameNetwork::GameCurrencyNumberWriter>(account, counters[0], counters[1],
                                                                   counters[2], counters[3]);
  }
  // Bound to the same account as the writer, so the balances read back are the ones the writer
  // passes to the counters.
  std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> AccountRefresh() {
    return std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
        rig.Make<GameNetwork::GetAccountInfoCommand>(), account);
  }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  TestSupport::FakeCounter fakes[4];
  // Index 0 is the coin counter and index 3 the silver vine one; the order has to match the
  // writer's arguments.
  std::shared_ptr<Presenter> counters[4];
  std::shared_ptr<TestSupport::FakeCurrencyView> views[4];
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
};

}  // namespace CurrencyTest
