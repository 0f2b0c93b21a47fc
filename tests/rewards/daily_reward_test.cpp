// The daily login reward: the day states, the table as store items, the claim and what it shows, the panel
// from the room and its back button, and the claim against the local server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "network/commands/login_award_commands.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "rewards/daily/daily_reward_panel.h"
#include "rewards/daily/daily_reward_records.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/views/daily_reward_views.h"
#include "support/captured_log.h"
#include "support/fakes.h"
#include "support/heard_sounds.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/protocol_rig.h"
#include "support/shipped_texts.h"
#include "support/thrown_message.h"
#include "support/touch_switch.h"
#include "ui/backkey/escape_observers.h"
#include "ui/network/pet_room_block.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using GameNetwork::AwardState;
using Strings = std::vector<std::string>;
// One-letter names let a row of seven states read as a week. In the server's replies below, 1
// stands for R, as the state query test shows.
constexpr AwardState N = AwardState::NotAvailable;
constexpr AwardState R = AwardState::Receivable;
constexpr AwardState G = AwardState::Received;

// Builds a server table with one row for each type. The rows count days from 1, while the holder
// and the converter count from 0, and the amount is 100 times the row's day: the third type, I2,
// becomes day 3 with 300.
std::shared_ptr<GameNetwork::GetLoginAwardTableProtocolHolder> Table(const Strings& types) {
  auto reply = std::make_shared<GameNetwork::GetLoginAwardTableResultPackage>();
  for (std::size_t day = 0; day < types.size(); ++day)
    reply->AwardSets.push_back(
        {static_cast<int>(day) + 1, types[day], 100 * (static_cast<int>(day) + 1), false});
  auto holder = std::make_shared<GameNetwork::GetLoginAwardTableProtocolHolder>();
  holder->SetNetProtocolPackage(reply);
  return holder;
}

// A week that mixes plain letters with letters followed by an index. I12 is there to prove that
// both digits of the index are read.
const Strings kWeek = {"C", "D", "I2", "C", "I3", "D", "I12"};

TEST(DailyRewardStateHolder, KeepsSevenStatesAndFindsTheFirstReceivableDay) {
  Rewards::DailyRewardStateHolder states;
  // Zero is returned both when nothing is receivable and when day 0 is, so a caller cannot tell
  // the two apart from this number alone.
  EXPECT_EQ(states.GetReceivableDayId(), 0);
  states.SetTodayAwardReceived();  // no states yet: nothing to mark
  states.SetAwardStates({G, G, R, N, N, N, N});
  EXPECT_EQ(states.GetReceivableDayId(), 2);
  // One too few, one too many and none at all are refused with the same message.
  for (std::size_t count : {6u, 8u, 0u}) {
    EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>(
                  [&] { states.SetAwardStates(std::vector<AwardState>(count, R)); }),
              "AwardStates from server is not current!")
        << count;
  }
  // The refused lists were all R, so this also proves that a failed call leaves the earlier states
  // whole.
  EXPECT_EQ(states.GetRewardStates(), (std::vector<AwardState>{G, G, R, N, N, N, N}));
  // Marks the first receivable day: index 2 turns from R to G and the days after it stay as they
  // were.
  states.SetTodayAwardReceived();
  EXPECT_EQ(states.GetRewardStates(), (std::vector<AwardState>{G, G, G, N, N, N, N}));
  // Nothing receivable: day 0.
  EXPECT_EQ(states.GetReceivableDayId(), 0);
}

// Checks how a type such as I12 is split into its letter and its index, and which tables are
// refused.
TEST(LoginAwardToStoreItemConverter, TakesTheLetterAndTheIndexAfterIt) {
  const Rewards::LoginAwardToStoreItemConverter converter(Table(kWeek));
  const auto items = converter.GetStoreItemDefines();
  ASSERT_EQ(items.size(), 7u);
  // Each row holds the zero-based day, letter, index and amount. A letter without digits gets
  // index 0, and day 6 comes from the seventh row: I12 with 700.
  const std::tuple<int, const char*, int, int> expected[] = {
      {0, "C", 0, 100}, {1, "D", 0, 200}, {2, "I", 2, 300}, {6, "I", 12, 700}};
  for (const auto& [day, type, index, amount] : expected) {
    EXPECT_EQ(items[static_cast<std::size_t>(day)]->type, type) << day;
    EXPECT_EQ(items[static_cast<std::size_t>(day)]->awardIndex, index) << day;
    EXPECT_EQ(items[static_cast<std::size_t>(day)]->amount, amount) << day;
  }
  // Day ids count from 0 here, so id 4 is the fifth entry, I3. The last valid id is 6, which is
  // why 7 throws.
  EXPECT_EQ(converter.GetStoreItemDefineInDayID(4)->awardIndex, 3);
  EXPECT_THROW(converter.GetStoreItemDefineInDayID(7), GameFramework::IndexOutOfRangeException);
  // Only the first seven days count; fewer, an empty type or an index that is no number is a data error.
  Strings eight = kWeek;
  eight.push_back("D");
  EXPECT_EQ(Rewards::LoginAwardToStoreItemConverter(Table(eight)).GetStoreItemDefines().size(), 7u);
  EXPECT_THROW(Rewards::LoginAwardToStoreItemConverter(Table({"C", "D"})).GetStoreItemDefines(),
               GameFramework::Exception);
  for (const char* bad : {"", "Ix"}) {
    Strings week = kWeek;
    // Puts the bad type into an otherwise valid week, so the exception can come from this one
    // entry alone.
    week[1] = bad;
    EXPECT_THROW(Rewards::LoginAwardToStoreItemConverter(Table(week)).GetStoreItemDefines(),
                 GameFramework::FormatException)
        << bad;
  }
}

// Runs the step twice, with a good and then a bad reply. A queue waits for the end event, so the
// step must report its end even when the reply cannot be used.
TEST(GetPlayerLoginAwardStateQueueCommand, KeepsTheStatesOrLogsAnotherCountAndStillEnds) {
  TestSupport::ProtocolRig rig;
  TestSupport::CapturedLog log;
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "7";
  auto states = std::make_shared<Rewards::DailyRewardStateHolder>();
  Rewards::GetPlayerLoginAwardStateQueueCommand step(rig.Make<GameNetwork::GetPlayerLoginAwardStateCommand>(),
                                                     account, states);
  int ends = 0;
  // The subscription is held in a local for the whole test, so one listener counts the ends of
  // both runs.
  auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
  step.Execute();
  EXPECT_NE(rig.transport->LastRequest().url.find("GetPlayerLoginAwardState"), std::string::npos);
  // The single 1 stands at index 1, so day 1 becomes the receivable day.
  rig.transport->CompleteLast(
      Engine::FakeHttpTransport::Ok(R"({"PlayerID":"7","AwardStates":[2,1,0,0,0,0,0]})"));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(states->GetReceivableDayId(), 1);
  step.Execute();
  // Just six states this time. Had they been taken over, the receivable day would be 2; it stays
  // 1, and the holder's exception message appears in the log as an error.
  rig.transport->CompleteLast(
      Engine::FakeHttpTransport::Ok(R"({"PlayerID":"7","AwardStates":[2,2,1,0,0,0]})"));
  rig.Frame();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "AwardStates from server is not current!"), 1);
  EXPECT_EQ(states->GetReceivableDayId(), 1);
}

// Counts both calls, so a test can check that each Show of the block is matched by a Hide.
struct CountingBlock : GameUI::IPetRoomBlock {
  void Show() override { ++shown; }
  void Hide() override { ++hidden; }
  int shown = 0, hidden = 0;
};

// The currency refresh, counted.
class CountedCurrencyRefresh : public TestSupport::NullBuilt<GameNetwork::UpdateCurrencyDisplayQueueCommand> {
 public:
  // Counts instead of refreshing, so a test can tell when the refresh is asked for and how often.
  void ExecuteCommand() override { ++runs; }
  int runs = 0;
};

// The feature over real views, presenters and records, the English texts and a fake server.
struct DailyRig {
  DailyRig() {
    account->playerId = "7";
    // Stores each subscription in the rig, so the listeners stay registered for as long as the rig
    // lives.
    auto keep = [this](Engine::Subscription s) { subscriptions.push_back(std::move(s)); };
    keep(escape->RegisterOpenDailyRewardPanelFirstTimeInDayEvent_(
        [this] { events.push_back("first time in day"); }));
    keep(escape->RegisterHideDailyRewardPanelEvent([this] { events.push_back("hidden"); }));
    keep(escape->RegisterOpenDailyRewardPanelFromPetRoomEvent([this] { events.push_back("from room"); }));
    keep(escape->RegisterDoNotNeedOpenDailyAwardPanelEvent([this] { events.push_back("not needed"); }));
    // Called once the listeners above are in place and before a test drives the facade.
    setter->SetUp();
    // Discards whatever was heard during construction, so a test starts with an empty list.
    sounds.Heard();
  }
  template <class View>
  View* Make(const Engine::ObjectTemplate& from) {
    // Makes the view from its template, then gives it the sound player before SetUp, as the view
    // needs its references by then.
    auto* view = from.Instantiate(runtime).GetComponent<View>();
    view->SetGameSoundPlayer(sounds.sound);
    view->SetUp();
    return view;
  }
  template <class I>
  static std::shared_ptr<I> Handle(I* view) {
    // A handle without ownership: the views belong to the runtime, and the presenters holding such
    // handles must not delete them.
    return std::shared_ptr<I>(std::shared_ptr<void>{}, view);
  }
  std::string Text(const std::string& path) const {
    // A path that is not found gives a readable marker, so the expectation fails with a message
    // instead of crashing.
    auto* found = runtime.FindAny(path);
    return found ? found->GetComponent<Engine::UI::Text>()->GetText() : "<none>";
  }
  bool Shown(const std::string& name) const { return runtime.FindAny(name)->ActiveSelf(); }
  // The days whose tick shows.
  std::vector<int> Ticked() const {
    std::vector<int> days;
    for (int day = 0; day < 7; ++day) {
      if (runtime.FindAny("DailyRewardDock" + std::to_string(day) + "/tick_")->ActiveSelf())
        days.push_back(day);
    }
    return days;
  }
  // Plays one whole claim: start it, keep the request body for the test to inspect, answer it with
  // the given reply, and run a frame so that the reply takes effect.
  void Claim(const std::string& reply) {
    facade->StartReceivedPlayerDailyAward();
    sentBody = rig.transport->LastRequest().body;
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(reply));
    rig.Frame();
  }
  void Tick(float seconds, float step = 0.1f) {
    // The half step in the condition absorbs float rounding in the sum. For 2.3 s in steps of 0.1
    // the last accepted t is about 2.2, as 2.25 is below 2.3, which gives exactly 23 updates.
    for (float t = 0; t + step / 2 < seconds; t += step) setter->OnUpdate(step);
  }

  // The order of the members matters from here on, because their initialisers use earlier ones:
  // the views need runtime and sounds, the presenters need the views, and the facade needs nearly
  // all of them.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  TestSupport::ProtocolRig rig;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  Rewards::DailyRewardPanelView* panelView =
      Make<Rewards::DailyRewardPanelView>(Rewards::DailyRewardPanelViewTemplate());
  Rewards::TodayDailyRewardView* todayView =
      Make<Rewards::TodayDailyRewardView>(Rewards::TodayDailyRewardViewTemplate());
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<Rewards::DailyRewardStateHolder> states =
      std::make_shared<Rewards::DailyRewardStateHolder>();
  std::shared_ptr<Rewards::PlayerReceiveAwardTempHolder> answer =
      std::make_shared<Rewards::PlayerReceiveAwardTempHolder>();
  std::shared_ptr<Rewards::LoginAwardToStoreItemConverter> converter =
      std::make_shared<Rewards::LoginAwardToStoreItemConverter>(Table(kWeek));
  // Built by a lambda that is called on the spot. It names the pictures by position, such as item2
  // or treasure1, so a test can tell from the name which index was chosen. Thirteen item pictures
  // are needed because I12 asks for index 12.
  std::shared_ptr<Rewards::StoreItemSpriteParser> sprites = [this] {
    auto store = [this](const char* name, int count) {
      auto* list = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
      std::vector<Engine::Sprite> pictures;
      for (int i = 0; i < count; ++i) pictures.emplace_back(std::string(name) + std::to_string(i));
      list->SetSprites(pictures);
      return Engine::ComponentHandle<GameUI::SpriteWareHouse>(list).Share();
    };
    return std::make_shared<Rewards::StoreItemSpriteParser>(store("item", 13), store("treasure", 2), nullptr);
  }();
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<Rewards::DailyRewardPanelPresenter> panel =
      std::make_shared<Rewards::DailyRewardPanelPresenter>(Handle<Rewards::IDailyRewardPanelView>(panelView));
  std::shared_ptr<Rewards::TodayDailyRewardPresenter> today =
      std::make_shared<Rewards::TodayDailyRewardPresenter>(
          Handle<Rewards::ITodayDailyRewardView>(todayView),
          std::make_shared<GameFramework::Timer::EventInvoker>());
  std::shared_ptr<GameUI::DailyRewardEscapeObserver> escape =
      std::make_shared<GameUI::DailyRewardEscapeObserver>();
  std::shared_ptr<CountingBlock> block = std::make_shared<CountingBlock>();
  std::shared_ptr<GameLogic::PetRoomSystem::TouchScreenSwitcher> touch =
      TestSupport::RecordingTouchSwitch(recorder);
  // The panel and the day's card are each shared with their detail handler, so the handler fills
  // the same view that the facade opens. The states and the answer are shared with the claim
  // command, which is how the server's result reaches the facade.
  std::shared_ptr<Rewards::DailyRewardFacade> facade = std::make_shared<Rewards::DailyRewardFacade>(
      panel,
      std::make_shared<Rewards::DailyRewardPanelDetailHandler>(panel, states, converter, sprites, texts),
      today,
      std::make_shared<Rewards::TodayDailyRewardUIDetailHandler>(
          today, converter, sprites, std::make_shared<Rewards::StoreItemTypeConverter>(), texts),
      std::make_shared<Rewards::PlayerReceiveAwardQueuedCommand>(
          rig.Make<GameNetwork::PlayerReceiveAwardCommand>(), account, states, answer),
      answer, states, block, touch, escape);
  std::shared_ptr<CountedCurrencyRefresh> currency = std::make_shared<CountedCurrencyRefresh>();
  // Drives the facade over time: tests call OnUpdate on this object, and through it the day's card
  // ends and the currency refresh follows.
  std::shared_ptr<Rewards::DailyRewardUISetter> setter =
      std::make_shared<Rewards::DailyRewardUISetter>(facade, touch, currency);
  std::vector<Engine::Subscription> subscriptions;
  Strings events;
  std::string sentBody;
};

// The worked example: days 0 and 1 taken, day 2 receivable.
TEST(DailyRewardFacade, AGrantedClaimShowsTheDaysCardThenOpensThePanelOnThatDay) {
  DailyRig d;
  // The first receivable day is index 2, and that is the day the request must carry.
  d.states->SetAwardStates({G, G, R, N, N, N, N});
  int received = 0;
  // The inner check fixes the order: listeners hear of the claim while the day's card is still
  // hidden.
  auto listener = d.facade->RegisterOnReceivedPlayerDailyAwardEvent([&] {
    ++received;
    EXPECT_FALSE(d.Shown("TodayDailyRewardView")) << "the listener runs before the result shows";
  });
  d.Claim(R"({"PlayerID":"7","DayID":2,"Result":true})");
  EXPECT_NE(d.sentBody.find(R"("DayID":2)"), std::string::npos) << d.sentBody;
  EXPECT_EQ(received, 1);
  // One Show and one Hide: the block is up just while the claim is under way and is gone before
  // the card is looked at.
  EXPECT_EQ(d.block->shown, 1);
  EXPECT_EQ(d.block->hidden, 1);
  EXPECT_TRUE(d.Shown("TodayDailyRewardView"));
  // The card counts days from 1 for the player, so day id 2 reads as day 3. The 300 below is that
  // day's amount, and the picture follows the index in I2.
  EXPECT_EQ(d.Text("currentRewardDayIDText_"), "Day 3 reward");
  EXPECT_EQ(d.Text("currentRewardText_"), "Received 道具300");
  EXPECT_EQ(d.runtime.FindAny("currentRewardImage_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(),
            "item2");
  EXPECT_EQ(d.sounds.Heard(), Strings{"PetRoomGetItem"});
  // The panel is filled but stays hidden until the card ends.
  EXPECT_FALSE(d.Shown("DailyRewardPanelView"));
  EXPECT_EQ(d.Text("DailyRewardDock6/dayIdTitle_"), "Day 7");
  EXPECT_EQ(d.Text("DailyRewardDock6/awardAmountText_"), "700");
  // Day 2 is already granted but not yet ticked; its tick is kept back until the panel opens.
  EXPECT_EQ(d.Ticked(), (std::vector<int>{0, 1}));

  // The card lasts 2.4 s. At 2.3 s it still shows and the currency is untouched; the next 0.1 s
  // ends it.
  d.Tick(2.3f);
  EXPECT_TRUE(d.Shown("TodayDailyRewardView"));
  EXPECT_EQ(d.currency->runs, 0);
  d.Tick(0.1f);
  EXPECT_FALSE(d.Shown("TodayDailyRewardView"));
  EXPECT_TRUE(d.Shown("DailyRewardPanelView"));
  EXPECT_EQ(d.Ticked(), (std::vector<int>{0, 1, 2}));
  // The gain animation runs on the dock of the claimed day, so the player sees which tick is new.
  auto* gain = d.runtime.FindAny("DailyRewardDock2")->GetComponent<Engine::Animator>();
  EXPECT_TRUE(gain->GetCurrentAnimatorStateInfo(0).IsName("DailyGet"));
  EXPECT_EQ(d.sounds.Heard(), Strings{"ScaleUI"});
  // This event differs from the one sent when the panel is opened from the room, which lets the
  // back key handling tell the two openings apart.
  EXPECT_EQ(d.events, Strings{"first time in day"});
  EXPECT_EQ(d.states->GetRewardStates()[2], G);
  // The refresh comes once, after the card has ended, and not when the reply arrives.
  EXPECT_EQ(d.currency->runs, 1);
  EXPECT_TRUE(d.facade->IsReceivedAward());
}

TEST(DailyRewardFacade, ARefusedClaimOfNoReceivableDayReopensTheRoomWithoutAPanel) {
  DailyRig d;
  // With no R in the list the holder gives 0, so the request asks for day 0 although that day is
  // already taken. The refusal is the expected answer here.
  d.states->SetAwardStates({G, G, N, N, N, N, N});
  d.Claim(R"({"PlayerID":"7","DayID":0,"Result":false})");
  EXPECT_NE(d.sentBody.find(R"("DayID":0)"), std::string::npos) << d.sentBody;
  EXPECT_FALSE(d.Shown("TodayDailyRewardView"));
  EXPECT_FALSE(d.Shown("DailyRewardPanelView"));
  EXPECT_EQ(d.events, Strings{"not needed"});
  // No panel will open whose closing could give touch back, so touch is enabled straight away.
  EXPECT_EQ(d.recorder->Calls(), Strings{"TouchRayCast.EnableRayActive"});
  EXPECT_EQ(d.block->hidden, 1);
  // 3.0 s is longer than the 2.4 s a card lasts, so a refresh wrongly tied to a card's end would
  // have shown up by now.
  d.Tick(3.0f);
  EXPECT_EQ(d.currency->runs, 0);
  EXPECT_EQ(d.states->GetRewardStates(), (std::vector<AwardState>{G, G, N, N, N, N, N}));
}

// Before any claim the panel shows what the server said; its back button and the back key close it.
TEST(DailyRewardFacade, ThePanelFromTheRoomShowsTheReportedDaysAndClosesOnBack) {
  DailyRig d;
  // One day of each kind matters here: day 0 is taken and gets its tick, while day 1 is receivable
  // and must stay without one.
  d.states->SetAwardStates({G, R, N, N, N, N, N});
  d.facade->OpenDailyRewardUI();
  EXPECT_TRUE(d.Shown("DailyRewardPanelView"));
  EXPECT_EQ(d.Ticked(), std::vector<int>{0});
  EXPECT_EQ(d.Text("DailyRewardDock0/dayIdTitle_"), "Day 1");
  EXPECT_EQ(d.Text("DailyRewardDock1/awardAmountText_"), "200");
  // Day 1 of the week is type D, which takes the second of the two treasure pictures.
  EXPECT_EQ(d.runtime.FindAny("DailyRewardDock1/awardImage_")
                ->GetComponent<Engine::UI::Image>()
                ->GetSprite()
                .Name(),
            "treasure1");
  EXPECT_EQ(d.sounds.Heard(), Strings{"ScaleUI"});
  EXPECT_EQ(d.events, Strings{"from room"});

  // Pressing the panel's own button gives the sound, reports the closing to the back key handling
  // and returns touch to the room.
  d.panelView->GetGameObject()
      .FindChild("backButton_")
      ->GetComponent<GameUI::UIButtonView>()
      ->InvokeOnClick();
  EXPECT_FALSE(d.Shown("DailyRewardPanelView"));
  EXPECT_EQ(d.sounds.Heard(), Strings{"No"});
  EXPECT_EQ(d.events, (Strings{"from room", "hidden"}));
  EXPECT_EQ(d.recorder->Calls(), Strings{"TouchRayCast.EnableRayActive"});
  // The back key: the same without the sound.
  d.facade->OpenDailyRewardUI();
  // Empties the list of the reopening's ScaleUI, so the check after the back key sees just what
  // closing adds.
  d.sounds.Heard();
  d.facade->ClickBackButtonEvent();
  EXPECT_FALSE(d.Shown("DailyRewardPanelView"));
  EXPECT_TRUE(d.sounds.Heard().empty());
  // Hidden for the shop: no report to the back key.
  d.facade->OpenDailyRewardUI();
  // Cleared after the opening, which has itself added a line; anything found later must come from
  // the hiding.
  d.events.clear();
  d.facade->HideDailyRewardUIWithoutStateMachine();
  EXPECT_FALSE(d.Shown("DailyRewardPanelView"));
  EXPECT_TRUE(d.events.empty());
}

// The day's claim on the local server: granted once a server day, with the day's coins.
TEST(DailyRewardFacade, TheLocalServerGrantsTheDayOnceAndRefusesItsRepeat) {
  // Uses the real queued commands against a running server instead of scripted replies, so the
  // states, the grant and the balance all come from the server.
  TestSupport::LocalServerRig server;
  server.Start("daily-reward-device");
  auto states = std::make_shared<Rewards::DailyRewardStateHolder>();
  auto answer = std::make_shared<Rewards::PlayerReceiveAwardTempHolder>();
  // Both steps share one holder of states: the fetch fills it, and the claim reads the day to ask
  // for from it. The fetch therefore has to run first.
  Rewards::GetPlayerLoginAwardStateQueueCommand fetch(
      server.rig.Make<GameNetwork::GetPlayerLoginAwardStateCommand>(), server.account, states);
  Rewards::PlayerReceiveAwardQueuedCommand claim(server.rig.Make<GameNetwork::PlayerReceiveAwardCommand>(),
                                                 server.account, states, answer);
  // Executes one step and waits for its end event. The lambda returns nothing because ASSERT_TRUE
  // needs a void function, and a failure there leaves just the lambda, not the test.
  auto run = [&](GameNetwork::BaseQueuedCommand& step) {
    bool ended = false;
    auto end = step.RegisterOnEndOfExecuted([&] { ended = true; });
    step.Execute();
    ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [&] { return ended; }));
  };
  // Asks the server for the balance on each call, so a comparison never rests on a value kept on
  // the client.
  const auto credits = [&] {
    return nlohmann::json::parse(
               server.Call("GetAccountInfo", R"({"PlayerID":")" + server.playerId + R"("})"))
        .at("CurrentCredits")
        .get<int>();
  };
  const int before = credits();
  run(fetch);
  // A new account starts with day 0 receivable and the six later days not yet available.
  EXPECT_EQ(states->GetRewardStates(), (std::vector<AwardState>{R, N, N, N, N, N, N}));
  run(claim);
  EXPECT_TRUE(answer->GetResult());
  EXPECT_EQ(answer->GetDayId(), 0);
  // Compared with the balance read before the claim, so the test does not depend on how much a new
  // account starts with.
  EXPECT_EQ(credits(), before + 500);
  // Whether or not day 0 is marked as taken by now, the holder still gives 0, so this asks for the
  // same day again. The server must refuse it and leave the balance alone.
  run(claim);
  EXPECT_FALSE(answer->GetResult());
  EXPECT_EQ(credits(), before + 500);
  server.Stop();
}

}  // namespace
