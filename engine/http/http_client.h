#pragma once
// The platform's HTTP client: posts a body to a URL and reports the outcome later, on the main thread.
#include <chrono>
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
  std::string body;                 // sent as is; the client's default content type labels it
  std::vector<HttpHeader> headers;  // extra headers of this request only
};

struct HttpResult {
  bool succeeded = false;            // a 2xx answer arrived
  bool responseArrived = false;      // the server answered with a status line (error statuses too)
  int statusCode = 0;                // 0 when no response arrived
  std::vector<HttpHeader> headers;   // of the final response, in arrival order
  std::string body;                  // the answer text
  std::string errorMessage;          // raw message of a failure; empty on success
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
};

// Name of a status code as the common HTTP status enumeration spells it ("NotFound"); else the number.
std::string HttpStatusName(int statusCode);

// True for "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
bool IsLoopbackHost(const std::string& host);

}  // namespace Engine
