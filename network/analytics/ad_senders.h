/*
 * Reports the steps of watching an ad, with the target of the reports replaceable at run time.
 * Each family has a sender that uses the analytics service, one that only writes to the console,
 * and a forwarder holding whichever of them is current. Callers keep the forwarder, so a SetSender
 * call redirects their later reports without their knowing. The forwarders do not check for null,
 * so they need a valid sender from construction on.
 */
#pragma once
// The daily-ad and feed-room-ad analytics families.
#include <memory>

#include "engine/container/deps.h"
#include "network/analytics/analytics_sender_base.h"

namespace GameNetwork {

class IDailyAdSender {
 public:
  virtual ~IDailyAdSender() = default;
  // The player pressed the watch-ad button.
  virtual void SendAdStart() = 0;
  // The rewarded ad finished.
  virtual void SendAdFinished() = 0;
};

// Not derived from IDailyAdSender, although the report methods match: the container can bind the
// two separately, and a forwarder cannot be set as its own target.
class IDailyAdRecordSender {
 public:
  virtual ~IDailyAdRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetSender(std::shared_ptr<IDailyAdSender> sender) = 0;
  virtual void SendAdStart() = 0;
  virtual void SendAdFinished() = 0;
};

// Takes both its constructor and its Inject list from AnalyticSenderBase, so a change to the
// base's dependencies reaches this class too.
class DailyAdSender : public IDailyAdSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendAdStart() override;
  void SendAdFinished() override;
};
// Pairs with the ENGINE_DI_FACTORY line for the same class in analytics_senders.cpp.
ENGINE_DI_FACTORY_DECL(DailyAdSender)

class DailyAdLocalSender : public IDailyAdSender, public AnalyticLocalSenderBase {
 public:
  using AnalyticLocalSenderBase::AnalyticLocalSenderBase;
  // Goes to the console alone; this class holds no analytics service.
  void SendAdStart() override { Write_("Send daily ad start"); }
  void SendAdFinished() override { Write_("Send daily ad finished"); }
};
ENGINE_DI_FACTORY_DECL(DailyAdLocalSender)

class DailyAdRecordSender : public IDailyAdRecordSender {
 public:
  using Inject = Engine::DI::Deps<IDailyAdSender>;
  // The container passes what is bound to IDailyAdSender. BindAdsAnalytics binds DailyAdSender
  // there, so reports go to the service until SetSender is called.
  explicit DailyAdRecordSender(std::shared_ptr<IDailyAdSender> sender) : sender_(std::move(sender)) {}
  // sender must not be null, since the next report calls through it unchecked. The previous sender
  // is released here but lives on if others share it.
  void SetSender(std::shared_ptr<IDailyAdSender> sender) override { sender_ = std::move(sender); }
  void SendAdStart() override { sender_->SendAdStart(); }
  void SendAdFinished() override { sender_->SendAdFinished(); }

 private:
  std::shared_ptr<IDailyAdSender> sender_;
};
ENGINE_DI_FACTORY_DECL(DailyAdRecordSender)

class IFeedRoomAdSender {
 public:
  virtual ~IFeedRoomAdSender() = default;
  virtual void SendAdAppear() = 0;
  virtual void SendAdStart() = 0;
  virtual void SendAdFinished() = 0;
};

class IFeedRoomAdRecordSender {
 public:
  virtual ~IFeedRoomAdRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetSender(std::shared_ptr<IFeedRoomAdSender> sender) = 0;
  virtual void SendAdAppear() = 0;
  virtual void SendAdStart() = 0;
  virtual void SendAdFinished() = 0;
};

// Has one step more than the daily ad, so the state numbers are shifted: a start is 1 here and 0
// there.
class FeedRoomAdSender : public IFeedRoomAdSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendAdAppear() override;
  void SendAdStart() override;
  void SendAdFinished() override;
};
ENGINE_DI_FACTORY_DECL(FeedRoomAdSender)

class FeedRoomAdLocalSender : public IFeedRoomAdSender, public AnalyticLocalSenderBase {
 public:
  using AnalyticLocalSenderBase::AnalyticLocalSenderBase;
  void SendAdAppear() override { Write_("Send feed room ad appear"); }
  void SendAdStart() override { Write_("Send feed room ad start"); }
  void SendAdFinished() override { Write_("Send feed room ad finished"); }
};
ENGINE_DI_FACTORY_DECL(FeedRoomAdLocalSender)

class FeedRoomAdRecordSender : public IFeedRoomAdRecordSender {
 public:
  using Inject = Engine::DI::Deps<IFeedRoomAdSender>;
  // Starts with the sender bound to IFeedRoomAdSender, the real one under BindAdsAnalytics.
  explicit FeedRoomAdRecordSender(std::shared_ptr<IFeedRoomAdSender> sender) : sender_(std::move(sender)) {}
  // Same rule as in DailyAdRecordSender: a null sender would break the next report.
  void SetSender(std::shared_ptr<IFeedRoomAdSender> sender) override { sender_ = std::move(sender); }
  void SendAdAppear() override { sender_->SendAdAppear(); }
  void SendAdStart() override { sender_->SendAdStart(); }
  void SendAdFinished() override { sender_->SendAdFinished(); }

 private:
  std::shared_ptr<IFeedRoomAdSender> sender_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomAdRecordSender)

}  // namespace GameNetwork
