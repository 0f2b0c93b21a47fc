/*
 * Works in two directions. What a presenter tells the view becomes log lines, while the click
 * actions it registers are stored, without a line, by button index and then by id. ClickSelect and
 * ClickBuy run the stored actions as a player's click would, and ending a subscription takes its
 * action out again.
 */
#pragma once
// A pet card view that records each call as "PetCardView.<operation>" and keeps the registered clicks.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "petslots/card/pet_card_view.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingPetCardView : public GameLogic::LittlePirrinGame::IPetCardView {
 public:
  // The default recorder suits tests that only use the clicks and never read the log.
  explicit RecordingPetCardView(
      std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>())
      : recorder_(std::move(recorder)) {}
  void Hide() override { Record_("Hide"); }
  // Fixed at three buttons, but the click maps accept any index.
  int GetSelectItemButtonCounts() const override { return 3; }
  void SetItemStatus(int index, int spriteId, int count) override {
    Record_(fmt::format("SetItemStatus({}, {}, {})", index, spriteId, count));
  }
  Engine::Subscription RegisterOnClickSelectItemBtn(int index, std::function<void()> action) override {
    return Keep_(selectClicks_, index, std::move(action));
  }
  Engine::Subscription RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action) override {
    return Keep_(buyClicks_, index, std::move(action));
  }
  void OpenUnselectItemStatus(int index) override {
    Record_(fmt::format("OpenUnselectItemStatus({})", index));
  }
  void OpenSelectedItemStatus(int index) override {
    Record_(fmt::format("OpenSelectedItemStatus({})", index));
  }
  void OpenItemEnoughStatus(int index) override { Record_(fmt::format("OpenItemEnoughStatus({})", index)); }
  void OpenCarryFullStatus(int index) override { Record_(fmt::format("OpenCarryFullStatus({})", index)); }
  void OpenItemEnoughCarryFullStatus(int index) override {
    Record_(fmt::format("OpenItemEnoughCarryFullStatus({})", index));
  }
  void PlayClickSelectItemButtonSound() override { Record_("PlayClickSelectItemButtonSound"); }
  void PlayClickUnSelectItemButtonSound() override { Record_("PlayClickUnSelectItemButtonSound"); }

  // Runs the slot's registered click, if one is still registered.
  void ClickSelect(int index) { Run_(selectClicks_, index); }
  void ClickBuy(int index) { Run_(buyClicks_, index); }

 private:
  using Clicks = std::map<int, std::map<int, std::function<void()>>>;
  // The id keeps several actions on one button apart: the first two registrations, both on index
  // 1, get ids 0 and 1, and ending the first removes only id 0.
  Engine::Subscription Keep_(Clicks& clicks, int index, std::function<void()> action) {
    const int id = nextId_++;
    clicks[index][id] = std::move(action);
    // Refers to this view's own map, so the view has to outlive the subscriptions it hands out.
    return Engine::Subscription([&clicks, index, id] { clicks[index].erase(id); });
  }
  static void Run_(Clicks& clicks, int index) {
    // Iterates over a copy, because an action may end its own subscription and erasing it would
    // invalidate the loop's iterator. An index with no actions gives an empty map, so nothing
    // runs.
    auto copy = clicks[index];
    for (auto& [id, action] : copy) action();
  }
  void Record_(const std::string& operation) { recorder_->Record("PetCardView." + operation); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Clicks selectClicks_, buyClicks_;
  int nextId_ = 0;
};

}  // namespace TestSupport
