#pragma once
// The full-screen touch blocker over the pet room, shown by features while a sequence must not be touched.

namespace GameUI {

class IPetRoomBlock {
 public:
  virtual ~IPetRoomBlock() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace GameUI
