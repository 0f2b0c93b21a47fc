#pragma once
// libcurl's multi interface, driven by Poll() from the frame loop: no threads, connections kept and reused.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/http/http_client.h"

namespace Engine {

class CurlHttpTransport final : public IHttpTransport {
 public:
  explicit CurlHttpTransport(HttpClientSettings settings = {});
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  // Plain http goes only to loopback hosts and only http/https are spoken; other URLs fail at the next Poll.
  void Post(HttpRequest request, HttpCompletion done) override;
  void Poll() override;
  std::size_t OpenCount() const override;
  // Blocks until some open request has socket activity or `atMost` passed (tests, tools); no-op when idle.
  void Wait(std::chrono::milliseconds atMost);
  // Wait, then Poll, in one call, as a blocking libcurl loop makes one: what a frame that waits for its
  // answers calls.
  void WaitAndPoll(std::chrono::milliseconds atMost);

  void SetSettings(HttpClientSettings settings) { settings_ = settings; }
  const HttpClientSettings& Settings() const { return settings_; }

  struct Transfer;  // one request in curl's hands (defined in the .cpp)

 private:
  struct Finished {
    HttpCompletion done;
    HttpResult result;
  };
  struct UrlCheck {
    std::string refusal;  // empty when the URL may be fetched, else why not
    bool loopback = false;
  };
  static UrlCheck CheckUrl_(const std::string& url);
  // An easy handle with the options that never change per request; kept ones are reused, so a request
  // pays neither the handle's set-up nor its tear-down.
  void* TakeEasy_();
  void Collect_();

  static constexpr std::size_t kIdleHandlesKept = 8;
  static constexpr std::size_t kUrlChecksKept = 256;

  HttpClientSettings settings_;
  HttpClientSettings configuredFor_;  // the settings the kept handles were made under
  std::uint64_t generation_ = 0;      // counts changes of those settings
  std::vector<void*> idle_;           // CURL* handles ready for the next request
  std::unordered_map<std::string, UrlCheck> urlChecks_;
  void* multi_ = nullptr;  // CURLM*, kept out of the header
  std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
  std::deque<Finished> refused_;   // failed before reaching curl; reported by the next Poll
  std::deque<Finished> finished_;  // waiting for delivery
};

}  // namespace Engine
