// The season pass: the claim rule behind the hint dot, the cells' states, a stale definition, the experience
// step, the press on a cell and the claim, the panel's layout and header, and the ticket's purchase.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/http/fake_http_transport.h"
#include "engine/ui/graphics.h"
#include "framework/call_recorder.h"
#include "framework/exceptions.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/time_event.h"
#include "network/account/account_info.h"
#include "network/commands/season_pass_commands.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/awards/common_award_tool_box.h"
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
#include "support/protocol_rig.h"
#include "support/shipped_texts.h"
#include "support/shop_fakes.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_view_interfaces.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using GameFramework::MakeDateTime;
using Rewards::SeasonRewardState;
using State = Rewards::SeasonRewardState;
using Strings = std::vector<std::string>;

// The pass state as the server would send it.
std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> Info(int level, int normalRecv, bool ticket,
                                                            int paidRecv, int season = 1, int exp = 0) {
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
  explicit ServerClock(GameFramework::DateTime time) {
    clock->SetServerFocusTime(time);
    clock->SetClientFocusTime(GameNetwork::DeviceLocalNow(*device));
  }
  std::shared_ptr<Engine::FakeClock> device = std::make_shared<Engine::FakeClock>(
      std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50));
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
    Rewards::SeasonPassUpdater updater(rig.Make<GameNetwork::GetSeasonPassDefineCommand>(), define, cache,
                                       Info(0, 0, false, 0, 1), server.clock,
                                       std::make_shared<GameFramework::RegulateDateTimeParser>(), account);
    int ends = 0;
    auto end = updater.RegisterOnUpdateDefineEndEvent([&] { ++ends; });
    if (!c.stale) {
      updater.StartUpdate();
      EXPECT_EQ(ends, 1) << c.endDate;
      EXPECT_TRUE(rig.transport->Requests().empty()) << c.endDate;
      continue;
    }
    EXPECT_TRUE(updater.IsStale()) << c.endDate;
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
  cache->SetReader(reader);
  Rewards::SeasonPassUpdater updater(rig.Make<GameNetwork::GetSeasonPassDefineCommand>(), define, cache,
                                     Info(0, 0, false, 0, 1), server.clock,
                                     std::make_shared<GameFramework::RegulateDateTimeParser>(), account);
  int ends = 0;
  auto end = updater.RegisterOnUpdateDefineEndEvent([&] {
    ++ends;
    EXPECT_EQ(define->GetSeasonId(), 2) << "replaced before the end";
  });
  updater.StartUpdate();
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_NE(rig.transport->LastRequest().url.find("GetSeasonPassDefine"), std::string::npos);
  EXPECT_EQ(ends, 0);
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
  auto end = step.RegisterOnEndOfExecuted([&] {
    ++ends;
    EXPECT_EQ(info->GetCurrentExp(), 25);
  });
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
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& text) override { title = text; }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { opened.push_back(title); }
  void Hide() override {}
  std::string title;
  Strings opened;
  Engine::SingleListener<> confirm;
};

// The press on cells, the claim against the protocol layer, and what reaches the award relay.
struct PressRig {
  explicit PressRig(std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> held) : info(std::move(held)) {
    account->playerId = "7";
    relayed = relay->RegisterOnSeasonPassCommandExecute(
        [this](const GameLogic::PetRoomSystem::StandardCommonAwardData& d) {
          grants.push_back(std::to_string(static_cast<int>(d.Type)) + " row " + std::to_string(d.AwardIndex) +
                           (d.IsPaid ? " paid " : " free ") + std::to_string(d.AwardId) + "x" +
                           std::to_string(d.AwardAmount));
        });
    updated = trigger->RegisterOnUpdateSeasonContentEvent([this](int index, bool isPaid) {
      updates.push_back(std::to_string(index) + (isPaid ? " paid" : " free"));
    });
  }
  void Answer(const std::string& json) {
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(json));
    rig.Frame();
  }
  std::string LastPath() const { return rig.transport->LastRequest().url; }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<Rewards::SeasonPassInfoProtocolHolder> info;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<RecordingSimpleTipView> tipView = std::make_shared<RecordingSimpleTipView>();
  std::shared_ptr<Rewards::SeasonPassAwardCommandPattern> relay =
      std::make_shared<Rewards::SeasonPassAwardCommandPattern>();
  std::shared_ptr<GameLogic::IAPSystem::DrawGoodsSettingTable> draws =
      std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
          std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{
              {.DrawGoodsId = 40,
               .DrawOnceCostId = 3004,
               .DrawTenTimesCostId = 3005,
               .GaShaPonType = GameLogic::IAPSystem::GaShaPonType::YarnDrawApparel},
              {.DrawGoodsId = 41,
               .DrawOnceCostId = 3003,
               .DrawTenTimesCostId = 3007,
               .GaShaPonType = GameLogic::IAPSystem::GaShaPonType::DiamondDrawPet}});
  std::shared_ptr<GameNetwork::GetSeasonPassDefineProtocolHolder> define = [] {
    auto holder = Define(5, "2099-01-01-00:00:00");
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
    EXPECT_EQ(press.tipView->opened, Strings{c.tip}) << c.index << (c.paid ? " paid" : " free");
    EXPECT_TRUE(press.rig.transport->Requests().empty());
  }
}

TEST(SeasonPassContentEventTrigger,
     AnAcceptedClaimFetchesTheStateThenGrantsWhatTheReplyNamesAndUpdatesTheCells) {
  PressRig press(Info(2, 1, true, 0));
  press.trigger->TriggerSeasonContentPressEvent(1, false);
  ASSERT_EQ(press.rig.transport->Requests().size(), 1u);
  EXPECT_NE(press.LastPath().find("Player/RecvPassAward"), std::string::npos);
  const auto body = nlohmann::json::parse(press.rig.transport->LastRequest().body);
  EXPECT_EQ(body.at("RecvAwardID"), 1);
  EXPECT_EQ(body.at("IsPaidAward"), false);
  // The reply names diamonds, not the row's coins: the reply is granted.
  press.Answer(R"({"PlayerID":"7","Result":true,"AwardType":"D","AwardItemID":0,"AwardItemNum":500})");
  EXPECT_NE(press.LastPath().find("Player/GetSeasonPassInfo"), std::string::npos);
  EXPECT_TRUE(press.grants.empty()) << "granted only once the state is fetched again";
  press.Answer(
      R"({"PlayerID":"7","Level":2,"CurrentEXP":0,"HasTicket":true,"NormalAwardRecvID":2,"PaidAwardRecvID":0,"CurrentSeasonID":1})");
  EXPECT_EQ(press.grants, Strings{"1 row 1 free 0x500"});
  EXPECT_EQ(press.updates, Strings{"1 free"});
  EXPECT_EQ(press.info->GetNormalAwardRecvId(), 2);
  EXPECT_TRUE(press.tipView->opened.empty());
}

TEST(SeasonPassContentEventTrigger, ARefusedClaimShowsTheErrorAndGrantsNothing) {
  PressRig press(Info(2, 1, true, 0));
  press.trigger->TriggerSeasonContentPressEvent(0, true);
  press.Answer(R"({"PlayerID":"7","Result":false,"AwardType":"","AwardItemID":0,"AwardItemNum":0})");
  EXPECT_EQ(press.tipView->opened, Strings{"The award could not be claimed. Please try again later."});
  EXPECT_TRUE(press.grants.empty());
  EXPECT_TRUE(press.updates.empty());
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
  for (const Case& c : cases) {
    PressRig press(Info(4, c.row, true, c.row));
    press.trigger->TriggerSeasonContentPressEvent(c.row, c.paid);
    if (c.claimedHere) {
      ASSERT_EQ(press.rig.transport->Requests().size(), 1u);
      EXPECT_NE(press.LastPath().find("Player/RecvPassAward"), std::string::npos);
      press.Answer(R"({"PlayerID":"7","Result":true,"AwardType":"G","AwardItemID":3003,"AwardItemNum":1})");
      press.Answer(
          R"({"PlayerID":"7","Level":4,"CurrentEXP":0,"HasTicket":true,"NormalAwardRecvID":4,"PaidAwardRecvID":5,"CurrentSeasonID":1})");
    } else {
      EXPECT_TRUE(press.rig.transport->Requests().empty()) << c.row;
    }
    EXPECT_EQ(press.grants, Strings{c.grant});
  }
}

// The panel's view over a headless scene.
struct PanelRig {
  PanelRig() {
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
  for (int i = 0; i < 10; ++i) rows[static_cast<std::size_t>(i)].Level = i + 1;
  panel.view->BuildContent(rows);
  auto* content = panel.runtime.FindAny("contentRectTransform_")->GetComponent<Engine::RectTransform>();
  EXPECT_EQ(content->SizeDelta().y, 1144.0f);
  auto* bar = panel.runtime.FindAny("seasonPassBarObject_")->GetComponent<Engine::RectTransform>();
  EXPECT_EQ(bar->AnchoredPosition(), (Engine::Vector2{8.5f, -95.0f}));
  EXPECT_EQ(bar->SizeDelta().y, 900.0f);
  const std::pair<int, float> expected[] = {{0, 26.0f}, {1, -74.0f}, {9, -874.0f}};
  for (const auto& [index, y] : expected) {
    auto* row = panel.view->Rows().at(static_cast<std::size_t>(index)).Get();
    EXPECT_EQ(row->GetGameObject().Name(), "SeasonPassContentView" + std::to_string(index));
    EXPECT_EQ(row->GetGameObject().GetChild(0).Name(), "normalAwardContent_" + std::to_string(index));
    EXPECT_EQ(row->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition(),
              (Engine::Vector2{8.5f, y}));
  }
  // A rebuild keeps the bar and drops the rows.
  panel.view->ClearContentParent();
  EXPECT_TRUE(panel.view->Rows().empty());
  EXPECT_NE(panel.runtime.FindAny("seasonPassBarObject_"), nullptr);
}

TEST(SeasonPassContentView, AClaimableCellAsksForItsBigHintEachFrameUntilItShows) {
  PanelRig panel;
  std::vector<Rewards::SeasonPassData> rows(1);
  rows[0].NormalRewardContentData.State = State::CanReceive;
  rows[0].PaidRewardContentData.State = State::PleaseOrderReceive;
  panel.view->BuildContent(rows);
  panel.view->Show();
  auto* animator = panel.runtime.FindAny("normalAwardContent_0")->GetComponent<Engine::Animator>();
  auto* paid = panel.runtime.FindAny("paidAwardContent_")->GetComponent<Engine::Animator>();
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
    auto view = std::shared_ptr<Rewards::ISeasonPassView>(panel.view, [](Rewards::ISeasonPassView*) {});
    presenter = std::make_shared<Rewards::SeasonPassPresenter>(view, nullptr, nullptr, nullptr);
    auto texts = TestSupport::ShippedEnglishTexts();
    header = std::make_shared<Rewards::SeasonPassPropertyDisplayer>(
        std::make_shared<GameFramework::Timer::EventInvoker>(), presenter, std::move(info),
        Define(3, endDate), server.clock, std::make_shared<GameLogic::PetRoomSystem::RemainTimeFormer>(texts),
        std::make_shared<GameFramework::RegulateDateTimeParser>(), nullptr, nullptr,
        std::make_shared<GameUI::SimpleTipViewPresenter>(tip), texts);
  }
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
  for (int second = 0; second < 3; ++second) rig.header->OnUpdate(1.0f);
  EXPECT_EQ(rig.tip->opened.size(), 1u) << "once, when the season runs out while open";
  // Hidden: the countdown stops.
  HeaderRig stopped(Info(0, 0, false, 0), MakeDateTime(2024, 5, 31, 23, 59, 58), "2024-05-31-00:00:00");
  stopped.header->DisplayInfoProperty();
  stopped.header->Hide();
  stopped.server.device->Advance(std::chrono::seconds(5));
  for (int second = 0; second < 5; ++second) stopped.header->OnUpdate(1.0f);
  EXPECT_EQ(stopped.panel.Text("deadlineText_"), "0d 0h 0m 2s");
}

TEST(SeasonPassPropertyDisplayer, ASeasonAlreadyUsedUpShowsTheEndTipAtTheBuildAndOnceMoreASecondLater) {
  HeaderRig rig(Info(0, 0, false, 0), MakeDateTime(2024, 6, 3), "2024-05-31-00:00:00");
  rig.header->DisplayInfoProperty();
  EXPECT_EQ(rig.tip->opened.size(), 1u);
  EXPECT_EQ(rig.panel.Text("deadlineText_"), "0d 0h 0m 0s");
  for (int second = 0; second < 4; ++second) rig.header->OnUpdate(1.0f);
  EXPECT_EQ(rig.tip->opened.size(), 2u);
}

// The store, answering each purchase as the test says.
class ScriptedStore : public GameLogic::IAPSystem::StoreIAPHandler {
 public:
  ScriptedStore() : StoreIAPHandler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  void PurchaseProduct(GameLogic::IAPSystem::StoreIAPProductType type, int goodsId,
                       std::function<void(const std::string&)> onPurchaseCompleted) override {
    bought.push_back(std::to_string(static_cast<int>(type)) + "/" + std::to_string(goodsId));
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
  void ShowAlreadyPurchaseHint() override { ++marks; }
  int marks = 0;
};

TEST(SeasonPassPurchaseHandler, TheReceiptIsKeptUntilTheServerAnswersAndTheAnswerDecidesTheTip) {
  struct Case {
    bool result;
    const char* tip;
    int marks;
  };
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
    EXPECT_EQ(store->bought, Strings{"2/0"});
    EXPECT_TRUE(rig.transport->Requests().empty()) << "nothing is sent before the store's receipt";
    store->complete("receipt-1");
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
    EXPECT_TRUE(history->entries.empty());
    EXPECT_EQ(tip->opened, Strings{c.tip});
    EXPECT_EQ(presenter->marks, c.marks);
    EXPECT_EQ(successes, 1) << "the panel is rebuilt from the server either way";
    const auto messages = rig.Messages();
    const bool fatal =
        std::find(messages.begin(), messages.end(),
                  "Server logic error. Please check purchase season pass ticket protocol logic.") !=
        messages.end();
    EXPECT_EQ(fatal, !c.result);
  }
}

TEST(SeasonPassAwardProcessor, ASpecialAwardOnlyShowsItsTipAndAnUnknownKindIsRefused) {
  auto tip = std::make_shared<RecordingSimpleTipView>();
  Rewards::SeasonPassAwardProcessor processor(std::make_shared<GameUI::SimpleTipViewPresenter>(tip), nullptr,
                                              nullptr, nullptr, nullptr, nullptr);
  GameLogic::PetRoomSystem::StandardCommonAwardData data;
  data.Type = GameLogic::PetRoomSystem::CommonAwardType::Special;
  processor.Execute(data);
  EXPECT_EQ(tip->opened, Strings{"Please set special award performance flow."});
  data.Type = static_cast<GameLogic::PetRoomSystem::CommonAwardType>(9);
  EXPECT_THROW(processor.Execute(data), GameFramework::ArgumentOutOfRangeException);
}

TEST(SeasonPassDrawAwardProcessor, AOnceDrawFromACatMachineDrawsAtOnceWithoutACatChoice) {
  struct Case {
    int goodsId;
    const char* draw;
  };
  // 3003: the once draw of cat machine 41; an id no setting names reads as a yarn cat machine, once.
  for (const Case& c : {Case{3003, "PurchaseDrawStorePerformer.DrawPetBag(3003,1)"},
                        Case{9999, "PurchaseDrawStorePerformer.DrawPetBag(9999,3)"}}) {
    auto recorder = std::make_shared<GameFramework::CallRecorder>();
    auto table = std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
        std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{
            {.DrawGoodsId = 41,
             .DrawOnceCostId = 3003,
             .DrawTenTimesCostId = 3007,
             .GaShaPonType = GameLogic::IAPSystem::GaShaPonType::DiamondDrawPet}});
    Rewards::SeasonPassDrawAwardProcessor processor(
        table, std::make_shared<TestSupport::FakePurchaseDrawStorePerformer>(recorder), nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr);
    GameLogic::PetRoomSystem::StandardCommonAwardData data;
    data.Type = GameLogic::PetRoomSystem::CommonAwardType::GaSha;
    data.AwardId = c.goodsId;
    processor.AutoDrawGoods(data);
    EXPECT_EQ(recorder->Calls(), Strings{c.draw});
  }
}

}  // namespace
