// The season pass: the claim rule behind the hint dot, the cells' states, a stale definition, the experience
// step, the press on a cell and the claim, the panel's layout and header, and the ticket's purchase.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apparel/apparel_type_converter.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/http/fake_http_transport.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/time_event.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/records/pet_records.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/awards/common_award_tool_box.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "petroom/texts/remain_time_former.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/seasonpass/season_pass_awards.h"
#include "rewards/seasonpass/season_pass_contents.h"
#include "rewards/seasonpass/season_pass_panel.h"
#include "rewards/seasonpass/season_pass_records.h"
#include "rewards/views/season_pass_views.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/purchase_draw_store_performer.h"
#include "support/call_recorder.h"
#include "support/fakes.h"
#include "support/protocol_rig.h"
#include "support/shipped_texts.h"
#include "support/test_folders.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_view_interfaces.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using GameFramework::MakeDateTime;
using Rewards::SeasonRewardState;
using State = Rewards::SeasonRewardState;
using Strings = std::vector<std::string>;

// A machine of the shop's gacha table: its goods id, its once and ten-draw cost ids and its kind.
GameLogic::IAPSystem::DrawGoodsSetting Machine(int goodsId, int onceCostId, int tenCostId,
                                               GameLogic::IAPSystem::GaShaPonType type) {
  // An award names a draw by its cost id, not by DrawGoodsId: with Machine(41, 3003, 3007, ...),
  // 3003 means one draw and 3007 means ten, both from that machine.
  GameLogic::IAPSystem::DrawGoodsSetting setting;
  setting.DrawGoodsId = goodsId;
  setting.DrawOnceCostId = onceCostId;
  setting.DrawTenTimesCostId = tenCostId;
  setting.GaShaPonType = type;
  return setting;
}

// The pass state as the server would send it.
std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> Info(int level, int normalRecv, bool ticket,
                                                            int paidRecv, int season = 1, int exp = 0) {
  // The two receive ids are the index of the next row to claim on each track, so 1 means that row
  // 0 is already claimed. Level is the index of the last reached row: level 2 has reached rows 0,
  // 1 and 2.
  GameNetwork::GetSeasonPassInfoResultPackage reply;
  reply.Level = level;
  reply.CurrentEXP = exp;
  reply.HasTicket = ticket;
  reply.NormalAwardRecvID = normalRecv;
  reply.PaidAwardRecvID = paidRecv;
  reply.CurrentSeasonID = season;
  auto holder = std::make_shared<Rewards::SeasonPassInfoProtocolHolder>();
  holder->SetReceivedProtocolPackage(reply);
  return holder;
}

// A definition of n rows: row i requires 100 (i + 1) and gives (i + 1) * 10 coins free and diamonds paid.
std::shared_ptr<GameNetwork::GetSeasonPassDefineProtocolHolder> Define(int rows, const std::string& endDate,
                                                                       int season = 1) {
  auto reply = std::make_shared<GameNetwork::GetSeasonPassDefineResultPackage>();
  reply->SeasonID = season;
  reply->EndDate = endDate;
  for (int i = 0; i < rows; ++i) {
    // Filled by position: level, required experience, then type, item id and amount for the free
    // track and the same three for the paid one. A field added in the middle of the record would
    // shift these values.
    reply->SeasonPassLevelDefines.push_back(
        {i + 1, 100 * (i + 1), "C", 0, (i + 1) * 10, "D", 0, (i + 1) * 10});
  }
  auto holder = std::make_shared<GameNetwork::GetSeasonPassDefineProtocolHolder>();
  holder->SetNetProtocolPackage(reply);
  return holder;
}

TEST(SeasonPassInfoProtocolHolder, IsFinishedOnlyWhenEveryReachedRowOfTheOpenTracksIsClaimed) {
  struct Case {
    int level, normalRecv;
    bool ticket;
    int paidRecv;
    bool finished;
  };
  // A track is finished when its receive id is exactly level + 1. Level 4 with id 5 is finished,
  // id 4 still leaves row 4, and with a ticket the paid id must be 5 as well. An id far past the
  // level, 6 at level 2, does not count as finished.
  for (const Case& c : {Case{0, 0, false, 0, false}, Case{4, 5, false, 0, true}, Case{4, 5, true, 0, false},
                        Case{4, 5, true, 5, true}, Case{4, 4, true, 5, false}, Case{2, 6, false, 0, false}}) {
    EXPECT_EQ(Info(c.level, c.normalRecv, c.ticket, c.paidRecv)->IsReceivedFinished(), c.finished)
        << c.level << " " << c.normalRecv << " " << c.ticket << " " << c.paidRecv;
  }
  // The experience step's reply replaces every field as well.
  auto holder = Info(0, 0, false, 0);
  GameNetwork::AddPassEXPResultPackage added;
  added.Level = 3;
  added.CurrentEXP = 40;
  added.HasTicket = true;
  added.NormalAwardRecvID = 2;
  added.PaidAwardRecvID = 1;
  added.CurrentSeasonID = 7;
  holder->SetReceivedProtocolPackage(added);
  EXPECT_EQ((std::vector<int>{holder->GetLevel(), holder->GetCurrentExp(), holder->HasTicket(),
                              holder->GetNormalAwardRecvId(), holder->GetPaidAwardRecvId(),
                              holder->GetCurrentSeasonId()}),
            (std::vector<int>{3, 40, 1, 2, 1, 7}));
}

TEST(SeasonPassState, FollowsTheTrackTheTicketAndTheClaimOrder) {
  struct Case {
    std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> info;
    std::vector<State> normal, paid;
  };
  // At level 2 with receive id 1, row 0 is claimed, row 1 can be claimed, row 2 is reached but
  // must wait for row 1, and rows 3 and 4 are locked. Without a ticket the whole paid track is
  // locked, whatever its receive id. In the last case the claimed check comes before the level
  // check: rows 2 and 3 lie above level 1 and still read as claimed, while row 4 equals the
  // receive id and stays locked.
  const std::vector<Case> cases = {
      {Info(2, 1, true, 0),
       {State::AlreadyReceived, State::CanReceive, State::PleaseOrderReceive, State::Lock, State::Lock},
       {State::CanReceive, State::PleaseOrderReceive, State::PleaseOrderReceive, State::Lock, State::Lock}},
      {Info(2, 1, false, 0),
       {State::AlreadyReceived, State::CanReceive, State::PleaseOrderReceive, State::Lock, State::Lock},
       {State::Lock, State::Lock, State::Lock, State::Lock, State::Lock}},
      // A receive id past the reached rows: everything below it claimed, the rest locked.
      {Info(1, 4, false, 0),
       {State::AlreadyReceived, State::AlreadyReceived, State::AlreadyReceived, State::AlreadyReceived,
        State::Lock},
       {State::Lock, State::Lock, State::Lock, State::Lock, State::Lock}},
  };
  for (const Case& c : cases) {
    // The same row is asked once for each track, with that track's own receive id and flag.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Rewards::GetSeasonPassState(*c.info, i, c.info->GetNormalAwardRecvId(), false), c.normal[i])
          << "free " << i;
      EXPECT_EQ(Rewards::GetSeasonPassState(*c.info, i, c.info->GetPaidAwardRecvId(), true), c.paid[i])
          << "ticket " << i;
    }
  }
}

// The server clock at a chosen time; the device clock stands still.
struct ServerClock {
  // The two focus times form a pair: the current server time is the server's focus time plus what
  // the device clock has moved since the client's. Advancing the device by one second therefore
  // moves the server time by one second too.
  explicit ServerClock(GameFramework::DateTime time) {
    clock->SetServerFocusTime(time);
    clock->SetClientFocusTime(GameNetwork::DeviceLocalNow(*device));
  }
  // Fifty years of 365 days after the epoch is late 2019, far from the 2024 dates in the tests, so
  // code that read the device clock directly would give visibly different results.
  std::shared_ptr<Engine::FakeClock> device = std::make_shared<Engine::FakeClock>(
      std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50));
  // The members are built in the order they are declared, and each needs the one before it: the
  // runtime takes the device clock, and the server clock takes the runtime.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(device);
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock =
      std::make_shared<GameNetwork::GameDateTimeTempHolder>(
          std::make_shared<GameNetwork::ClientTimeTempHolder>(),
          std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);
};

TEST(SeasonPassUpdater, FetchesTheDefinitionOnceItsDayAfterTheEndHasComeOrItNamesAnotherSeason) {
  struct Case {
    const char* endDate;
    GameFramework::DateTime now;
    int defineSeason;
    bool stale;
  };
  // The definition runs out one day after its end date, so an end on 31 May at 00:00 is still good
  // at 23:59:59 that day and stale at midnight. The form with a Z is read eight hours earlier than
  // written: 16:00 becomes 08:00 on 31 May, and staleness starts on 1 June at 08:00. A different
  // season or a date that can't be parsed is stale at any time.
  const Case cases[] = {
      {"2024-05-31-00:00:00", MakeDateTime(2024, 5, 31, 23, 59, 59), 1, false},
      {"2024-05-31-00:00:00", MakeDateTime(2024, 6, 1, 0, 0, 0), 1, true},
      {"2024-05-31T16:00:00Z", MakeDateTime(2024, 6, 1, 7, 59, 59), 1, false},
      {"2024-05-31T16:00:00Z", MakeDateTime(2024, 6, 1, 8, 0, 0), 1, true},
      {"2024-05-31-00:00:00", MakeDateTime(2024, 5, 1), 2, true},
      {"the end of May", MakeDateTime(2024, 5, 1), 1, true},
  };
  for (const Case& c : cases) {
    TestSupport::ProtocolRig rig;
    ServerClock server(c.now);
    auto account = std::make_shared<GameNetwork::AccountInfo>();
    account->playerId = "7";
    auto define = Define(2, c.endDate, c.defineSeason);
    auto cache = std::make_shared<GameNetwork::GetSeasonPassDefineProtocolPersistentData>();
    // The player's state names season 1, so a definition of season 2 counts as stale even though
    // its end date has not come.
    Rewards::SeasonPassUpdater updater(rig.Make<GameNetwork::GetSeasonPassDefineCommand>(), define, cache,
                                       Info(0, 0, false, 0, 1), server.clock,
                                       std::make_shared<GameFramework::RegulateDateTimeParser>(), account);
    int ends = 0;
    auto end = updater.RegisterOnUpdateDefineEndEvent([&] { ++ends; });
    // With a current definition the end event is raised inside StartUpdate itself, without a
    // request, so a caller waiting for it goes on at once.
    if (!c.stale) {
      updater.StartUpdate();
      EXPECT_EQ(ends, 1) << c.endDate;
      EXPECT_TRUE(rig.transport->Requests().empty()) << c.endDate;
      continue;
    }
    EXPECT_TRUE(updater.IsStale()) << c.endDate;
    // The pointer is turned into a string because == on two char pointers would compare addresses.
    // The unreadable date must be named in the message that is logged.
    if (std::string(c.endDate) == "the end of May") {
      const auto messages = rig.Messages();
      ASSERT_FALSE(messages.empty());
      EXPECT_NE(messages.back().find("the end of May"), std::string::npos) << messages.back();
    }
  }
}

// The cache file's reader, counting the replies written.
struct CountingReader : GameNetwork::IPersistentDataLocalTxtReader {
  void SaveToFile(std::shared_ptr<GameNetwork::NetProtocolPackage>) override { ++saves; }
  std::shared_ptr<GameNetwork::NetProtocolPackage> GetLocalTxtFileData() override { return nullptr; }
  bool IsValidate() override { return true; }
  int saves = 0;
};

TEST(SeasonPassUpdater, AStaleDefinitionIsReplacedFromTheServerBeforeTheEnd) {
  TestSupport::ProtocolRig rig;
  ServerClock server(MakeDateTime(2024, 6, 2));
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "7";
  auto define = Define(2, "2024-05-31-00:00:00");
  auto cache = std::make_shared<GameNetwork::GetSeasonPassDefineProtocolPersistentData>();
  auto reader = std::make_shared<CountingReader>();
  // The reader must be in place before the update, since the cache saves the reply through it.
  cache->SetReader(reader);
  Rewards::SeasonPassUpdater updater(rig.Make<GameNetwork::GetSeasonPassDefineCommand>(), define, cache,
                                     Info(0, 0, false, 0, 1), server.clock,
                                     std::make_shared<GameFramework::RegulateDateTimeParser>(), account);
  int ends = 0;
  // The check sits inside the callback because the order matters: whoever listens for the end
  // reads the definition straight away and must find the new season there.
  auto end = updater.RegisterOnUpdateDefineEndEvent([&] {
    ++ends;
    EXPECT_EQ(define->GetSeasonId(), 2) << "replaced before the end";
  });
  updater.StartUpdate();
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_NE(rig.transport->LastRequest().url.find("GetSeasonPassDefine"), std::string::npos);
  // The request is out but unanswered, so the end has to wait.
  EXPECT_EQ(ends, 0);
  // Season 2 differs from the held definition's 1, and so does the end date, so both show that the
  // whole definition was replaced.
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"SeasonID":2,"StartDate":"","EndDate":"2024-08-31-00:00:00","SeasonPassLevelDefines":[]})"));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(define->GetEndDate(), "2024-08-31-00:00:00");
  EXPECT_EQ(reader->saves, 1) << "the refreshed definition replaces the cache file";
}

TEST(AddPassEXPQueueCommand, SendsTheAmountAndKeepsTheReplyBeforeTheStepEnds) {
  TestSupport::ProtocolRig rig;
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "7";
  auto info = Info(0, 0, false, 0);
  Rewards::AddPassEXPQueueCommand step(rig.Make<GameNetwork::AddPassEXPCommand>(), account, info);
  int ends = 0;
  // Checked inside the callback: a step that runs after this one may read the experience at once,
  // so the reply must already be stored when the end is raised.
  auto end = step.RegisterOnEndOfExecuted([&] {
    ++ends;
    EXPECT_EQ(info->GetCurrentExp(), 25);
  });
  // The amount is set apart from Execute, and must be set before it, as the request body is built
  // from it.
  step.SetAddExpAmount(25);
  step.Execute();
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_NE(rig.transport->LastRequest().url.find("Player/AddPassEXP"), std::string::npos);
  const auto body = nlohmann::json::parse(rig.transport->LastRequest().body);
  EXPECT_EQ(body.at("AddEXP"), 25);
  EXPECT_EQ(body.at("PlayerID"), "7");
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"PlayerID":"7","Level":0,"CurrentEXP":25,"HasTicket":false,"NormalAwardRecvID":0,"PaidAwardRecvID":0,"CurrentSeasonID":1})"));
  rig.Frame();
  EXPECT_EQ(ends, 1);
}

// The one-button tip, keeping the titles it was opened with.
struct RecordingSimpleTipView : GameUI::ISimpleTipView {
  // The confirm listener is kept but no test here presses the button; the tips are judged by their
  // titles alone.
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& text) override { title = text; }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  // The title is logged on Show, not on SetTitle, so a tip that was prepared but not opened leaves
  // no trace. A tip opened twice is logged twice.
  void Show() override { opened.push_back(title); }
  void Hide() override {}
  std::string title;
  Strings opened;
  Engine::SingleListener<> confirm;
};

// The press on cells, the claim against the protocol layer, and what reaches the award relay.
struct PressRig {
  // The default members below are built after info has taken the held state, so the trigger works
  // on the same holder that the test reads later.
  explicit PressRig(std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> held) : info(std::move(held)) {
    account->playerId = "7";
    relayed = relay->RegisterOnSeasonPassCommandExecute(
        [this](const GameLogic::PetRoomSystem::StandardCommonAwardData& d) {
          // Each grant becomes one line of award type, row, track, item id and amount: "1 row 1
          // free 0x500" is type 1 from row 1 of the free track, item 0, 500 pieces.
          grants.push_back(std::to_string(static_cast<int>(d.Type)) + " row " + std::to_string(d.AwardIndex) +
                           (d.IsPaid ? " paid " : " free ") + std::to_string(d.AwardId) + "x" +
                           std::to_string(d.AwardAmount));
        });
    // Logs which cell was told to redraw, so a claim that updates the wrong row or track is
    // noticed.
    updated = trigger->RegisterOnUpdateSeasonContentEvent([this](int index, bool isPaid) {
      updates.push_back(std::to_string(index) + (isPaid ? " paid" : " free"));
    });
  }
  void Answer(const std::string& json) {
    // Answers the most recent request only. A claim needs two answers in turn, the second for the
    // state fetch that the first one sets off.
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(json));
    rig.Frame();
  }
  std::string LastPath() const { return rig.transport->LastRequest().url; }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> info;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<RecordingSimpleTipView> tipView = std::make_shared<RecordingSimpleTipView>();
  // The end of the grant path: the trigger hands an award to the tool box, which passes it to this
  // relay. Nothing behind the relay is built here.
  std::shared_ptr<Rewards::SeasonPassAwardCommandPattern> relay =
      std::make_shared<Rewards::SeasonPassAwardCommandPattern>();
  // The gacha rows below name cost ids of these machines, 3004 for one apparel draw and 3003 for
  // one cat draw. The trigger needs the machine's kind to decide whether the press claims the
  // award itself.
  std::shared_ptr<GameLogic::IAPSystem::DrawGoodsSettingTable> draws =
      std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
          std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{
              Machine(40, 3004, 3005, GameLogic::IAPSystem::GaShaPonType::YarnDrawApparel),
              Machine(41, 3003, 3007, GameLogic::IAPSystem::GaShaPonType::DiamondDrawPet)});
  std::shared_ptr<GameNetwork::GetSeasonPassDefineProtocolHolder> define = [] {
    auto holder = Define(5, "2099-01-01-00:00:00");
    // The package is copied before it is changed and then set again, so the rows are edited on a
    // package of this rig's own. Rows 0 to 2 keep their plain coins and diamonds.
    auto reply =
        std::make_shared<GameNetwork::GetSeasonPassDefineResultPackage>(*holder->GetNetProtocolPackage());
    reply->SeasonPassLevelDefines[3].NormalAwardType = "A";
    reply->SeasonPassLevelDefines[3].NormalAwardItemID = 30001;
    reply->SeasonPassLevelDefines[4].NormalAwardType = "G";
    reply->SeasonPassLevelDefines[4].NormalAwardItemID = 3004;
    reply->SeasonPassLevelDefines[4].PaidAwardType = "G";
    reply->SeasonPassLevelDefines[4].PaidAwardItemID = 3003;
    holder->SetNetProtocolPackage(reply);
    return holder;
  }();
  // Must stay below the members it uses: default initialisers run in order of declaration, and
  // this one takes info, define, relay and draws.
  std::shared_ptr<Rewards::SeasonPassContentEventTrigger> trigger =
      std::make_shared<Rewards::SeasonPassContentEventTrigger>(
          info, define, TestSupport::ShippedEnglishTexts(),
          std::make_shared<GameUI::SimpleTipViewPresenter>(tipView),
          rig.Make<GameNetwork::RecvPassAwardCommand>(), account,
          std::make_shared<Rewards::GetSeasonPassInfoQueueCommand>(
              rig.Make<GameNetwork::GetSeasonPassInfoCommand>(), account, info),
          std::make_shared<GameLogic::PetRoomSystem::CommonAwardToolBox>(
              std::make_shared<GameLogic::PetRoomSystem::CommonAwardTypeParser>(), nullptr, nullptr, relay),
          draws);
  Strings grants;
  Strings updates;
  // Declared last, so both callbacks, which write to the lists above, are released before those
  // lists are destroyed.
  Engine::Subscription relayed;
  Engine::Subscription updated;
};

TEST(SeasonPassContentEventTrigger, ALockedClaimedOrOutOfOrderCellOnlyShowsItsTip) {
  struct Case {
    int index;
    bool paid;
    bool ticket;
    const char* tip;
  };
  // All cases use level 2, free receive id 1 and paid receive id 0. Row 0 free is claimed, row 2
  // free waits for row 1, and row 1 paid waits for row 0. A locked paid cell has two tips: without
  // a ticket, row 2 is reached and asks for the purchase, while row 3 lies above the level and
  // gets the level tip first.
  const Case cases[] = {
      {0, false, true, "You have claimed this award."},
      {2, false, true, "Please claim the awards in order."},
      {3, false, true, "You have not reached this level yet."},
      {1, true, true, "Please claim the awards in order."},
      {4, true, true, "You have not reached this level yet."},
      {2, true, false, "Buy the pass ticket to claim this award."},
      {3, true, false, "You have not reached this level yet."},
  };
  for (const Case& c : cases) {
    PressRig press(Info(2, 1, c.ticket, 0));
    press.trigger->TriggerSeasonContentPressEvent(c.index, c.paid);
    // Comparing the whole list also proves that a press opens exactly one tip.
    EXPECT_EQ(press.tipView->opened, Strings{c.tip}) << c.index << (c.paid ? " paid" : " free");
    EXPECT_TRUE(press.rig.transport->Requests().empty());
  }
}

TEST(SeasonPassContentEventTrigger,
     AnAcceptedClaimFetchesTheStateThenGrantsWhatTheReplyNamesAndUpdatesTheCells) {
  // Row 1 is the free track's next row and level 2 has reached it, so this press is a valid claim.
  PressRig press(Info(2, 1, true, 0));
  press.trigger->TriggerSeasonContentPressEvent(1, false);
  ASSERT_EQ(press.rig.transport->Requests().size(), 1u);
  EXPECT_NE(press.LastPath().find("Player/RecvPassAward"), std::string::npos);
  const auto body = nlohmann::json::parse(press.rig.transport->LastRequest().body);
  // The claim sends the row's index counted from 0, not the level shown to the player.
  EXPECT_EQ(body.at("RecvAwardID"), 1);
  EXPECT_EQ(body.at("IsPaidAward"), false);
  // The reply names diamonds, not the row's coins: the reply is granted.
  press.Answer(R"({"PlayerID":"7","Result":true,"AwardType":"D","AwardItemID":0,"AwardItemNum":500})");
  EXPECT_NE(press.LastPath().find("Player/GetSeasonPassInfo"), std::string::npos);
  EXPECT_TRUE(press.grants.empty()) << "granted only once the state is fetched again";
  press.Answer(
      R"({"PlayerID":"7","Level":2,"CurrentEXP":0,"HasTicket":true,"NormalAwardRecvID":2,"PaidAwardRecvID":0,"CurrentSeasonID":1})");
  // Type 1 with 500 comes from the reply. Row 1 of the definition would have given 20 coins.
  EXPECT_EQ(press.grants, Strings{"1 row 1 free 0x500"});
  EXPECT_EQ(press.updates, Strings{"1 free"});
  // The holder now has the fetched receive id, so the same cell would read as claimed on the next
  // press.
  EXPECT_EQ(press.info->GetNormalAwardRecvId(), 2);
  EXPECT_TRUE(press.tipView->opened.empty());
}

TEST(SeasonPassContentEventTrigger, ARefusedClaimShowsTheErrorAndGrantsNothing) {
  PressRig press(Info(2, 1, true, 0));
  // Row 0 of the paid track can be claimed, since the ticket is held and its receive id is 0. The
  // refusal therefore comes from the server and not from the cell's state.
  press.trigger->TriggerSeasonContentPressEvent(0, true);
  press.Answer(R"({"PlayerID":"7","Result":false,"AwardType":"","AwardItemID":0,"AwardItemNum":0})");
  EXPECT_EQ(press.tipView->opened, Strings{"The award could not be claimed. Please try again later."});
  EXPECT_TRUE(press.grants.empty());
  EXPECT_TRUE(press.updates.empty());
  // The claim is the only request. After a refusal the held state stays as it was.
  EXPECT_EQ(press.rig.transport->Requests().size(), 1u) << "no state fetched";
}

TEST(SeasonPassContentEventTrigger, PickACatAwardsGoToTheirFlowUnclaimedAndCatBagsAreClaimedFirst) {
  struct Case {
    int row;
    bool paid;
    bool claimedHere;
    const char* grant;
  };
  // Row 3 free: apparel; row 4 free: an apparel draw; row 4 paid: a once-draw cat bag.
  const Case cases[] = {{3, false, false, "5 row 3 free 30001x0"},
                        {4, false, false, "7 row 4 free 3004x0"},
                        {4, true, true, "7 row 4 paid 3003x1"}};
  // The awards that need a cat to be chosen are passed on with amount 0, because no reply has
  // named one yet; their own processors send the claim. The cat bag carries the 1 from its reply,
  // not the row's 50.
  for (const Case& c : cases) {
    // Level 4 reaches all five rows, and both receive ids point at the tested row, so each case
    // presses a cell that can be claimed.
    PressRig press(Info(4, c.row, true, c.row));
    press.trigger->TriggerSeasonContentPressEvent(c.row, c.paid);
    if (c.claimedHere) {
      ASSERT_EQ(press.rig.transport->Requests().size(), 1u);
      EXPECT_NE(press.LastPath().find("Player/RecvPassAward"), std::string::npos);
      // The claim's answer comes first and the state's second. Only after both is the bag handed
      // on.
      press.Answer(R"({"PlayerID":"7","Result":true,"AwardType":"G","AwardItemID":3003,"AwardItemNum":1})");
      press.Answer(
          R"({"PlayerID":"7","Level":4,"CurrentEXP":0,"HasTicket":true,"NormalAwardRecvID":4,"PaidAwardRecvID":5,"CurrentSeasonID":1})");
    } else {
      EXPECT_TRUE(press.rig.transport->Requests().empty()) << c.row;
    }
    // The relay gets the award in every case. What differs is whether the claim was sent before
    // that.
    EXPECT_EQ(press.grants, Strings{c.grant});
  }
}

// The panel's view over a headless scene.
struct PanelRig {
  PanelRig() {
    // The runtime owns the created object and view is a plain pointer into it, so it must not be
    // used after the rig is gone.
    auto& object = Rewards::SeasonPassViewTemplate().Instantiate(runtime);
    view = object.GetComponent<Rewards::SeasonPassView>();
    view->SetUp();
  }
  std::string Text(const std::string& path) const {
    auto* found = runtime.FindAny(path);
    return found ? found->GetComponent<Engine::UI::Text>()->GetText() : "<none>";
  }
  Engine::Runtime runtime;
  Rewards::SeasonPassView* view = nullptr;
};

TEST(SeasonPassView, LaysTenRowsOutUnderTheLevelBarAndNamesThemByIndex) {
  PanelRig panel;
  std::vector<Rewards::SeasonPassData> rows(10);
  // Only the level is filled in. The layout depends on the number of rows and not on what they
  // award.
  for (int i = 0; i < 10; ++i) rows[static_cast<std::size_t>(i)].Level = i + 1;
  panel.view->BuildContent(rows);
  auto* content = panel.runtime.FindAny("contentRectTransform_")->GetComponent<Engine::RectTransform>();
  EXPECT_EQ(content->SizeDelta().y, 1144.0f);
  auto* bar = panel.runtime.FindAny("seasonPassBarObject_")->GetComponent<Engine::RectTransform>();
  EXPECT_EQ(bar->AnchoredPosition(), (Engine::Vector2{8.5f, -95.0f}));
  // The bar spans the nine gaps of 100 between ten rows, from the first row to the last.
  EXPECT_EQ(bar->SizeDelta().y, 900.0f);
  // Row i stands at 26 - 100 * i, so row 1 is at -74 and row 9 at -874. Checking the first, second
  // and last row covers both the start and the spacing.
  const std::pair<int, float> expected[] = {{0, 26.0f}, {1, -74.0f}, {9, -874.0f}};
  for (const auto& [index, y] : expected) {
    auto* row = panel.view->Rows().at(static_cast<std::size_t>(index)).Get();
    EXPECT_EQ(row->GetGameObject().Name(), "SeasonPassContentView" + std::to_string(index));
    // The free cell carries the row's index in its name, which makes it unique in the scene and
    // lets other code and tests find it by row.
    EXPECT_EQ(row->GetGameObject().GetChild(0).Name(), "normalAwardContent_" + std::to_string(index));
    EXPECT_EQ(row->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition(),
              (Engine::Vector2{8.5f, y}));
  }
  // A rebuild keeps the bar and drops the rows.
  panel.view->ClearContentParent();
  // The list of rows must be emptied along with the objects, or it would keep pointing at removed
  // rows.
  EXPECT_TRUE(panel.view->Rows().empty());
  EXPECT_NE(panel.runtime.FindAny("seasonPassBarObject_"), nullptr);
}

TEST(SeasonPassContentView, AClaimableCellAsksForItsBigHintEachFrameUntilItShows) {
  PanelRig panel;
  std::vector<Rewards::SeasonPassData> rows(1);
  // The two states look alike on screen, but only the one that can be claimed now asks for the big
  // animation.
  rows[0].NormalRewardContentData.State = State::CanReceive;
  rows[0].PaidRewardContentData.State = State::PleaseOrderReceive;
  panel.view->BuildContent(rows);
  panel.view->Show();
  auto* animator = panel.runtime.FindAny("normalAwardContent_0")->GetComponent<Engine::Animator>();
  // With a single row the paid cell can be found by its plain name, without an index.
  auto* paid = panel.runtime.FindAny("paidAwardContent_")->GetComponent<Engine::Animator>();
  // The request is repeated frame by frame until the animator takes it, so the test runs a few
  // frames before looking at the state.
  for (int frame = 0; frame < 3; ++frame) panel.runtime.Step(1.0f / 60);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShowBig"));
  EXPECT_TRUE(paid->GetCurrentAnimatorStateInfo(0).IsName("Show")) << "the same mark, without the animation";
  EXPECT_NE(panel.Text("paidAwardContent_/CanReceiveHintObject"), "<none>");
}

// The header over a real view and presenter, the English texts and a server clock.
struct HeaderRig {
  HeaderRig(std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> info, GameFramework::DateTime now,
            const std::string& endDate)
      : server(now) {
    // The runtime owns the view, so this pointer gets a deleter that does nothing.
    auto view = std::shared_ptr<Rewards::ISeasonPassView>(panel.view, [](Rewards::ISeasonPassView*) {});
    presenter = std::make_shared<Rewards::SeasonPassPresenter>(view, nullptr, nullptr, nullptr);
    auto texts = TestSupport::ShippedEnglishTexts();
    // The displayer reads a ladder of three rows asking 100, 200 and 300. The cases below depend
    // on that count and on those amounts.
    header = std::make_shared<Rewards::SeasonPassPropertyDisplayer>(
        std::make_shared<GameFramework::Timer::EventInvoker>(), presenter, std::move(info),
        Define(3, endDate), server.clock, std::make_shared<GameLogic::PetRoomSystem::RemainTimeFormer>(texts),
        std::make_shared<GameFramework::RegulateDateTimeParser>(), nullptr, nullptr,
        std::make_shared<GameUI::SimpleTipViewPresenter>(tip), texts);
  }
  // Declared first and destroyed last, so the view outlives the presenter and the displayer that
  // write to it.
  PanelRig panel;
  ServerClock server;
  std::shared_ptr<RecordingSimpleTipView> tip = std::make_shared<RecordingSimpleTipView>();
  std::shared_ptr<Rewards::SeasonPassPresenter> presenter;
  std::shared_ptr<Rewards::SeasonPassPropertyDisplayer> header;
};

TEST(SeasonPassPropertyDisplayer, ShowsLevelExperienceSeasonAndTheTimeLeftCountingDown) {
  struct Case {
    int level, exp;
    bool ticket;
    const char* levelText;
    const char* missing;
    float bar;
  };
  // Level and season are shown counted from 1. At level 0 with 25 points, row 0 asks 100, so 75
  // are missing and the bar stands at 0.25. At level 1, 300 points exceed the 200 asked, and the
  // rest is held at 0 instead of going negative. Level 5 has no row, which also reads as nothing
  // missing and a full bar.
  const Case cases[] = {{0, 25, false, "1", "75", 0.25f},
                        {1, 300, true, "2", "0", 1.0f},  // more than the row asks: a full bar
                        {5, 0, false, "6", "0", 1.0f}};  // past the ladder's rows
  for (const Case& c : cases) {
    // One day, one hour, one minute and one second before the day after the end.
    HeaderRig rig(Info(c.level, 0, c.ticket, 0, 4, c.exp), MakeDateTime(2024, 5, 30, 22, 58, 59),
                  "2024-05-31-00:00:00");
    rig.header->DisplayInfoProperty();
    EXPECT_EQ(rig.panel.Text("levelText_"), c.levelText);
    EXPECT_EQ(rig.panel.Text("remainExpText_"), c.missing);
    EXPECT_EQ(rig.panel.runtime.FindAny("expBarRectTransform_")->GetTransform().LocalScale().x, c.bar);
    EXPECT_EQ(rig.panel.Text("seasonText_"), "5");
    EXPECT_EQ(rig.panel.runtime.FindAny("alreadyPurchaseHintObject_")->ActiveSelf(), c.ticket);
    EXPECT_EQ(rig.panel.Text("deadlineText_"), "1d 1h 1m 1s");
  }
  HeaderRig rig(Info(0, 0, false, 0), MakeDateTime(2024, 5, 31, 23, 59, 58), "2024-05-31-00:00:00");
  rig.header->DisplayInfoProperty();
  EXPECT_EQ(rig.panel.Text("deadlineText_"), "0d 0h 0m 2s");
  // The clock runs on while the panel is open.
  rig.server.device->Advance(std::chrono::seconds(1));
  rig.header->OnUpdate(1.0f);
  EXPECT_EQ(rig.panel.Text("deadlineText_"), "0d 0h 0m 1s");
  EXPECT_TRUE(rig.tip->opened.empty());
  rig.server.device->Advance(std::chrono::seconds(1));
  rig.header->OnUpdate(1.0f);
  EXPECT_EQ(rig.tip->opened, Strings{"This season has ended. The awards have changed."});
  // The device clock stands still here while the ticks go on, and the tip must not open again.
  for (int second = 0; second < 3; ++second) rig.header->OnUpdate(1.0f);
  EXPECT_EQ(rig.tip->opened.size(), 1u) << "once, when the season runs out while open";
  // Hidden: the countdown stops.
  HeaderRig stopped(Info(0, 0, false, 0), MakeDateTime(2024, 5, 31, 23, 59, 58), "2024-05-31-00:00:00");
  stopped.header->DisplayInfoProperty();
  stopped.header->Hide();
  // The server time moves past the end, so a countdown that still ran would show 0 seconds or the
  // end tip.
  stopped.server.device->Advance(std::chrono::seconds(5));
  for (int second = 0; second < 5; ++second) stopped.header->OnUpdate(1.0f);
  EXPECT_EQ(stopped.panel.Text("deadlineText_"), "0d 0h 0m 2s");
}

TEST(SeasonPassPropertyDisplayer, ASeasonAlreadyUsedUpShowsTheEndTipAtTheBuildAndOnceMoreASecondLater) {
  HeaderRig rig(Info(0, 0, false, 0), MakeDateTime(2024, 6, 3), "2024-05-31-00:00:00");
  rig.header->DisplayInfoProperty();
  EXPECT_EQ(rig.tip->opened.size(), 1u);
  // The season ended two days ago, and the time left is held at zero instead of going negative.
  EXPECT_EQ(rig.panel.Text("deadlineText_"), "0d 0h 0m 0s");
  // The first tick opens the tip a second time and the other three add nothing, which gives two in
  // all.
  for (int second = 0; second < 4; ++second) rig.header->OnUpdate(1.0f);
  EXPECT_EQ(rig.tip->opened.size(), 2u);
}

// The store, answering each purchase as the test says.
class ScriptedStore : public GameLogic::IAPSystem::StoreIAPHandler {
 public:
  // PurchaseProduct, the only method the test needs, is overridden, so the store is built without
  // any collaborators.
  ScriptedStore() : StoreIAPHandler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  void PurchaseProduct(GameLogic::IAPSystem::StoreIAPProductType type, int goodsId,
                       std::function<void(const std::string&)> onPurchaseCompleted) override {
    bought.push_back(std::to_string(static_cast<int>(type)) + "/" + std::to_string(goodsId));
    // The callback is kept instead of being called, so the test picks the moment the receipt
    // arrives and can look at the state before it.
    complete = std::move(onPurchaseCompleted);
  }
  Strings bought;
  std::function<void(const std::string&)> complete;
};

// The pending-purchase history, in memory.
struct MemoryHistory : GameLogic::IAPSystem::IRecordPurchasedHistoryLocalTxtHolder {
  void SetReader(std::shared_ptr<GameLogic::IAPSystem::IRecordPurchasedHistoryLocalTxtReader>) override {}
  void RecordPurchasedProduct(GameLogic::IAPSystem::RecordPurchasedData data,
                              const std::string& receipt) override {
    // The receipt is written into the handler's record and the record goes to the front, so
    // RemoveFirstPurchasedProduct takes the newest one. With no entries it does nothing.
    data.receipt = receipt;
    entries.insert(entries.begin(), data);
  }
  void RemoveFirstPurchasedProduct() override {
    if (!entries.empty()) entries.erase(entries.begin());
  }
  std::vector<GameLogic::IAPSystem::RecordPurchasedData> GetRecordPurchasedArray() override {
    return entries;
  }
  void WriteDefaultData() override { entries.clear(); }
  std::vector<GameLogic::IAPSystem::RecordPurchasedData> entries;
};

// A presenter whose ticket mark the test reads.
class MarkPresenter : public Rewards::SeasonPassPresenter {
 public:
  MarkPresenter() : SeasonPassPresenter(nullptr, nullptr, nullptr, nullptr) {}
  // Counts instead of drawing. The presenter has no view, so the base method must not run.
  void ShowAlreadyPurchaseHint() override { ++marks; }
  int marks = 0;
};

TEST(SeasonPassPurchaseHandler, TheReceiptIsKeptUntilTheServerAnswersAndTheAnswerDecidesTheTip) {
  struct Case {
    bool result;
    const char* tip;
    int marks;
  };
  // In both cases the store succeeds and only the server's answer differs.
  for (const Case& c : {Case{true, "Purchase complete! ", 1}, Case{false, "Purchase failed", 0}}) {
    TestSupport::ProtocolRig rig;
    auto account = std::make_shared<GameNetwork::AccountInfo>();
    account->playerId = "7";
    auto store = std::make_shared<ScriptedStore>();
    auto history = std::make_shared<MemoryHistory>();
    auto tip = std::make_shared<RecordingSimpleTipView>();
    auto presenter = std::make_shared<MarkPresenter>();
    Rewards::SeasonPassPurchaseHandler handler(presenter, account, store,
                                               rig.Make<GameNetwork::PurchasePassTicketCommand>(),
                                               std::make_shared<GameUI::SimpleTipViewPresenter>(tip),
                                               TestSupport::ShippedEnglishTexts(), history, rig.presenter);
    int successes = 0;
    auto success = handler.RegisterOnPurchaseSuccessEvent([&] { ++successes; });
    handler.OnClickPurchaseButtonEvent();
    // Type 2 and goods id 0 are what the store is asked for. The history numbers its kinds
    // separately and keeps the same purchase as type 3.
    EXPECT_EQ(store->bought, Strings{"2/0"});
    // Until the store hands its receipt (a store failure never does, its tip is the store's own): nothing
    // is kept, sent or shown.
    EXPECT_TRUE(rig.transport->Requests().empty()) << "nothing is sent before the store's receipt";
    EXPECT_TRUE(history->entries.empty());
    EXPECT_TRUE(tip->opened.empty());
    EXPECT_EQ(presenter->marks, 0);
    EXPECT_EQ(successes, 0);
    store->complete("receipt-1");
    // The purchase is kept as soon as the receipt is there and while the request is still open, so
    // a receipt whose answer never comes is not lost.
    ASSERT_EQ(history->entries.size(), 1u);
    EXPECT_EQ(history->entries[0].purchaseType, 3);
    EXPECT_EQ(history->entries[0].goodsId, "0");
    EXPECT_EQ(history->entries[0].receipt, "receipt-1");
    ASSERT_EQ(rig.transport->Requests().size(), 1u);
    EXPECT_NE(rig.transport->LastRequest().url.find("Player/PurchasePassTicket"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(rig.transport->LastRequest().body).at("Payload"), "receipt-1");
    EXPECT_EQ(successes, 0);
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(std::string(R"({"PlayerID":"7","Result":)") +
                                                              (c.result ? "true" : "false") + "}"));
    rig.Frame();
    // Either answer settles the purchase, so a refused receipt is removed as well.
    EXPECT_TRUE(history->entries.empty());
    EXPECT_EQ(tip->opened, Strings{c.tip});
    EXPECT_EQ(presenter->marks, c.marks);
    EXPECT_EQ(successes, 1) << "the panel is rebuilt from the server either way";
    const auto messages = rig.Messages();
    // A refusal after a paid receipt is also logged as a logic error, and an accepted purchase
    // must not log it.
    const bool fatal =
        std::find(messages.begin(), messages.end(),
                  "Server logic error. Please check purchase season pass ticket protocol logic.") !=
        messages.end();
    EXPECT_EQ(fatal, !c.result);
  }
}

TEST(SeasonPassAwardProcessor, ASpecialAwardOnlyShowsItsTipAndAnUnknownKindIsRefused) {
  auto tip = std::make_shared<RecordingSimpleTipView>();
  // Only the tip is supplied, because a special award ends there. The other kinds would need the
  // processors left null here.
  Rewards::SeasonPassAwardProcessor processor(std::make_shared<GameUI::SimpleTipViewPresenter>(tip), nullptr,
                                              nullptr, nullptr, nullptr, nullptr);
  GameLogic::PetRoomSystem::StandardCommonAwardData data;
  data.Type = GameLogic::PetRoomSystem::CommonAwardType::Special;
  processor.Execute(data);
  EXPECT_EQ(tip->opened, Strings{"Please set special award performance flow."});
  // 9 is a value the processor has no case for. It must throw rather than drop the award silently.
  data.Type = static_cast<GameLogic::PetRoomSystem::CommonAwardType>(9);
  EXPECT_THROW(processor.Execute(data), GameFramework::ArgumentOutOfRangeException);
}

// The shop's free draws, as the awards hand them over.
class HeardDraws : public TestSupport::NullBuilt<GameLogic::IAPSystem::PurchaseDrawStorePerformer> {
 public:
  void DrawApparel(int petId, int drawGoodsId, GameLogic::IAPSystem::DrawTimesType times,
                   GameLogic::IAPSystem::GaShaPonType type) override {
    // Both enums are logged as numbers. Times 0 is a single draw and 1 is a ten-draw, so "goods
    // 3007 times 1 machine 1" is the ten-draw of the diamond cat machine.
    draws.push_back(fmt::format("apparel cat {} goods {} times {} machine {}", petId, drawGoodsId,
                                static_cast<int>(times), static_cast<int>(type)));
  }
  void DrawPetBag(int drawGoodsId, GameLogic::IAPSystem::GaShaPonType type) override {
    // A cat bag carries neither a cat nor a count, since it is a single draw that needs no choice.
    draws.push_back(fmt::format("cat bag goods {} machine {}", drawGoodsId, static_cast<int>(type)));
  }
  Strings draws;
};

// The panel's rebuild: counted, and its end reached at once.
class RebuiltPanel : public TestSupport::NullBuilt<Rewards::SeasonPassPanelHandler> {
 public:
  void ShowPanelWithClearContent() override {
    ++rebuilds;
    // The callback is copied before the call because it may unregister itself, and that would
    // destroy the function while it is still running. With none registered, the rebuild is only
    // counted.
    auto end = onEnd_;
    if (end) end();
  }
  void RegisterOnPanelBuildEnd(std::function<void()> action) override { onEnd_ = std::move(action); }
  void UnRegisterOnPanelBuildEndEvent() override { onEnd_ = nullptr; }
  int rebuilds = 0;

 private:
  std::function<void()> onEnd_;
};

// The cat choice over a real allocation tip: the player's cats 0, 1 (both one star) and 2 (two stars, listed
// first), a fake server, and the error tip.
struct PickRig {
  PickRig() {
    account->playerId = "7";
    GameNetwork::GetPlayerPetListResultPackage list;
    // The list must be set before the tip's SetUp, and each cat has a room slot of its own.
    for (int id : {0, 1, 2}) {
      GameNetwork::PetState cat;
      cat.PetID = id;
      cat.Level = 1;
      cat.RoomSlot = id;
      list.PetStates.push_back(cat);
    }
    pets->SetPetList(list);
    tip->SetUp();
  }
  void Answer(const std::string& json) {
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(json));
    rig.Frame();
  }
  std::string LastPath() const { return rig.transport->LastRequest().url; }
  void Confirm() {
    // Presses the tip's own button, so the claim starts along the same way as in the game.
    view->GetGameObject().FindChild("confirmButton_")->GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
  }
  void Pick(int button) {
    // Cats are picked by button number. Button 1 is the one for cat 1 here, as the draw test
    // checks after pressing it.
    runtime.FindAny("AllocationUIButtonView" + std::to_string(button))
        ->GetComponent<GameUI::AllocationUIButtonView>()
        ->InvokeOnClick();
  }
  GameUI::AllocationTipUIStatus Status(int petId) const { return tip->GetPetStatus(petId); }

  // Declared first, so it outlives the tip and its presenter, which point at a view living in this
  // scene.
  Engine::Runtime runtime;
  TestSupport::ProtocolRig rig;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> pets =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoTable> cats = [] {
    auto table = std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>();
    using GameLogic::PetRoomSystem::PetRarity;
    // The rarity sets the tip's order: the two-star cat 2 comes first although its id is the
    // highest.
    for (auto [id, rarity] : {std::pair{0, PetRarity::Star1}, {1, PetRarity::Star1}, {2, PetRarity::Star2}}) {
      GameLogic::PetRoomSystem::PetSettingInformation cat;
      cat.Id = id;
      cat.Rarity = rarity;
      table->Add(cat);
    }
    return table;
  }();
  GameUI::AllocationTipView* view =
      GameUI::AllocationTipViewTemplate(3).InstantiateAs<GameUI::AllocationTipView>(
          runtime.CreateObject("UpperCanvas"));
  std::shared_ptr<GameUI::AllocationTipPresenter> tip = [this] {
    // The view is set up before the presenter is built over it, while the presenter's own SetUp
    // waits for the constructor's body, when the pet list is filled.
    view->SetUp();
    std::vector<GameLogic::PetRoomSystem::PetExternalSetting> faces;
    // One external setting for each cat, as the finder looks a cat up in this table and in the
    // info table.
    for (int id : {0, 1, 2}) {
      GameLogic::PetRoomSystem::PetExternalSetting face;
      face.petId = id;
      faces.push_back(face);
    }
    return std::make_shared<GameUI::AllocationTipPresenter>(
        std::make_shared<GameUI::AllocationTipModel>(
            std::make_shared<GameLogic::PetRoomSystem::PetInfoSorter>(pets, cats)),
        std::shared_ptr<GameUI::AllocationTipView>(std::shared_ptr<void>(), view),
        std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
            cats, std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(faces), texts),
        texts, pets);
  }();
  std::shared_ptr<RecordingSimpleTipView> errorView = std::make_shared<RecordingSimpleTipView>();
  std::shared_ptr<GameUI::SimpleTipViewPresenter> errors =
      std::make_shared<GameUI::SimpleTipViewPresenter>(errorView);
  // These two record what a processor does after its claim: the draw it asks for and the rebuild
  // of the panel.
  std::shared_ptr<HeardDraws> draws = std::make_shared<HeardDraws>();
  std::shared_ptr<RebuiltPanel> panel = std::make_shared<RebuiltPanel>();
};

// Must match the shipped English text word for word, because the processors take the message from
// that table.
constexpr const char* kAwardError = "The award could not be claimed. Please try again later.";

// An apparel some cats own: they are marked, the first other cat of the tip's order is picked, and a claim
// the server refuses closes the tip with the error and grants nothing.
TEST(SeasonPassApparelAwardProcessor, MarksTheOwnersPicksTheFirstOtherCatAndARefusedClaimGrantsNothing) {
  // The processor gets null for what comes after an accepted claim, so going on past the refusal
  // would not pass unnoticed.
  PickRig r;
  Rewards::SeasonPassApparelAwardProcessor processor(
      r.pets, r.rig.Make<GameNetwork::GetPetsWithSpecificApparelCommand>(),
      r.rig.Make<GameNetwork::AddPlayerPetOwnedApparelsCommand>(),
      r.rig.Make<GameNetwork::RecvPassAwardCommand>(), r.account, r.tip, nullptr, nullptr,
      std::make_shared<GameLogic::ApparelSystem::ApparelTypeConverter>(), nullptr, nullptr, r.panel, r.errors,
      r.texts);
  GameLogic::PetRoomSystem::StandardCommonAwardData data;
  data.Type = GameLogic::PetRoomSystem::CommonAwardType::Apparel;
  data.AwardId = 30001;
  data.AwardIndex = 3;
  data.IsPaid = true;
  processor.SelectSendPet(data);
  EXPECT_NE(r.LastPath().find("GetPetsWithSpecificApparel"), std::string::npos);
  // The server says that cat 2 already owns the apparel. Cat 2 comes first in the order, so the
  // preselection has to move on to cat 1.
  r.Answer(R"({"PlayerID":"7","ApparelID":30001,"Pets":[2]})");
  EXPECT_TRUE(r.view->IsActive());
  EXPECT_EQ(r.Status(2), GameUI::AllocationTipUIStatus::PetOwnedItem);
  EXPECT_EQ(r.Status(1), GameUI::AllocationTipUIStatus::SelectedPet);
  EXPECT_EQ(r.Status(0), GameUI::AllocationTipUIStatus::OwnedPet);

  r.Confirm();
  EXPECT_NE(r.LastPath().find("Player/RecvPassAward"), std::string::npos);
  const auto sent = nlohmann::json::parse(r.rig.transport->LastRequest().body);
  // The claim is sent only on confirming, with the track and row the award came with, because the
  // press on the cell did not send it.
  EXPECT_EQ(sent.at("IsPaidAward"), true);
  EXPECT_EQ(sent.at("RecvAwardID"), 3);
  r.Answer(R"({"PlayerID":"7","Result":false})");
  EXPECT_FALSE(r.view->IsActive());
  EXPECT_EQ(r.errorView->opened, Strings{kAwardError});
  // The two are the question about the owners and the claim.
  EXPECT_EQ(r.rig.transport->Requests().size(), 2u) << "no apparel is added";
  EXPECT_EQ(r.panel->rebuilds, 0);
}

// The draw awards by machine and count: a once cat draw at once; the others ask for a cat; the cat
// machines' ten-draw was claimed by the press, the apparel machines claim before they draw.
TEST(SeasonPassDrawAwardProcessor, EachMachineAndCountDrawsItsWayAndARefusedClaimDrawsNothing) {
  struct Case {
    int goodsId;
    bool asksForACat;
    const char* claim;  // the server's answer to the claim, none when no claim is sent
    Strings draws;
  } cases[] = {
      {3003, false, nullptr, {"cat bag goods 3003 machine 1"}},
      {3007, true, nullptr, {"apparel cat 1 goods 3007 times 1 machine 1"}},
      {3004, true, "true", {"apparel cat 1 goods 3004 times 0 machine 2"}},
      {3005, true, "true", {"apparel cat 1 goods 3005 times 1 machine 2"}},
      {3004, true, "false", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goodsId);
    PickRig r;
    auto table = std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
        std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{
            Machine(40, 3004, 3005, GameLogic::IAPSystem::GaShaPonType::YarnDrawApparel),
            Machine(41, 3003, 3007, GameLogic::IAPSystem::GaShaPonType::DiamondDrawPet)});
    Rewards::SeasonPassDrawAwardProcessor processor(table, r.draws, r.tip, r.pets,
                                                    r.rig.Make<GameNetwork::RecvPassAwardCommand>(),
                                                    r.account, r.panel, r.errors, r.texts);
    GameLogic::PetRoomSystem::StandardCommonAwardData data;
    data.Type = GameLogic::PetRoomSystem::CommonAwardType::GaSha;
    data.AwardId = c.goodsId;
    data.AwardIndex = 4;
    // With 3003 the draw has already happened when this returns; with the other ids the tip is now
    // open.
    processor.AutoDrawGoods(data);
    EXPECT_EQ(r.view->IsActive(), c.asksForACat);
    if (c.asksForACat) {
      // Draws have no owners to mark, so the first cat in the order, 2, is preselected. Picking
      // cat 1 shows that the draw follows the player's choice and not the preselection.
      EXPECT_EQ(r.Status(2), GameUI::AllocationTipUIStatus::SelectedPet);
      r.Pick(1);
      EXPECT_EQ(r.Status(1), GameUI::AllocationTipUIStatus::SelectedPet);
      r.Confirm();
    }
    if (c.claim) {
      ASSERT_EQ(r.rig.transport->Requests().size(), 1u);
      EXPECT_NE(r.LastPath().find("Player/RecvPassAward"), std::string::npos);
      r.Answer(std::string(R"({"PlayerID":"7","Result":)") + c.claim + "}");
    } else {
      EXPECT_TRUE(r.rig.transport->Requests().empty());
    }
    EXPECT_EQ(r.draws->draws, c.draws);
    // The panel is rebuilt once after a draw that went through the cat choice. The direct cat bag
    // and the refused claim leave it alone.
    EXPECT_EQ(r.panel->rebuilds, c.draws.empty() || !c.asksForACat ? 0 : 1);
    EXPECT_EQ(r.errorView->opened, c.draws.empty() ? Strings{kAwardError} : Strings{});
    if (c.draws.empty()) {
      EXPECT_FALSE(r.view->IsActive());
    }
  }
}

// With data version 0 the definition's cache is the shipped copy: a refreshed definition reaches the holder
// and nothing is written.
TEST(SeasonPassUpdater, OverTheShippedCopyARefreshedDefinitionIsKeptInMemoryOnly) {
  TestSupport::TestFolders dirs;
  auto folders = dirs.Folders();
  // The assets come from the source tree itself while the data folder is temporary, so a stray
  // write would change the shipped file.
  folders->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
  // Read before the update, to be compared with the file at the end.
  const std::string shipped =
      TestSupport::TestFolders::Read(folders->assetPath + "/ServerData/SeasonPassDefine.txt");
  auto cache = std::make_shared<GameNetwork::GetSeasonPassDefineProtocolPersistentData>();
  // This reader works with the real loader and saver, so a save that got through would really
  // reach the disk.
  cache->SetReader(std::make_shared<GameNetwork::GetSeasonPassDefineLocalAssetReader>(
      std::make_shared<GameNetwork::ReceivePackageIOHandler>(
          std::make_shared<GameFramework::LocalDataLoader>(folders),
          std::make_shared<GameFramework::LocalDataSaver>()),
      folders));
  TestSupport::ProtocolRig rig;
  ServerClock server(MakeDateTime(2024, 6, 2));
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "7";
  auto define = Define(2, "2024-05-31-00:00:00");
  Rewards::SeasonPassUpdater updater(rig.Make<GameNetwork::GetSeasonPassDefineCommand>(), define, cache,
                                     Info(0, 0, false, 0, 1), server.clock,
                                     std::make_shared<GameFramework::RegulateDateTimeParser>(), account);
  updater.StartUpdate();
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"SeasonID":2,"StartDate":"","EndDate":"2024-08-31-00:00:00","SeasonPassLevelDefines":[]})"));
  rig.Frame();
  EXPECT_EQ(define->GetEndDate(), "2024-08-31-00:00:00");
  // Both places are checked: no new file in the data folder and no change to the shipped one.
  EXPECT_FALSE(std::filesystem::exists(dirs.Data("/AccountData/ServerData/SeasonPassDefine.txt")));
  EXPECT_EQ(TestSupport::TestFolders::Read(folders->assetPath + "/ServerData/SeasonPassDefine.txt"), shipped);
}

TEST(SeasonPassDrawAwardProcessor, AOnceDrawFromACatMachineDrawsAtOnceWithoutACatChoice) {
  struct Case {
    int goodsId;
    const char* draw;
  };
  // 3003: the once draw of cat machine 41; an id no setting names reads as a yarn cat machine, once.
  for (const Case& c :
       {Case{3003, "cat bag goods 3003 machine 1"}, Case{9999, "cat bag goods 9999 machine 3"}}) {
    auto draws = std::make_shared<HeardDraws>();
    auto table = std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
        std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{
            Machine(41, 3003, 3007, GameLogic::IAPSystem::GaShaPonType::DiamondDrawPet)});
    // Everything but the table and the draws is null, which proves that this path touches neither
    // the tip, the server nor the panel.
    Rewards::SeasonPassDrawAwardProcessor processor(table, draws, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr);
    GameLogic::PetRoomSystem::StandardCommonAwardData data;
    data.Type = GameLogic::PetRoomSystem::CommonAwardType::GaSha;
    data.AwardId = c.goodsId;
    processor.AutoDrawGoods(data);
    EXPECT_EQ(draws->draws, Strings{c.draw});
  }
}

}  // namespace
