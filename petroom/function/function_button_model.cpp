/*
 * Keeps one open flag per button type in an array ordered by the enum's values.
 */
#include "petroom/function/function_button_model.h"

#include "engine/container/factory.h"

namespace GameLogic::PetRoomSystem {

FunctionButtonModel::FunctionButtonModel() {
  // Position and index both equal the enum value, which lets the setter address a type directly;
  // each type starts closed.
  for (int i = 0; i < kFunctionButtonTypeCount; ++i) buttons_[static_cast<std::size_t>(i)] = {i, false};
}

void FunctionButtonModel::SetFunctionButtonActive(FunctionButtonType type, bool isActive) {
  buttons_[static_cast<std::size_t>(type)].isOpen = isActive;
}

std::vector<int> FunctionButtonModel::GetActiveButtonIndex() const {
  std::vector<int> indexes;
  for (const auto& button : buttons_)
    if (button.isOpen) indexes.push_back(button.index);
  return indexes;
}

ENGINE_DI_FACTORY(FunctionButtonModel)

}  // namespace GameLogic::PetRoomSystem
