// One pet-room frame of 20 shown cats walking between random points of their box: each cat's move, body
// turn and animator. Goal: a small share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_plays.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/facility_view.h"
#include "facilities/views/pet_trigger_controllers.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/models/pet_status.h"
#include "petroom/movement/face_target.h"
#include "petroom/movement/pet_moving_presenters.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "support/room_cats.h"

namespace {

using namespace GameLogic::PetRoomSystem;

struct WalkingCat {
  explicit WalkingCat(Engine::Runtime& runtime, std::shared_ptr<Engine::Random> random) : walking(random) {
    auto& object = runtime.CreateObject("Cat");
    Engine::AnimatorSettings settings;
    settings.layers.push_back({"Base Layer", {{"Base", 1, "", true}, {"WalkState", 1, "", true}}});
    settings.parameters.push_back({"Walk", Engine::AnimatorParameterType::Trigger});
    settings.transitions.push_back({0, "", "Walk", "WalkState"});
    animator = object.AddComponent<Engine::Animator>(settings);
    view = object.AddComponent<PetAnimatorView>();
    view->SetParts(animator);
    view->SetUp();
    face.SetTransform(&object.GetTransform());
    walking.SetParts(
        {&object.GetTransform(), &face, &setting, nullptr, [this] { return view; }, [](bool) {}});
    walking.SetWalkingRange({{0, 0, 0}, {6, 0, 4}});
    walking.RegisterAnimEndEvent([this] { walking.WalkToRandomPosition(); });
    walking.WalkToRandomPosition();
  }
  void Frame(float dt) {
    walking.OnUpdate(dt);
    face.OnUpdate(dt);
    view->OnUpdate(dt);
    animator->Advance(dt);
  }

  Engine::Animator* animator = nullptr;
  PetAnimatorView* view = nullptr;
  FaceTarget face;
  PetActivitySetting setting;
  PetWalkingPresenter walking;
};

void BM_PetRoomFrameOf20WalkingCats(benchmark::State& state) {
  Engine::Runtime runtime;
  auto random = std::make_shared<Engine::Random>(42);
  std::vector<std::unique_ptr<WalkingCat>> cats;
  for (int i = 0; i < 20; ++i) cats.push_back(std::make_unique<WalkingCat>(runtime, random));
  for (auto _ : state) {
    for (auto& cat : cats) cat->Frame(1.0f / 60);
  }
}
BENCHMARK(BM_PetRoomFrameOf20WalkingCats)->Unit(benchmark::kMicrosecond);

// The same frame through the room's own cats: the container updates every shown cat's presenter (touch,
// mind, body turn, animator view) while each cat's walking presenter is driven directly.
void BM_PetRoomFrameOf20ShownCatsThroughTheContainer(benchmark::State& state) {
  Engine::Runtime runtime;
  TestSupport::RoomCats room(runtime, 20);
  std::vector<PetWalkingPresenter*> walkers;
  std::vector<Engine::Animator*> animators;
  for (const auto& pet : room.container->GetAllPetPresenters()) {
    PetView* view = pet->GetPetView();
    PetWalkingPresenter* walking = pet->GetPersonalityHandler().Parts().walking.get();
    walking->SetParts({&view->GetTransform(), &view->GetFaceTarget(), &view->GetActivitySetting(),
                       view->GetStraightWriter(), [view] { return view->GetAnimatorView(); },
                       [view](bool on) { view->ActiveFaceTarget(on); }});
    walking->SetWalkingRange({{0, 0, 0}, {6, 0, 4}});
    walking->RegisterAnimEndEvent([walking] { walking->WalkToRandomPosition(); });
    walking->WalkToRandomPosition();
    walkers.push_back(walking);
    animators.push_back(view->GetAnimatorView()->GetAnimator());
  }
  for (auto _ : state) {
    const float dt = 1.0f / 60;
    room.container->OnUpdate(dt);
    for (auto* walking : walkers) walking->OnUpdate(dt);
    for (auto* animator : animators) animator->Advance(dt);
  }
}
BENCHMARK(BM_PetRoomFrameOf20ShownCatsThroughTheContainer)->Unit(benchmark::kMicrosecond);

// The room's frame as the game runs it: each cat's mind picks its own moves (walks, runs, idles), and the
// cats' bodies' contacts are stepped, so cats that bump into each other give way. Same goal.
void BM_PetRoomFrameOf20CatsWithMindsAndContacts(benchmark::State& state) {
  Engine::Runtime runtime;
  TestSupport::RoomCats room(runtime, 20);
  std::vector<Engine::Animator*> animators;
  for (const auto& pet : room.container->GetAllPetPresenters())
    animators.push_back(pet->GetPetView()->GetAnimatorView()->GetAnimator());
  for (auto _ : state) {
    const float dt = 1.0f / 60;
    room.container->OnUpdate(dt);
    runtime.GetPhysics().Step();
    for (auto* animator : animators) animator->Advance(dt);
  }
}
BENCHMARK(BM_PetRoomFrameOf20CatsWithMindsAndContacts)->Unit(benchmark::kMicrosecond);

// The same room with a facility in each of its ten areas and two cats per area: the cats walk into the
// facilities' triggers, dock and play their path clips (events, path animators, delayed resets) and walk off
// again; the frame is the whole scene's (updates, contacts, animators). Same goal.
void BM_PetRoomFrameOf20CatsPlayingOnTenFacilities(benchmark::State& state) {
  using namespace GameLogic::FacilitySystem;
  Engine::Runtime runtime;
  TestSupport::RoomCats room(runtime, 20);
  const auto& pets = room.container->GetAllPetPresenters();
  std::vector<FacilityView*> facilities;
  for (int area = 0; area < 10; ++area) {
    FacilityStatusSettingView* slot = room.areas->GetFacilityStatusSettingView(area);
    FacilityView* view = slot->GetFacilityView();
    auto* facility = FacilityTemplateViewTemplate("Facility", ShippedFacilityPlay(1 + area % 6))
                         .InstantiateAs<FacilityTemplateView>(slot->GetFacilityPivot()->GetGameObject());
    view->SetFacilityTemplateView(facility);
    view->SetDockTransform(facility->GetPetDockTransforms());
    view->SetFacilityAnimView(facility->GetFacilityAnimEvent());
    view->SetFacilityIsActive(true);
    facilities.push_back(view);
    for (int i = 0; i < 2; ++i) {
      const auto& pet = pets[static_cast<std::size_t>(2 * area + i)];
      pet->SetAreaData(area);
      pet->SetWorldPosition({area * 6.0f + (i == 0 ? -2.0f : 2.0f), 0, 1});
    }
  }
  auto handler =
      std::make_shared<PetDockTriggerHandler>(std::make_shared<IdlePetGetter>(room.container), room.random);
  PetDockTriggerController docks(room.areas, room.container, handler);
  docks.SetUp();
  PetMutualTriggerController mutual(room.areas, room.container);
  mutual.SetUp();
  // Every facility starts with its area's first cat; the others join as they walk in.
  for (int area = 0; area < 10; ++area)
    facilities[static_cast<std::size_t>(area)]->OnMultiPetEnter({pets[static_cast<std::size_t>(2 * area)]});
  const float dt = 1.0f / 60;
  for (int frame = 0; frame < 120; ++frame) {
    room.container->OnUpdate(dt);
    runtime.Step(dt);
  }
  std::int64_t docked = 0;
  for (auto _ : state) {
    room.container->OnUpdate(dt);
    runtime.Step(dt);
    for (auto* view : facilities)
      for (const auto& pet : view->GetPlayingPetPresenters()) docked += pet != nullptr;
  }
  state.counters["docked cats"] =
      benchmark::Counter(static_cast<double>(docked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PetRoomFrameOf20CatsPlayingOnTenFacilities)->Unit(benchmark::kMicrosecond);

}  // namespace
