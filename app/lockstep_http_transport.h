#pragma once
// An HTTP transport that keeps game time independent of how fast the server answers: each Poll (once
// a frame) first waits, up to a limit, for every request posted before it, then delivers those answers.
// So a request sent in one frame is answered in the next, whether the server takes 1 ms or 500 ms, and
// scripted runs and end-to-end tests see the same frames every time. A request still open after the
// limit is delivered in a later frame, as usual.
#include <chrono>
#include <deque>
#include <memory>

#include "engine/http/http_client.h"

namespace Engine {
class CurlHttpTransport;
}

namespace CatGame {

class LockstepHttpTransport final : public Engine::IHttpTransport {
 public:
  // What this transport needs of the one it wraps: WaitAndPoll blocks until some activity or the time
  // passed, then polls.
  class Inner : public Engine::IHttpTransport {
   public:
    virtual void WaitAndPoll(std::chrono::milliseconds atMost) = 0;
  };

  LockstepHttpTransport(std::shared_ptr<Inner> inner, std::chrono::milliseconds waitLimit)
      : inner_(std::move(inner)), waitLimit_(waitLimit) {}
  void Post(Engine::HttpRequest request, Engine::HttpCompletion done) override;
  void Poll() override;
  std::size_t OpenCount() const override { return open_ + ready_->size(); }

 private:
  struct Ready {
    Engine::HttpCompletion done;
    Engine::HttpResult result;
  };
  std::shared_ptr<Inner> inner_;
  std::chrono::milliseconds waitLimit_;
  std::size_t open_ = 0;  // posted, no answer yet
  std::shared_ptr<std::deque<Ready>> ready_ = std::make_shared<std::deque<Ready>>();
};

// The machine's HTTP client (libcurl) under the lockstep transport.
std::shared_ptr<Engine::IHttpTransport> MakeLockstepCurlTransport(std::chrono::milliseconds waitLimit);

}  // namespace CatGame
