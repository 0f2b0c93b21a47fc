#pragma once
// The two rewarded-video ad networks as the game uses them (network A: rewarded ads with a loadable ad
// object per unit id; network B: one service with placements), and their headless fakes with scripted
// outcomes. Like the phone SDKs, the fakes answer in a later frame (`Update`), on the main thread.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/login_script.h"

namespace Engine {

// What a scripted ad does when it is shown.
enum class AdOutcome {
  Finished,     // watched to the end: the reward is earned, then the ad closes
  NotFinished,  // closed early: no reward
  FailLoad,     // never becomes ready (network A: a failed load; network B: never available)
  FailShow,     // network A: showing fails
};

// The names the runner option takes: "finished", "not-finished", "fail-load", "fail-show".
bool ParseAdOutcome(const std::string& text, AdOutcome& outcome);

// ---- Network A: rewarded ads ----

struct AdRequest {};  // the default request; the game sets nothing on it

struct AdReward {
  std::string type;
  double amount = 0;
};

class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;
  // One handler per event; a new one replaces the old.
  virtual void SetOnAdLoaded(std::function<void()> handler) = 0;
  virtual void SetOnAdFailedToLoad(std::function<void(const std::string& message)> handler) = 0;
  virtual void SetOnAdOpening(std::function<void()> handler) = 0;
  virtual void SetOnAdFailedToShow(std::function<void(const std::string& message)> handler) = 0;
  virtual void SetOnUserEarnedReward(std::function<void(const AdReward& reward)> handler) = 0;
  virtual void SetOnAdClosed(std::function<void()> handler) = 0;
  // Starts loading; loaded or failed-to-load follows later.
  virtual void LoadAd(const AdRequest& request) = 0;
  // True once loaded and until shown.
  virtual bool IsLoaded() const = 0;
  // Shows a loaded ad; opening, then reward and close (or failed-to-show) follow later.
  virtual void Show() = 0;
};

class IGoogleMobileAds {
 public:
  virtual ~IGoogleMobileAds() = default;
  // A new rewarded-ad object for the unit id.
  virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

class FakeGoogleMobileAds final : public IGoogleMobileAds {
 public:
  std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
  // Delivers what was queued in earlier frames and moves loads on by one frame.
  void Update();

  // Scripting: the outcome of every later load and show (Finished by default); frames from LoadAd until
  // loaded (1 by default, at least 1).
  void SetOutcome(AdOutcome outcome) { outcome_ = outcome; }
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

  // Read back.
  const std::vector<std::string>& CreatedUnitIds() const { return createdUnitIds_; }
  int LoadCount() const { return loadCount_; }
  int ShowCount() const { return showCount_; }

 private:
  class Ad;
  friend class Ad;

  PendingCallbacks pending_;
  std::vector<std::weak_ptr<Ad>> ads_;
  std::vector<std::string> createdUnitIds_;
  AdOutcome outcome_ = AdOutcome::Finished;
  int loadFrames_ = 1;
  int loadCount_ = 0;
  int showCount_ = 0;
};

// ---- Network B: placements ----

struct VungleAdFinishedArgs {
  bool IsCompletedView = false;
};

class IVungleAds {
 public:
  virtual ~IVungleAds() = default;
  virtual void Init(const std::string& appId) = 0;
  // Each adds a handler to the event (earlier ones keep listening).
  virtual void AddOnInitializeEvent(std::function<void()> handler) = 0;
  virtual void AddAdPlayableEvent(
      std::function<void(const std::string& placementId, bool playable)> handler) = 0;
  virtual void AddOnAdStartedEvent(std::function<void(const std::string& placementId)> handler) = 0;
  virtual void AddOnAdFinishedEvent(
      std::function<void(const std::string& placementId, const VungleAdFinishedArgs& args)> handler) = 0;
  // Whether an ad of the placement can play now.
  virtual bool IsAdvertAvailable(const std::string& placementId) = 0;
  virtual void LoadAd(const std::string& placementId) = 0;
  // Plays the placement's ad with named options; started, then finished follow later.
  virtual void PlayAd(const std::map<std::string, std::string>& options, const std::string& placementId) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

class FakeVungleAds final : public IVungleAds {
 public:
  void Init(const std::string& appId) override;
  void AddOnInitializeEvent(std::function<void()> handler) override;
  void AddAdPlayableEvent(std::function<void(const std::string&, bool)> handler) override;
  void AddOnAdStartedEvent(std::function<void(const std::string&)> handler) override;
  void AddOnAdFinishedEvent(
      std::function<void(const std::string&, const VungleAdFinishedArgs&)> handler) override;
  bool IsAdvertAvailable(const std::string& placementId) override;
  void LoadAd(const std::string& placementId) override;
  void PlayAd(const std::map<std::string, std::string>& options, const std::string& placementId) override;
  void OnPause() override { ++pauseCount_; }
  void OnResume() override { ++resumeCount_; }
  // Delivers what was queued in earlier frames.
  void Update() { pending_.Run(); }

  // Scripting: the outcome of every later play (Finished by default; FailLoad: never available); how many
  // availability questions after a load answer false before it answers true (0 by default).
  void SetOutcome(AdOutcome outcome) { outcome_ = outcome; }
  void SetAvailableAfterPolls(int polls) { availableAfterPolls_ = polls < 0 ? 0 : polls; }
  // Raises the finished event now, as a network that reports twice would.
  void RaiseAdFinished(const std::string& placementId, bool completedView);

  // Read back.
  const std::vector<std::string>& InitAppIds() const { return initAppIds_; }
  const std::vector<std::string>& LoadedPlacements() const { return loadedPlacements_; }
  int AvailabilityQuestions() const { return availabilityQuestions_; }
  const std::vector<std::map<std::string, std::string>>& PlayOptions() const { return playOptions_; }
  int PauseCount() const { return pauseCount_; }
  int ResumeCount() const { return resumeCount_; }

 private:
  struct Placement {
    bool loading = false;
    bool available = false;
    int pollsLeft = 0;
  };

  PendingCallbacks pending_;
  std::vector<std::function<void()>> onInitialize_;
  std::vector<std::function<void(const std::string&, bool)>> onPlayable_;
  std::vector<std::function<void(const std::string&)>> onStarted_;
  std::vector<std::function<void(const std::string&, const VungleAdFinishedArgs&)>> onFinished_;
  std::map<std::string, Placement> placements_;
  std::vector<std::string> initAppIds_;
  std::vector<std::string> loadedPlacements_;
  std::vector<std::map<std::string, std::string>> playOptions_;
  AdOutcome outcome_ = AdOutcome::Finished;
  int availableAfterPolls_ = 0;
  int availabilityQuestions_ = 0;
  int pauseCount_ = 0;
  int resumeCount_ = 0;
};

}  // namespace Engine
