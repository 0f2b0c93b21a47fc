// The feed-room game's item buttons and the use of an item: the question with game time stopped, the
// used-up message, a use the server takes or refuses, and the use request against the local server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/application/time_scale.h"
#include "network/commands/item_commands.h"
#include "network/queued/queued_steps.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items/item_model.h"
#include "shop/items/item_module.h"
#include "shop/items/item_tables.h"
#include "shop/items/item_use_flow.h"
#include "shop/items_status_handler.h"
#include "support/call_recorder.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/shop_fakes.h"
#include "ui/items/item_views.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;
using GameNetwork::Item;
using GameNetwork::ItemEnum;
using Strings = std::vector<std::string>;

// One in-game button: what it shows and its click.
class FakeItemView : public GameUI::IItemView {
 public:
  void SetUp() override {}
  void SetItemImgSprite(const Engine::Sprite& sprite) override { picture = sprite.Name(); }
  Engine::Subscription RegisterOnclick(std::function<void()> action) override {
    return click.Register(std::move(action));
  }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  // Keeps x alone, because the buttons are laid out in a row and the tests check their place along
  // it.
  void SetLocalPosition(Engine::Vector3 position) override { x = position.x; }
  void DisableButton() override { enabled = false; }
  void EnableButton() override { enabled = true; }
  void CloseBlock() override { blocked = false; }
  void OpenBlock() override { blocked = true; }
  // A press as the player gives it: nothing while the button is off.
  void Press() {
    // An open block is recorded but does not stop a press here; DisableButton() does.
    if (enabled) click();
  }
  Engine::SingleListener<> click;
  std::string picture;
  bool shown = true, enabled = true, blocked = false;
  float x = 0;
};

// Game time as a number: 0 stopped, 1 running. It starts at 1, so a test that expects time to
// restart has to see 0 in between first.
class FakeTimeScale : public GameFramework::ITimeScaleConsole {
 public:
  void StopTime() override { scale = 0; }
  void StartTime() override { scale = 1; }
  int scale = 1;
};

// The use question: its item and its two buttons.
class FakeItemUsedTip : public ItemUsedTipPresenter {
 public:
  // The base gets null collaborators, so the methods a test drives are overridden here and do not
  // lean on the base. A further method used by the flow may need its own override.
  FakeItemUsedTip() : ItemUsedTipPresenter(nullptr, nullptr, nullptr) {}
  void SetItemUsedContents(const Item& item) override { name = item.name; }
  // Keeps the latest action so that a test can call `yes` or `no` as the player's click. The empty
  // lambdas they start with make an early call do nothing, where an empty std::function would
  // throw.
  void RegisterYesEvent(std::function<void()> action) override { yes = std::move(action); }
  void RegisterNoEvent(std::function<void()> action) override { no = std::move(action); }
  void PlayOpenTipUISoundAfterShow() override { sounds.push_back("show Bet"); }
  void PlayClickCancelButtonSoundAfterHide() override { sounds.push_back("hide No"); }
  std::string name;
  std::function<void()> yes = [] {}, no = [] {};
  Strings sounds;
};

class FakeUsedUpMessage : public ItemNotSufficientPresenter {
 public:
  FakeUsedUpMessage() : ItemNotSufficientPresenter(nullptr, nullptr, nullptr, nullptr) {}
  void Display() override { ++shown; }
  int shown = 0;
};

// The use request, answered when the test says.
class ScriptedUse : public UseItemProcedureRequester {
 public:
  ScriptedUse() : UseItemProcedureRequester(nullptr, nullptr, nullptr, nullptr, nullptr) {}
  // Records the item's number and answers nothing, which lets a test look at the button while the
  // request is still open.
  void UseItem(ItemEnum item) override { sent.push_back(static_cast<int>(item)); }
  void RegisterUpdateCurrentItemCountsEvent(std::function<void(int)> action) override {
    counts = std::move(action);
  }
  void RegisterOnUseAnsweredEvent(std::function<void(bool)> action) override { answered = std::move(action); }
  // The server's answer, then its count of the item.
  void Answer(bool taken, int serverCount) {
    // The same order as the real requester's events, checked in the last test: "taken" or
    // "refused" first, then the count. The flow may change the count itself on the first call, and
    // the second overwrites it.
    answered(taken);
    counts(serverCount);
  }
  std::vector<int> sent;
  std::function<void(int)> counts = [](int) {};
  std::function<void(bool)> answered = [](bool) {};
};

Item WithCount(int count) {
  Item item;
  item.Count = count;
  return item;
}
Item Named(const std::string& name) {
  Item item;
  item.name = name;
  return item;
}

// A table with a single row of id 1, standing in for a loaded CSV file. `Table::Row` picks the row
// type that belongs to the table.
template <class Table>
std::shared_ptr<Table> OneRow(const std::string& name) {
  auto table = std::make_shared<Table>();
  auto row = std::make_shared<typename Table::Row>();
  row->id = 1;
  row->name = name;
  table->Add(row);
  return table;
}

// Real button presenters and item data from ItemModule, over fake views. The module finds its
// pictures, views, tables and runtime in the kernel, so they are bound before anything is resolved
// from it.
struct ItemButtonsRig {
  ItemButtonsRig() {
    auto& object = runtime.CreateObject("ItemSpriteWareHouse");
    auto* pictures = object.AddComponent<GameUI::SpriteWareHouse>();
    // Pictures go by item number: Cheese is item 3 and shows the fourth sprite, "cheese". A
    // changed order here would give the buttons wrong pictures.
    pictures->SetSprites({Engine::Sprite("coin"), Engine::Sprite("fruit"), Engine::Sprite("firework"),
                          Engine::Sprite("cheese")});
    kernel->Bind<GameUI::SpriteWareHouse>()
        .ToConstant(Engine::ComponentHandle<GameUI::SpriteWareHouse>(pictures).Share())
        .WhenTargetHas<GameUI::ItemSpriteWareHouseTag>();
    // Each resolve makes a new view and appends it, so `views` holds them in the order the module
    // asked for them; View() depends on that. The lambda captures `this`, so the rig must stay
    // where it was built.
    kernel->Bind<GameUI::IItemView>().ToMethod([this](Engine::DI::Context&) {
      views.push_back(std::make_shared<FakeItemView>());
      return std::static_pointer_cast<GameUI::IItemView>(views.back());
    });
    kernel->Bind<AttackItemTable>().ToConstant(OneRow<AttackItemTable>("Fruit"));
    kernel->Bind<CreditItemTable>().ToConstant(OneRow<CreditItemTable>("Coin"));
    kernel->Bind<IncreaseAdditionalAwardItemTable>().ToConstant(
        OneRow<IncreaseAdditionalAwardItemTable>("Firework"));
    kernel->Bind<IncreaseMagItemTable>().ToConstant(OneRow<IncreaseMagItemTable>("Cheese"));
    // The module's effect views check their templates in the runtime.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    ItemModule module;
    module.SetKernel(kernel);
    module.Load();
    buttons = kernel->Get<FeedRoomItemsPresenter>();
    buttons->SetUp();
    items = kernel->Get<ItemsDataHolder>();
    items->Initial();
  }
  // The view of the item's button.
  FakeItemView& View(ItemEnum item) {
    // The order in which the buttons' views are created, which is not the order of the item
    // numbers: Cheese is item 3 but its view is views[1]. If the module creates its buttons in
    // another order, this list has to follow.
    const std::vector<ItemEnum> order = {ItemEnum::ShinningFirework, ItemEnum::Cheese, ItemEnum::LuckyCoin,
                                         ItemEnum::IntimacyFruit};
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == item) return *views.at(i);
    throw std::out_of_range("no such item");
  }

  // Declared first and so destroyed last: the kernel holds a non-owning pointer to it, and the
  // sprite component lives in one of its objects.
  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::vector<std::shared_ptr<FakeItemView>> views;
  std::shared_ptr<FeedRoomItemsPresenter> buttons;
  std::shared_ptr<ItemsDataHolder> items;
};

TEST(FeedRoomItems, FourHiddenButtonsTakeTheirCountsAndShowInARow) {
  ItemButtonsRig rig;
  ASSERT_EQ(rig.views.size(), 4u);
  for (const auto& view : rig.views) EXPECT_FALSE(view->shown);
  // Counts go by item number too: the first, 1, is LuckyCoin's and the fourth, 4, is Cheese's.
  rig.buttons->SetItemPresenterCounts({WithCount(1), WithCount(2), WithCount(3), WithCount(4)});
  EXPECT_EQ(rig.buttons->GetPresenterFromItemEnum(ItemEnum::LuckyCoin)->GetRemainCounts(), 1);
  EXPECT_EQ(rig.buttons->GetPresenterFromItemEnum(ItemEnum::Cheese)->GetRemainCounts(), 4);
  // Set by hand so that the check below shows DisplayItems() clearing a block left over from
  // before.
  rig.View(ItemEnum::Cheese).blocked = true;
  rig.buttons->DisplayItems({ItemEnum::Cheese, ItemEnum::LuckyCoin});
  EXPECT_TRUE(rig.View(ItemEnum::Cheese).shown);
  EXPECT_FALSE(rig.View(ItemEnum::Cheese).blocked);
  EXPECT_EQ(rig.View(ItemEnum::Cheese).picture, "cheese");
  // The place comes from the order of the list passed in, not from the item number: Cheese is
  // first at 83.5 and LuckyCoin second, 107.5 further on at 191.
  EXPECT_FLOAT_EQ(rig.View(ItemEnum::Cheese).x, 83.5f);
  EXPECT_FLOAT_EQ(rig.View(ItemEnum::LuckyCoin).x, 191.0f);
  EXPECT_FALSE(rig.View(ItemEnum::ShinningFirework).shown);
  ItemsStatusHandler status(rig.buttons);
  status.DisableAllBtnsAction();
  // The handler reaches the two hidden buttons as well as the two on show.
  for (const auto& view : rig.views) EXPECT_FALSE(view->enabled);
  status.EnableAllBtnsAction();
  for (const auto& view : rig.views) EXPECT_TRUE(view->enabled);
  rig.buttons->CloseAll();
  EXPECT_FALSE(rig.View(ItemEnum::Cheese).shown);
}

// Adds the use flow to the buttons, set to Cheese. Its question, clock, request and used-up
// message are fakes a test can steer, and `effects` collects the names of the items whose effect
// was started.
struct UseFlowRig : ItemButtonsRig {
  UseFlowRig() {
    items->SetItems({Named("Coin"), Named("Fruit"), Named("Firework"), Named("Cheese")});
    handler.SetExecutionOfItem(ItemEnum::Cheese);
    executed = handler.RegisterOnExecuteEffect([this](const Item& item) { effects.push_back(item.name); });
  }
  ItemPresenter& Button() { return *buttons->GetPresenterFromItemEnum(ItemEnum::Cheese); }

  std::shared_ptr<FakeItemUsedTip> tip = std::make_shared<FakeItemUsedTip>();
  std::shared_ptr<FakeTimeScale> time = std::make_shared<FakeTimeScale>();
  std::shared_ptr<ScriptedUse> use = std::make_shared<ScriptedUse>();
  std::shared_ptr<FakeUsedUpMessage> usedUp = std::make_shared<FakeUsedUpMessage>();
  // Declared after the four fakes because its initialiser passes them in, and members are built in
  // order of declaration. `buttons` and `items` come from the base, which is complete by then.
  ItemEffectExecutionHandler handler{buttons, std::make_shared<ItemInquiryWindowContentSetter>(tip, time),
                                     items, use, usedUp};
  Strings effects;
  Engine::Subscription executed;
};

TEST(ItemUse, CancellingTheQuestionChangesNothingAndRestartsTime) {
  UseFlowRig rig;
  rig.Button().SetRemainCounts(2);
  rig.View(ItemEnum::Cheese).Press();
  EXPECT_EQ(rig.tip->name, "Cheese");
  EXPECT_EQ(rig.time->scale, 0) << "the question stops the game";
  rig.tip->no();
  EXPECT_EQ(rig.time->scale, 1);
  EXPECT_EQ(rig.tip->sounds, (Strings{"show Bet", "hide No"}));
  EXPECT_TRUE(rig.use->sent.empty());
  EXPECT_EQ(rig.Button().GetRemainCounts(), 2);
}

TEST(ItemUse, AConfirmedUseTakenByTheServerStartsTheEffectAndShowsTheServersCount) {
  UseFlowRig rig;
  rig.Button().SetRemainCounts(1);
  rig.View(ItemEnum::Cheese).Press();
  rig.tip->yes();
  EXPECT_EQ(rig.time->scale, 1) << "a confirmed use also ends the question";
  // Cheese goes out as item number 3.
  EXPECT_EQ(rig.use->sent, std::vector<int>{3});
  EXPECT_TRUE(rig.View(ItemEnum::Cheese).blocked);
  EXPECT_TRUE(rig.effects.empty()) << "nothing before the server takes it";
  // Calls the two callbacks one by one instead of Answer(), to see the state between them: the
  // button already drops from 1 to 0 when the use is taken, before a count has come.
  rig.use->answered(true);
  EXPECT_EQ(rig.Button().GetRemainCounts(), 0);
  EXPECT_EQ(rig.effects, Strings{"Cheese"});
  // 4 differs from the 0 reached locally, so the check proves that the server's count replaces it.
  rig.use->counts(4);
  EXPECT_EQ(rig.Button().GetRemainCounts(), 4);
  EXPECT_TRUE(rig.View(ItemEnum::Cheese).blocked) << "the block stays on";
}

TEST(ItemUse, ARefusedUseShowsTheUsedUpMessageAndTakesTheServersCount) {
  UseFlowRig rig;
  rig.Button().SetRemainCounts(1);
  rig.View(ItemEnum::Cheese).Press();
  rig.tip->yes();
  // The button still showed 1, so the question opened and the request went out; the server had
  // none. The refusal ends in the same message that a button at 0 opens directly.
  rig.use->Answer(false, 0);
  EXPECT_EQ(rig.usedUp->shown, 1);
  EXPECT_TRUE(rig.effects.empty());
  EXPECT_EQ(rig.Button().GetRemainCounts(), 0);
}

TEST(ItemUse, AUsedUpButtonOpensTheMessageInsteadOfTheQuestion) {
  UseFlowRig rig;
  rig.Button().SetRemainCounts(0);
  rig.View(ItemEnum::Cheese).Press();
  EXPECT_EQ(rig.usedUp->shown, 1);
  EXPECT_TRUE(rig.tip->sounds.empty());
  EXPECT_EQ(rig.time->scale, 1);
}

TEST(UseItemProcedureRequester, AUseIsCountedOnTheServerAndANoneLeftUseIsRefused) {
  TestSupport::LocalServerRig server;
  server.Start("item-use-device");
  // Gives the player a single Cheese, so the first use below is taken and the second finds none
  // left.
  server.Call("Player/Item/AddCount",
              R"({"PlayerID":")" + server.playerId + R"(","ItemID":3,"AddCount":1,"ActionID":0})");
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  // The count query and the requester are given the same holder, which is how the fetched count
  // gets from one to the other.
  auto counts = std::make_shared<GetPlayerItemCountProtocolHolder>();
  UseItemProcedureRequester requester(
      server.rig.Make<GameNetwork::PlayerUseItemCommand>(),
      std::make_shared<TestSupport::FakePlayerItemCountInitializer>(recorder),
      std::make_shared<GameNetwork::GetPlayerItemCountQueueCommand>(
          server.rig.Make<GameNetwork::GetPlayerItemCountCommand>(), server.account, counts),
      counts, server.account);
  std::vector<std::string> events;
  requester.RegisterOnUseAnsweredEvent([&](bool taken) { events.push_back(taken ? "taken" : "refused"); });
  requester.RegisterUpdateCurrentItemCountsEvent(
      [&](int count) { events.push_back("count " + std::to_string(count)); });
  for (int use = 0; use < 2; ++use) {
    requester.UseItem(ItemEnum::Cheese);
    // A use produces two events, the answer and then the count, so this waits for 2 and then for
    // 4. The second use therefore starts after the first one's count has arrived.
    ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [&] { return events.size() == 2u * (use + 1); }));
  }
  EXPECT_EQ(events, (Strings{"taken", "count 0", "refused", "count 0"}));
  // One call for each use, the refused one included.
  EXPECT_EQ(recorder->Calls(), (Strings{"PlayerItemCountInitializer.InitializePlayerItemCount",
                                        "PlayerItemCountInitializer.InitializePlayerItemCount"}));
  const Strings sent = server.Sent();
  ASSERT_GE(sent.size(), 2u);
  // An entry is the command's path, a space and the rest, so cutting at the first space leaves the
  // path. The AddCount call made through server.Call() is not in this list.
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "PlayerUseItem");
  EXPECT_EQ(sent[1].substr(0, sent[1].find(' ')), "GetPlayerItemCount");
  server.Stop();
}

}  // namespace
