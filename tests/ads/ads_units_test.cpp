// The three ad units over the engine's fake networks, the unit id choice and the action ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_settings.h"
#include "ads/units/editor_play_ads_unit.h"
#include "ads/units/google_mob_play_ads_unit.h"
#include "ads/units/vungle_play_ads_unit.h"
#include "ads/watch_ads_recorder.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/services/ad_networks.h"
#include "network/account/account_info.h"
#include "support/captured_log.h"

namespace {

using namespace GameLogic::AdsSystem;
using Engine::AdOutcome;
using Logging::LogLevelEnum;
using Strings = std::vector<std::string>;

// Drives each ad unit by hand through load, play and update, then compares listener calls, log
// lines and the fake services' records with the expected ones. The Google and Vungle rigs pair a
// unit with a fake network, and their Frame passes the elapsed time in, so delays are tested
// without real waiting. The editor unit runs without a network, and the recorder test only maps
// the last ad type to an id. Listeners are registered before the first load, since the events they
// note are the main result.
std::shared_ptr<AdsNetworkSetting> Ids() {
  return std::make_shared<AdsNetworkSetting>(
      AdsNetworkSetting{"own-unit", "test-unit", "app-1", "placement-1"});
}

// A unit's three listeners noted in order.
Strings& Note(IPlayAdsUnit& unit, Strings& events) {
  // The listeners hold a reference to the vector, so it must stay in place while the unit can
  // still raise events; a rig must not be copied or moved.
  unit.RegisterOnAdFinishedEvent([&] { events.push_back("finished"); });
  unit.RegisterOnAdNotFinishedEvent([&] { events.push_back("not finished"); });
  unit.RegisterOnLoadAdsFinishedEvent([&] { events.push_back("loaded"); });
  return events;
}

struct GoogleRig {
  explicit GoogleRig(bool enableAd = true) {
    // The unit and its id finder are already built when this runs. The flag reaches them through
    // the shared account, so it has to be set before InitializeAdsStatus creates the first ad.
    account->EnableAD = enableAd;
    Note(unit, events);
  }
  // One frame: the network's answers, then the unit's update.
  void Frame(float dt = 0.1f) {
    // The network goes first so that an answer it gives in this frame is already known to the
    // unit's update.
    service->Update();
    unit.OnUpdate(dt);
  }
  TestSupport::CapturedLog log;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<Engine::FakeGoogleMobileAds> service = std::make_shared<Engine::FakeGoogleMobileAds>();
  // Must stay below account and service: members are initialised in declaration order, and this
  // initialiser uses both.
  GoogleMobPlayAdsUnit unit{std::make_shared<GoogleAdUnitIdFinder>(account, Ids()), service};
  Strings events;
};

TEST(GoogleMobPlayAdsUnit, TellsWhetherTheAdWasWatchedOneSecondAfterItCloses) {
  const struct {
    AdOutcome outcome;
    std::string result;
  } cases[] = {{AdOutcome::Finished, "finished"}, {AdOutcome::NotFinished, "not finished"}};
  for (const auto& c : cases) {
    GoogleRig rig;
    rig.service->SetOutcome(c.outcome);
    rig.unit.InitializeAdsStatus();
    rig.unit.LoadAd();
    rig.Frame();
    EXPECT_EQ(rig.events, (Strings{"loaded"}));
    rig.unit.PlayAds();
    rig.Frame(0.5f);  // shown and closed: a new ad loads at once
    // One ad comes from InitializeAdsStatus and one from the close, so LoadAd creates none itself.
    EXPECT_EQ(rig.service->CreatedUnitIds().size(), 2u);
    // At most 0.9 s have passed since the close, even counting the whole closing frame; the next
    // 0.6 s bring the wait to at least one second.
    rig.Frame(0.4f);
    EXPECT_EQ(rig.events, (Strings{"loaded"}));
    rig.Frame(0.6f);
    EXPECT_EQ(rig.events, (Strings{"loaded", c.result}));
    EXPECT_EQ(rig.log.Count(LogLevelEnum::Info, "HandleRewardedAdClosed event received"), 1);
  }
}

TEST(GoogleMobPlayAdsUnit, AFailedShowIsNotFinishedAndAFailedLoadKeepsThePlayButtonClosed) {
  GoogleRig rig;
  rig.service->SetOutcome(AdOutcome::FailShow);
  rig.unit.InitializeAdsStatus();
  rig.unit.LoadAd();
  rig.Frame();
  rig.unit.PlayAds();
  rig.Frame();
  // A failed show is reported within a single 0.1 s frame, without the one-second wait that
  // follows a close.
  EXPECT_EQ(rig.events, (Strings{"loaded", "not finished"}));

  GoogleRig failing;
  failing.service->SetOutcome(AdOutcome::FailLoad);
  failing.unit.InitializeAdsStatus();
  failing.unit.LoadAd();
  for (int frame = 0; frame < 10; ++frame) failing.Frame();
  failing.unit.PlayAds();
  failing.Frame();
  EXPECT_TRUE(failing.events.empty());
  EXPECT_EQ(
      failing.log.Count(LogLevelEnum::Info, "HandleRewardedAdFailedToLoad event received with message: "), 1);
  // With no ad loaded, PlayAds never reaches the network's show and raises no listener, so the
  // caller gets neither result.
  EXPECT_EQ(failing.service->ShowCount(), 0);
}

TEST(GoogleAdUnitIdFinder, UsesTheTestUnitWhileTheServerTurnsAdsOff) {
  GoogleRig off(false);
  off.unit.InitializeAdsStatus();
  EXPECT_EQ(off.service->CreatedUnitIds(), (Strings{"test-unit"}));
  EXPECT_EQ(off.log.Count(LogLevelEnum::Info, "ServerSetting profitable ads is false, so is using test ad."),
            1);
  GoogleRig on(true);
  on.unit.InitializeAdsStatus();
  EXPECT_EQ(on.service->CreatedUnitIds(), (Strings{"own-unit"}));
  EXPECT_EQ(on.log.Count(LogLevelEnum::Info, "Use profitable ads!!"), 1);
}

struct VungleRig {
  VungleRig() {
    Note(unit, events);
    unit.RegisterWriteLogTextEvent([this](const std::string& line) { lines.push_back(line); });
  }
  void Frame(float dt) {
    service->Update();
    unit.OnUpdate(dt);
  }
  TestSupport::CapturedLog log;
  std::shared_ptr<Engine::FakeVungleAds> service = std::make_shared<Engine::FakeVungleAds>();
  // Day 19787 after the 1970 epoch is 5 March 2024; 10 hours and 5 seconds more give the stamp
  // 03/05/2024 10:00:05. Frame does not step this runtime, so the stamp stays the same throughout
  // a test.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(
      std::make_shared<Engine::FakeClock>(std::chrono::system_clock::time_point{} +
                                          std::chrono::hours(24 * 19787 + 10) + std::chrono::seconds(5)));
  VunglePlayAdsUnit unit{service, Ids(), runtime};
  Strings events;
  Strings lines;
};

TEST(VunglePlayAdsUnit, ReportsOneFinishedPerLoadAndPlaysWithTheCloseWarning) {
  VungleRig rig;
  rig.unit.InitializeAdsStatus();
  rig.unit.LoadAd();
  rig.Frame(0.1f);
  EXPECT_EQ(rig.events, (Strings{"loaded"}));
  rig.unit.PlayAds();
  rig.Frame(0.1f);
  rig.service->RaiseAdFinished("placement-1", true);  // reported twice: only the first counts
  rig.service->RaiseAdFinished("placement-1", false);
  // The late report of an unfinished ad adds no "not finished" once the load has had its finished.
  EXPECT_EQ(rig.events, (Strings{"loaded", "finished"}));
  EXPECT_EQ(rig.service->InitAppIds(), (Strings{"app-1"}));
  ASSERT_EQ(rig.service->PlayOptions().size(), 1u);
  EXPECT_EQ(
      rig.service->PlayOptions()[0],
      (std::map<std::string, std::string>{
          {"userTag", "test_user_id"},
          {"alertTitle", "Careful!"},
          {"alertText",
           "If the video isn't completed you won't get your reward! Are you sure you want to close early?"},
          {"closeText", "Close"},
          {"continueText", "Keep Watching"}}));

  // Closed early: not finished, and the load still allows one finished.
  rig.service->SetOutcome(AdOutcome::NotFinished);
  rig.unit.LoadAd();
  rig.Frame(0.1f);
  rig.unit.PlayAds();
  rig.Frame(0.1f);
  rig.service->RaiseAdFinished("placement-1", true);
  EXPECT_EQ(rig.events, (Strings{"loaded", "finished", "loaded", "not finished", "finished"}));
  rig.unit.OnPause();
  rig.unit.OnResume();
  EXPECT_EQ(rig.service->PauseCount(), 1);
  EXPECT_EQ(rig.service->ResumeCount(), 1);
}

TEST(VunglePlayAdsUnit, PollsEveryTwoSecondsAfterInitialisationUntilThePlacementIsAvailable) {
  VungleRig rig;
  rig.service->SetOutcome(AdOutcome::FailLoad);
  rig.unit.InitializeAdsStatus();
  // A zero-length frame delivers the initialisation answer without using up any of the two-second
  // interval.
  rig.Frame(0);  // "Success Init"
  ASSERT_EQ(rig.lines.size(), 1u);
  EXPECT_EQ(rig.lines[0], "03/05/2024 10:00:05 Success Init\n") << "device time, message, line break";
  EXPECT_EQ(rig.log.Count(LogLevelEnum::Debug, "Success Init"), 1);
  rig.Frame(1.0f);
  // 1.0 and 2.0 are exact in float, so this tests the boundary itself: the poll needs more than
  // 2.0 s.
  rig.Frame(1.0f);  // exactly 2.0 s: not yet
  EXPECT_TRUE(rig.service->LoadedPlacements().empty());
  rig.Frame(0.5f);
  EXPECT_EQ(rig.service->LoadedPlacements(), (Strings{"placement-1"}));
  EXPECT_EQ(rig.lines.back(), "03/05/2024 10:00:05 Reload vungle advertisement.\n");
  rig.service->SetOutcome(AdOutcome::Finished);
  // 2.5 s exceeds the interval on its own, whether or not the previous poll left a remainder.
  rig.Frame(2.5f);
  EXPECT_EQ(rig.lines.back(), "03/05/2024 10:00:05 Loading vungle completed!\n");
  const int questions = rig.service->AvailabilityQuestions();
  // Long enough for two more polls, so an unchanged question count shows that polling stopped.
  rig.Frame(5.0f);
  EXPECT_EQ(rig.service->AvailabilityQuestions(), questions) << "the poll has ended";
}

TEST(EditorPlayAdsUnit, AlternatesNotFinishedAndFinishedHalfASecondAfterPlay) {
  EditorPlayAdsUnit unit;
  Strings events;
  Note(unit, events);
  unit.LoadAd();
  EXPECT_EQ(events, (Strings{"loaded"}));
  for (int ad = 0; ad < 3; ++ad) {
    unit.PlayAds();
    unit.OnUpdate(0.4f);
    // "loaded" plus one result per earlier round: 1, 2, then 3 entries while the current ad is
    // still at 0.4 s.
    EXPECT_EQ(events.size(), 1u + ad);
    unit.OnUpdate(0.1f);
  }
  EXPECT_EQ(events, (Strings{"loaded", "not finished", "finished", "not finished"}));
}

TEST(WatchAdsRecorder, TheGrantsActionIdNamesTheNetworkOfTheLastAd) {
  WatchAdsRecorder recorder;
  EXPECT_EQ(recorder.GetAddActionId(), 0);
  recorder.PlayAdsType(SelectAdType::Vungle);
  EXPECT_EQ(recorder.GetAddActionId(), 21);
  recorder.PlayAdsType(SelectAdType::Google);
  EXPECT_EQ(recorder.GetAddActionId(), 20);
  recorder.PlayAdsType(SelectAdType::Editor);
  // Editor replaces Google's 20 with 0, the same id as before any ad was played.
  EXPECT_EQ(recorder.GetAddActionId(), 0);
}

}  // namespace
