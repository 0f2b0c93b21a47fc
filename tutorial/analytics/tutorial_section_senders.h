#pragma once
// The tutorial's start and completion analytics: the forwarder, the sender of the platform's standard
// tutorial events and the log-only sender.
#include <memory>

#include "engine/container/deps.h"

namespace Engine {
class Console;
class IAnalyticsService;
}  // namespace Engine
namespace Engine::DI {
class Kernel;
}

namespace GameLogic::TutorialSystem {

class ITutorialSectionSender {
 public:
  virtual ~ITutorialSectionSender() = default;
  virtual void SendTutorialStart() = 0;
  virtual void SendTutorialFinished() = 0;
};

class ITutorialSectionRecordSender {
 public:
  virtual ~ITutorialSectionRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetSender(std::shared_ptr<ITutorialSectionSender> sender) = 0;
  virtual void SendTutorialStart() = 0;
  virtual void SendTutorialCompleted() = 0;
};

// The standard tutorial-start and tutorial-complete events with tutorial id "0"; the result's name goes to
// the console.
class TutorialSectionSender : public ITutorialSectionSender {
 public:
  using Inject = Engine::DI::Deps<Engine::IAnalyticsService, Engine::Console>;
  TutorialSectionSender(std::shared_ptr<Engine::IAnalyticsService> analytics,
                        std::shared_ptr<Engine::Console> console)
      : analytics_(std::move(analytics)), console_(std::move(console)) {}
  void SendTutorialStart() override;
  void SendTutorialFinished() override;

 private:
  std::shared_ptr<Engine::IAnalyticsService> analytics_;
  std::shared_ptr<Engine::Console> console_;
};
ENGINE_DI_FACTORY_DECL(TutorialSectionSender)

// Writes what it would send to the console and sends nothing.
class TutorialSectionLocalSender : public ITutorialSectionSender {
 public:
  using Inject = Engine::DI::Deps<Engine::Console>;
  explicit TutorialSectionLocalSender(std::shared_ptr<Engine::Console> console)
      : console_(std::move(console)) {}
  void SendTutorialStart() override;
  void SendTutorialFinished() override;

 private:
  std::shared_ptr<Engine::Console> console_;
};
ENGINE_DI_FACTORY_DECL(TutorialSectionLocalSender)

class TutorialSectionRecordSender : public ITutorialSectionRecordSender {
 public:
  using Inject = Engine::DI::Deps<ITutorialSectionSender>;
  explicit TutorialSectionRecordSender(std::shared_ptr<ITutorialSectionSender> sender)
      : sender_(std::move(sender)) {}
  void SetSender(std::shared_ptr<ITutorialSectionSender> sender) override { sender_ = std::move(sender); }
  void SendTutorialStart() override { sender_->SendTutorialStart(); }
  void SendTutorialCompleted() override { sender_->SendTutorialFinished(); }

 private:
  std::shared_ptr<ITutorialSectionSender> sender_;
};
ENGINE_DI_FACTORY_DECL(TutorialSectionRecordSender)

// The family's bindings: forwarder, real sender, log-only sender.
void BindTutorialSectionAnalytics(Engine::DI::Kernel& kernel);

}  // namespace GameLogic::TutorialSystem
