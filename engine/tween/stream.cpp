/*
 * Keeps subscriptions in a list that one frame hook walks each frame. A handle shares its entry
 * with the list, so disposing only sets a flag that the walk reads. Entries leave the list at the
 * end of a tick, which keeps the indices valid while callbacks add or dispose subscriptions.
 */
#include "engine/tween/stream.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace Engine {
namespace Detail {

struct StreamEntry {
  std::function<void()> onNext;
  bool once = false;  // a timer
  float seconds = 0.0f;
  float waited = 0.0f;
  bool ignoreTimeScale = false;
  bool disposed = false;
  int createdFrame = -1;
};

}  // namespace Detail

using Detail::StreamEntry;

void StreamHandle::Dispose() {
  if (entry_) entry_->disposed = true;
}

bool StreamHandle::IsDisposed() const { return !entry_ || entry_->disposed; }

Streams::Streams(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddFrameHook(FramePhase::Update, [this] { Tick_(); });
}

Streams::~Streams() { runtime_.RemoveFrameHook(hook_); }

StreamHandle Streams::Add_(std::shared_ptr<StreamEntry> entry) {
  // Stamped so that Tick_ can skip it for the rest of this frame; -1 marks one made between
  // frames, which the next tick may run.
  entry->createdFrame = runtime_.InFrame() ? runtime_.GetTime().FrameCount() : -1;
  entries_.push_back(entry);
  return StreamHandle(std::move(entry));
}

StreamHandle Streams::EveryUpdate(Runtime& runtime, std::function<void()> onNext) {
  auto entry = std::make_shared<StreamEntry>();
  entry->onNext = std::move(onNext);
  return runtime.Extension<Streams>().Add_(std::move(entry));
}

StreamHandle Streams::Timer(Runtime& runtime, float seconds, std::function<void()> onNext,
                            bool ignoreTimeScale) {
  auto entry = std::make_shared<StreamEntry>();
  entry->onNext = std::move(onNext);
  entry->once = true;
  entry->seconds = seconds;
  entry->ignoreTimeScale = ignoreTimeScale;
  return runtime.Extension<Streams>().Add_(std::move(entry));
}

int Streams::ActiveCount() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->disposed; }));
}

void Streams::Tick_() {
  const Time& time = runtime_.GetTime();
  int frame = time.FrameCount();
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Callbacks may grow entries_ and move its storage, so the entry is held by its own pointer,
    // and new ones past count wait.
    std::shared_ptr<StreamEntry> e = entries_[i];
    if (e->disposed || e->createdFrame == frame) continue;
    if (e->once) {
      e->waited += e->ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
      // A timer of 0.5 seconds with frames of 0.2 waits 0.2, 0.4, 0.6 and fires in the third.
      if (e->waited < e->seconds) continue;
      // Set before the callback, so the handle already reads as disposed inside it.
      e->disposed = true;
    }
    runtime_.Guarded(e->onNext);
  }
  std::erase_if(entries_, [](const auto& e) { return e->disposed; });
}

}  // namespace Engine
