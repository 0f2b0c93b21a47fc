#pragma once
// Frame streams: "every frame" and "once after N seconds" subscriptions, run by the frame driver (Update
// hooks phase) until disposed. One per runtime (Runtime::Extension<Streams>()). A subscription made during a
// frame first runs, or starts counting, in the next frame.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Runtime;

namespace Detail {
struct StreamEntry;
}

// Ends a subscription; copies refer to the same one. Letting it go does not end it.
class StreamHandle {
 public:
  StreamHandle() = default;
  explicit StreamHandle(std::shared_ptr<Detail::StreamEntry> entry) : entry_(std::move(entry)) {}
  void Dispose();
  // Disposed, or a timer that has fired.
  bool IsDisposed() const;

 private:
  std::shared_ptr<Detail::StreamEntry> entry_;
};

class Streams {
 public:
  explicit Streams(Runtime& runtime);
  ~Streams();
  Streams(const Streams&) = delete;
  Streams& operator=(const Streams&) = delete;

  // Calls onNext once per frame.
  static StreamHandle EveryUpdate(Runtime& runtime, std::function<void()> onNext);
  // Calls onNext once, in the first frame by which the given seconds of scaled (or unscaled) time passed.
  static StreamHandle Timer(Runtime& runtime, float seconds, std::function<void()> onNext,
                            bool ignoreTimeScale = false);

  int ActiveCount() const;

 private:
  StreamHandle Add_(std::shared_ptr<Detail::StreamEntry> entry);
  void Tick_();

  Runtime& runtime_;
  int hook_ = 0;
  std::vector<std::shared_ptr<Detail::StreamEntry>> entries_;
};

}  // namespace Engine
