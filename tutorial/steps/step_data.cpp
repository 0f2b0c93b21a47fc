/*
 * Numbers the steps of a package by position and finds steps by one running index across a
 * section's packages. The container splits the running index into a package and a local index, and
 * the package does the range check, so a refused index is reported by its local value and that
 * package's length. Ids restart at 0 in each package.
 */
#include "tutorial/steps/step_data.h"

#include <string>

#include "framework/exceptions.h"

namespace GameLogic::TutorialSystem {

TeachingStepPackage::TeachingStepPackage(std::vector<StepData> steps) : stepData_(std::move(steps)) {
  // Loading numbers the steps by their place.
  for (std::size_t i = 0; i < stepData_.size(); ++i) stepData_[i].id = static_cast<int>(i);
}

const StepData& TeachingStepPackage::Get(int index) const {
  if (index < 0 || index >= GetTotalLength()) {
    throw GameFramework::IndexOutOfRangeException("out of range, index: " + std::to_string(index) +
                                                  " length: " + std::to_string(GetTotalLength()));
  }
  return stepData_[static_cast<std::size_t>(index)];
}

int TeachingStepsContainer::GetTotalLength() const {
  int total = 0;
  for (const auto& package : teachingStepPackages_) total += package.GetTotalLength();
  return total;
}

// With packages of 3 and 2 steps, index 4 leaves 1, then -1, and gives {1, 1}; index 5 gives {1,
// 2}, which the second package refuses. A negative index gives {0, index}.
std::array<int, 2> TeachingStepsContainer::ParseStep(int index) const {
  int rest = index;
  for (std::size_t package = 0; package < teachingStepPackages_.size(); ++package) {
    const int count = teachingStepPackages_[package].GetTotalLength();
    rest -= count;
    if (rest < 0) return {static_cast<int>(package), rest + count};
  }
  // Past the last step: the index of the last package, which then refuses it.
  const int last = static_cast<int>(teachingStepPackages_.size()) - 1;
  // back() is reached only when a package exists; with none the pair is {-1, index}, which Get
  // turns into its own error.
  return {last, last < 0 ? index : rest + teachingStepPackages_.back().GetTotalLength()};
}

const StepData& TeachingStepsContainer::Get(int index) const {
  const auto [package, local] = ParseStep(index);
  if (package < 0) {
    throw GameFramework::IndexOutOfRangeException("out of range, index: " + std::to_string(index) +
                                                  " length: 0");
  }
  return teachingStepPackages_[static_cast<std::size_t>(package)].Get(local);
}

}  // namespace GameLogic::TutorialSystem
