#pragma once
// The platform's HTTP client: posts a body to a URL and reports the outcome later, on the main thread.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string url;
  std::string body;                 // sent as is, labelled "application/json" unless a header says otherwise
  std::vector<HttpHeader> headers;  // extra headers of this request only
};

struct HttpResult {
  bool succeeded = false;           // a 2xx answer arrived
  bool responseArrived = false;     // the server answered with a status line (error statuses too)
  int statusCode = 0;               // 0 when no response arrived
  std::vector<HttpHeader> headers;  // of the final response, in arrival order
  std::string body;                 // the answer text
  std::string errorMessage;         // raw message of a failure; empty on success
  bool answerTooLarge = false;  // the answer passed the size cap and was cut off: asking again gets the same
};

using HttpCompletion = std::function<void(const HttpResult&)>;

class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;
  // Starts a POST; `done` runs from a later Poll(), never inside Post.
  virtual void Post(HttpRequest request, HttpCompletion done) = 0;
  // Advances open requests and runs the completions of those that finished; once a frame, main thread.
  virtual void Poll() = 0;
  // Number of posted requests whose completion has not run yet.
  virtual std::size_t OpenCount() const = 0;
};

struct HttpClientSettings {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds requestTimeout{30000};  // the whole request, connect included
  std::size_t maxAnswerBytes = 16 * 1024 * 1024;    // a longer answer body is cut off and fails
  bool operator==(const HttpClientSettings&) const = default;
};

// Name of a status code as the common HTTP status enumeration spells it ("NotFound"); else the number.
std::string HttpStatusName(int statusCode);

// True for "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
bool IsLoopbackHost(const std::string& host);

}  // namespace Engine
