#include "framework/localdata/replacement_batch.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/logging/game_logger.h"

namespace GameFramework {

namespace {

// Enough writers for the four tables of a spin; they wait idle between spins.
constexpr int kWriters = 4;

class WriterPool {
 public:
  WriterPool() {
    for (int i = 0; i < kWriters; ++i) threads_.emplace_back([this] { Run_(); });
  }
  ~WriterPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
  }
  std::future<std::string> Submit(std::string path, std::string bytes) {
    std::packaged_task<std::string()> task(
        [path = std::move(path), bytes = std::move(bytes)] { return ReplaceFileWhole(path, bytes); });
    std::future<std::string> result = task.get_future();
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
  }

 private:
  void Run_() {
    for (;;) {
      std::packaged_task<std::string()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<std::string()>> tasks_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

WriterPool& Writers() {
  static WriterPool pool;
  return pool;
}

// The replacements started on the writers and not yet waited for, in the order they were started. Whoever
// waits takes them off in that order and logs their failures, so each is logged once and in turn.
class RunningReplacements {
 public:
  // Starts the replacement once the path's running ones have ended; its running number.
  std::uint64_t Start(std::string path, std::string bytes) {
    // One temporary name per path and process: the earlier replacement ends before the next starts.
    AwaitPath(path);
    std::lock_guard lock(mutex_);
    std::future<std::string> failure = Writers().Submit(path, std::move(bytes));
    running_.push_back({std::move(path), std::move(failure), ++started_});
    return started_;
  }
  // Waits for every replacement up to the running number and logs their failures.
  void AwaitThrough(std::uint64_t number) {
    std::unique_lock lock(mutex_);
    Log_(TakeThrough_(lock, number));
  }
  void AwaitPath(const std::string& path) {
    std::unique_lock lock(mutex_);
    std::uint64_t last = 0;
    for (const Replacement& replacement : running_) {
      if (replacement.path == path) last = replacement.number;
    }
    Log_(TakeThrough_(lock, last));
  }
  void AwaitAll() {
    std::unique_lock lock(mutex_);
    Log_(TakeThrough_(lock, started_));
  }

 private:
  struct Replacement {
    std::string path;
    std::future<std::string> failure;
    std::uint64_t number;
  };

  // Waits (the lock held, so that no other waiter passes them) for the replacements up to the number.
  std::vector<std::string> TakeThrough_(std::unique_lock<std::mutex>& lock, std::uint64_t number) {
    std::vector<std::string> failures;
    while (!running_.empty() && running_.front().number <= number) {
      std::string failure = running_.front().failure.get();
      running_.pop_front();
      if (!failure.empty()) failures.push_back(std::move(failure));
    }
    lock.unlock();
    return failures;
  }
  // Logged with the lock released: a log sink may write a file of its own.
  static void Log_(const std::vector<std::string>& failures) {
    // The table stays in memory as the game knows it; the next save tries again.
    for (const std::string& failure : failures)
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error, failure);
  }

  std::mutex mutex_;
  std::deque<Replacement> running_;
  std::uint64_t started_ = 0;
};

// Never destroyed: savers released late in the process's exit still ask it.
RunningReplacements& Running() {
  static auto* running = new RunningReplacements;
  return *running;
}

thread_local ReplacementBatch* currentBatch = nullptr;

}  // namespace

ReplacementBatch::ReplacementBatch(End end) : end_(end) {
  if (currentBatch == nullptr) {
    currentBatch = this;
    outermost_ = true;
    AwaitAllReplacements();
  }
}

ReplacementBatch::~ReplacementBatch() {
  if (!outermost_) return;
  if (end_ == End::WaitsForReplacements) Wait();
  currentBatch = nullptr;
}

ReplacementBatch* ReplacementBatch::Current() { return currentBatch; }

void ReplacementBatch::Add(std::string path, std::string bytes) {
  last_ = Running().Start(std::move(path), std::move(bytes));
}

void ReplacementBatch::Wait() { Running().AwaitThrough(last_); }

void AwaitReplacementsOf(const std::string& path) { Running().AwaitPath(path); }

void AwaitAllReplacements() { Running().AwaitAll(); }

}  // namespace GameFramework
