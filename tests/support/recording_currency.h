/*
 * Offers two independent ways to watch the currency bar. FakeCurrencyView keeps its state in
 * public fields, and FakeCounter connects it to a real GameCurrencyPresenter, so a test drives the
 * presenter and reads the view. RecordingCurrencyDisplayer works one level up: it logs which page
 * was entered and touches no counter.
 */
#pragma once
// The currency bar for the features that use it: a counter's view that keeps what it was told, and the
// displayer as a call log ("GameCurrencyDisplayer.<operation>").
#include <memory>
#include <string>
#include <vector>

#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/currency/game_currency_view.h"
#include "support/call_recorder.h"

namespace TestSupport {

struct FakeCurrencyView : GameLogic::LittlePirrinGame::IGameCurrencyView {
  Engine::Subscription RegisterOnClickPlusBtn(std::function<void()> action) override {
    return plus.Register(std::move(action));
  }
  // Appends even an unchanged amount, so 5, 5, 8 leaves three entries and a repeated refresh stays
  // visible.
  void SetNumber(int amount) override { numbers.push_back(amount); }
  void Hide() override { shown = false; }
  void Show() override { shown = true; }
  // Reads a public field, so a test can set another duration before the presenter asks.
  float GetPlayPlusDuration() override { return plusDuration; }
  void PlayPlusAnimator() override { ++plusPlays; }
  void SetAnchoredPosition(Engine::Vector2 at) override { position = at; }
  void EnablePlusButton() override { plusEnabled = true; }
  void DisablePlusButton() override { plusEnabled = false; }

  // Public so that a test can invoke the plus click itself.
  Engine::SingleListener<> plus;
  std::vector<int> numbers;  // every amount shown, in order
  bool shown = false;
  bool plusEnabled = false;
  // Starts at (-1, -1), which keeps a move to (0, 0) distinguishable from no move at all.
  Engine::Vector2 position{-1, -1};
  float plusDuration = 0.5f;
  int plusPlays = 0;
};

// A counter with its fake view, set up.
struct FakeCounter {
  FakeCounter() {
    // The view goes in first, so the presenter already has it when SetUp runs.
    presenter->SetView(view);
    presenter->SetUp();
  }
  std::shared_ptr<FakeCurrencyView> view = std::make_shared<FakeCurrencyView>();
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> presenter =
      std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
};

class RecordingCurrencyDisplayer : public GameLogic::LittlePirrinGame::GameCurrencyDisplayer {
 public:
  // The base is built without collaborators, so a base operation that uses one has to be
  // overridden here before a test reaches it.
  explicit RecordingCurrencyDisplayer(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : GameCurrencyDisplayer(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr),
        recorder_(std::move(recorder)) {}
  void EnterPetRoom() override { Record_("EnterPetRoom"); }
  void EnterGaShaPonRoom() override { Record_("EnterGaShaPonRoom"); }
  void EnterFeedRoom() override { Record_("EnterFeedRoom"); }
  void EnterFacilityMode() override { Record_("EnterFacilityMode"); }
  void EnterStorePage() override { Record_("EnterStorePage"); }
  void EnterGameSystemStore() override { Record_("EnterGameSystemStore"); }
  void EnterAchievement() override { Record_("EnterAchievement"); }
  void EnterSeasonPass() override { Record_("EnterSeasonPass"); }
  void HideAllCurrency() override { Record_("HideAllCurrency"); }

 private:
  // Adds the prefix in one place: EnterPetRoom becomes "GameCurrencyDisplayer.EnterPetRoom".
  void Record_(const std::string& operation) { recorder_->Record("GameCurrencyDisplayer." + operation); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

}  // namespace TestSupport
