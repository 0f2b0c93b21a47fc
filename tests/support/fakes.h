#pragma once
// A test's own fakes of another feature's classes. A fake derives from the class, is made with every
// constructor dependency null and overrides the operations the test reaches, so the test keeps working
// whatever the class itself grows into. A fake records "<Class>.<Operation>" on the test's call log.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/container/type_name.h"
#include "engine/core/subscription.h"
#include "support/call_recorder.h"

namespace TestSupport {

// T made with a null for each of its constructor's dependencies.
template <class T>
class NullBuilt : public T {
 public:
  NullBuilt() : NullBuilt(static_cast<typename T::Inject*>(nullptr)) {}

 private:
  template <class... D>
  explicit NullBuilt(Engine::DI::Deps<D...>*) : T(((void)sizeof(D*), nullptr)...) {}
};

// The class's own name, without its namespaces.
template <class T>
std::string ShortTypeName() {
  const std::string name = Engine::DI::TypeName<T>();
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The base of a fake of T: writes "<T>.<operation>" on the call log.
template <class T>
class Fake : public NullBuilt<T> {
 public:
  explicit Fake(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : name_(ShortTypeName<T>()), recorder_(std::move(recorder)) {}

 protected:
  void Note_(std::string_view operation) const { recorder_->Record(name_, operation); }
  // "<operation>(<argument>,<argument>...)", each argument as fmt writes it.
  template <class... A>
  void NoteCall_(std::string_view operation, const A&... arguments) const {
    std::string text(operation);
    text += '(';
    const char* separator = "";
    ((text += separator, text += fmt::format("{}", arguments), separator = ","), ...);
    text += ')';
    Note_(text);
  }
  const std::shared_ptr<TestSupport::CallRecorder>& Recorder_() const { return recorder_; }

 private:
  std::string name_;
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Fakes of the common shapes: a set-up, a per-frame update, or both.
template <class T>
class SetUpFake : public Fake<T> {
 public:
  using Fake<T>::Fake;
  void SetUp() override { this->Note_("SetUp"); }
};

template <class T>
class UpdateFake : public Fake<T> {
 public:
  using Fake<T>::Fake;
  void OnUpdate(float deltaTime) override { this->NoteCall_("OnUpdate", deltaTime); }
};

template <class T>
class LoopFake : public Fake<T> {
 public:
  using Fake<T>::Fake;
  void SetUp() override { this->Note_("SetUp"); }
  void OnUpdate(float deltaTime) override { this->NoteCall_("OnUpdate", deltaTime); }
};

// A procedure's fake: records its set-up and its ticks.
template <class T>
class ProcedureFake : public Fake<T> {
 public:
  using Fake<T>::Fake;

 protected:
  void SetUpHook_() override { this->Note_("SetUp"); }
  void UpdateHook_(float deltaTime) override { this->NoteCall_("OnUpdate", deltaTime); }
};

// A queued step behind the interface I that records "<name>.Execute(<amount>)" and ends at once; the fake
// of a step sets amount_ in I's own setter.
template <class I>
class AmountStepFake : public I {
 public:
  AmountStepFake(std::string name, std::shared_ptr<TestSupport::CallRecorder> recorder)
      : name_(std::move(name)), recorder_(std::move(recorder)) {}
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return onEndOfExecuted_.Register(std::move(action));
  }
  void Execute() override {
    recorder_->Record(name_ + ".Execute(" + std::to_string(amount_) + ")");
    onEndOfExecuted_.Invoke();
  }

 protected:
  int amount_ = 0;

 private:
  std::string name_;
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<> onEndOfExecuted_;
};

// Binds T to a new fake F of it (one instance), winning over a module's own binding of T; the fake.
template <class T, class F>
std::shared_ptr<F> BindFake(Engine::DI::Kernel& kernel, std::shared_ptr<TestSupport::CallRecorder> recorder) {
  auto fake = std::make_shared<F>(std::move(recorder));
  kernel.Bind<T>().ToConstant(std::static_pointer_cast<T>(fake)).When([](const Engine::DI::Request&) {
    return true;
  });
  return fake;
}

}  // namespace TestSupport
