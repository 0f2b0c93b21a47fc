#include "app/lockstep_http_transport.h"

#include <memory>

#include "engine/http/curl_http_transport.h"

namespace CatGame {
namespace {

// libcurl's transport made at its first use, not with the lock-step one: the library loads on a thread of
// its own while the runner loads the first scene, whose first request comes a few milliseconds into that
// load. Made at once, the transport would have the runner wait for the library before the scene's load
// instead of beside it; Runner::Start's own wait for the library comes after the load.
class CurlInner final : public LockstepHttpTransport::Inner {
 public:
  void Post(Engine::HttpRequest request, Engine::HttpCompletion done) override {
    Curl_().Post(std::move(request), std::move(done));
  }
  void Poll() override { Curl_().Poll(); }
  std::size_t OpenCount() const override { return curl_ ? curl_->OpenCount() : 0; }
  void WaitAndPoll(std::chrono::milliseconds atMost) override { Curl_().WaitAndPoll(atMost); }

 private:
  Engine::CurlHttpTransport& Curl_() {
    if (!curl_) curl_ = std::make_unique<Engine::CurlHttpTransport>();
    return *curl_;
  }
  std::unique_ptr<Engine::CurlHttpTransport> curl_;
};

}  // namespace

void LockstepHttpTransport::Post(Engine::HttpRequest request, Engine::HttpCompletion done) {
  ++open_;
  // The answer is parked here and delivered by this transport's Poll, never by the inner one's.
  std::weak_ptr<std::deque<Ready>> ready = ready_;
  inner_->Post(std::move(request), [this, ready, done = std::move(done)](const Engine::HttpResult& result) {
    if (auto queue = ready.lock()) {
      --open_;
      queue->push_back({done, result});
    }
  });
}

void LockstepHttpTransport::Poll() {
  const auto deadline = std::chrono::steady_clock::now() + waitLimit_;
  inner_->Poll();
  while (open_ > 0) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    inner_->WaitAndPoll(left);
  }
  // Only what arrived so far; answers to requests that these completions post wait for the next frame.
  std::size_t count = ready_->size();
  for (std::size_t i = 0; i < count && !ready_->empty(); ++i) {
    Ready item = std::move(ready_->front());
    ready_->pop_front();
    if (item.done) item.done(item.result);
  }
}

std::shared_ptr<Engine::IHttpTransport> MakeLockstepCurlTransport(std::chrono::milliseconds waitLimit) {
  return std::make_shared<LockstepHttpTransport>(std::make_shared<CurlInner>(), waitLimit);
}

}  // namespace CatGame
