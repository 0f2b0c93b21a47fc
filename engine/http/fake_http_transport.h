#pragma once
// A scripted stand-in for the HTTP client: records every request, answers from a script or by hand.
#include <deque>
#include <optional>

#include "engine/http/http_client.h"

namespace Engine {

class FakeHttpTransport final : public IHttpTransport {
 public:
  struct Posted {
    HttpRequest request;
    HttpCompletion done;
    std::optional<HttpResult> result;  // set: delivered by the next Poll
    bool delivered = false;
  };

  void Post(HttpRequest request, HttpCompletion done) override;
  void Poll() override;
  std::size_t OpenCount() const override;

  // The next posts are answered, in order, with these results (delivered by the Poll after the post).
  void Script(HttpResult result) { script_.push_back(std::move(result)); }
  void ScriptText(const std::string& body) { Script(Ok(body)); }
  // Answers request `index` (post order); the completion runs at the next Poll.
  void Complete(std::size_t index, HttpResult result);
  // Answers the latest request.
  void CompleteLast(HttpResult result) { Complete(posted_.size() - 1, std::move(result)); }

  const std::deque<Posted>& Requests() const { return posted_; }
  const HttpRequest& LastRequest() const { return posted_.back().request; }

  // Ready-made outcomes.
  static HttpResult Ok(const std::string& body);
  static HttpResult Status(int code, const std::string& body = {}, std::vector<HttpHeader> headers = {});
  static HttpResult TransportError(const std::string& message);

 private:
  std::deque<Posted> posted_;
  std::deque<HttpResult> script_;
};

}  // namespace Engine
