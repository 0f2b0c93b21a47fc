#pragma once
// Test fakes of services that the game calls: each records "<Name>.<Operation>" in a call log that the test
// reads.
#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "support/call_recorder.h"

namespace TestSupport {

// The text of a per-frame update call, formatted again only when the frame's delta time changes (the
// running game's frames mostly share one).
class UpdateCallText {
 public:
  const std::string& For(float deltaTime) {
    const auto bits = std::bit_cast<std::uint32_t>(deltaTime);
    if (text_.empty() || bits != bits_) {
      bits_ = bits;
      text_ = fmt::format("OnUpdate({})", deltaTime);
    }
    return text_;
  }

 private:
  std::uint32_t bits_ = 0;
  std::string text_;
};

// A stand-in with a set-up and a per-frame update.
class RecordingLoopService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  virtual void SetUp() { Record_("SetUp"); }
  virtual void OnUpdate(float deltaTime) { Record_(updateText_.For(deltaTime)); }

 private:
  UpdateCallText updateText_;
};

// A stand-in with a set-up only.
class RecordingSetUpService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  virtual void SetUp() { Record_("SetUp"); }
};

// A stand-in with a per-frame update only.
class RecordingUpdateService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  virtual void OnUpdate(float deltaTime) { Record_(updateText_.For(deltaTime)); }

 private:
  UpdateCallText updateText_;
};

// A stand-in whose queries answer an empty list of ids.
class RecordingIdListService : public RecordingService {
 public:
  using RecordingService::RecordingService;

 protected:
  std::vector<int> NoIds_(const std::string& operation) const {
    Record_(operation);
    return {};
  }
};

}  // namespace TestSupport

// A stand-in service class on Base, named after itself, made by the container with the call log.
#define STAND_IN_RECORDING_SERVICE(Class, Base)                         \
  class Class : public Base {                                           \
   public:                                                              \
    using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;         \
    explicit Class(std::shared_ptr<TestSupport::CallRecorder> recorder) \
        : Base(#Class, std::move(recorder)) {}                          \
  };                                                                    \
  ENGINE_DI_FACTORY_DECL(Class)
