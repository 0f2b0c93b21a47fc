/*
 * Calls into the apparel feature end here as text on a shared CallRecorder, with arguments written
 * into the text so that a test can compare whole lines. A few fakes also keep state between calls:
 * the end handler that Request runs, the cat id a queued step reports, and the records a lookup
 * searches. The lookup and the worn-apparel holder take no recorder; a test feeds the first
 * through Add and reads the second through AddedPets.
 */
#pragma once
// Fakes of the apparel's classes that other features call (the loading end's apparel steps, the new-apparel
// hints, the photo facade, the cat's apparel refresh and wardrobe): each records its calls as
// "<Class>.<Operation>".
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_initializers.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "support/fakes.h"

namespace TestSupport {

class FakePetApparelInitializer : public TestSupport::Fake<GameLogic::ApparelSystem::PetApparelInitializer> {
 public:
  using Fake::Fake;
  void InitializePetApparelData() override { Note_("InitializePetApparelData"); }
};

class FakeNewApparelHintStatusHandler
    : public TestSupport::Fake<GameLogic::ApparelSystem::NewApparelHintStatusHandler> {
 public:
  using Fake::Fake;
  void InitializeNewApparelHintStatusData() override { Note_("InitializeNewApparelHintStatusData"); }
  void AddNewApparelInData(int petId, int apparelType, int apparelId) override {
    Note_("AddNewApparelInData(" + std::to_string(petId) + "," + std::to_string(apparelType) + "," +
          std::to_string(apparelId) + ")");
  }
  void AddNewPet(int petId) override { Note_("AddNewPet(" + std::to_string(petId) + ")"); }
  void UseApparelInData(int petId, int apparelType, int apparelId) override {
    Note_("UseApparelInData(" + std::to_string(petId) + "," + std::to_string(apparelType) + "," +
          std::to_string(apparelId) + ")");
  }
  // Answers that the cat wears everything it owns: no new-apparel hint.
  bool IsPetUseAllApparels(int petId) override {
    // The question is logged as well as the commands, so a test that compares the complete call
    // list has to expect this line too.
    Note_("IsPetUseAllApparels(" + std::to_string(petId) + ")");
    return true;
  }
};

class FakeNewApparelHintRegulator
    : public TestSupport::Fake<GameLogic::ApparelSystem::NewApparelHintRegulator> {
 public:
  using Fake::Fake;
  void RegulateHolderData() override { Note_("RegulateHolderData"); }
};

class FakeApparelUIFacade : public TestSupport::Fake<GameLogic::ApparelSystem::ApparelUIFacade> {
 public:
  using Fake::Fake;
  void ClosePetCustomizeCamera() override { Note_("ClosePetCustomizeCamera"); }
};

class FakeOpenSelectPetNewApparelHintHandler
    : public TestSupport::Fake<GameLogic::ApparelSystem::OpenSelectPetNewApparelHintHandler> {
 public:
  using Fake::Fake;
  void CheckPetRoomUIApparelHint() override { Note_("CheckPetRoomUIApparelHint"); }
};

class FakeApparelPanelHandler : public TestSupport::Fake<GameLogic::ApparelSystem::ApparelPanelHandler> {
 public:
  using Fake::Fake;
  void OpenApparelTypeHint() override { Note_("OpenApparelTypeHint"); }
  void OpenPanel(GameLogic::ApparelSystem::ApparelType apparelType) override {
    // The type is cast to its number before formatting, so a type with value 2 is logged as
    // "ApparelPanelHandler.OpenPanel(2)".
    NoteCall_("OpenPanel", static_cast<int>(apparelType));
  }
};

class FakeScreenShotFacade : public TestSupport::Fake<GameLogic::ApparelSystem::ScreenShotFacade> {
 public:
  using Fake::Fake;
  void Show() override { Note_("Show"); }
};

class FakeGetSelectedPetApparelConditionalCommandTrigger
    : public TestSupport::Fake<GameLogic::ApparelSystem::GetSelectedPetApparelConditionalCommandTrigger> {
 public:
  using Fake::Fake;
  void IncreasePlayerPetApparel(
      std::vector<GameLogic::PetRoomSystem::AddPlayerPetApparelRequestPackageHolder> list) override {
    // Each entry becomes "type:id" in list order. Entries of type 1 id 20 and type 3 id 41 give
    // "IncreasePlayerPetApparel(1:20,3:41)"; an empty list gives "IncreasePlayerPetApparel()".
    std::vector<std::string> entries;
    for (const auto& entry : list)
      entries.push_back(fmt::format("{}:{}", entry.GetApparelType(), entry.GetApparelId()));
    Note_(fmt::format("IncreasePlayerPetApparel({})", fmt::join(entries, ",")));
  }
  // Replaces the one end handler.
  void RegisterOnTriggerEndEvent(std::function<void()> action) override { onTriggerEnd_ = std::move(action); }
  // The handler runs inside this call, after the note. Whatever it records follows the "Request"
  // line, and its effects are in place when Request returns.
  void Request() override {
    Note_("Request");
    onTriggerEnd_();
  }

 private:
  // Starts as a callable that does nothing, so Request works before a handler is registered;
  // calling an empty std::function would throw std::bad_function_call. A registered action must be
  // callable for the same reason.
  std::function<void()> onTriggerEnd_ = [] {};
};

class FakePetCustomizeApparelUpdater
    : public TestSupport::Fake<GameLogic::ApparelSystem::PetCustomizeApparelUpdater> {
 public:
  using Fake::Fake;
  void InitializePetCustomizeFromClient(GameLogic::ApparelSystem::PetCustomize* /*customize*/,
                                        int roomSlot) override {
    // The customize pointer is never read, so a test can pass null; only the room slot reaches the
    // log.
    Note_(fmt::format("InitializePetCustomizeFromClient({})", roomSlot));
  }
};

// The cat's apparel refresh as a queued step: records the cat and ends at once.
class FakeUpdatePetApparelBagQueueCommand
    : public TestSupport::Fake<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand> {
 public:
  using Fake::Fake;
  // Setting the id logs nothing. It must come before ExecuteCommand, which otherwise reports the
  // id of the previous call, or 0 on a new step.
  void SetPetId(int petId) override { petId_ = petId; }
  void ExecuteCommand() override {
    Note_("Execute(" + std::to_string(petId_) + ")");
    // Called after the note, so anything the end sets off is recorded behind this step's own
    // "Execute" line.
    End_();
  }

 private:
  // Kept after execution, so running the step again without a new SetPetId reports the same cat.
  int petId_ = 0;
};

// The apparel lookup over the display records Add put in; an unknown id gives a record of that id only.
class FakePetApparelInfoFinder
    : public TestSupport::NullBuilt<GameLogic::ApparelSystem::PetApparelInfoFinder> {
 public:
  // Searches in the order of Add and returns a copy of the first match. If two records with id 7
  // are added, the later one is stored but never returned, so a test cannot override a record by
  // adding it again.
  GameLogic::ApparelSystem::PetApparelDefine FindApparelDefine(int apparelId) const override {
    for (const auto& define : defines_) {
      if (define.apparelId == apparelId) return define;
    }
    // A miss is not reported as an error: the caller gets a default record carrying the id it
    // asked for. A test that depends on other fields has to Add the record first.
    GameLogic::ApparelSystem::PetApparelDefine unknown;
    unknown.apparelId = apparelId;
    return unknown;
  }
  void Add(GameLogic::ApparelSystem::PetApparelDefine define) { defines_.push_back(std::move(define)); }

 private:
  std::vector<GameLogic::ApparelSystem::PetApparelDefine> defines_;
};

// Worn apparel that keeps nothing: every slot empty; notes the cats added.
class RecordingPetApparelInfoTempHolder : public GameLogic::ApparelSystem::IPetApparelInfoTempHolder {
 public:
  // Gives six entries of -1 for whatever cat id is asked, matching the -1 that GetApparelId
  // returns for a single slot.
  std::vector<int> GetPetApparelsId(int) const override { return std::vector<int>(6, -1); }
  void AddPet(int petId) override { addedPets_.push_back(petId); }
  // The write is dropped, so reading the slot back still gives -1.
  void SetApparelId(int, int, GameLogic::ApparelSystem::ApparelType) override {}
  int GetApparelId(int, GameLogic::ApparelSystem::ApparelType) const override { return -1; }
  // The answer does not depend on AddPet: an id that was never added also gives true.
  bool IsWholeCoat(int) const override { return true; }
  // Holds the ids in the order of the AddPet calls, and a cat added twice appears twice.
  const std::vector<int>& AddedPets() const { return addedPets_; }

 private:
  std::vector<int> addedPets_;
};

}  // namespace TestSupport
