#pragma once
// The bubble-game progress list (index = bubble game type) from the server.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

class BubbleGameAchievementProtocolHolder {
 public:
  void SetProgressFromProtocol(const std::vector<int>& progress) { progress_ = progress; }
  const std::vector<int>& GetProgress() const { return progress_; }

 private:
  std::vector<int> progress_;
};
ENGINE_DI_FACTORY_DECL(BubbleGameAchievementProtocolHolder)

}  // namespace GameLogic::AchievementSystem
