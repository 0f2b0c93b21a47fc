/*
 * Separates callers from the sender in use. A caller reports to the record sender, which passes
 * score and boxes on to its current ILittlePirrinGameSender, either the analytics one or the
 * log-only one. SetSender swaps that target while callers keep the same forwarder.
 */
#pragma once
// The slot game's result analytics family.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/analytics/analytics_sender_base.h"
namespace Engine::DI {
class Kernel;
}

namespace GameLogic::LittlePirrinGame {

class ILittlePirrinGameSender {
 public:
  virtual ~ILittlePirrinGameSender() = default;
  // The score and the three treasure boxes' results; any other box count is refused with a console error.
  virtual void SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) = 0;
};

// Not derived from ILittlePirrinGameSender, so a forwarder cannot be given to SetSender and end up
// forwarding to itself.
class ILittlePirrinGameRecordSender {
 public:
  virtual ~ILittlePirrinGameRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetSender(std::shared_ptr<ILittlePirrinGameSender> sender) = 0;
  virtual void SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) = 0;
};

// The interface gives the type callers see; the base gives the constructors and the sending and
// error calls.
class LittlePirrinGameSender : public ILittlePirrinGameSender, public GameNetwork::AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) override;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameSender)

class LittlePirrinGameLocalSender : public ILittlePirrinGameSender,
                                    public GameNetwork::AnalyticLocalSenderBase {
 public:
  using AnalyticLocalSenderBase::AnalyticLocalSenderBase;
  void SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) override;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameLocalSender)

class LittlePirrinGameRecordSender : public ILittlePirrinGameRecordSender {
 public:
  using Inject = Engine::DI::Deps<ILittlePirrinGameSender>;
  // The injected sender is the first target, so reports work before any SetSender call.
  explicit LittlePirrinGameRecordSender(std::shared_ptr<ILittlePirrinGameSender> sender)
      : sender_(std::move(sender)) {}
  // Affects later reports only. The new sender must not be null, since SendGameResult calls
  // through it unchecked.
  void SetSender(std::shared_ptr<ILittlePirrinGameSender> sender) override { sender_ = std::move(sender); }
  void SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) override {
    sender_->SendGameResult(score, openTreasureBoxResult);
  }

 private:
  std::shared_ptr<ILittlePirrinGameSender> sender_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameRecordSender)

// The family's bindings: forwarder, real sender, log-only sender.
void BindLittlePirrinGameAnalytics(Engine::DI::Kernel& kernel);

}  // namespace GameLogic::LittlePirrinGame
