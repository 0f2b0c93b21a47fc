/*
 * Drives the two fake ad networks through scripted outcomes and checks which events reach their
 * listeners, and in which order. Answers to a load, an initialisation or a show are heard during a
 * later Update(), so a test makes a request, steps the fake and then compares a list of noted
 * event names. The outcome set on a fake decides whether the load fails, the show fails, or the ad
 * ends early or complete. The last test covers turning option text into such an outcome.
 */
#include "engine/services/ad_networks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::AdOutcome;
using Strings = std::vector<std::string>;

// Network A's ad with every event noted.
struct NotedAd {
  // The callbacks hold this object's address, so a NotedAd has to stay where it was built: a copy
  // would share the ad while its events still went to the first one's list.
  explicit NotedAd(Engine::FakeGoogleMobileAds& ads) : ad(ads.CreateRewardedAd("unit-1")) {
    ad->SetOnAdLoaded([this] { events.push_back("loaded"); });
    ad->SetOnAdFailedToLoad([this](const std::string&) { events.push_back("failed to load"); });
    ad->SetOnAdOpening([this] { events.push_back("opening"); });
    ad->SetOnAdFailedToShow([this](const std::string&) { events.push_back("failed to show"); });
    ad->SetOnUserEarnedReward([this](const Engine::AdReward&) { events.push_back("reward"); });
    ad->SetOnAdClosed([this] { events.push_back("closed"); });
  }
  std::shared_ptr<Engine::IRewardedAd> ad;
  Strings events;
};

TEST(FakeGoogleMobileAds, LoadsAndShowsInLaterFramesAsScripted) {
  const struct {
    AdOutcome outcome;
    Strings events;
  } cases[] = {
      {AdOutcome::Finished, {"loaded", "opening", "reward", "closed"}},
      {AdOutcome::NotFinished, {"loaded", "opening", "closed"}},
      {AdOutcome::FailShow, {"loaded", "failed to show"}},
      {AdOutcome::FailLoad, {"failed to load"}},
  };
  for (const auto& c : cases) {
    Engine::FakeGoogleMobileAds ads;
    ads.SetOutcome(c.outcome);
    ads.SetLoadFrames(2);
    NotedAd noted(ads);
    // With two load frames the first Update() is silent and the second brings the load's result; a
    // third then brings the whole show, for Finished opening, reward and closed in that order.
    noted.ad->LoadAd({});
    ads.Update();
    EXPECT_TRUE(noted.events.empty()) << "the load takes two frames";
    ads.Update();
    EXPECT_EQ(noted.ad->IsLoaded(), c.outcome != AdOutcome::FailLoad);
    // Called after a failed load too: it adds nothing then, so FailLoad ends with the single load
    // event.
    noted.ad->Show();
    EXPECT_FALSE(noted.ad->IsLoaded()) << "a shown ad is used up";
    ads.Update();
    EXPECT_EQ(noted.events, c.events);
  }
  Engine::FakeGoogleMobileAds ads;
  NotedAd unloaded(ads);
  unloaded.ad->Show();
  ads.Update();
  EXPECT_TRUE(unloaded.events.empty()) << "an ad that is not loaded does not show";
  EXPECT_EQ(ads.CreatedUnitIds(), (Strings{"unit-1"}));
  // The refused show is counted as well.
  EXPECT_EQ(ads.ShowCount(), 1);
}

TEST(FakeVungleAds, InitialisesLoadsAndPlaysInLaterFramesAsScripted) {
  Engine::FakeVungleAds ads;
  Strings events;
  ads.AddOnInitializeEvent([&] { events.push_back("init"); });
  ads.AddOnInitializeEvent([&] { events.push_back("init again"); });  // both listen
  ads.AddAdPlayableEvent([&](const std::string& id, bool) { events.push_back("playable " + id); });
  ads.AddOnAdStartedEvent([&](const std::string& id) { events.push_back("started " + id); });
  ads.AddOnAdFinishedEvent([&](const std::string& id, const Engine::VungleAdFinishedArgs& args) {
    events.push_back("finished " + id + (args.IsCompletedView ? " completed" : " early"));
  });
  ads.Init("app-1");
  EXPECT_TRUE(events.empty());
  ads.Update();
  EXPECT_EQ(events, (Strings{"init", "init again"}));

  events.clear();
  // Polls count from the load on: the two after LoadAd() answer false and the third true. An extra
  // poll in between would shift these results.
  ads.SetAvailableAfterPolls(2);
  EXPECT_FALSE(ads.IsAdvertAvailable("p")) << "nothing loaded";
  ads.LoadAd("p");
  EXPECT_FALSE(ads.IsAdvertAvailable("p"));
  EXPECT_FALSE(ads.IsAdvertAvailable("p"));
  EXPECT_TRUE(ads.IsAdvertAvailable("p"));
  ads.PlayAd({{"userTag", "u"}}, "p");
  EXPECT_FALSE(ads.IsAdvertAvailable("p")) << "a played ad is used up";
  ads.Update();
  EXPECT_EQ(events, (Strings{"playable p", "started p", "finished p completed"}));
  ASSERT_EQ(ads.PlayOptions().size(), 1u);
  EXPECT_EQ(ads.PlayOptions()[0].at("userTag"), "u");
  EXPECT_EQ(ads.InitAppIds(), (Strings{"app-1"}));
  EXPECT_EQ(ads.LoadedPlacements(), (Strings{"p"}));

  events.clear();
  ads.SetOutcome(AdOutcome::NotFinished);
  ads.SetAvailableAfterPolls(0);
  ads.LoadAd("p");
  ASSERT_TRUE(ads.IsAdvertAvailable("p"));
  ads.PlayAd({}, "p");
  ads.Update();
  EXPECT_EQ(events, (Strings{"playable p", "started p", "finished p early"}));

  // The poll threshold is still 0 here, so it is the failed load that keeps all five answers
  // false.
  ads.SetOutcome(AdOutcome::FailLoad);
  ads.LoadAd("q");
  for (int poll = 0; poll < 5; ++poll) EXPECT_FALSE(ads.IsAdvertAvailable("q"));
  ads.OnPause();
  ads.OnResume();
  EXPECT_EQ(ads.PauseCount(), 1);
  EXPECT_EQ(ads.ResumeCount(), 1);
}

TEST(AdOutcome, ParsesTheRunnerOptionsNames) {
  AdOutcome outcome = AdOutcome::Finished;
  EXPECT_TRUE(Engine::ParseAdOutcome("not-finished", outcome));
  EXPECT_EQ(outcome, AdOutcome::NotFinished);
  EXPECT_TRUE(Engine::ParseAdOutcome("fail-load", outcome));
  EXPECT_EQ(outcome, AdOutcome::FailLoad);
  // An unknown name returns false and leaves the result as the previous call set it.
  EXPECT_FALSE(Engine::ParseAdOutcome("sometimes", outcome));
  EXPECT_EQ(outcome, AdOutcome::FailLoad);
}

}  // namespace
