#pragma once
// Services of features not built yet that the built ones call: each records "<Name>.<Operation>".
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameFramework {

// A stand-in with a set-up and a per-frame update.
class RecordingLoopService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  void SetUp() { Record_("SetUp"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
};

// A stand-in with a set-up only.
class RecordingSetUpService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  void SetUp() { Record_("SetUp"); }
};

// A stand-in with a per-frame update only.
class RecordingUpdateService : public RecordingService {
 public:
  using RecordingService::RecordingService;
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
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

}  // namespace GameFramework

// A stand-in service class on Base, named after itself, made by the container with the call log.
#define STAND_IN_RECORDING_SERVICE(Class, Base)                           \
  class Class : public Base {                                             \
   public:                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;         \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder) \
        : Base(#Class, std::move(recorder)) {}                            \
  };                                                                      \
  ENGINE_DI_FACTORY_DECL(Class)
