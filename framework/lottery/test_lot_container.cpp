/*
 * Lets a developer watch the lottery at work: Awake builds the container and ties each button to a
 * number of draws, DrawTimes feeds results back as counts, and Update rewrites the text from those
 * counts.
 */
#include "framework/lottery/test_lot_container.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/lottery/lot_container.h"

namespace GameFramework::Lottery {

TestLotContainer::TestLotContainer(Settings settings) : settings_(std::move(settings)) {}

// Defined here because the header only declares LotContainer, and unique_ptr needs the full type
// to delete it.
TestLotContainer::~TestLotContainer() = default;

void TestLotContainer::Awake() {
  // The scene's own generator; it lives as long as the runtime that holds this object.
  std::shared_ptr<Engine::Random> random(std::shared_ptr<void>{}, &GetRuntime().GetRandom());
  // The pointer passed on has no owner, so it satisfies the container's null check but never
  // deletes the generator.
  lotContainer_ = std::make_unique<LotContainer>(std::vector<float>(kTestWeights.begin(), kTestWeights.end()),
                                                 std::move(random));
  lotContainer_->SetTolerance(settings_.tolerance);
  for (std::size_t i = 0; i < settings_.drawButtons.size() && i < kDrawTimes.size(); ++i) {
    if (settings_.drawButtons[i] == nullptr) continue;
    const int times = kDrawTimes[i];
    settings_.drawButtons[i]->OnClick().AddListener([this, times] { DrawTimes(times); });
  }
}

void TestLotContainer::DrawTimes(int times) {
  // Each result is counted before the next draw, since the counts steer which lots may win.
  for (int i = 0; i < times; ++i) lotContainer_->AddCount(lotContainer_->Draw(), 1);
}

std::string TestLotContainer::CountText() const {
  std::vector<int> counts;
  lotContainer_->GetAllCounts(counts);
  std::int64_t total = 0;
  for (int count : counts) total += count;
  std::string text;
  for (std::size_t lot = 0; lot < counts.size(); ++lot) {
    // One draw of three shows as 33.33%; before the first draw the share is 0 instead of a
    // division by zero.
    const double share = total == 0 ? 0.0 : 100.0 * counts[lot] / static_cast<double>(total);
    text += fmt::format("{}Lot {}: {} ({:.2f}%)", lot == 0 ? "" : "\n", lot, counts[lot], share);
  }
  return text;
}

void TestLotContainer::Update() {
  if (settings_.countText != nullptr) settings_.countText->SetText(CountText());
}

}  // namespace GameFramework::Lottery
