// The item model, the two item-answer holders, the carried-item choice and the pet card's item bag.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "network/records/item_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petslots/card/pet_card_view.h"
#include "petslots/localdata/pet_slot_records.h"
#include "petslots/pet_card_presenter.h"
#include "shop/additional_drawer_setter.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/items/item_info_bag_handler.h"
#include "shop/items/item_model.h"
#include "shop/items/item_tables.h"
#include "shop/shop_initializers.h"

namespace {

using namespace GameLogic::IAPSystem;
using GameNetwork::Item;
using GameNetwork::ItemEnum;
using Items = std::vector<ItemEnum>;
using Strings = std::vector<std::string>;

// The pet card's item slots: what each slot shows and the two actions of each.
class FakePetCardView : public GameLogic::LittlePirrinGame::IPetCardView {
 public:
  // The number of slots is fixed here and reported to the presenter by GetSelectItemButtonCounts;
  // a rig built with 3 stands for a card that shows three of the four items.
  explicit FakePetCardView(int buttons) : buttons_(buttons) {}
  void Hide() override {}
  int GetSelectItemButtonCounts() const override { return buttons_; }
  // Sprite id and count are joined into one text, so slot 3 showing sprite 3 with a count of 5
  // reads "3x5". A slot that is drawn again keeps just its latest text.
  void SetItemStatus(int index, int spriteId, int count) override {
    shown[index] = std::to_string(spriteId) + "x" + std::to_string(count);
  }
  // The action is kept by slot, and a second registration for the same slot replaces the first.
  // Tests tap a slot by calling select[i](), which throws std::bad_function_call if nothing was
  // registered for it. The returned subscription is empty, so dropping it does not take the action
  // out of the map.
  Engine::Subscription RegisterOnClickSelectItemBtn(int index, std::function<void()> action) override {
    select[index] = std::move(action);
    return {};
  }
  Engine::Subscription RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action) override {
    buy[index] = std::move(action);
    return {};
  }
  // The five status calls overwrite one mark per slot, so a test sees the last status a redraw
  // gave that slot and not the calls that led to it.
  void OpenUnselectItemStatus(int index) override { marks[index] = "none"; }
  void OpenSelectedItemStatus(int index) override { marks[index] = "selected"; }
  void OpenItemEnoughStatus(int index) override { marks[index] = "buy"; }
  void OpenCarryFullStatus(int index) override { marks[index] = "full"; }
  void OpenItemEnoughCarryFullStatus(int index) override { marks[index] = "buy+full"; }
  // The recorded word follows the method called, not the direction of the tap: in the test with
  // three carried items a pick is heard as "Yes" and putting an item back as "No".
  void PlayClickSelectItemButtonSound() override { sounds.push_back("No"); }
  void PlayClickUnSelectItemButtonSound() override { sounds.push_back("Yes"); }

  // The list has one entry per button, and a slot that never received a status gives an empty
  // string. Marks set for an index at or above the button count do not show up here.
  Strings Marks() const {
    Strings all;
    for (int i = 0; i < buttons_; ++i) all.push_back(marks.count(i) ? marks.at(i) : "");
    return all;
  }
  std::map<int, std::string> shown, marks;
  std::map<int, std::function<void()>> select, buy;
  Strings sounds;

 private:
  int buttons_;
};

// The in-game buttons' counts as the refresh hands them over.
class RecordedButtonCounts : public FeedRoomItemsPresenter {
 public:
  // Null is passed for the three arguments of the base, so this double has nothing to draw on; the
  // override below works on its own list.
  RecordedButtonCounts() : FeedRoomItemsPresenter(nullptr, nullptr, nullptr) {}
  // The list is emptied first, so counts holds one refresh and not a sum of several.
  void SetItemPresenterCounts(const std::vector<Item>& items) override {
    counts.clear();
    for (const Item& item : items) counts.push_back(item.Count);
  }
  std::vector<int> counts;
};

// Builds a table with a single row under id 1, the id the tests use in Get(1) to reach that row.
// The row type comes from the table, so one helper serves the four different item tables.
template <class Table>
std::shared_ptr<Table> TableOf(const std::string& name) {
  auto table = std::make_shared<Table>();
  auto row = std::make_shared<typename Table::Row>();
  row->id = 1;
  row->name = name;
  table->Add(row);
  return table;
}

Item Counted(int count, const std::string& name = "") {
  Item item;
  item.Count = count;
  item.name = name;
  return item;
}
// An item is known by its place in the list, not by a type: Counts({2, 3, 4, 5}) means 2 coins, 3
// fruits, 4 fireworks and 5 cheeses. The names stay empty.
std::vector<Item> Counts(std::vector<int> counts) {
  std::vector<Item> items;
  for (int count : counts) items.push_back(Counted(count));
  return items;
}

// The real item classes wired over a fake card and recorded buttons. The members are built in the
// order they are declared, and later ones use earlier ones, so the bag has to stay last.
struct BagRig {
  // Inside this initializer the name buttons means the parameter, the number of slots, and not the
  // member of the same name further down.
  explicit BagRig(int buttons = 4) : view(std::make_shared<FakePetCardView>(buttons)) {}
  std::shared_ptr<AttackItemTable> attack = TableOf<AttackItemTable>("csv fruit");
  std::shared_ptr<CreditItemTable> credit = TableOf<CreditItemTable>("csv coin");
  std::shared_ptr<IncreaseAdditionalAwardItemTable> firework =
      TableOf<IncreaseAdditionalAwardItemTable>("csv firework");
  std::shared_ptr<IncreaseMagItemTable> cheese = TableOf<IncreaseMagItemTable>("csv cheese");
  std::shared_ptr<CompositeItemModel> model = std::make_shared<CompositeItemModel>();
  // The initializer and the holder get the same model: the initializer fills it from the tables
  // and the holder answers from it. With two different models the holder would stay empty after
  // Initial.
  std::shared_ptr<ItemsDataHolder> holder = std::make_shared<ItemsDataHolder>(
      std::make_shared<ItemModelInitializer>(model, attack, credit, firework, cheese), model);
  std::shared_ptr<GameLogic::PetSlotSystem::PetCardSelectedStatusLocalTempReader> record =
      std::make_shared<GameLogic::PetSlotSystem::PetCardSelectedStatusLocalTempReader>();
  // The selection writes through a holder around the rig's own record, which lets a test read from
  // record what was stored after a tap.
  std::shared_ptr<SelectItemPresenter> selection = std::make_shared<SelectItemPresenter>(
      std::make_shared<SelectItemModel>(),
      std::make_shared<GameLogic::PetSlotSystem::PetCardSelectedStatusLocalTxtHolder>(record));
  std::shared_ptr<FakePetCardView> view;
  std::shared_ptr<RecordedButtonCounts> buttons = std::make_shared<RecordedButtonCounts>();
  // Without a drawer: the factor is all a refresh gives it.
  std::shared_ptr<AdditionalDrawerSetter> drawerSetter = std::make_shared<AdditionalDrawerSetter>(nullptr);
  ItemInfoBagHandler bag{selection, std::make_shared<GameLogic::PetSlotSystem::PetCardPresenter>(view),
                         holder, buttons, drawerSetter};
};

TEST(ItemModel, TheFourItemsAreTheTablesOwnRowsTypedAndPicturedInTheirOrder) {
  BagRig rig;
  rig.holder->Initial();
  const auto all = rig.holder->GetAllItems();
  ASSERT_EQ(all.size(), 4u);
  // These compare pointers, so the model must hold the table's own row and not a copy. The later
  // checks on rig.firework and rig.cheese rely on that.
  EXPECT_EQ(all[0], rig.credit->Get(1));
  EXPECT_EQ(all[1], rig.attack->Get(1));
  EXPECT_EQ(all[2], rig.firework->Get(1));
  EXPECT_EQ(all[3], rig.cheese->Get(1));
  for (int i = 0; i < 4; ++i) {
    // Position, item type and sprite id are one number: the coin is 0, the fruit 1, the firework 2
    // and the cheese 3. Answers matched by position depend on this order.
    EXPECT_EQ(static_cast<int>(all[i]->itemType), i);
    EXPECT_EQ(all[i]->spriteId, i);
  }
  // The server's texts land in the rows themselves.
  std::vector<Item> answer = Counts({1, 2, 3, 4});
  answer[2].name = "Firework";
  answer[2].description = "More lamps";
  rig.holder->SetItems(answer);
  EXPECT_EQ(rig.firework->Get(1)->name, "Firework");
  EXPECT_EQ(rig.firework->Get(1)->description, "More lamps");
  EXPECT_EQ(rig.cheese->Get(1)->Count, 4);
  EXPECT_EQ(rig.holder->GetItemIndex(ItemEnum::Cheese), 3);
  // The result follows the order of the request, not that of the model: cheese comes first here
  // although it is last in the list.
  const auto picked = rig.holder->GetSelectItems({ItemEnum::Cheese, ItemEnum::LuckyCoin});
  EXPECT_EQ(picked[0], all[3]);
  EXPECT_EQ(picked[1], all[0]);
  // A second build starts again from an empty list.
  rig.holder->Initial();
  EXPECT_EQ(rig.holder->GetAllItems().size(), 4u);
}

TEST(ItemModel, LookupsOfMissingItemsThrowAndLeaveTheModelAsItWas) {
  BagRig rig;
  EXPECT_EQ(rig.holder->GetItem(ItemEnum::Cheese), nullptr) << "empty before the first refresh";
  EXPECT_EQ(rig.holder->GetItemIndex(ItemEnum::Cheese), -1);
  EXPECT_THROW(rig.holder->AddItem(ItemEnum::Cheese, 1), GameFramework::NullReferenceException);
  rig.holder->Initial();
  rig.holder->SetItems(Counts({1, 1, 1, 1}));
  // Five counts for four items must be refused before the first is written. A loop that wrote
  // until it ran out of items would leave the coin at 5 instead of 1.
  EXPECT_THROW(rig.holder->SetItemCounts({5, 5, 5, 5, 5}), GameFramework::NullReferenceException);
  EXPECT_EQ(rig.credit->Get(1)->Count, 1) << "no count changed";
  // A table without its row: nothing is added and the last items stay.
  BagRig broken;
  // This fills the model with four items first, so there is something to lose when the second
  // holder fails.
  broken.holder->Initial();
  // Replacing the rig's pointer does not touch the holder already built, which keeps its own
  // table. A new holder over the same model is needed to meet the empty one.
  broken.cheese = std::make_shared<IncreaseMagItemTable>();
  auto model = broken.model;
  ItemsDataHolder holder(std::make_shared<ItemModelInitializer>(model, broken.attack, broken.credit,
                                                                broken.firework, broken.cheese),
                         model);
  // Cheese comes last, so three rows could already have been found when its lookup throws. The
  // size of four afterwards shows that the list was not left emptied or half rebuilt.
  EXPECT_THROW(holder.Initial(), GameFramework::IndexOutOfRangeException);
  EXPECT_EQ(model->GetAllItems().size(), 4u);
}

TEST(SelectItemModel, TogglesSortsAndSwapsInPlace) {
  SelectItemModel model;
  model.ChangeItemState(ItemEnum::Cheese);
  model.ChangeItemState(ItemEnum::LuckyCoin);
  model.ChangeItemState(ItemEnum::IntimacyFruit);
  // The second toggle of the coin takes it out again. What remains was added as cheese, then
  // fruit, and is returned sorted by value: fruit 1, cheese 3.
  model.ChangeItemState(ItemEnum::LuckyCoin);
  EXPECT_EQ(model.GetSelectItems(), (Items{ItemEnum::IntimacyFruit, ItemEnum::Cheese}));
  model.ChangeSelectItem(ItemEnum::Cheese, ItemEnum::ShinningFirework);
  // The coin is not in the choice, so there is nothing to swap and cheese must not be added in its
  // place.
  model.ChangeSelectItem(ItemEnum::LuckyCoin, ItemEnum::Cheese);
  EXPECT_EQ(model.GetSelectItems(), (Items{ItemEnum::IntimacyFruit, ItemEnum::ShinningFirework}));
  // Cheese has already been swapped for the firework; unselecting an absent item leaves the rest
  // alone.
  model.UnSelectItem(ItemEnum::Cheese);
  EXPECT_TRUE(model.IsItemExist(ItemEnum::ShinningFirework));
  model.SetSelectItems({ItemEnum::Cheese});
  EXPECT_EQ(model.GetSelectItems(), Items{ItemEnum::Cheese});
}

TEST(ItemInfoBag, ThreeCarriedItemsFillTheBagUntilOneIsPutBack) {
  BagRig rig;
  rig.bag.RefreshItemContents(Counts({2, 3, 4, 5}));
  EXPECT_EQ(rig.view->Marks(), (Strings{"none", "none", "none", "none"}));
  EXPECT_EQ(rig.view->shown[3], "3x5");
  // The taps go 2, 0, 1 on purpose: the stored record can only read 0, 1, 2 if it is sorted.
  rig.view->select[2]();
  rig.view->select[0]();
  rig.view->select[1]();
  EXPECT_EQ(rig.view->Marks(), (Strings{"selected", "selected", "selected", "full"}));
  EXPECT_EQ(rig.record->GetSelectedItems(),
            (Items{ItemEnum::LuckyCoin, ItemEnum::IntimacyFruit, ItemEnum::ShinningFirework}))
      << "written sorted";
  rig.view->select[3]();
  EXPECT_EQ(rig.view->Marks()[3], "full") << "a full bag ignores the fourth";
  // Putting the coin back brings the carried number from three to two, so slot 3 loses its "full"
  // mark in the same redraw.
  rig.view->select[0]();
  EXPECT_EQ(rig.view->Marks(), (Strings{"none", "selected", "selected", "none"}));
  // Five taps but four sounds, since the tap refused by the full bag is silent.
  EXPECT_EQ(rig.view->sounds, (Strings{"Yes", "Yes", "Yes", "No"}));
  EXPECT_EQ(rig.record->GetSelectedItems(), (Items{ItemEnum::IntimacyFruit, ItemEnum::ShinningFirework}));
}

TEST(ItemInfoBag, AUsedUpItemLeavesTheChoiceAndItsBuyButtonOpensThePurchase) {
  BagRig rig;
  std::vector<ItemEnum> opened;
  rig.bag.RegisterOnClickOpenStoreEvent([&](ItemEnum item) { opened.push_back(item); });
  rig.bag.RefreshItemContents(Counts({1, 1, 1, 1}));
  rig.view->select[1]();
  // The fruit was carried and now counts 0, so the refresh itself has to drop it from the choice;
  // no tap does it.
  rig.bag.RefreshItemContents(Counts({1, 0, 1, 1}));
  EXPECT_EQ(rig.view->Marks(), (Strings{"none", "buy", "none", "none"}));
  EXPECT_TRUE(rig.record->GetSelectedItems().empty()) << "the record is rewritten";
  rig.view->buy[1]();
  EXPECT_EQ(opened, Items{ItemEnum::IntimacyFruit});
}

TEST(ItemInfoBag, AnItemUsedUpWhileThreeAreCarriedIsDrawnWithTheFullMarks) {
  BagRig rig;
  rig.bag.RefreshItemContents(Counts({1, 1, 1, 1}));
  rig.view->select[0]();
  rig.view->select[2]();
  rig.view->select[3]();
  rig.bag.RefreshItemContents(Counts({1, 1, 0, 1}));
  // Slots are drawn in order with three items still counted as carried: the fruit in slot 1 is
  // marked "full", and the used-up firework in slot 2 gets "buy+full". The record already holds
  // two items.
  EXPECT_EQ(rig.view->Marks(), (Strings{"selected", "full", "buy+full", "selected"}));
  EXPECT_EQ(rig.record->GetSelectedItems(), (Items{ItemEnum::LuckyCoin, ItemEnum::Cheese}));
  // The fruit is drawn while three were carried; the next redraw frees it.
  rig.view->select[0]();
  EXPECT_EQ(rig.view->Marks(), (Strings{"none", "none", "buy", "selected"}));
}

TEST(ItemInfoBag, AddItemRaisesTheCountWithoutARedraw) {
  BagRig rig;
  rig.bag.RefreshItemContents(Counts({1, 1, 1, 1}));
  rig.bag.AddItem(ItemEnum::Cheese, 2);
  EXPECT_EQ(rig.holder->GetItem(ItemEnum::Cheese)->Count, 3);
  // The item now counts 1 + 2 = 3 while the card still shows 1; a refresh is what brings the new
  // number to the view.
  EXPECT_EQ(rig.view->shown[3], "3x1");
}

// The refresh gives the firework's factor to the extra lamps' drawer, so a use raises the chance by it.
TEST(ItemInfoBag, ARefreshGivesTheFireworksFactorToTheExtraLampsDrawer) {
  BagRig rig;
  // The factor is set on the table's row before the refresh and has to survive the build of the
  // item list, which uses that same row.
  rig.firework->Get(1)->magnification = 3;
  rig.drawerSetter->SetOriginalPercentage(0.2f, 0.8f);
  EXPECT_FLOAT_EQ(rig.drawerSetter->GetTriggerPercentage(), 0.2f) << "factor 1 before any refresh";
  rig.bag.RefreshItemContents(Counts({1, 1, 1, 1}));
  // 0.2 times the factor 3 gives 0.6. The float comparison allows for the rounding of that
  // product.
  EXPECT_FLOAT_EQ(rig.drawerSetter->GetTriggerPercentage(), 0.6f);
}

TEST(PlayerItemCountInitializer, NamesTheAnswersItemsAndAShortAnswerChangesNothing) {
  BagRig rig(3);
  auto counts = std::make_shared<GetPlayerItemCountProtocolHolder>();
  auto descriptions = std::make_shared<GameNetwork::GetItemDescriptionProtocolHolder>();
  // The initializer takes a shared pointer while rig.bag is a plain member, so a second handler is
  // built over the rig's parts. Its results can still be read through rig.
  auto bag = std::make_shared<ItemInfoBagHandler>(
      rig.selection, std::make_shared<GameLogic::PetSlotSystem::PetCardPresenter>(rig.view), rig.holder,
      rig.buttons, rig.drawerSetter);
  PlayerItemCountInitializer initializer(counts, descriptions, bag);
  EXPECT_THROW(initializer.InitializePlayerItemCount(), GameFramework::ArgumentException) << "no answer yet";
  EXPECT_EQ(counts->GetIndexByEnum(ItemEnum::LuckyCoin), -1);

  auto description = std::make_shared<GameNetwork::GetItemDescriptionResultPackage>();
  for (const char* name : {"Coin", "Fruit", "Firework", "Cheese"})
    description->ItemDescriptions.push_back({name, std::string(name) + " helps"});
  descriptions->SetNetProtocolPackage(description);
  EXPECT_EQ(descriptions->GetItemNames(), (Strings{"Coin", "Fruit", "Firework", "Cheese"}));
  auto answer = std::make_shared<GameNetwork::GetPlayerItemCountResultPackage>();
  // Five counts meet four descriptions. The first four are matched by position and the trailing 9
  // goes nowhere.
  answer->Items = Counts({4, 0, 2, 7, 9});
  counts->SetNetProtocolPackage(answer);
  initializer.InitializePlayerItemCount();
  EXPECT_EQ(rig.holder->GetItem(ItemEnum::Cheese)->name, "Cheese");
  EXPECT_EQ(rig.holder->GetItem(ItemEnum::Cheese)->description, "Cheese helps");
  EXPECT_EQ(rig.holder->GetItem(ItemEnum::Cheese)->Count, 7);
  EXPECT_EQ(answer->Items[1].name, "Fruit") << "written into the answer's records";
  EXPECT_EQ(rig.view->Marks(), (Strings{"none", "buy", "none"})) << "three buttons on the card";
  EXPECT_EQ(rig.buttons->counts, (std::vector<int>{4, 0, 2, 7})) << "the in-game buttons get the first four";
  EXPECT_EQ(counts->GetItemCountsByEnum(ItemEnum::ShinningFirework), 2);

  // A short answer: the last refresh stays.
  auto shorter = std::make_shared<GameNetwork::GetPlayerItemCountResultPackage>();
  // Three counts cannot cover four items, so the call throws before anything is applied: the coin
  // keeps its 4 and the card its "0x4" although the new answer says 0. Asking this answer for
  // cheese, index 3, is out of range.
  shorter->Items = Counts({0, 0, 0});
  counts->SetNetProtocolPackage(shorter);
  EXPECT_THROW(initializer.InitializePlayerItemCount(), GameFramework::ArgumentException);
  EXPECT_THROW(counts->GetItemCountsByEnum(ItemEnum::Cheese), GameFramework::IndexOutOfRangeException);
  EXPECT_EQ(rig.holder->GetItem(ItemEnum::LuckyCoin)->Count, 4);
  EXPECT_EQ(rig.view->shown[0], "0x4");
}

}  // namespace
