#pragma once
// Keeps the last "GetPlayerItemCount" answer for the boost items.
#include <memory>

namespace GameNetwork {
struct GetPlayerItemCountResultPackage;
}

namespace GameLogic::IAPSystem {

class IGetPlayerItemCountProtocolHolder {
 public:
  virtual ~IGetPlayerItemCountProtocolHolder() = default;
  // Stores the answer, replacing the previous one.
  virtual void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply) = 0;
};

}  // namespace GameLogic::IAPSystem
