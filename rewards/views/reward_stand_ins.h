#pragma once
// The rewards' views and services as the scene build and the slot game use them. Stand-ins: bare views, and
// services that record their calls.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/views/special_award_card_view.h"

namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::RewardSystem {

class StatementPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit StatementPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("StatementPresenter", std::move(recorder)) {}
  virtual void Init() { Record_("Init"); }
  virtual void SetActive(bool active) { Record_(fmt::format("SetActive({})", active)); }
  virtual void CancelTimer() { Record_("CancelTimer"); }
  virtual void CloseSkipButton() { Record_("CloseSkipButton"); }
};
ENGINE_DI_FACTORY_DECL(StatementPresenter)

// One treasure box of a cat's set: the intimacy that opens it.
struct TreasureBoxDefinition {
  std::string name;
  int consumedIntimacy = 0;
};

// The three boxes of the shipped table's first rows.
inline std::vector<TreasureBoxDefinition> StandInTreasureBoxes() {
  return {{"Paper box", 100}, {"Wooden box", 300}, {"Silver box", 600}};
}

// Keeps the cat level at which a mini-game was entered and hands out the cat's box set for it.
class TreasureBoxAwardDrawer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxAwardDrawer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureBoxAwardDrawer", std::move(recorder)) {}
  virtual void SetEnterFeedRoomLevel(int level) { Record_(fmt::format("SetEnterFeedRoomLevel({})", level)); }
  virtual std::vector<TreasureBoxDefinition> GetTreasureBox() {
    Record_("GetTreasureBox");
    return boxes_;
  }
  virtual void SetTreasureBoxes(std::vector<TreasureBoxDefinition> boxes) { boxes_ = std::move(boxes); }

 private:
  std::vector<TreasureBoxDefinition> boxes_ = StandInTreasureBoxes();
};
ENGINE_DI_FACTORY_DECL(TreasureBoxAwardDrawer)

// The current cat's treasure-box set per cat level.
class TreasureBoxGetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxGetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureBoxGetter", std::move(recorder)) {}
  virtual std::vector<TreasureBoxDefinition> GetLevelOfTreasureBox(int level) {
    Record_(fmt::format("GetLevelOfTreasureBox({})", level));
    return boxes_;
  }
  virtual void SetTreasureBoxes(std::vector<TreasureBoxDefinition> boxes) { boxes_ = std::move(boxes); }

 private:
  std::vector<TreasureBoxDefinition> boxes_ = StandInTreasureBoxes();
};
ENGINE_DI_FACTORY_DECL(TreasureBoxGetter)

// The after-game check-out: its level panel's exit button and the box-opening process.
class OpenAwardBoxHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit OpenAwardBoxHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("OpenAwardBoxHandler", std::move(recorder)) {}
  virtual Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action) {
    return onExitButtonClick_.Register(std::move(action));
  }
  // The level panel's exit button, pressed.
  virtual void ClickExitButton() const { onExitButtonClick_.Invoke(); }
  virtual void PlayClickExitButtonSound() { Record_("PlayClickExitButtonSound"); }
  virtual void CloseCheckOut() { Record_("CloseCheckOut"); }
  virtual void CancelOpenTreasureBoxProcess() { Record_("CancelOpenTreasureBoxProcess"); }

 private:
  Engine::SingleListener<> onExitButtonClick_;
};
ENGINE_DI_FACTORY_DECL(OpenAwardBoxHandler)

}  // namespace GameLogic::RewardSystem
