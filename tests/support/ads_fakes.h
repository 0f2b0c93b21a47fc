/*
 * Each fake is built with null constructor dependencies and replaces an operation by one line on
 * the CallRecorder passed to the inherited constructor. Fakes given the same recorder therefore
 * share one call order. An operation left without an override here would run the real class's body
 * on those nulls.
 */
#pragma once
// Fakes of the rewarded ads' classes that other features call: each records its calls as
// "<Class>.<Operation>".
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/ads_initializers.h"
#include "ads/ads_ui_presenter.h"
#include "engine/core/subscription.h"
#include "support/fakes.h"

namespace TestSupport {

class FakeAdsUIInitializer : public TestSupport::Fake<GameLogic::AdsSystem::AdsUIInitializer> {
 public:
  using Fake::Fake;
  void InitializeAdButtonActive() override { Note_("InitializeAdButtonActive"); }
};

class FakeAdsUIButtonTimer : public TestSupport::Fake<GameLogic::AdsSystem::AdsUIButtonTimer> {
 public:
  using Fake::Fake;
  void StartTimer() override { Note_("StartTimer"); }
};

class FakeAdsPlatformSwitcher : public TestSupport::Fake<GameLogic::AdsSystem::AdsPlatformSwitcher> {
 public:
  using Fake::Fake;
  void Initialize() override { Note_("Initialize"); }
};

class FakeAdsUIPresenter : public TestSupport::Fake<GameLogic::AdsSystem::AdsUIPresenter> {
 public:
  using Fake::Fake;
  // Editor 0, Google 1, Vungle 2.
  void SelectAdType(GameLogic::AdsSystem::SelectAdType type) override {
    // The enumerator is logged as its number, so choosing Google gives
    // "AdsUIPresenter.SelectAdType(1)".
    Note_("SelectAdType(" + std::to_string(static_cast<int>(type)) + ")");
  }
  void InitializeAds() override { Note_("InitializeAds"); }
  void OnPause() override { Note_("OnPause"); }
  void OnResume() override { Note_("OnResume"); }
  void Close() override { Note_("Close"); }
};

}  // namespace TestSupport
