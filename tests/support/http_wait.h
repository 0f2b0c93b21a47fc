#pragma once
// Drives a real HTTP client until a condition holds (bounded, so a broken test fails instead of hanging).
#include <chrono>
#include <functional>

#include "engine/http/curl_http_transport.h"

namespace TestSupport {

inline bool PollUntil(Engine::CurlHttpTransport& transport, const std::function<bool()>& done,
                      int maxRounds = 2000) {
  for (int i = 0; i < maxRounds && !done(); ++i) {
    transport.WaitAndPoll(std::chrono::milliseconds(20));
  }
  return done();
}

}  // namespace TestSupport
