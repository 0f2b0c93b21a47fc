#include "server/aside_thread.h"

#include <stdexcept>

namespace LocalServer {

AsideThread::AsideThread() {
  thread_ = std::thread([this] {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      handed_.wait(lock, [this] { return job_.has_value(); });
      job = std::move(*job_);
    }
    if (job) job();
  });
}

AsideThread::~AsideThread() {
  {
    std::lock_guard lock(mutex_);
    if (!job_) job_.emplace();
  }
  handed_.notify_one();
  thread_.join();
}

void AsideThread::Hand(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (job_) throw std::logic_error("catgame-server: a thread made ahead runs one job");
    job_.emplace(std::move(job));
  }
  handed_.notify_one();
}

}  // namespace LocalServer
