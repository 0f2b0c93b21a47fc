/*
 * Reports that the player left a game, through a forwarder whose target can be swapped at run
 * time. ExitGameRecordSender passes each call to its current sender, which either sends an
 * analytics event or only writes a console line.
 */
#pragma once
// The exit-game analytics family.
#include <memory>

#include "engine/container/deps.h"
#include "network/analytics/analytics_sender_base.h"

namespace GameNetwork {

class IExitGameSender {
 public:
  virtual ~IExitGameSender() = default;
  // The player left the feed-room game.
  virtual void SendExitFeedRoom() = 0;
};

// A separate type from IExitGameSender, so the container can bind the forwarder and its target
// independently.
class IExitGameRecordSender {
 public:
  virtual ~IExitGameRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetSender(std::shared_ptr<IExitGameSender> sender) = 0;
  virtual void SendExitFeedRoom() = 0;
};

// The event is built in analytics_senders.cpp and its result goes to the console through Send_.
class ExitGameSender : public IExitGameSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendExitFeedRoom() override;
};
ENGINE_DI_FACTORY_DECL(ExitGameSender)

class ExitGameLocalSender : public IExitGameSender, public AnalyticLocalSenderBase {
 public:
  using AnalyticLocalSenderBase::AnalyticLocalSenderBase;
  void SendExitFeedRoom() override { Write_("Send player exit game analytic."); }
};
ENGINE_DI_FACTORY_DECL(ExitGameLocalSender)

class ExitGameRecordSender : public IExitGameRecordSender {
 public:
  using Inject = Engine::DI::Deps<IExitGameSender>;
  // Receives the sender bound to IExitGameSender, which BindExitGameAnalytics makes the real one.
  explicit ExitGameRecordSender(std::shared_ptr<IExitGameSender> sender) : sender_(std::move(sender)) {}
  // sender must not be null, because SendExitFeedRoom calls it unchecked.
  void SetSender(std::shared_ptr<IExitGameSender> sender) override { sender_ = std::move(sender); }
  void SendExitFeedRoom() override { sender_->SendExitFeedRoom(); }

 private:
  std::shared_ptr<IExitGameSender> sender_;
};
ENGINE_DI_FACTORY_DECL(ExitGameRecordSender)

}  // namespace GameNetwork
