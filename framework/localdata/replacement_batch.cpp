#include "framework/localdata/replacement_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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

thread_local ReplacementBatch* currentBatch = nullptr;

std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// Writes the bytes whole to a new file; false with errno set on failure.
bool WriteNewFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int reason = written < 0 ? errno : EIO;
      ::close(fd);
      errno = reason;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return ::close(fd) == 0;
}

}  // namespace

std::string ReplaceFileWhole(const std::string& path, const std::string& bytes) {
  // This process's own temporary file beside the table.
  const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
  errno = 0;
  if (!WriteNewFile(temp, bytes)) {
    const std::string reason = Reason(errno);
    ::unlink(temp.c_str());
    return "Can't write " + temp + ": " + reason;
  }
  // Renamed over the old file in one step: until then the old file stays whole.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = Reason(errno);
    ::unlink(temp.c_str());
    return "Can't replace " + path + ": " + reason;
  }
  return {};
}

ReplacementBatch::ReplacementBatch() {
  if (currentBatch == nullptr) {
    currentBatch = this;
    outermost_ = true;
  }
}

ReplacementBatch::~ReplacementBatch() {
  if (!outermost_) return;
  Wait();
  currentBatch = nullptr;
}

ReplacementBatch* ReplacementBatch::Current() { return currentBatch; }

void ReplacementBatch::Add(std::string path, std::string bytes) {
  // One temporary name per path and process: the earlier replacement ends before the next starts.
  for (Pending& earlier : pending_) {
    if (earlier.path == path) earlier.failure.wait();
  }
  std::future<std::string> failure = Writers().Submit(path, std::move(bytes));
  pending_.push_back({std::move(path), std::move(failure)});
}

void ReplacementBatch::Wait() {
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (Pending& replacement : pending) {
    const std::string failure = replacement.failure.get();
    // The table stays in memory as the game knows it; the next save tries again.
    if (!failure.empty()) Logging::GameLogger::Log(Logging::LogLevelEnum::Error, failure);
  }
}

}  // namespace GameFramework
