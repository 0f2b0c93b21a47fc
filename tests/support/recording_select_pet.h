/*
 * Each class derives from one service of the pet selection, hands its base null dependencies and
 * overrides the calls of interest with log lines, so no selection is made. The recorder is
 * injected, and BindRecordingSelectPet binds the classes under the services' own types. The code
 * under test then calls them as usual, and the test reads the calls and their order from the
 * recorder.
 */
#pragma once
// The selection's services writing on a call log, for tests of their callers.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "engine/container/factory.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "petslots/selecting/select_pet_facade.h"
#include "petslots/selecting/select_pet_setter.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/statement/pet_room_activation_setter.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingSelectPetControl : public GameLogic::PetSlotSystem::SelectPetControl {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  // Nothing real stands behind the base, so an override here must not call the base version, and
  // an operation newly used by a caller needs its own override.
  explicit RecordingSelectPetControl(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SelectPetControl(nullptr, nullptr, nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("SelectPetControl.SetUp"); }
  // Takes no argument, so the line shows that the refresh was asked for and when, but no
  // experience value.
  void SetCurrentPetExp() override { recorder_->Record("SelectPetControl.SetCurrentPetExp"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};
// Each class bound in BindRecordingSelectPet has such a line after it and an Inject alias naming
// its constructor's dependency. A class added to that function follows the same pattern.
inline ENGINE_DI_FACTORY(RecordingSelectPetControl)

    class RecordingSelectedPetAwardCreditStatusTimer
    : public GameLogic::PetSlotSystem::SelectedPetAwardCreditStatusTimer {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingSelectedPetAwardCreditStatusTimer(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SelectedPetAwardCreditStatusTimer(nullptr), recorder_(std::move(recorder)) {}
  // Starts no countdown. Together with OnUpdate, which only logs, this means that no credit status
  // changes as time passes.
  void Start() override { recorder_->Record("SelectedPetAwardCreditStatusTimer.Start"); }
  void OnUpdate(float deltaTime) override {
    // The delta is part of the line, so a delta of 0.25 gives
    // "SelectedPetAwardCreditStatusTimer.OnUpdate(0.25)" and a test can check that the caller
    // passed it on unchanged.
    recorder_->Record(fmt::format("SelectedPetAwardCreditStatusTimer.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};
inline ENGINE_DI_FACTORY(RecordingSelectedPetAwardCreditStatusTimer)

    class RecordingSelectPetSetter : public GameLogic::PetSlotSystem::SelectPetSetter {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingSelectPetSetter(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SelectPetSetter(nullptr, nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("SelectPetSetter.SetUp"); }
  // Logged on every tick, so a test that updates several times finds one line for each.
  void OnUpdate(float deltaTime) override {
    recorder_->Record(fmt::format("SelectPetSetter.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};
inline ENGINE_DI_FACTORY(RecordingSelectPetSetter)

    // Records the selections other features ask for.
    class RecordingSelectPetFacade : public GameLogic::PetSlotSystem::SelectPetFacade {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  // SelectPet is the one operation replaced. Anything else a caller uses from the base would run
  // on null dependencies, so override it here first.
  explicit RecordingSelectPetFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SelectPetFacade(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr),
        recorder_(std::move(recorder)) {}
  // The slot is written as given, without a range check: SelectPet(3) leaves
  // "SelectPetFacade.SelectPet(3)". The current selection stays as it was, so a test should look
  // at the log and not at the selected pet.
  void SelectPet(int slot) override { recorder_->Record(fmt::format("SelectPetFacade.SelectPet({})", slot)); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};
inline ENGINE_DI_FACTORY(RecordingSelectPetFacade)

    class RecordingSelectPetCreditPresenter : public GameLogic::PetSlotSystem::SelectPetCreditPresenter {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingSelectPetCreditPresenter(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SelectPetCreditPresenter(nullptr), recorder_(std::move(recorder)) {}
  // Only the set-up is logged; the presenter's base has no view or other collaborator to work on.
  void SetUp() override { recorder_->Record("SelectPetCreditPresenter.SetUp"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};
inline ENGINE_DI_FACTORY(RecordingSelectPetCreditPresenter)

    class RecordingPetRoomActivationSetter : public GameLogic::PetSlotSystem::PetRoomActivationSetter {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingPetRoomActivationSetter(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : PetRoomActivationSetter(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        recorder_(std::move(recorder)) {}
  // Shares the recorder with OnUpdate, so a test can check that set-up came before the first tick.
  void SetUp() override { recorder_->Record("PetRoomActivationSetter.SetUp"); }
  void OnUpdate(float deltaTime) override {
    recorder_->Record(fmt::format("PetRoomActivationSetter.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};
inline ENGINE_DI_FACTORY(RecordingPetRoomActivationSetter)

    // Binds the recording ones in the container the tests build.
    template <class Kernel>
    void BindRecordingSelectPet(Kernel& kernel) {
  // Kernel is a template parameter, so the word template is required before Bind and To; without
  // it the compiler would read the < as a comparison.
  kernel.template Bind<GameLogic::PetSlotSystem::SelectPetControl>()
      .template To<RecordingSelectPetControl>()
      .InSingletonScope();
  kernel.template Bind<GameLogic::PetSlotSystem::SelectedPetAwardCreditStatusTimer>()
      .template To<RecordingSelectedPetAwardCreditStatusTimer>()
      .InSingletonScope();
  kernel.template Bind<GameLogic::PetSlotSystem::SelectPetSetter>()
      .template To<RecordingSelectPetSetter>()
      .InSingletonScope();
  // Singleton scope gives the callers one shared object per service, as they would expect of a
  // service that holds the current selection.
  kernel.template Bind<GameLogic::PetSlotSystem::SelectPetFacade>()
      .template To<RecordingSelectPetFacade>()
      .InSingletonScope();
  kernel.template Bind<GameLogic::PetSlotSystem::SelectPetCreditPresenter>()
      .template To<RecordingSelectPetCreditPresenter>()
      .InSingletonScope();
  // No CallRecorder is bound in this function, yet each of the classes asks for one. The caller's
  // kernel has to provide it, and as the same object for all of them if the order of calls between
  // services is to be compared.
  kernel.template Bind<GameLogic::PetSlotSystem::PetRoomActivationSetter>()
      .template To<RecordingPetRoomActivationSetter>()
      .InSingletonScope();
}

}  // namespace TestSupport
