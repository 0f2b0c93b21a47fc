#pragma once
// Work finished on other threads (HTTP completions) handed back to the main thread; the runtime drains it
// at a fixed point of each frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
 public:
  // Safe from any thread.
  void Push(std::function<void()> work);
  std::size_t Pending() const;
  // Everything queued so far, oldest first; work pushed while it runs waits for the next drain.
  std::vector<std::function<void()>> TakeAll();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> items_;
};

}  // namespace Engine
