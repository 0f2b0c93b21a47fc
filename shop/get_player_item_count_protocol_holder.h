#pragma once
// Keeps the last "GetPlayerItemCount" answer for the boost items.
#include <memory>

#include "engine/container/deps.h"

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

// Stand-in: keeps the last answer.
class GetPlayerItemCountProtocolHolder : public IGetPlayerItemCountProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply) override {
    reply_ = std::move(reply);
  }
  const std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage>& GetNetProtocolPackage() const {
    return reply_;
  }

 private:
  std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerItemCountProtocolHolder)

}  // namespace GameLogic::IAPSystem
