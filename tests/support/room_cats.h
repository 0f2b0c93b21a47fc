/*
 * Builds a room's cats from the game's own parts, so tests exercise real cat behaviour with
 * repeatable random draws. RoomCats creates the areas and the cat root table in the runtime, joins
 * them with personalities, pet information and models in a state factory, and lets a container
 * create the cats from that. The recording types can be put in place of a cat view or of the
 * status reset where a test needs to see those calls. The runtime must outlive RoomCats, which
 * refers to scene objects without owning them.
 */
#pragma once
// The room's cats as the game builds them, for tests: the shipped pet root, models and cat art, a move
// box of 6 by 4 around the origin, seeded draws.
#include <memory>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "facilities/areas/area_group_slot.h"
#include "petroom/mind/pet_personality_handler.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_info_finder.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "petroom/touching/pet_touching_presenter.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_state_factory.h"
#include "petroom/views/pet_view.h"
#include "petroom/views/pet_view_root_table.h"
#include "petroom/views/pet_view_templates.h"
#include "support/call_recorder.h"

namespace TestSupport {

// A room cat that records the closing of its colliders.
class RecordingPetView : public GameLogic::PetRoomSystem::PetView {
 public:
  explicit RecordingPetView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  // Logs first, then really closes the colliders, so the cat behaves as usual and entries made
  // during the closing follow this one.
  void ClosePetColliders() override {
    recorder_->Record("PetView.ClosePetColliders");
    PetView::ClosePetColliders();
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Pass this as RoomCats' petRoot to get recording cats. The function captures the recorder by
// value, so cats made from the template share one log and keep it alive.
inline Engine::ObjectTemplate RecordingPetRootTemplate(std::shared_ptr<TestSupport::CallRecorder> recorder) {
  return Engine::ObjectTemplate("PetView", [recorder](Engine::GameObject& root) {
    GameLogic::PetRoomSystem::FillPetRoot(root, *root.AddComponent<RecordingPetView>(recorder));
  });
}

// The cats' reset, recorded instead of run.
struct RecordingPetStatusInitializer : GameLogic::PetRoomSystem::PetStatusInitializer {
  // The base receives null for its last two arguments. That works for the two resets below because
  // they only record and never enter the base's code.
  RecordingPetStatusInitializer(std::shared_ptr<GameLogic::PetRoomSystem::CompositePetViewContainer> cats,
                                std::shared_ptr<TestSupport::CallRecorder> recorder)
      : PetStatusInitializer(std::move(cats), nullptr, nullptr), recorder(std::move(recorder)) {}
  void InitializePetBoundaryToArea0() override {
    recorder->Record("PetStatusInitializer.InitializePetBoundaryToArea0");
  }
  void InitializeAllPetStatus() override { recorder->Record("PetStatusInitializer.InitializeAllPetStatus"); }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

struct RoomCats {
  // An amount of 0 or less builds the whole setup without cats, and a test can then call
  // container->Create itself. The optional arguments default to the shipped data, seed 7 and no
  // sound.
  RoomCats(Engine::Runtime& runtime, int amount,
           GameLogic::PetRoomSystem::CompositePetPersonality personalities =
               GameLogic::PetRoomSystem::ShippedPetPersonalities(),
           Engine::ObjectTemplate petRoot = GameLogic::PetRoomSystem::PetRootTemplate(),
           GameLogic::PetRoomSystem::PetRarityTemplateDefinitionTable models =
               GameLogic::PetRoomSystem::ShippedPetRarityTemplateDefinitions(),
           unsigned seed = 7, std::shared_ptr<GameFramework::Audio::GameSoundPlayer> sound = nullptr) {
    using namespace GameLogic::PetRoomSystem;
    // One generator serves both the status builder and the state factory, so an extra draw in one
    // shifts what the other gets. The same seed repeats a run only if the order of draws is
    // unchanged.
    random = std::make_shared<Engine::Random>(seed);
    // The scene owns the areas; the shared pointer only gives access in the form the status
    // builder takes.
    areas = Engine::DI::NonOwning(
        GameLogic::FacilitySystem::AreaGroupSlotTemplate()
            .InstantiateAs<GameLogic::FacilitySystem::AreaGroupSlot>(runtime.CreateObject("Room")));
    table = PetViewRootTableTemplate(petRoot).Instantiate(runtime).GetComponent<PetViewRootTable>();
    personality = std::make_shared<CompositePetPersonality>(std::move(personalities));
    finder = std::make_shared<PetInfoFinder>(
        std::make_shared<PetInfoTable>(),
        std::make_shared<PetExternalSettingTable>(ShippedPetExternalSettings()), nullptr);
    // Needs the areas, table, personality and finder made above, so it must stay after them; moved
    // earlier, it would receive null pointers.
    factory = std::make_shared<PetStateFactory>(
        Engine::DI::NonOwning(table), personality,
        std::make_shared<EmptyPetStatusBuilder>(areas, std::make_shared<TouchingRotateSpeed>(),
                                                std::make_shared<ArriveDockPointSetting>(), sound, random),
        finder, std::make_shared<PetRarityTemplateDefinitionTable>(std::move(models)), random);
    container = std::make_shared<CompositePetViewContainer>(finder, factory);
    if (amount > 0) container->Create(amount);
  }

  std::shared_ptr<Engine::Random> random;
  std::shared_ptr<GameLogic::FacilitySystem::AreaGroupSlot> areas;
  GameLogic::PetRoomSystem::PetViewRootTable* table = nullptr;
  std::shared_ptr<GameLogic::PetRoomSystem::CompositePetPersonality> personality;
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> finder;
  std::shared_ptr<GameLogic::PetRoomSystem::PetStateFactory> factory;
  std::shared_ptr<GameLogic::PetRoomSystem::CompositePetViewContainer> container;

  // The slots whose cats are shown, ascending.
  std::vector<int> ShownSlots() const {
    // Slots run from 0 to the pet amount minus one, which makes the result ascending. With three
    // cats and the one in slot 1 hidden, it is {0, 2}; with no cats it is empty.
    std::vector<int> shown;
    for (int slot = 0; slot < container->GetPetAmount(); ++slot)
      if (container->GetPetOfSlotIndex(slot)->IsActive()) shown.push_back(slot);
    return shown;
  }
};

}  // namespace TestSupport
