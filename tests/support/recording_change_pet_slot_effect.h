/*
 * Each of the three classes joins a game interface to a recording service base that holds the log
 * prefix and the recorder. Calls arriving through the interface are passed to that base or to
 * Record_, and no performance is played. BindRecordingChangePetSlotEffect puts them in a kernel
 * under their interfaces, so the code under test receives them without knowing.
 */
#pragma once
// The join performance's facade, handler and setter as the room procedure sees them, recording
// "<Class>.SetUp" and "<Class>.OnUpdate(<delta>)".
#include <memory>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "support/recording_services.h"

namespace TestSupport {

class RecordingChangePetSlotEffectFacade : public GameLogic::PetSlotSystem::IChangePetSlotEffectFacade,
                                           public TestSupport::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  // The prefix is the name of the game's class, not of this one, so expected log lines read
  // "ChangePetSlotEffectFacade...".
  explicit RecordingChangePetSlotEffectFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingLoopService("ChangePetSlotEffectFacade", std::move(recorder)) {}
  // A SetUp inherited from the recording base does not override the interface's SetUp, so this one
  // joins them. The qualified name matters: a plain SetUp() would call itself.
  void SetUp() override { RecordingLoopService::SetUp(); }
  void OnUpdate(float deltaTime) override { RecordingLoopService::OnUpdate(deltaTime); }
  // Only logs, as "PerformanceChangePetSlotFlow(2)" for slot 2. It invokes neither listener, so
  // the start and end actions do not run from this call.
  void PerformanceChangePetSlotFlow(int slot) override {
    Record_("PerformanceChangePetSlotFlow(" + std::to_string(slot) + ")");
  }
  Engine::Subscription RegisterOnPerformanceStartEvent(std::function<void()> action) override {
    return onStart_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPerformanceEndEvent(std::function<void()> action) override {
    return onEnd_.Register(std::move(action));
  }

 private:
  Engine::SingleListener<> onStart_;
  Engine::SingleListener<> onEnd_;
};
inline ENGINE_DI_FACTORY(RecordingChangePetSlotEffectFacade)

    class RecordingChangePetSlotEffectHandler : public GameLogic::PetSlotSystem::IChangePetSlotEffectHandler,
                                                public TestSupport::RecordingUpdateService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingChangePetSlotEffectHandler(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingUpdateService("ChangePetSlotEffectHandler", std::move(recorder)) {}
  // The slot goes into the line, so a test can tell which room's UI was to be closed.
  void ClosePetRoomUI(int slot) override { Record_("ClosePetRoomUI(" + std::to_string(slot) + ")"); }
  void ShowPetRoomUIInformation() override { Record_("ShowPetRoomUIInformation"); }
  void OnUpdate(float deltaTime) override { RecordingUpdateService::OnUpdate(deltaTime); }
};
inline ENGINE_DI_FACTORY(RecordingChangePetSlotEffectHandler)

    class RecordingChangePetSlotEffectSetter : public GameLogic::PetSlotSystem::IChangePetSlotEffectSetter,
                                               public TestSupport::RecordingSetUpService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingChangePetSlotEffectSetter(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingSetUpService("ChangePetSlotEffectSetter", std::move(recorder)) {}
  void SetUp() override { RecordingSetUpService::SetUp(); }
};
inline ENGINE_DI_FACTORY(RecordingChangePetSlotEffectSetter)

    // Binds the three in the container, one each.
    inline void BindRecordingChangePetSlotEffect(Engine::DI::Kernel& kernel) {
  using namespace GameLogic::PetSlotSystem;
  // Singleton scope matters most for the facade: its listeners live in the object, so callers have
  // to share one instance to share them.
  kernel.Bind<IChangePetSlotEffectFacade>().To<RecordingChangePetSlotEffectFacade>().InSingletonScope();
  kernel.Bind<IChangePetSlotEffectHandler>().To<RecordingChangePetSlotEffectHandler>().InSingletonScope();
  // No CallRecorder is bound here. The constructors of all three ask for one, so the kernel must
  // be able to supply it.
  kernel.Bind<IChangePetSlotEffectSetter>().To<RecordingChangePetSlotEffectSetter>().InSingletonScope();
}

}  // namespace TestSupport
