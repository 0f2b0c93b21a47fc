/*
 * Holds posted requests in a deque and runs their completions from Poll, never from Post or
 * Complete. A result comes either from the script at Post or by hand through Complete. Entries
 * stay after delivery, which keeps the indexes taken by Complete stable.
 */
#include "engine/http/fake_http_transport.h"

#include <stdexcept>
#include <vector>

namespace Engine {

void FakeHttpTransport::Post(HttpRequest request, HttpCompletion done) {
  Posted posted{std::move(request), std::move(done), std::nullopt, false};
  // Each scripted result serves one post: with two scripted, a third post stays open until
  // Complete answers it.
  if (!script_.empty()) {
    posted.result = std::move(script_.front());
    script_.pop_front();
  }
  posted_.push_back(std::move(posted));
}

void FakeHttpTransport::Complete(std::size_t index, HttpResult result) {
  // CompleteLast with nothing posted passes 0 - 1, which wraps to the largest std::size_t and is
  // caught here.
  if (index >= posted_.size())
    throw std::out_of_range("FakeHttpTransport: no request " + std::to_string(index));
  // A result that is set but not yet delivered counts as an answer too, so a scripted request
  // cannot be completed by hand.
  if (posted_[index].delivered || posted_[index].result) {
    throw std::logic_error("FakeHttpTransport: request " + std::to_string(index) + " already answered");
  }
  posted_[index].result = std::move(result);
}

void FakeHttpTransport::Poll() {
  // Only what was answered before this Poll began is delivered, so answers never arrive in the sending call.
  std::vector<std::size_t> ready;
  for (std::size_t i = 0; i < posted_.size(); ++i) {
    if (posted_[i].result && !posted_[i].delivered) ready.push_back(i);
  }
  for (std::size_t i : ready) {
    // Set before the completion runs, so OpenCount called from inside it no longer counts this
    // request.
    posted_[i].delivered = true;
    HttpCompletion done = posted_[i].done;
    HttpResult result = *posted_[i].result;
    if (done) done(result);
  }
}

std::size_t FakeHttpTransport::OpenCount() const {
  std::size_t open = 0;
  for (const auto& p : posted_) open += p.delivered ? 0 : 1;
  return open;
}

HttpResult FakeHttpTransport::Ok(const std::string& body) {
  HttpResult r;
  r.succeeded = true;
  r.responseArrived = true;
  r.statusCode = 200;
  r.body = body;
  return r;
}

HttpResult FakeHttpTransport::Status(int code, const std::string& body, std::vector<HttpHeader> headers) {
  HttpResult r;
  r.succeeded = code >= 200 && code < 300;
  r.responseArrived = true;
  r.statusCode = code;
  r.body = body;
  r.headers = std::move(headers);
  // Status(404) gives "HTTP/1.1 404 NotFound"; a code without a name repeats its number, as in
  // "HTTP/1.1 599 599".
  if (!r.succeeded) r.errorMessage = "HTTP/1.1 " + std::to_string(code) + " " + HttpStatusName(code);
  return r;
}

HttpResult FakeHttpTransport::TransportError(const std::string& message) {
  HttpResult r;
  r.errorMessage = message;
  return r;
}

}  // namespace Engine
