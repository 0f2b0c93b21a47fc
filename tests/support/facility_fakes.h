/*
 * Facility set-up, hints, area unlocking and the background bag are replaced by call notes, so no
 * facility logic runs behind them. Where other code waits for a result, the fake gives the test
 * control of it: the unlock's answer comes only when the test invokes it, and the bag returns what
 * was last set. The placed facility view works apart from the shared recorder, with its own call
 * list and with answers supplied through setters.
 */
#pragma once
// Fakes of the facilities' classes that other features call (the loading end's facility steps, the room's
// facility setter and area unlocking, the background bag): each records its calls as
// "<Class>.<Operation>".
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "facilities/background_bag.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/facility_view.h"
#include "support/fakes.h"

namespace TestSupport {

class FakePlayerOwnedFacilityInfoInitializer
    : public TestSupport::Fake<GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer> {
 public:
  using Fake::Fake;
  // Only the call is noted and no facility data is filled in, so a test that needs owned
  // facilities has to supply them elsewhere.
  void InitializePlayerOwnedFacilityInfo() override { Note_("InitializePlayerOwnedFacilityInfo"); }
};

class FakeGetPlayerAreaSlotInfoInitializer
    : public TestSupport::Fake<GameLogic::FacilitySystem::GetPlayerAreaSlotInfoInitializer> {
 public:
  using Fake::Fake;
  void InitializeGetPlayerAreaSlotInfoReceiverData() override {
    Note_("InitializeGetPlayerAreaSlotInfoReceiverData");
  }
};

class FakeNewFacilityAreaHintRecorder
    : public TestSupport::Fake<GameLogic::FacilitySystem::NewFacilityAreaHintRecorder> {
 public:
  using Fake::Fake;
  void InitializeNewFacilityHintStatusData() override { Note_("InitializeNewFacilityHintStatusData"); }
};

class FakeAreaButtonInitializer : public TestSupport::Fake<GameLogic::FacilitySystem::AreaButtonInitializer> {
 public:
  using Fake::Fake;
  void SetFunctionButtonActive() override { Note_("SetFunctionButtonActive"); }
};

class FakeFacilityStoreSetter : public TestSupport::Fake<GameLogic::FacilitySystem::FacilityStoreSetter> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
};

class FakeBackgroundStoreSetter : public TestSupport::Fake<GameLogic::FacilitySystem::BackgroundStoreSetter> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
};

class FakeFacilityHintViewHandler
    : public TestSupport::Fake<GameLogic::FacilitySystem::FacilityHintViewHandler> {
 public:
  using Fake::Fake;
  void CheckFacilityButtonHintActive() override { Note_("CheckFacilityButtonHintActive"); }
};

class FakeNewFacilityHintHandler
    : public TestSupport::Fake<GameLogic::FacilitySystem::NewFacilityHintHandler> {
 public:
  using Fake::Fake;
  void CheckNewFacilityHintActivation() override { Note_("CheckNewFacilityHintActivation"); }
  void WriteNewFacility(int facilityId) override {
    // The id is part of the text, so facility 12 gives
    // "NewFacilityHintHandler.WriteNewFacility(12)" and a test can tell which facility was
    // written.
    Note_("WriteNewFacility(" + std::to_string(facilityId) + ")");
  }
};

class FakeFacilitySetter : public TestSupport::Fake<GameLogic::FacilitySystem::FacilitySetter> {
 public:
  using Fake::Fake;
  // The area count is logged with the call: three areas give "FacilitySetter.SetUp(3)".
  void SetUp(int facilityAreaAmount) override { Note_(fmt::format("SetUp({})", facilityAreaAmount)); }
};

class FakeAreaUnLocker : public TestSupport::Fake<GameLogic::FacilitySystem::AreaUnLocker> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
  // Time is not added up and never leads to an unlock; each call just leaves its own line, such as
  // "AddTime(0.5)" for half a second.
  void AddTime(float deltaTime) override { Note_(fmt::format("AddTime({})", deltaTime)); }
  // Does not run the registered action. A test can therefore look at the state between the request
  // and its answer, then call InvokeUnlockProtocolReceived to go on.
  void UnLock() override { Note_("UnLock"); }
  // The action run when an unlock's answer has been applied; replaces the earlier one.
  Engine::Subscription RegisterOnUnlockProtocolReceivedEvent(std::function<void()> action) override {
    return onUnlockProtocolReceivedEvent_.Register(std::move(action));
  }
  // What the unlock's answer would run (tests).
  void InvokeUnlockProtocolReceived() { onUnlockProtocolReceivedEvent_.Invoke(); }

 private:
  Engine::SingleListener<> onUnlockProtocolReceivedEvent_;
};

class FakeFacilityHomePageSetter
    : public TestSupport::Fake<GameLogic::FacilitySystem::FacilityHomePageSetter> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
  // Takes no time argument, so every frame leaves an identical line and a test can only count
  // them.
  void OnUpdate() override { Note_("OnUpdate"); }
};

class FakeFacilityStatusInitializer
    : public TestSupport::Fake<GameLogic::FacilitySystem::FacilityStatusInitializer> {
 public:
  using Fake::Fake;
  void InitializeAllFacilityStatus() override { Note_("InitializeAllFacilityStatus"); }
};

class FakeBackgroundBagPresenter
    : public TestSupport::Fake<GameLogic::FacilitySystem::BackgroundBagPresenter> {
 public:
  using Fake::Fake;
  void SetBag(std::vector<GameLogic::FacilitySystem::BackgroundBagDefinition> definitions) override {
    // The size has to be read before the move on the next line, because a moved-from vector no
    // longer has a dependable size. Two definitions give "SetBag(2)", an empty list "SetBag(0)".
    Note_("SetBag(" + std::to_string(definitions.size()) + ")");
    bag_ = std::move(definitions);
  }
  // Returns a reference to the stored bag, whose contents the next SetBag replaces; a caller that
  // needs the old contents must copy them. The read itself is not logged.
  const std::vector<GameLogic::FacilitySystem::BackgroundBagDefinition>& GetBag() const override {
    return bag_;
  }

 private:
  std::vector<GameLogic::FacilitySystem::BackgroundBagDefinition> bag_;
};

// A placed facility as the cats' docks see it: records "OnMultiPetEnter(<group size>)" and "OnPetRelease",
// keeps the group, and reports the cat-count table and presence the test gives it.
class RecordingFacilityView : public GameLogic::FacilitySystem::FacilityView {
 public:
  // This view derives from FacilityView directly, so its lines carry no class name and their order
  // against calls on a CallRecorder cannot be seen.
  void SetFacilityExist(bool exist) { exist_ = exist; }
  bool IsFacilityExist() const override { return exist_; }
  // The table is stored as given, without sorting or checking, and stays empty until a test sets
  // it.
  void SetDockProbabilities(std::vector<GameLogic::FacilitySystem::FacilityAmountProbability> probabilities) {
    probabilities_ = std::move(probabilities);
  }
  const std::vector<GameLogic::FacilitySystem::FacilityAmountProbability>& GetDockProbabilities()
      const override {
    return probabilities_;
  }
  void OnMultiPetEnter(
      const std::vector<std::shared_ptr<GameLogic::PetRoomSystem::PetPresenter>>& petPresenters) override {
    // Only the group's size goes into the text, so a group of two cats gives "OnMultiPetEnter(2)";
    // the cats themselves are read through GetPlayingPetPresenters.
    calls_.push_back("OnMultiPetEnter(" + std::to_string(petPresenters.size()) + ")");
    // Copies the shared pointers, which keeps these presenters alive while the view holds them. A
    // later group replaces this one instead of joining it.
    playing_ = petPresenters;
  }
  // Leaves the stored group untouched, so GetPlayingPetPresenters still returns the last group
  // after a release.
  void OnPetRelease() override { calls_.push_back("OnPetRelease"); }
  std::vector<std::shared_ptr<GameLogic::PetRoomSystem::PetPresenter>> GetPlayingPetPresenters()
      const override {
    return playing_;
  }
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  // A new view counts as present, so only a test about a missing facility needs to call
  // SetFacilityExist(false).
  bool exist_ = true;
  std::vector<GameLogic::FacilitySystem::FacilityAmountProbability> probabilities_;
  std::vector<std::shared_ptr<GameLogic::PetRoomSystem::PetPresenter>> playing_;
  std::vector<std::string> calls_;
};

}  // namespace TestSupport
