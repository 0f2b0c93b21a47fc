/*
 * Stands in for two ad networks, with a configured outcome deciding how loads and shows end.
 * Showing an ad queues its callbacks in pending_, so callers meet them later, as with a real
 * network. The first fake counts its loads down in Update, while the second moves a load forward
 * each time it is asked about availability. Calls and their arguments are recorded along the way.
 */
#include "engine/services/ad_networks.h"

#include <algorithm>

namespace Engine {

// Names must match exactly, case included. For an unknown name outcome keeps its old value.
bool ParseAdOutcome(const std::string& text, AdOutcome& outcome) {
  static const std::map<std::string, AdOutcome> kNames = {{"finished", AdOutcome::Finished},
                                                          {"not-finished", AdOutcome::NotFinished},
                                                          {"fail-load", AdOutcome::FailLoad},
                                                          {"fail-show", AdOutcome::FailShow}};
  auto found = kNames.find(text);
  if (found == kNames.end()) return false;
  outcome = found->second;
  return true;
}

// One rewarded-ad object of the fake network A.
class FakeGoogleMobileAds::Ad final : public IRewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(FakeGoogleMobileAds& owner) : owner_(owner) {}
  void SetOnAdLoaded(std::function<void()> handler) override { onLoaded_ = std::move(handler); }
  void SetOnAdFailedToLoad(std::function<void(const std::string&)> handler) override {
    onFailedToLoad_ = std::move(handler);
  }
  void SetOnAdOpening(std::function<void()> handler) override { onOpening_ = std::move(handler); }
  void SetOnAdFailedToShow(std::function<void(const std::string&)> handler) override {
    onFailedToShow_ = std::move(handler);
  }
  void SetOnUserEarnedReward(std::function<void(const AdReward&)> handler) override {
    onReward_ = std::move(handler);
  }
  void SetOnAdClosed(std::function<void()> handler) override { onClosed_ = std::move(handler); }

  void LoadAd(const AdRequest&) override {
    ++owner_.loadCount_;
    // A second call starts the countdown again. With 3 frames, two Steps only count and the third
    // reports.
    framesLeft_ = owner_.loadFrames_;
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    // Counts attempts, including those made with nothing loaded.
    ++owner_.showCount_;
    if (!loaded_) return;
    // Cleared at once, so one load allows one show.
    loaded_ = false;
    const AdOutcome outcome = owner_.outcome_;
    // The queued call does not keep the ad alive: if its holder drops it first, no handler runs.
    // Once locked, it lives until the last handler returns.
    std::weak_ptr<Ad> weak = weak_from_this();
    owner_.pending_.Add([weak, outcome] {
      auto ad = weak.lock();
      if (!ad) return;
      if (outcome == AdOutcome::FailShow) {
        if (ad->onFailedToShow_) ad->onFailedToShow_("Ad failed to show.");
        return;
      }
      if (ad->onOpening_) ad->onOpening_();
      // Only Finished earns the reward. The other outcomes that get this far open and close
      // without one.
      if (outcome == AdOutcome::Finished && ad->onReward_) ad->onReward_(AdReward{"Reward", 1});
      if (ad->onClosed_) ad->onClosed_();
    });
  }

  // One frame of a pending load.
  void Step() {
    if (framesLeft_ <= 0) return;
    if (--framesLeft_ > 0) return;
    // Read when the load ends, not when it starts, so a change made in between counts.
    if (owner_.outcome_ == AdOutcome::FailLoad) {
      if (onFailedToLoad_) onFailedToLoad_("No fill.");
      return;
    }
    // Set before the handler, which may therefore call Show straight away.
    loaded_ = true;
    if (onLoaded_) onLoaded_();
  }

 private:
  FakeGoogleMobileAds& owner_;
  std::function<void()> onLoaded_, onOpening_, onClosed_;
  std::function<void(const std::string&)> onFailedToLoad_, onFailedToShow_;
  std::function<void(const AdReward&)> onReward_;
  int framesLeft_ = 0;
  bool loaded_ = false;
};

std::shared_ptr<IRewardedAd> FakeGoogleMobileAds::CreateRewardedAd(const std::string& adUnitId) {
  createdUnitIds_.push_back(adUnitId);
  auto ad = std::make_shared<Ad>(*this);
  // The caller owns the ad; this list only watches it.
  ads_.push_back(ad);
  return ad;
}

void FakeGoogleMobileAds::Update() {
  // Queued calls go first: a load started by a closing handler gets its first Step in this same
  // Update, while a Show made from a load handler waits for the next one.
  pending_.Run();
  ads_.erase(std::remove_if(ads_.begin(), ads_.end(), [](const auto& ad) { return ad.expired(); }),
             ads_.end());
  auto ads = ads_;  // a handler may create the next ad
  for (auto& weak : ads) {
    if (auto ad = weak.lock()) ad->Step();
  }
}

void FakeVungleAds::Init(const std::string& appId) {
  initAppIds_.push_back(appId);
  pending_.Add([this] {
    // Copied when the call runs, so handlers added after Init are still heard, and one that adds
    // another does not disturb the loop.
    auto handlers = onInitialize_;
    for (auto& handler : handlers) handler();
  });
}

void FakeVungleAds::AddOnInitializeEvent(std::function<void()> handler) {
  onInitialize_.push_back(std::move(handler));
}
void FakeVungleAds::AddAdPlayableEvent(std::function<void(const std::string&, bool)> handler) {
  onPlayable_.push_back(std::move(handler));
}
void FakeVungleAds::AddOnAdStartedEvent(std::function<void(const std::string&)> handler) {
  onStarted_.push_back(std::move(handler));
}
void FakeVungleAds::AddOnAdFinishedEvent(
    std::function<void(const std::string&, const VungleAdFinishedArgs&)> handler) {
  onFinished_.push_back(std::move(handler));
}

// Each question moves a pending load on by one. With 2 polls set, the first two answers are false
// and the third is true. A placement nobody loaded stays unavailable.
bool FakeVungleAds::IsAdvertAvailable(const std::string& placementId) {
  ++availabilityQuestions_;
  Placement& placement = placements_[placementId];
  if (placement.available) return true;
  // A failing load stays pending without using up polls, so it can go on once the outcome changes.
  if (!placement.loading || outcome_ == AdOutcome::FailLoad) return false;
  if (placement.pollsLeft > 0) {
    --placement.pollsLeft;
    return false;
  }
  placement.loading = false;
  placement.available = true;
  // Queued only on the change to available, so once per load however often the question is asked.
  pending_.Add([this, placementId] {
    auto handlers = onPlayable_;
    for (auto& handler : handlers) handler(placementId, true);
  });
  return true;
}

void FakeVungleAds::LoadAd(const std::string& placementId) {
  loadedPlacements_.push_back(placementId);
  Placement& placement = placements_[placementId];
  // The request is recorded even when nothing follows; repeating it does not restart the poll
  // count.
  if (placement.available || placement.loading) return;
  placement.loading = true;
  placement.pollsLeft = availableAfterPolls_;
}

void FakeVungleAds::PlayAd(const std::map<std::string, std::string>& options,
                           const std::string& placementId) {
  playOptions_.push_back(options);
  Placement& placement = placements_[placementId];
  if (!placement.available) return;
  // The ad is used up, and another needs a new LoadAd.
  placement.available = false;
  // Fixed now, so changing the outcome before the queued call runs has no effect on this ad.
  const bool completed = outcome_ == AdOutcome::Finished;
  pending_.Add([this, placementId, completed] {
    auto started = onStarted_;
    for (auto& handler : started) handler(placementId);
    RaiseAdFinished(placementId, completed);
  });
}

// Calls the handlers directly, without going through pending_.
void FakeVungleAds::RaiseAdFinished(const std::string& placementId, bool completedView) {
  auto handlers = onFinished_;
  for (auto& handler : handlers) handler(placementId, VungleAdFinishedArgs{completedView});
}

}  // namespace Engine
