#pragma once
// A thread made ahead of the one job it runs. A thread made while the process loads a library waits for
// that load (the loader holds the lock that a new thread's storage takes): a start that loads one beside
// its own work makes its threads first and hands them their jobs later.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace LocalServer {

class AsideThread {
 public:
  // The thread starts at once and waits for its job.
  AsideThread();
  AsideThread(const AsideThread&) = delete;
  AsideThread& operator=(const AsideThread&) = delete;
  // Waits for the job to end; a thread that got none ends without one.
  ~AsideThread();

  // Hands the thread its job (once; a later job is refused with std::logic_error). The job may be
  // move-only.
  template <typename Job>
  void Run(Job job) {
    auto held = std::make_shared<Job>(std::move(job));
    Hand([held] { (*held)(); });
  }

 private:
  void Hand(std::function<void()> job);

  std::mutex mutex_;
  std::condition_variable handed_;
  // Set once, when handed (the thread takes the function out, the slot stays set); an empty function: end
  // without a job.
  std::optional<std::function<void()>> job_;
  std::thread thread_;
};

}  // namespace LocalServer
