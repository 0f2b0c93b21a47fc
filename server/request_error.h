#pragma once
// A refused request: the HTTP status the client sees and a short reason for the server log.
#include <stdexcept>
#include <string>

namespace LocalServer {

class RequestError : public std::runtime_error {
 public:
  RequestError(int status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

// 400: malformed body, negative or oversized amount, unknown id.
inline RequestError BadRequest(const std::string& reason) { return RequestError(400, reason); }
// 401/403: missing token, or a token that does not belong to the named player.
inline RequestError Unauthorized(const std::string& reason) { return RequestError(401, reason); }
inline RequestError Forbidden(const std::string& reason) { return RequestError(403, reason); }
// 409: spending beyond the balance or the stock.
inline RequestError Conflict(const std::string& reason) { return RequestError(409, reason); }

}  // namespace LocalServer
