// The bubble layer's per-frame step for 20 room slots with every coin and conversation bubble shown: each
// cat's screen point, the bubbles' places and lift, and the draw order by distance. Goal: a median of at most
// 10 us, and no allocation per frame (the "allocations" counter is per frame).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bubbles/pet_bubble_model.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/views/pet_bubble_views.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace {

// Allocations made while counting is on (this thread only).
thread_local bool countAllocations = false;
thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (countAllocations) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The no-throw forms too (temporary buffers use them): every form the deletes below free must come from
// malloc, or a sanitizer build reports the mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (countAllocations) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace GameLogic::PetBubbleSystem;

void BM_BubbleLayerStepOf20SlotsAllShown(benchmark::State& state) {
  constexpr int kSlots = 20;
  Engine::Runtime runtime;
  Engine::GameObject& canvasObject = runtime.CreateObject("PetRoomEffectCanvas");
  auto* canvasRect = canvasObject.AddComponent<Engine::RectTransform>();
  canvasObject.AddComponent<Engine::UI::Canvas>();
  auto* camera = runtime.CreateObject("Camera").AddComponent<Engine::Camera>();
  auto* view = PetBubbleViewTemplate().InstantiateAs<PetBubbleView>(canvasObject);
  view->SetUp();
  auto offset = std::make_shared<PetBubbleOffset>();
  offset->distanceRatio = 10;
  offset->dockMinHeightOffset = 0;
  offset->dockMaxHeightOffset = 20;
  auto amount = std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>();
  amount->PetAmount = kSlots;
  auto presenter = std::make_shared<PetBubblePresenter>(
      std::shared_ptr<IPetBubbleView>(view, [](IPetBubbleView*) {}), std::make_shared<PetBubbleModel>(),
      offset, std::make_shared<BubbleHierarchyIndexSorter>(), amount);
  presenter->SetCanvasRectTransform(canvasRect);
  presenter->SetLookCanvasCamera(camera);
  presenter->SetUp();
  for (int i = 0; i < kSlots; ++i) {
    // Cats spread in front of the camera, at different distances.
    auto& anchor = runtime.CreateObject("Anchor" + std::to_string(i)).GetTransform();
    anchor.SetPosition({static_cast<float>(i % 5) - 2.0f, 0.0f, 4.0f + static_cast<float>(i)});
    presenter->SetPetTransform(i, &anchor);
    presenter->OpenCreditBubble(i);
    presenter->ShowConversationBubble(i);
  }
  presenter->CalculateBubbleState();
  std::size_t counted = 0;
  for (auto _ : state) {
    allocations = 0;
    countAllocations = true;
    presenter->CalculateBubbleState();
    countAllocations = false;
    counted += allocations;
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BubbleLayerStepOf20SlotsAllShown)->Unit(benchmark::kMicrosecond);

}  // namespace
