#pragma once
// Which buttons of the room's function bar are shown.
#include <array>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {

// The bar's typed buttons; the season-pass button has no type: it is always shown.
enum class FunctionButtonType {
  Facility = 0,
  Shop = 1,
  Daily = 2,
  Achievement = 3,
  Setting = 4,
  Announcement = 5,
  GaShaPonRoom = 6,
  Advertising = 7,
  TakePhoto = 8,
};
inline constexpr int kFunctionButtonTypeCount = 9;

struct FunctionButtonStatus {
  int index = 0;
  bool isOpen = false;
};

class FunctionButtonModel {
 public:
  FunctionButtonModel();
  void SetFunctionButtonActive(FunctionButtonType type, bool isActive);
  // The open types' indexes, ascending.
  std::vector<int> GetActiveButtonIndex() const;

 private:
  std::array<FunctionButtonStatus, kFunctionButtonTypeCount> buttons_;
};
ENGINE_DI_FACTORY_DECL(FunctionButtonModel)

}  // namespace GameLogic::PetRoomSystem
