/*
 * Tries out a MovingStream by hand inside a scene. Start builds the stream with its own mover and
 * leg factory, queues one world leg and one local leg, and sets it going. Update then turns key
 * presses into calls on that stream, or on a separate logging stream that has no part in the
 * movement.
 */
#include "framework/timer/test_moving_stream.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/animators/moving_handler.h"
#include "framework/timer/moving_stream.h"

namespace GameFramework::Timer {

// Defined here, where MovingStream is a complete type, because the header only declares it and the
// unique pointer must be able to delete it.
TestMovingStream::TestMovingStream() = default;
TestMovingStream::TestMovingStream(Settings settings) : settings_(settings) {}

TestMovingStream::~TestMovingStream() { extraStream_.Dispose(); }

void TestMovingStream::Start() {
  Engine::Runtime& runtime = GetRuntime();
  // The runtime outlives its components: a non-owning handle.
  std::shared_ptr<Engine::Runtime> runtimeHandle(std::shared_ptr<void>(), &runtime);
  stream_ =
      std::make_unique<MovingStream>(std::make_shared<Animators::TransformMovingHandler>(),
                                     std::make_shared<Animators::MovingSettingCreator>(), runtimeHandle);
  stream_->SetTransform(settings_.sprite);
  // The end actions capture the console rather than this component, so they don't depend on its
  // members.
  Engine::Console* console = &runtime.GetConsole();
  stream_->AddWorldMovingPath({1, 1, 0}, {3, 3, 0}, 3.0f, [console] { console->Log("on first move end"); });
  stream_->AddLocalMovingPath({3, 2, 0}, {0, 0, 0}, 1.0f, [console] { console->Log("on second move end"); });
  stream_->Start();
}

void TestMovingStream::Update() {
  if (!stream_) return;
  Engine::Input& input = GetRuntime().GetInput();
  if (input.GetKeyDown(Engine::KeyCode::D)) extraStream_.Dispose();
  if (input.GetKeyDown(Engine::KeyCode::S)) stream_->Stop();
  if (input.GetKeyDown(Engine::KeyCode::R)) stream_->Resume();
  if (input.GetKeyDown(Engine::KeyCode::I)) {
    stream_->Init();
    stream_->Start();
  }
  if (input.GetKeyDown(Engine::KeyCode::A)) {
    Engine::Console* console = &GetRuntime().GetConsole();
    console->Log("press a");
    // Ends the earlier logger first, so pressing A repeatedly leaves one running instead of one
    // per press.
    extraStream_.Dispose();
    extraStream_ = Engine::Streams::EveryUpdate(GetRuntime(), [console] { console->Log("2"); });
  }
}

}  // namespace GameFramework::Timer
