#pragma once
// The tutorial's start and completion analytics family. Stand-ins: the forwarder passes on, the senders
// record their calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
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

class TutorialSectionSender : public ITutorialSectionSender, public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TutorialSectionSender(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TutorialSectionSender", std::move(recorder)) {}
  void SendTutorialStart() override { Record_("SendTutorialStart"); }
  void SendTutorialFinished() override { Record_("SendTutorialFinished"); }
};
ENGINE_DI_FACTORY_DECL(TutorialSectionSender)

class TutorialSectionLocalSender : public ITutorialSectionSender, public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TutorialSectionLocalSender(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TutorialSectionLocalSender", std::move(recorder)) {}
  void SendTutorialStart() override { Record_("SendTutorialStart"); }
  void SendTutorialFinished() override { Record_("SendTutorialFinished"); }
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
