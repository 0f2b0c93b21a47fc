// Gift packs: which packs are on sale and what their rows show, buying a pack (the dialog's entries, the
// checks, the payment, the refresh, a new cat), leaving the shop after a cat; apparel for a chosen cat, the
// apparel page's balance check and the action stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_setter.h"
#include "apparel/apparel_type_converter.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility_queue_commands.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/timer/time_event.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/store_commands.h"
#include "network/queued/queued_steps.h"
#include "network/records/pet_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/texts/remain_time_former.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "petslots/switch_room_facade.h"
#include "rewards/milestone_facade.h"
#include "shop/giftpacks/apparel_page.h"
#include "shop/giftpacks/gift_pack_page.h"
#include "shop/giftpacks/gift_pack_query_presenter.h"
#include "shop/giftpacks/gift_pack_sprite_tables.h"
#include "shop/giftpacks/select_pet_gift_pack_handler.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/localdata/shop_records.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/store_extension_content_view.h"
#include "support/achievement_fakes.h"
#include "support/ads_fakes.h"
#include "support/apparel_fakes.h"
#include "support/call_recorder.h"
#include "support/captured_log.h"
#include "support/facility_fakes.h"
#include "support/fakes.h"
#include "support/protocol_rig.h"
#include "support/reward_fakes.h"
#include "support/shipped_texts.h"
#include "support/shop_fakes.h"
#include "support/shop_purchase_rig.h"
#include "support/test_folders.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/network/pet_room_block.h"
#include "ui/settings/setting_ui.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

// Named, so that its helpers meet no other test file's in a unity batch.
namespace GiftPacksTest {

using namespace GameLogic::IAPSystem;
using GameFramework::MakeDateTime;
using GameNetwork::GiftPackItem;
using GameNetwork::GiftPackType;
using Strings = std::vector<std::string>;
using TestSupport::FakeStoreIAPHandler;
using TestSupport::SeenTipView;
using FakeDialog = TestSupport::FakeConfirmPurchaseDialog;

// Defaults describe the plain case the tests start from: a pack paid in diamonds (payment 1) for
// 100, without a sale period. A payment of 0 makes it a money pack, and a limit of 0 means no
// purchase limit, so its row hides the remaining count and stays buyable. The name is built from
// the id, which is why pack 3 appears as "pack 3" in the dialogs and tips checked below.
GiftPackItem Pack(int id, GiftPackType type, const std::string& goods, int payment = 1, float price = 100,
                  int limit = 0) {
  GiftPackItem pack;
  pack.ID = id;
  pack.GiftType = static_cast<int>(type);
  pack.Name = "pack " + std::to_string(id);
  pack.GoodsID = goods;
  pack.PaymentType = payment;
  pack.Price = price;
  pack.PurchaseLimit = limit;
  return pack;
}

// Takes the pack by value, so the caller's pack keeps no period and the calls can be nested around
// Pack. Dates are text in the form "2020-04-01-00:00:00"; they are stored unchecked here and read
// when the sale rules run, which lets a test pass unreadable text on purpose.
GiftPackItem Limited(GiftPackItem pack, const std::string& start, const std::string& end) {
  pack.LimitedPeriod = true;
  pack.StartDate = start;
  pack.EndDate = end;
  return pack;
}

// Links a goods id, as named in a pack's GoodsID text, to what it gives. For example, Content(401,
// GoodsPet, 3, 1) makes a pack with goods "401" a pack for cat 3. The meaning of itemId depends on
// the type; credits use 0.
GameNetwork::GoodsContent Content(int goodsId, GameNetwork::PurchaseGoodsType type, int itemId, int number) {
  return {goodsId, static_cast<int>(type), itemId, number};
}

// The reply body of the purchase count request for player 7, the id that the rig puts into the
// account. An empty text gives an empty list, which stands for a player who has bought no pack
// yet.
std::string Counts(const std::string& infos) { return R"({"PlayerID":"7","PurchaseInfos":[)" + infos + "]}"; }

// Writes into the recorder shared with the other fakes, so a test can check that the block goes up
// before the refresh steps and comes down after them, not merely that both calls happened.
struct RecordingBlock : GameUI::IPetRoomBlock {
  explicit RecordingBlock(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("PetRoomBlock.Show"); }
  void Hide() override { recorder_->Record("PetRoomBlock.Hide"); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// A request step that notes its run and ends at once.
template <class Step>
class FakeStep : public TestSupport::Fake<Step> {
 public:
  using TestSupport::Fake<Step>::Fake;
  // The base class depends on the template parameter, so its members must be reached through
  // this-> or the names would not be found. Ending within the same call keeps a queue of these
  // steps from needing extra frames, and the recorded order is then the order in which the queue
  // ran them.
  void ExecuteCommand() override {
    this->Note_("Execute");
    this->End_();
  }
};

class FakeBackgroundBag
    : public TestSupport::Fake<GameLogic::PetRoomSystem::PlayerOwnedBgObjectInfoInitializer> {
 public:
  using Fake::Fake;
  void InitializePlayerOwnedBgObjectInfo() override { Note_("InitializePlayerOwnedBgObjectInfo"); }
};

// Records the argument as well as the method name, since the test must see which cat got its
// record: cat 3 gives "IncreasePetAwardCreditStatusData(3)" after the class name.
class FakePetAwardCredit
    : public TestSupport::Fake<GameLogic::PetSlotSystem::PetAwardCreditStatusInitializer> {
 public:
  using Fake::Fake;
  void IncreasePetAwardCreditStatusData(int petId) override {
    NoteCall_("IncreasePetAwardCreditStatusData", petId);
  }
};

// The clock, the packs, the page list and the handler of the page's rules.
struct GiftPackRig {
  // The members are already initialised when this body runs, so it can fill the view and the
  // warehouse first and build the handler last, once everything it takes exists. The rig starts at
  // midnight on 15 April 2020, and the time texts expected in the tests count from there unless
  // they call SetNow.
  GiftPackRig() {
    auto* list = CompositeStoreContentViewTemplate().InstantiateAs<CompositeStoreContentView>(
        runtime->CreateObject("Canvas"));
    list->SetUp();
    // The shared pointer has an empty owner and merely points at the component, so it never
    // deletes it; the object made through the runtime keeps its own lifetime. The runtime must
    // therefore outlive every use of the view. A weak_ptr taken from such a pointer would count as
    // expired at once.
    view = std::shared_ptr<CompositeStoreContentView>(std::shared_ptr<void>(), list);
    auto* wares = runtime->CreateObject("payments").AddComponent<GameUI::SpriteWareHouse>();
    // The sprite names carry their index, so a recorded name tells which entry was picked: payment
    // type 1 shows "pay1", while an entry of credits in the dialog shows "pay2". Changing the
    // order here changes the expected texts in the purchase tests.
    wares->SetSprites({Engine::Sprite("pay0"), Engine::Sprite("pay1"), Engine::Sprite("pay2"),
                       Engine::Sprite("pay3"), Engine::Sprite("pay4")});
    payments = std::shared_ptr<GameUI::SpriteWareHouse>(std::shared_ptr<void>(), wares);
    account->playerId = "7";
    SetNow(MakeDateTime(2020, 4, 15));
    handler = std::make_shared<StoreGiftPackItemConsumableHandler>(
        giftPacks, rig.Make<GameNetwork::GetPlayerGiftPackPurchaseCountCommand>(), account, texts, view,
        contents, pets, clock, parser);
  }
  // Both focus times are set together so that they belong to the same moment. Setting the server's
  // time alone would leave it paired with the device time of an earlier call, and the current time
  // worked out from the two could be off.
  void SetNow(GameFramework::DateTime now) {
    clock->SetServerFocusTime(now);
    clock->SetClientFocusTime(GameNetwork::DeviceLocalNow(*device));
  }
  // Puts a new reply into the holder, so the packs replace the earlier list and are not added to
  // it. The holder is shared with the handler and the presenters, which see the new list without
  // being built again.
  void SetPacks(std::vector<GiftPackItem> packs) {
    auto reply = std::make_shared<GameNetwork::GetStoreGiftPackInfoResultPackage>();
    reply->GiftPackItems = std::move(packs);
    giftPacks->SetNetProtocolPackage(reply);
  }
  // Builds a whole pet list reply in which the cats differ by id alone; the other fields are the
  // same for each. The list replaces the one before. Id 0 is an ordinary cat, not a sign for
  // "none".
  void SetPets(const std::vector<int>& ids) {
    GameNetwork::GetPlayerPetListResultPackage reply;
    for (int id : ids) reply.PetStates.push_back({id, 1, 0, 0, -1, {}});
    pets->SetPetList(reply);
  }
  // Rows exist once view->Produce has made them, so call that first with a count above the index.
  // The cast to a reference throws std::bad_cast if the row is of another kind, which fails the
  // test where the mistake is and not at a later null pointer.
  StoreExtensionContentView& Row(int index) {
    return dynamic_cast<StoreExtensionContentView&>(view->GetByIndex(index));
  }
  // What the requests of the run sent, as "<path> <body>".
  Strings Sent() const {
    // Cuts the address down to the part after its last slash, so a request reads like
    // GetPlayerGiftPackPetApparel {"PlayerID":"7","GiftID":3}. An address without a slash is kept
    // whole, because npos + 1 wraps to 0. The list covers the rig's whole life and is not emptied
    // between steps, so indexes count from the first request of the test.
    Strings sent;
    for (const auto& posted : rig.transport->Requests()) {
      const std::string& url = posted.request.url;
      sent.push_back(url.substr(url.rfind('/') + 1) + " " + posted.request.body);
    }
    return sent;
  }
  // Delivers the answers of the requests sent so far.
  void Frames(int count = 3) {
    // Several frames are run because one answer can lead to the next request. A diamond purchase
    // needs three in turn: the count check, the purchase and the new count. A test that must stop
    // between two requests calls rig.Frame itself, once.
    for (int i = 0; i < count; ++i) rig.Frame();
  }

  TestSupport::ProtocolRig rig;
  // Fifty years of 365 days after the epoch is 20 December 2019, because the twelve leap days
  // since 1970 are not counted. That is well before the rig's server date, so a sale rule that
  // read the device's clock instead of the server's would find the April packs not yet started.
  // Members are initialised in the order they are declared: the runtime takes this clock and the
  // clock holder takes the runtime, so these declarations must keep their order.
  std::shared_ptr<Engine::FakeClock> device = std::make_shared<Engine::FakeClock>(
      std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50));
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(device);
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock =
      std::make_shared<GameNetwork::GameDateTimeTempHolder>(
          std::make_shared<GameNetwork::ClientTimeTempHolder>(),
          std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);
  std::shared_ptr<GameFramework::RegulateDateTimeParser> parser =
      std::make_shared<GameFramework::RegulateDateTimeParser>();
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameNetwork::GetStoreGiftPackInfoProtocolHolder> giftPacks =
      std::make_shared<GameNetwork::GetStoreGiftPackInfoProtocolHolder>();
  std::shared_ptr<GetGoodsContentProtocolHolder> contents = std::make_shared<GetGoodsContentProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> pets =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  std::shared_ptr<CompositeStoreContentView> view;
  std::shared_ptr<GameUI::SpriteWareHouse> payments;
  std::shared_ptr<StoreGiftPackItemConsumableHandler> handler;
};

// The start is exclusive and the end date covers its whole day: with an end of 1 May 00:00:00, the
// pack sells up to and including 2 May 00:00:00. The cases stand one second apart around these
// borders because the two rules tested here differ at exactly one of them.
TEST(GiftPackSale, APeriodSellsAfterItsStartUpToTheDayAfterItsEnd) {
  GiftPackRig rig;
  const GiftPackItem pack =
      Limited(Pack(1, GiftPackType::Normal, "1"), "2020-04-01-00:00:00", "2020-05-01-00:00:00");
  const struct {
    GameFramework::DateTime now;
    bool onSale;
    // At 2 May 00:00:00 the handler still sells the pack, but no whole second is left to show, so
    // the parser no longer counts it as active. At the other four moments both rules agree.
    bool active;  // the time text's whole-second rule
  } cases[] = {
      {MakeDateTime(2020, 4, 1), false, false},           {MakeDateTime(2020, 4, 1, 0, 0, 1), true, true},
      {MakeDateTime(2020, 5, 1, 23, 59, 59), true, true}, {MakeDateTime(2020, 5, 2), true, false},
      {MakeDateTime(2020, 5, 2, 0, 0, 1), false, false},
  };
  StoreExtensionContentParser contentParser(
      rig.clock, std::make_shared<GameLogic::PetRoomSystem::RemainTimeFormer>(rig.texts), rig.parser);
  for (const auto& c : cases) {
    rig.SetNow(c.now);
    EXPECT_EQ(rig.handler->IsProductDuringTime(pack), c.onSale) << rig.parser->ConvertDateTimeToString(c.now);
    // The parser is handed a list with this single pack, so the size of the result, 1 or 0, says
    // whether the pack was kept.
    EXPECT_EQ(contentParser.CalculateActivePackItems({pack}).size(), c.active ? 1u : 0u)
        << rig.parser->ConvertDateTimeToString(c.now);
  }
  // Without a period any dates sell; a period that cannot be read sells nothing and says why.
  EXPECT_TRUE(rig.handler->IsProductDuringTime(Pack(2, GiftPackType::Normal, "1")));
  // Starts capturing after the readable packs have been checked, so the one expected error can
  // come from pack 3 alone. Its dates "soon" and "later" cannot be parsed, and the answer is then
  // "not on sale" and not "no period".
  TestSupport::CapturedLog log;
  EXPECT_FALSE(
      rig.handler->IsProductDuringTime(Limited(Pack(3, GiftPackType::Normal, "1"), "soon", "later")));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Gift pack 3"), 1);
}

// The packs go in with rising ids and come back with falling ones. Normal, cat and allocation
// packs share one list, while apparel page packs have their own. Pack 3 starts in May, so it is
// missing on 15 April and takes its place between 4 and 1 on 10 May, without the packs being set
// again.
TEST(GiftPackSale, ThePagesListThePacksOnSaleNewestFirstEachItsOwnKinds) {
  GiftPackRig rig;
  rig.SetPacks({Pack(1, GiftPackType::Normal, "1"), Pack(2, GiftPackType::ApparelPage, "2"),
                Limited(Pack(3, GiftPackType::Pet, "3"), "2020-05-01-00:00:00", "2020-06-01-00:00:00"),
                Pack(4, GiftPackType::Allocation, "4"), Pack(5, GiftPackType::ApparelPage, "5")});
  // Reduces the packs to their ids in the order found, so that comparing the vectors checks the
  // order as well as the selection.
  auto ids = [](const std::vector<GiftPackItem>& packs) {
    std::vector<int> found;
    for (const auto& pack : packs) found.push_back(pack.ID);
    return found;
  };
  EXPECT_EQ(ids(rig.handler->GetPackOnSaleItems()), (std::vector<int>{4, 1}));
  EXPECT_EQ(ids(rig.handler->GetApparelPageOnSaleItems()), (std::vector<int>{5, 2}));
  rig.SetNow(MakeDateTime(2020, 5, 10));
  EXPECT_EQ(ids(rig.handler->GetPackOnSaleItems()), (std::vector<int>{4, 3, 1}));
}

TEST(GiftPackRows, ARowShowsItsPurchasesLeftItsTimeLeftAndWhetherItCanBeBought) {
  GiftPackRig rig;
  const std::vector<GiftPackItem> packs = {
      Pack(1, GiftPackType::Normal, "1", 1, 100, 3), Pack(2, GiftPackType::Normal, "2"),
      Limited(Pack(3, GiftPackType::Normal, "3", 1, 100, 2), "2020-04-01-00:00:00", "2020-04-20-00:00:00")};
  rig.SetPacks(packs);
  // The rows must exist before the handler fills them, so three are produced for the three packs.
  // Row i shows packs[i].
  rig.view->Produce(GameNetwork::StoreEnum::GiftPackage, 3);
  GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage counts;
  // Pack 1 has two entries, and the first one counts: 3 of 3 bought leaves 0, whereas taking the
  // later entry would leave 3. Pack 2 has no entry and no limit. Pack 3 has bought 1 of 2, so 1 is
  // left.
  counts.PurchaseInfos = {{1, 3}, {3, 1}, {1, 0}};
  for (int i = 0; i < 3; ++i) rig.handler->SetCompositeStoreExtensionContent(packs, i, counts);
  const struct {
    const char* remain;
    bool remainShown;
    bool buyable;
    bool messageShown;
    // An unlimited pack also writes "0" as its remaining count, but the count is hidden and the
    // button works, so the text alone does not mean sold out. For pack 3 the time runs from 15
    // April to the end of 20 April, that is 21 April 00:00, which gives "6d 0h".
    const char* message;
  } rows[] = {{"0", true, false, false, ""}, {"0", false, true, false, ""}, {"1", true, true, true, "6d 0h"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& parts = rig.Row(i).GetExtensionParts();
    EXPECT_EQ(parts.remainCount->GetText(), rows[i].remain);
    EXPECT_EQ(parts.remainObject->ActiveSelf(), rows[i].remainShown);
    // The mask covers the button, so it is shown exactly when the row cannot be bought. Mask and
    // click handling are checked separately because either could be changed without the other.
    EXPECT_EQ(parts.buttonMask->ActiveSelf(), !rows[i].buyable);
    EXPECT_EQ(rig.Row(i).BuyButton().AcceptsClickActions(), rows[i].buyable);
    EXPECT_EQ(parts.messageObject->ActiveSelf(), rows[i].messageShown);
    EXPECT_EQ(parts.message->GetText(), rows[i].message);
  }
}

// Ownership has the last word for cat packs. The counts alone would allow pack 1 and block pack 2;
// the cats turn this around, because cat 3 is owned and cat 4 is not. The limit of pack 2 is then
// enforced later, when the purchase is confirmed.
TEST(GiftPackRows, ACatPacksButtonFollowsWhetherThePlayerHasTheCat) {
  GiftPackRig rig;
  const std::vector<GiftPackItem> packs = {Pack(1, GiftPackType::Pet, "401", 1, 300, 1),
                                           Pack(2, GiftPackType::Pet, "402", 1, 300, 1)};
  rig.SetPacks(packs);
  // The handler finds a pack's cat through its goods: pack 1 names goods 401, and this content
  // says that 401 is cat 3. Without the contents the packs could not be matched with the player's
  // cats.
  rig.contents->IncreaseGoodsContent(Content(401, GameNetwork::PurchaseGoodsType::GoodsPet, 3, 1));
  rig.contents->IncreaseGoodsContent(Content(402, GameNetwork::PurchaseGoodsType::GoodsPet, 4, 1));
  rig.SetPets({0, 3});
  rig.view->Produce(GameNetwork::StoreEnum::GiftPackage, 2);
  GameNetwork::GetPlayerGiftPackPurchaseCountResultPackage counts;
  counts.PurchaseInfos = {{2, 1}};  // pack 1 has a purchase left, pack 2 none
  for (int i = 0; i < 2; ++i) {
    rig.handler->SetCompositeStoreExtensionContent(packs, i, counts);
    // Must come after the extension content, which also sets the button from the purchases left.
    // In the opposite order the count rule would overwrite the ownership rule, and both
    // expectations below would flip.
    rig.handler->SetCompositeStoreIsOwnedPet(packs, i);
  }
  EXPECT_FALSE(rig.Row(0).BuyButton().AcceptsClickActions()) << "cat 3 is the player's";
  EXPECT_TRUE(rig.Row(1).BuyButton().AcceptsClickActions()) << "the confirm refuses at the limit";
}

TEST(GiftPackRows, TheTimeLeftOfEveryPackWithASaleIsWrittenEverySecondUntilCancelled) {
  GiftPackRig rig;
  const std::vector<GiftPackItem> packs = {
      Limited(Pack(1, GiftPackType::Normal, "1"), "2020-04-01-00:00:00", "2020-04-16-00:00:00"),
      Pack(2, GiftPackType::Normal, "2")};
  rig.view->Produce(GameNetwork::StoreEnum::GiftPackage, 2);
  auto contentParser = std::make_shared<StoreExtensionContentParser>(
      rig.clock, std::make_shared<GameLogic::PetRoomSystem::RemainTimeFormer>(rig.texts), rig.parser);
  StoreExtensionContentDisplayer displayer(rig.view, contentParser);
  rig.SetNow(MakeDateTime(2020, 4, 15, 1));
  // Starts the display but writes nothing yet; the first text appears after a full second of
  // updates. The displayer adds up the elapsed time, so two updates of 0.5 seconds make one write.
  displayer.DisplayContentInfo(packs);
  const auto& first = rig.Row(0).GetExtensionParts();
  const auto& second = rig.Row(1).GetExtensionParts();
  displayer.OnUpdate(0.5f);
  EXPECT_EQ(first.message->GetText(), "");
  displayer.OnUpdate(0.5f);
  // From 15 April 01:00 to the end of the sale's last day, 17 April 00:00, there are 47 hours,
  // which is 1 day and 23 hours.
  EXPECT_EQ(first.message->GetText(), "1d 23h");
  EXPECT_EQ(second.message->GetText(), "") << "no sale period";
  rig.SetNow(MakeDateTime(2020, 4, 18));  // past the end: nothing left
  displayer.OnUpdate(1.0f);
  EXPECT_EQ(first.message->GetText(), "0d 0h");
  // After the cancel the clock goes back to a moment when "2d 0h" would be left. The text staying
  // at "0d 0h" through five more seconds shows that writing has stopped, and not merely that the
  // same value was written again.
  displayer.CancelDisplayContentInfo();
  rig.SetNow(MakeDateTime(2020, 4, 15));
  displayer.OnUpdate(5.0f);
  EXPECT_EQ(first.message->GetText(), "0d 0h");
}

// The purchase of a bundle or cat pack over the page's rules, the protocol rig and fakes of what follows.
struct PurchaseRig : GiftPackRig {
  // The base rig is complete before this body runs, so its handler, view and holders can be passed
  // on. The history gets its default data first, because the presenter and the tests read and
  // change it. Fakes of the follow-up work share one recorder, which gives a single ordered list
  // of calls over all of them.
  PurchaseRig() {
    history->WriteDefaultData();
    StoreGiftPackItemQueryPresenter::Dependencies d;
    d.dialog = dialog;
    d.simpleTip = std::make_shared<GameUI::SimpleTipViewPresenter>(tip);
    d.texts = texts;
    d.accountInfo = account;
    d.giftPacks = giftPacks;
    d.contents = contents;
    d.payments = payments;
    d.apparels = apparels;
    d.consumableHandler = handler;
    d.storeIAPHandler = store;
    d.purchasedHistory = history;
    // The inner rig is the ProtocolRig of the base class, so this is its network presenter and not
    // the gift pack presenter built below. For the same reason the tests write rig.rig to reach
    // the transport.
    d.networkConnection = rig.presenter;
    d.purchaseCommand = rig.Make<GameNetwork::PurchaseStoreGiftPackItemCommand>();
    d.consumeTreasureRecord = std::make_shared<TestSupport::FakeConsumeTreasureRecordHandler>(recorder);
    d.petRoomBlock = std::make_shared<RecordingBlock>(recorder);
    d.ownedFacilities =
        std::make_shared<FakeStep<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>>(
            recorder);
    d.ownedBackgrounds =
        std::make_shared<FakeStep<GameLogic::PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand>>(
            recorder);
    d.currencies = std::make_shared<FakeStep<GameNetwork::UpdateCurrencyDisplayQueueCommand>>(recorder);
    d.itemCounts = std::make_shared<FakeStep<GameNetwork::GetPlayerItemCountQueueCommand>>(recorder);
    d.petList = std::make_shared<FakeStep<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand>>(recorder);
    d.facilityBag = std::make_shared<TestSupport::FakePlayerOwnedFacilityInfoInitializer>(recorder);
    d.backgroundBag = std::make_shared<FakeBackgroundBag>(recorder);
    d.itemBag = std::make_shared<TestSupport::FakePlayerItemCountInitializer>(recorder);
    d.petAwardCredit = std::make_shared<FakePetAwardCredit>(recorder);
    d.newApparelHints = std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(recorder);
    d.wornApparels = worn;
    // A command of its own, separate from the one the handler received in the base rig. Both post
    // through the same transport, so their requests appear in one list and take the scripted
    // replies in the order of sending.
    d.purchaseCountCommand = rig.Make<GameNetwork::GetPlayerGiftPackPurchaseCountCommand>();
    d.view = view;
    presenter = std::make_shared<StoreGiftPackItemQueryPresenter>(d);
    // The callback captures this, so the rig must stay where it was built; a copy or a move would
    // leave the presenter recording into the old object. The recorded text carries the cat's id,
    // which lets a test see both the moment of leaving and the cat it is for.
    presenter->RegisterOnClickLeaveShopButtonAfterPurchasePet(
        [this](int petId) { recorder->Record("leave shop " + std::to_string(petId)); });
  }
  // Returns a copy of the calls so far. Keep it in a variable before searching it with std::find:
  // begin and end taken from two separate Calls() would belong to different vectors.
  Strings Calls() const { return recorder->Calls(); }

  TestSupport::TestFolders folders;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<SeenTipView> tip = std::make_shared<SeenTipView>();
  std::shared_ptr<FakeDialog> dialog = std::make_shared<FakeDialog>(recorder);
  std::shared_ptr<FakeStoreIAPHandler> store = std::make_shared<FakeStoreIAPHandler>(recorder);
  std::shared_ptr<TestSupport::FakePetApparelInfoFinder> apparels =
      std::make_shared<TestSupport::FakePetApparelInfoFinder>();
  std::shared_ptr<TestSupport::RecordingPetApparelInfoTempHolder> worn =
      std::make_shared<TestSupport::RecordingPetApparelInfoTempHolder>();
  // Built from the folders and the tip, so both must be declared above it. Members are destroyed
  // in reverse order, so the folders also outlive the history that was made in them.
  std::shared_ptr<RecordPurchasedHistoryLocalTxtHolder> history = TestSupport::PurchasedHistory(folders, tip);
  std::shared_ptr<StoreGiftPackItemQueryPresenter> presenter;
};

// The entries follow the order of ids in "101-102-103-104", whatever their types. Credits show a
// currency sprite with their number, and an apparel shows the sprite of its definition. The item
// and the cat each keep a place with no sprite and an amount of 0, so the hat stays in fourth
// position.
TEST(GiftPackPurchase, TheDialogListsEachGoodsOfThePackInOrderAndNeedsTheDiamondsOfItsPrice) {
  PurchaseRig rig;
  using Type = GameNetwork::PurchaseGoodsType;
  rig.contents->IncreaseGoodsContent(Content(101, Type::GoodsCredit, 0, 5000));
  rig.contents->IncreaseGoodsContent(Content(102, Type::GoodsItem, 3, 5));
  rig.contents->IncreaseGoodsContent(Content(103, Type::GoodsPet, 4, 1));
  rig.contents->IncreaseGoodsContent(Content(104, Type::GoodsApparel, 10001, 1));
  GameLogic::ApparelSystem::PetApparelDefine hat;
  hat.apparelId = 10001;
  hat.apparelSprite = Engine::Sprite("hat");
  rig.apparels->Add(hat);
  const GiftPackItem pack = Pack(1, GiftPackType::Normal, "101-102-103-104", 1, 100);
  // The two balances stand on either side of the price of 100: 99 is refused with a tip and the
  // dialog is left untouched, while exactly 100 is enough. The recorder and the titles are cleared
  // in each round, since they would otherwise still hold the round before.
  for (const auto& [diamonds, opens] : {std::pair{99, false}, std::pair{100, true}}) {
    SCOPED_TRACE(diamonds);
    rig.recorder->Clear();
    rig.tip->titles.clear();
    rig.account->CurrentDiamonds = diamonds;
    rig.presenter->OpenItemDisplay(pack, GiftPackType::Normal);
    if (!opens) {
      EXPECT_EQ(rig.tip->titles, Strings{"Not enough coins."});
      EXPECT_TRUE(rig.Calls().empty());
      continue;
    }
    EXPECT_TRUE(rig.tip->titles.empty());
    EXPECT_EQ(rig.Calls(), (Strings{"ConfirmPurchaseDialogPresenter.BuildContent([pay2 5000][ 0][ 0][hat 1])",
                                    "ConfirmPurchaseDialogPresenter.SetCurrencySprite(pay1)",
                                    "ConfirmPurchaseDialogPresenter.SetCurrencyAmount(100)",
                                    "ConfirmPurchaseDialogPresenter.SetTitle(pack 1)",
                                    "ConfirmPurchaseDialogPresenter.Show"}));
  }
  // A money pack is not checked against the diamonds and shows its price as it is.
  rig.recorder->Clear();
  rig.account->CurrentDiamonds = 0;
  rig.presenter->OpenItemDisplay(Pack(2, GiftPackType::Normal, "101", 0, 2.99f), GiftPackType::Normal);
  // The third recorded call is the amount, after the content and the currency sprite. With at(), a
  // dialog that never opened throws here instead of reading past the end.
  EXPECT_EQ(rig.Calls().at(2), "ConfirmPurchaseDialogPresenter.SetCurrencyAmount(2.99)");
}

// The limit is 2 and the server reports 1 purchase, so one more is allowed. The replies are used
// in the order in which they are scripted: the count check, the purchase, and the count that
// updates the row. The pack must be in the holder and its row must exist, or the last step would
// have nothing to write to.
TEST(GiftPackPurchase, ADiamondPackIsBoughtAfterTheCountCheckThenRefreshedAndItsRowCountedAgain) {
  PurchaseRig rig;
  rig.account->CurrentDiamonds = 500;
  const GiftPackItem pack = Pack(1, GiftPackType::Normal, "101", 1, 100, 2);
  rig.SetPacks({pack});
  rig.contents->IncreaseGoodsContent(Content(101, GameNetwork::PurchaseGoodsType::GoodsCredit, 0, 5000));
  rig.view->Produce(GameNetwork::StoreEnum::GiftPackage, 1);
  rig.presenter->OpenItemDisplay(pack, GiftPackType::Normal);
  // Drops the calls made by opening the dialog, so the list below starts with the confirm.
  rig.recorder->Clear();
  rig.rig.transport->ScriptText(Counts(R"({"GiftID":1,"PurchaseCount":1})"));
  rig.rig.transport->ScriptText(
      R"({"GiftID":1,"GoodsContentList":[{"GoodsID":101,"Type":1,"ItemID":0,"Number":5000}],"Result":true})");
  rig.rig.transport->ScriptText(Counts(R"({"GiftID":1,"PurchaseCount":2})"));
  rig.dialog->Confirm();
  rig.Frames();
  ASSERT_EQ(rig.Sent().size(), 3u);
  EXPECT_EQ(rig.Sent()[1], R"(PurchaseStoreGiftPackItem {"PlayerID":"7","GiftID":1,"Payload":""})");
  // The order matters. The spent diamonds are recorded first, then the block covers the room. The
  // steps that fetch owned things run before the bags are initialised, so the bags are filled from
  // fresh replies. The block and the dialog go away after that. Comparing the whole list also
  // catches an extra or repeated call.
  EXPECT_EQ(
      rig.Calls(),
      (Strings{"ConsumeTreasureRecordHandler.IncreaseConsumedDiamond(100)", "PetRoomBlock.Show",
               "GetPlayerOwnedFacilityInfoQueueCommand.Execute",
               "GetPlayerOwnedBGObjectInfoQueueCommand.Execute", "UpdateCurrencyDisplayQueueCommand.Execute",
               "GetPlayerItemCountQueueCommand.Execute", "GetPlayerPetListQueueCommand.Execute",
               "PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo",
               "PlayerOwnedBgObjectInfoInitializer.InitializePlayerOwnedBgObjectInfo",
               "PlayerItemCountInitializer.InitializePlayerItemCount", "PetRoomBlock.Hide",
               "ConfirmPurchaseDialogPresenter.Hide"}));
  EXPECT_EQ(rig.tip->titles, Strings{"Purchase complete! pack 1"});
  // The last reply says 2 purchases with a limit of 2, so nothing is left and the button is
  // switched off. The row got this from the new count, as the test does not fill it itself.
  EXPECT_EQ(rig.Row(0).GetExtensionParts().remainCount->GetText(), "0");
  EXPECT_FALSE(rig.Row(0).BuyButton().AcceptsClickActions());
  EXPECT_TRUE(rig.store->receipt.empty());
  EXPECT_TRUE(rig.history->GetRecordPurchasedArray().empty());

  // Used up: the check refuses and nothing is bought.
  rig.recorder->Clear();
  // The server's count decides, not the state of the row or dialog. With 2 of 2 bought, the
  // confirm sends this one check and stops: four requests in total, no purchase, no refresh and no
  // block, just the tip and the closing of the dialog.
  rig.rig.transport->ScriptText(Counts(R"({"GiftID":1,"PurchaseCount":2})"));
  rig.dialog->Confirm();
  rig.Frames();
  EXPECT_EQ(rig.Sent().size(), 4u);
  EXPECT_EQ(rig.tip->titles.back(), "Gift package is not enough");
  EXPECT_EQ(rig.Calls(), Strings{"ConfirmPurchaseDialogPresenter.Hide"});
}

// The record of a pending purchase is there so that a paid receipt is not lost while the server
// has yet to answer. It must exist before the request is answered and be gone after any answer, so
// both results run through the same steps, each with a fresh rig.
TEST(GiftPackPurchase, AMoneyPackIsPendingFromTheStoresReceiptUntilTheServerAnswersEvenARefusal) {
  for (bool result : {true, false}) {
    SCOPED_TRACE(result);
    PurchaseRig rig;
    const GiftPackItem pack = Pack(2, GiftPackType::Normal, "101", 0, 2.99f);
    rig.SetPacks({pack});
    rig.store->receipt = "receipt-2";
    rig.presenter->OpenItemDisplay(pack, GiftPackType::Normal);
    rig.rig.transport->ScriptText(Counts(""));
    rig.dialog->Confirm();
    // A single frame delivers the count reply. The store payment and the purchase request follow
    // from it, but no reply is scripted for that request, so it stays open. This gives the test a
    // moment between payment and answer in which to look at the history.
    rig.rig.Frame();
    const Strings paid = rig.Calls();
    EXPECT_NE(std::find(paid.begin(), paid.end(), "StoreIAPHandler.PurchaseProduct(1,2)"), paid.end());
    ASSERT_EQ(rig.history->GetRecordPurchasedArray().size(), 1u);
    EXPECT_EQ(rig.history->GetRecordPurchasedArray()[0].purchaseType,
              static_cast<int>(RecordPurchasedType::GiftPack));
    EXPECT_EQ(rig.history->GetRecordPurchasedArray()[0].goodsId, "2");
    ASSERT_EQ(rig.Sent().size(), 2u);
    EXPECT_EQ(rig.Sent()[1],
              R"(PurchaseStoreGiftPackItem {"PlayerID":"7","GiftID":2,"Payload":"receipt-2"})");
    // Answers the request left open above. An accepted and a refused purchase differ here by the
    // Result field and afterwards by the tip; the pending record is removed in both.
    rig.rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(std::string(R"({"GiftID":2,"Result":)") +
                                                                  (result ? "true" : "false") + "}"));
    rig.Frames();
    EXPECT_TRUE(rig.history->GetRecordPurchasedArray().empty());
    EXPECT_EQ(rig.tip->titles.back(), result ? "Purchase complete! pack 2" : "Purchase error.");
    // Money is not a treasure of the game, so nothing may be recorded as consumed, even when the
    // purchase succeeds.
    for (const auto& call : rig.Calls()) EXPECT_EQ(call.find("IncreaseConsumed"), std::string::npos) << call;
  }
}

// The rig holds no goods contents, so the new cat's id 3 comes from the goods list of the purchase
// reply, not from the pack's "401". The balance of 300 equals the price, which is enough to open
// the dialog.
TEST(GiftPackPurchase, ACatPackGivesTheNewCatItsRecordsAndItsTipLeavesTheShopForIt) {
  PurchaseRig rig;
  rig.account->CurrentDiamonds = 300;
  const GiftPackItem pack = Pack(4, GiftPackType::Pet, "401", 1, 300);
  rig.SetPacks({pack});
  rig.presenter->OpenItemDisplay(pack, GiftPackType::Pet);
  rig.rig.transport->ScriptText(Counts(""));
  rig.rig.transport->ScriptText(
      R"({"GiftID":4,"GoodsContentList":[{"GoodsID":401,"Type":7,"ItemID":3,"Number":1}],"Result":true})");
  rig.dialog->Confirm();
  rig.Frames();
  const Strings calls = rig.Calls();
  for (const char* call : {"PetAwardCreditStatusInitializer.IncreasePetAwardCreditStatusData(3)",
                           "NewApparelHintStatusHandler.AddNewPet(3)"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
  EXPECT_EQ(rig.worn->AddedPets(), std::vector<int>{3});
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "leave shop 3"), calls.end())
      << "not before the tip's confirm";
  // Stands for the player pressing the tip's button. Leaving the shop hangs on this press, so the
  // player sees the purchase tip first.
  rig.tip->confirm();
  EXPECT_EQ(rig.Calls().back(), "leave shop 3");

  // A reply that gives no cat only closes its tip.
  rig.recorder->Clear();
  rig.rig.transport->ScriptText(Counts(""));
  // The purchase succeeds but its goods list is empty. The confirm of this new tip must not lead
  // to the cat of the purchase before, which would happen if the earlier action were kept.
  rig.rig.transport->ScriptText(R"({"GiftID":4,"GoodsContentList":[],"Result":true})");
  rig.dialog->Confirm();
  rig.Frames();
  rig.tip->confirm();
  for (const auto& call : rig.Calls()) EXPECT_EQ(call.find("leave shop"), std::string::npos) << call;
}

class FakeStoreMenu : public TestSupport::Fake<StoreMenuContentPresenter> {
 public:
  using Fake::Fake;
  void Hide() override { Note_("Hide"); }
};

// Keeps the registered action instead of recording it, so the test can play the part of the tip
// and trigger the leaving itself. The default action does nothing, because calling an empty
// std::function would throw; if nobody registers, the test fails on the missing calls.
class FakeGiftPackContent : public TestSupport::Fake<StoreExtensionContentPresenter> {
 public:
  using Fake::Fake;
  void RegisterOnClickLeaveShopButtonAfterPurchasePet(std::function<void(int)> action) override {
    leave = std::move(action);
  }
  std::function<void(int)> leave = [](int) {};
};

// Not the same as the FakeDialog alias above, which records the dialog's content and can be
// confirmed. This one notes just the setup, and both record under the name of the real presenter.
class FakeConfirmDialog : public TestSupport::Fake<ConfirmPurchaseDialogPresenter> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
};

class FakeSwitchRoom : public TestSupport::Fake<GameLogic::PetSlotSystem::SwitchRoomFacade> {
 public:
  using Fake::Fake;
  void ClosePetCardWithoutStateMachine() override { Note_("ClosePetCardWithoutStateMachine"); }
};

class FakeFreeCamera : public TestSupport::Fake<GameUI::FreeMoveCameraFacade> {
 public:
  using Fake::Fake;
  void SwitchToAroundIslandMode() override { Note_("SwitchToAroundIslandMode"); }
};

class FakeMileStones : public TestSupport::Fake<GameLogic::RewardSystem::MileStoneFacade> {
 public:
  using Fake::Fake;
  void CloseMilestoneUI() override { Note_("CloseMilestoneUI"); }
};

class FakeFacilityHomePage : public TestSupport::Fake<GameLogic::FacilitySystem::FacilityHomePageFacade> {
 public:
  using Fake::Fake;
  void HideAllInstallPanel() override { Note_("HideAllInstallPanel"); }
};

class FakeSettings : public TestSupport::Fake<GameUI::SettingUIFacade> {
 public:
  using Fake::Fake;
  void HideSettingUI() override { Note_("HideSettingUI"); }
};

class FakeAchievements : public TestSupport::Fake<GameLogic::AchievementSystem::AchievementFacade> {
 public:
  using Fake::Fake;
  void HideAchievementPanel() override { Note_("HideAchievementPanel"); }
};

class FakeAwardTip : public TestSupport::Fake<GameLogic::PetRoomSystem::GainAwardTipPresenter> {
 public:
  using Fake::Fake;
  void Hide() override { Note_("Hide"); }
};

// SetUp prepares the purchase dialog and registers the leave action with the content presenter;
// before it, calling leave would do nothing. Two of the expected calls are variants
// "WithoutStateMachine". The whole list is compared, so a window added to the leaving must be
// added here too, at its right place.
TEST(LeaveShopAfterACat, EveryWindowOverTheRoomClosesInOrderWithoutTheBackKey) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto content = std::make_shared<FakeGiftPackContent>(recorder);
  StoreContentSetter setter(
      std::make_shared<FakeConfirmDialog>(recorder), std::make_shared<FakeStoreMenu>(recorder), content,
      std::make_shared<TestSupport::FakeAnnouncementFacade>(recorder),
      std::make_shared<FakeSwitchRoom>(recorder), std::make_shared<TestSupport::FakeAdsUIPresenter>(recorder),
      std::make_shared<FakeFreeCamera>(recorder),
      std::make_shared<TestSupport::FakeDailyRewardFacade>(recorder),
      std::make_shared<FakeMileStones>(recorder), std::make_shared<FakeFacilityHomePage>(recorder),
      std::make_shared<FakeSettings>(recorder), std::make_shared<FakeAchievements>(recorder),
      std::make_shared<FakeAwardTip>(recorder));
  setter.SetUp();
  EXPECT_EQ(recorder->Calls(), Strings{"ConfirmPurchaseDialogPresenter.SetUp"});
  recorder->Clear();
  // Calls the registered action directly with cat 3, while the setter is still alive. The eleven
  // calls that follow do not depend on the id, which appears in none of them.
  content->leave(3);
  EXPECT_EQ(
      recorder->Calls(),
      (Strings{"StoreMenuContentPresenter.Hide", "AnnouncementFacade.HideAnnouncement",
               "SwitchRoomFacade.ClosePetCardWithoutStateMachine", "AdsUIPresenter.Close",
               "FreeMoveCameraFacade.SwitchToAroundIslandMode",
               "DailyRewardFacade.HideDailyRewardUIWithoutStateMachine", "MileStoneFacade.CloseMilestoneUI",
               "FacilityHomePageFacade.HideAllInstallPanel", "SettingUIFacade.HideSettingUI",
               "AchievementFacade.HideAchievementPanel", "GainAwardTipPresenter.Hide"}));
}

// The exchange tip's view: what it shows and its two buttons.
struct SeenExchangeTip : GameUI::IPurchaseSpecifyTipView {
  // The listener is kept in a public member, so a test presses the button by calling confirm().
  // The returned subscription goes to the presenter, which must hold it as the real view's caller
  // would.
  Engine::Subscription RegisterOnConfirmButtonClickEvent(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCancelButtonClickEvent(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  // Joins sprite and name into one text, so a single comparison checks both:
  // "PetApparelGiftPackCompact3 pack 3". The right side, which shows the cat, keeps the name and
  // ignores the sprite.
  void SetLeftItemStatus(const Engine::Sprite& sprite, const std::string& name) override {
    left = sprite.Name() + " " + name;
  }
  void SetRightItemStatus(const Engine::Sprite&, const std::string& name) override { right = name; }
  void SetConsumeAmountText(const std::string& text) override { amount = text; }
  void SetPaymentTypeSprite(const Engine::Sprite& sprite) override { payment = sprite.Name(); }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  Engine::SingleListener<> confirm, cancel;
  std::string left, right, amount, payment;
  bool shown = false;
};

// The cat choice over the shipped cats 0 to 7, of which the player has 3, 5 and 7.
struct CatChoiceRig : PurchaseRig {
  // The owned cats are set before the allocation presenter is set up, since its model sorts the
  // cats from this list and the table. The view is made for 8 buttons, one for each of the cats 0
  // to 7. The exchange view is a member and exists by the time this body runs.
  CatChoiceRig() {
    for (int id = 0; id < 8; ++id) petTable->Add({id});
    SetPets({3, 5, 7});
    auto* tipView = GameUI::AllocationTipViewTemplate(8).InstantiateAs<GameUI::AllocationTipView>(
        runtime->CreateObject("UpperCanvas"));
    tipView->SetUp();
    allocationView = tipView;
    allocation = std::make_shared<GameUI::AllocationTipPresenter>(
        std::make_shared<GameUI::AllocationTipModel>(
            std::make_shared<GameLogic::PetRoomSystem::PetInfoSorter>(pets, petTable)),
        std::shared_ptr<GameUI::AllocationTipView>(std::shared_ptr<void>(), tipView), petInfo, texts, pets);
    allocation->SetUp();
    exchange = std::make_shared<GameUI::PurchaseSpecifyTipPresenter>(exchangeView);
  }
  // Sends the click through the event system, so the button's own handling decides whether it
  // counts, as with a real press. The path is relative to the allocation view and must name an
  // existing child, because the result is dereferenced directly.
  void Click(const std::string& path) {
    runtime->Extension<Engine::UI::EventSystem>().Click(*allocationView->GetGameObject().FindChild(path));
  }

  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoTable> petTable =
      std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>();
  // Takes the table declared above it, so the two must keep this order. The finder shares that
  // table with the sorter, and the ids added in the constructor are therefore known to both.
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfo =
      std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
          petTable,
          std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(
              GameLogic::PetRoomSystem::ShippedPetExternalSettings()),
          texts);
  GameUI::AllocationTipView* allocationView = nullptr;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocation;
  std::shared_ptr<SeenExchangeTip> exchangeView = std::make_shared<SeenExchangeTip>();
  std::shared_ptr<GameUI::PurchaseSpecifyTipPresenter> exchange;
};

TEST(PetApparelGiftPack, TheFirstCatWithoutTheApparelIsChosenAnotherCanBeAndTheNewApparelIsMarkedForIt) {
  CatChoiceRig rig;
  rig.account->CurrentDiamonds = 500;
  GiftPackItem sailor = Pack(3, GiftPackType::Allocation, "401-402", 1, 150);
  // Selects the pack's picture in the exchange tip: image 3 leads to the sprite
  // "PetApparelGiftPackCompact3" in the default sprite settings.
  sailor.ImageID = 3;
  rig.SetPacks({sailor});
  auto bag = std::make_shared<TestSupport::FakeUpdatePetApparelBagQueueCommand>(rig.recorder);
  SelectPetGiftPackHandler handler(
      rig.allocation, rig.exchange, rig.rig.Make<GameNetwork::GetPlayerGiftPackPetApparelCommand>(),
      rig.rig.Make<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand>(), rig.account, rig.texts,
      std::make_shared<RecordingBlock>(rig.recorder),
      std::make_shared<GameUI::SimpleTipViewPresenter>(rig.tip), rig.giftPacks, rig.payments, rig.store,
      std::make_shared<TestSupport::FakeOpenSelectPetNewApparelHintHandler>(rig.recorder),
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(rig.recorder),
      std::make_shared<GameLogic::ApparelSystem::ApparelTypeConverter>(), bag,
      std::make_shared<PetApparelGiftPackSpriteSettingTable>(
          PetApparelGiftPackSpriteSettingTable::DefaultSettings()),
      rig.petInfo, rig.pets, rig.rig.presenter, rig.history);
  using Status = GameUI::AllocationTipUIStatus;
  // The reply lists the cats that already have the apparel, not those that may get it. Of the
  // player's cats 3, 5 and 7, cat 3 is therefore marked as owning it, and the choice falls between
  // 7 and 5.
  rig.rig.transport->ScriptText(R"({"PlayerID":"7","GiftID":3,"Pets":[3]})");
  handler.OpenAllocationWithApparel(3);
  rig.Frames();
  EXPECT_EQ(rig.Sent().at(0), R"(GetPlayerGiftPackPetApparel {"PlayerID":"7","GiftID":3})");
  EXPECT_EQ(rig.allocation->GetPetStatus(3), Status::PetOwnedItem);
  EXPECT_EQ(rig.allocation->GetPetStatus(7), Status::SelectedPet) << "the first in button order";
  EXPECT_EQ(rig.allocation->GetPetStatus(5), Status::OwnedPet);
  // Cat 3's button does nothing; cat 5's chooses it, and the exchange tip shows it.
  rig.Click("buttonParent_/AllocationUIButtonView3");
  EXPECT_EQ(rig.allocation->GetPetStatus(7), Status::SelectedPet);
  rig.Click("buttonParent_/AllocationUIButtonView5");
  // One cat is chosen at a time: choosing 5 puts 7 back to a plain owned cat. Both are checked,
  // because two selected cats would leave it unclear which one the purchase is for.
  EXPECT_EQ(rig.allocation->GetPetStatus(5), Status::SelectedPet);
  EXPECT_EQ(rig.allocation->GetPetStatus(7), Status::OwnedPet);
  rig.Click("confirmButton_");
  EXPECT_TRUE(rig.exchangeView->shown);
  EXPECT_EQ(rig.exchangeView->left, "PetApparelGiftPackCompact3 pack 3");
  EXPECT_EQ(rig.exchangeView->right, rig.petInfo->FindName(5));
  EXPECT_EQ(rig.exchangeView->amount, "150");
  EXPECT_EQ(rig.exchangeView->payment, "pay1");

  // Paid in diamonds on the server: no store, the localized text as the payload.
  rig.recorder->Clear();
  // The ids in ItemIDList become one hint each, with the apparel's type found by the converter:
  // 10001 gives type 0, 20001 type 1 and 30001 type 2. The cat's bag is updated before the hints
  // are added, and the room's hint is checked once, after the last of them, so it sees all three.
  rig.rig.transport->ScriptText(R"({"GiftID":3,"PetID":5,"ItemIDList":"10001-20001-30001","Result":true})");
  rig.exchangeView->confirm();
  rig.Frames();
  EXPECT_EQ(
      rig.Sent().back(),
      R"(PurchaseStorePetApparelGiftPackItem {"PlayerID":"7","GiftID":3,"PetID":5,"Payload":"Not enough coins to play."})");
  EXPECT_EQ(rig.Calls(),
            (Strings{"PetRoomBlock.Show", "UpdatePetApparelBagQueueCommand.Execute(5)",
                     "NewApparelHintStatusHandler.AddNewApparelInData(5,0,10001)",
                     "NewApparelHintStatusHandler.AddNewApparelInData(5,1,20001)",
                     "NewApparelHintStatusHandler.AddNewApparelInData(5,2,30001)",
                     "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint", "PetRoomBlock.Hide"}));
  EXPECT_EQ(rig.tip->titles.back(), "Purchase complete! pack 3");
  // A finished purchase closes both windows, the exchange tip and the cat choice behind it.
  EXPECT_FALSE(rig.exchangeView->shown);
  EXPECT_FALSE(rig.allocationView->IsActive());

  // Every cat owns it: nothing is chosen and the confirm goes nowhere.
  rig.rig.transport->ScriptText(R"({"PlayerID":"7","GiftID":3,"Pets":[3,5,7]})");
  handler.OpenAllocationWithApparel(3);
  rig.Frames();
  EXPECT_EQ(rig.allocation->GetPetStatus(7), Status::PetOwnedItem);
  // With no cat selected there is nobody to buy for, so the confirm must not open the exchange
  // tip. The tip was hidden by the purchase above, which is why a plain check of shown is enough.
  rig.Click("confirmButton_");
  EXPECT_FALSE(rig.exchangeView->shown);
}

// No cat owns the apparel here, so the first in button order, cat 7, is chosen without a click.
// Its id must be in the pending record as well as in the request, because the receipt alone does
// not say which cat the apparel was bought for.
TEST(PetApparelGiftPack, AMoneyPackIsPaidAtTheStoreKeptPendingForItsCatAndARefusalSaysItFailed) {
  CatChoiceRig rig;
  rig.SetPacks({Pack(9, GiftPackType::Allocation, "401", 0, 4.99f)});
  rig.store->receipt = "receipt-9";
  SelectPetGiftPackHandler handler(
      rig.allocation, rig.exchange, rig.rig.Make<GameNetwork::GetPlayerGiftPackPetApparelCommand>(),
      rig.rig.Make<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand>(), rig.account, rig.texts,
      std::make_shared<RecordingBlock>(rig.recorder),
      std::make_shared<GameUI::SimpleTipViewPresenter>(rig.tip), rig.giftPacks, rig.payments, rig.store,
      std::make_shared<TestSupport::FakeOpenSelectPetNewApparelHintHandler>(rig.recorder),
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(rig.recorder),
      std::make_shared<GameLogic::ApparelSystem::ApparelTypeConverter>(),
      std::make_shared<TestSupport::FakeUpdatePetApparelBagQueueCommand>(rig.recorder),
      std::make_shared<PetApparelGiftPackSpriteSettingTable>(
          PetApparelGiftPackSpriteSettingTable::DefaultSettings()),
      rig.petInfo, rig.pets, rig.rig.presenter, rig.history);
  rig.rig.transport->ScriptText(R"({"PlayerID":"7","GiftID":9,"Pets":[]})");
  handler.OpenAllocationWithApparel(9);
  rig.Frames();
  rig.Click("confirmButton_");
  // Unlike a bundle, this purchase needs no count check first: the payment, the pending record and
  // the request all happen within this call, since the store's fake answers at once. No frame is
  // run before the checks, and the request stays open because no reply is scripted for it.
  rig.exchangeView->confirm();
  const Strings calls = rig.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "StoreIAPHandler.PurchaseProduct(1,9)"), calls.end());
  ASSERT_EQ(rig.history->GetRecordPurchasedArray().size(), 1u);
  EXPECT_EQ(rig.history->GetRecordPurchasedArray()[0].purchaseType,
            static_cast<int>(RecordPurchasedType::PetApparelGiftPack));
  EXPECT_EQ(rig.history->GetRecordPurchasedArray()[0].petId, 7);
  EXPECT_EQ(
      rig.Sent().back(),
      R"(PurchaseStorePetApparelGiftPackItem {"PlayerID":"7","GiftID":9,"PetID":7,"Payload":"receipt-9"})");
  // The server's refusal also counts as an answer, so the pending record goes away. The tip text
  // differs from the one for a refused bundle, which is "Purchase error."
  rig.rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(R"({"GiftID":9,"PetID":7,"Result":false})"));
  rig.Frames();
  EXPECT_TRUE(rig.history->GetRecordPurchasedArray().empty());
  EXPECT_EQ(rig.tip->titles.back(), "Purchase failed");
}

// An empty text gives an empty list, and a piece that is not a number is skipped while the pieces
// around it keep their order. The error quotes the whole text and not just the broken piece, so
// the log shows which reply it came from.
TEST(ApparelIdList, SeveralIdsInOrderAndABrokenPieceLeftOutWithAnError) {
  TestSupport::CapturedLog log;
  EXPECT_EQ(ParseApparelIdList("10001-20001-30001"), (std::vector<int>{10001, 20001, 30001}));
  EXPECT_EQ(ParseApparelIdList(""), std::vector<int>{});
  EXPECT_EQ(ParseApparelIdList("10001-x-30001"), (std::vector<int>{10001, 30001}));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "10001-x-30001"), 1);
}

TEST(ApparelStore, AnApparelNeedsItsPriceInThePacksOwnCurrency) {
  GiftPackRig rig;
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto tip = std::make_shared<SeenTipView>();
  auto petList = std::make_shared<FakeStep<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand>>(recorder);
  // The null arguments are collaborators that this path does not reach: it ends with the balance
  // check or with the question of who owns the apparel. A test that goes further, to the choice or
  // the purchase, has to supply them.
  ApparelStoreHandler handler(petList, rig.pets, nullptr, nullptr, std::make_shared<RecordingBlock>(recorder),
                              nullptr, nullptr, rig.payments, nullptr, nullptr,
                              rig.rig.Make<GameNetwork::GetPetsWithSpecificApparelCommand>(), rig.account,
                              rig.texts, std::make_shared<GameUI::SimpleTipViewPresenter>(tip), nullptr,
                              rig.giftPacks, nullptr, nullptr, nullptr, nullptr, nullptr);
  using GameUI::CurrencyType;
  const struct {
    CurrencyType currency;
    // Points at the account field of the currency, so one loop can set each balance in turn. The
    // account is shared with the handler, which sees the change at once.
    int* balance;
  } cases[] = {{CurrencyType::Coin, &rig.account->CurrentCredits},
               {CurrencyType::Diamond, &rig.account->CurrentDiamonds},
               {CurrencyType::Yarn, &rig.account->CurrentYarns},
               {CurrencyType::SilverVine, &rig.account->CurrentSilverVines}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    // The balances of earlier rounds stay at 500, so in the diamond round the player has 500
    // credits but 499 diamonds. The refusal then shows that the pack's own currency is checked; a
    // check against another balance would let the purchase through.
    const GiftPackItem pack = Pack(5, GiftPackType::ApparelPage, "407", static_cast<int>(c.currency), 500);
    *c.balance = 499;
    recorder->Clear();
    tip->titles.clear();
    handler.OpenAllocationWithApparel(pack, 10002);
    EXPECT_EQ(tip->titles, Strings{"Not enough coins."});
    // The refusal comes before any work: not even the cat list is fetched.
    EXPECT_TRUE(recorder->Calls().empty());
    *c.balance = 500;
    // The owners' answer is refused: only what was asked matters here.
    rig.rig.transport->Script(Engine::FakeHttpTransport::Status(400));
    handler.OpenAllocationWithApparel(pack, 10002);
    rig.Frames();
    EXPECT_EQ(recorder->Calls(), Strings{"GetPlayerPetListQueueCommand.Execute"})
        << "the cat list is fetched again";
    EXPECT_EQ(rig.Sent().back(), R"(GetPetsWithSpecificApparel {"PlayerID":"7","ApparelID":10002})");
  }
}

// The stack holds at most four actions, and adding a fifth drops the oldest. PopFirstAction runs
// the latest one, while PopAction runs the latest two, newest first, as long as there are that
// many.
TEST(ActionStack, KeepsTheFourLatestAndPopsTheTwoLatestIgnoringAnAddWhileTheFirstRuns) {
  ActionStack stack;
  Strings ran;
  // The number is captured by value, because each action runs after the loop variable is gone.
  // Adding 1 to 5 leaves 2, 3, 4 and 5.
  for (int i = 1; i <= 5; ++i) stack.AddAction([&ran, i] { ran.push_back(std::to_string(i)); });
  EXPECT_EQ(stack.Count(), 4);
  stack.PopFirstAction();
  EXPECT_EQ(ran, Strings{"5"});
  // The stack now holds 2, 3, 4 and 6. While 6 runs it tries to add another action, which must be
  // dropped; otherwise the second half of PopAction could run the new action instead of 4, and the
  // count would not come to 2.
  stack.AddAction([&] {
    ran.push_back("6");
    stack.AddAction([&ran] { ran.push_back("ignored"); });
  });
  stack.PopAction();
  EXPECT_EQ(ran, (Strings{"5", "6", "4"}));
  EXPECT_EQ(stack.Count(), 2);
  stack.PopAction();
  // The call before this one ran 3 and 2 and emptied the stack. Popping an empty stack must do
  // nothing, so neither the list nor the count changes.
  stack.PopAction();
  EXPECT_EQ(ran, (Strings{"5", "6", "4", "3", "2"}));
  EXPECT_EQ(stack.Count(), 0);
}

}  // namespace GiftPacksTest
