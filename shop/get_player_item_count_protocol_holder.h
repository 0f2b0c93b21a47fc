#pragma once
// Keeps the last "GetPlayerItemCount" answer for the boost items; empty until the first answer.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/records/item_records.h"

namespace GameLogic::IAPSystem {

class IGetPlayerItemCountProtocolHolder {
 public:
  virtual ~IGetPlayerItemCountProtocolHolder() = default;
  // Stores the answer, replacing the previous one.
  virtual void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply) = 0;
  // The count of the item at the type's index; throws IndexOutOfRangeException past the answer's items.
  virtual int GetItemCountsByEnum(GameNetwork::ItemEnum item) const = 0;
  // The type's value when it indexes an item of the answer, else -1.
  virtual int GetIndexByEnum(GameNetwork::ItemEnum item) const = 0;
  // The answer's own items (none before the first answer).
  virtual std::vector<GameNetwork::Item>& GetItems() = 0;
};

class GetPlayerItemCountProtocolHolder : public IGetPlayerItemCountProtocolHolder {
 public:
  void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply) override {
    reply_ = std::move(reply);
  }
  const std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage>& GetNetProtocolPackage() const {
    return reply_;
  }
  int GetItemCountsByEnum(GameNetwork::ItemEnum item) const override;
  int GetIndexByEnum(GameNetwork::ItemEnum item) const override;
  std::vector<GameNetwork::Item>& GetItems() override;

 private:
  std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply_;
  std::vector<GameNetwork::Item> noItems_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerItemCountProtocolHolder)

}  // namespace GameLogic::IAPSystem
