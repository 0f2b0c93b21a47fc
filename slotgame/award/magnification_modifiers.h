#pragma once
// Cheese factors on the magnifications. Every application starts again from the starting values, so a
// factor never compounds with an earlier one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "slotgame/award/magnification_board.h"

namespace GameLogic::LittlePirrinGame {

struct ActionPackage {
  std::function<void()> action = [] {};
  int id = 0;
  void Invoke() const {
    if (action) action();
  }
};

// Identified steps run in insertion order.
class ActionSchedule {
 public:
  void Add(ActionPackage package) { packages_.push_back(std::move(package)); }
  // Removes the first package with that id, if any.
  void Remove(int id);
  bool IsExist(int id) const;
  // The first package with that id, else one that does nothing.
  ActionPackage Find(int id) const;
  void TriggerInIndexSequence() const;

 private:
  std::vector<ActionPackage> packages_;
};
ENGINE_DI_FACTORY_DECL(ActionSchedule)

class MagnificationPercentageParser {
 public:
  MagnificationPercentageParser() : magnificationPresenter_(std::make_shared<MockMagnificationPresenter>()) {}
  void SetPresenter(std::shared_ptr<IMagnificationPresenter> presenter) {
    magnificationPresenter_ = std::move(presenter);
  }
  void SetPercentage(float percentage) { percentage_ = percentage; }
  // Scales the presenter's current values by the factor (float product, ties to even).
  void ApplyPercentage();
  bool IsApplied() const { return isApplied_; }

 private:
  std::shared_ptr<IMagnificationPresenter> magnificationPresenter_;
  float percentage_ = 1.0f;
  std::vector<int> originalMagnifications_;
  bool isApplied_ = false;
};
ENGINE_DI_FACTORY_DECL(MagnificationPercentageParser)

class MagnificationModifiedHandler {
 public:
  using Inject = Engine::DI::Deps<MagnificationPercentageParser, IMagnificationPresenter, ActionSchedule>;
  MagnificationModifiedHandler(std::shared_ptr<MagnificationPercentageParser> parser,
                               std::shared_ptr<IMagnificationPresenter> presenter,
                               std::shared_ptr<ActionSchedule> schedule)
      : percentageParser_(std::move(parser)),
        magnificationPresenter_(std::move(presenter)),
        actionSchedule_(std::move(schedule)) {}
  void SetUp();
  void ApplyPercentage();
  void RevertPercentage();

 private:
  static constexpr int kRevertStep = 0;
  static constexpr int kApplyStep = 2;
  std::shared_ptr<MagnificationPercentageParser> percentageParser_;
  std::shared_ptr<IMagnificationPresenter> magnificationPresenter_;
  std::shared_ptr<ActionSchedule> actionSchedule_;
};
ENGINE_DI_FACTORY_DECL(MagnificationModifiedHandler)

}  // namespace GameLogic::LittlePirrinGame
