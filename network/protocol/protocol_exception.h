#pragma once
// Failures of the protocol layer, each tied to the request record it concerns.
#include <memory>
#include <string>

#include "engine/http/http_client.h"
#include "framework/exceptions.h"

namespace GameNetwork {

class ProtocolPackage;

// A request the protocol refused or whose answer it could not use.
class ProtocolException : public GameFramework::ProtocolException {
 public:
  ProtocolException(const std::string& message, std::shared_ptr<const ProtocolPackage> package)
      : GameFramework::ProtocolException(message), package_(std::move(package)) {}
  std::shared_ptr<const ProtocolPackage> GetPackage() const { return package_; }
  // The record's url, a blank, and the message (what the error handler logs).
  std::string Text() const;

 private:
  std::shared_ptr<const ProtocolPackage> package_;
};

// The HTTP client's failure: a transport error or an error status, with what arrived of the response.
class HttpRequestException : public GameFramework::Exception {
 public:
  explicit HttpRequestException(Engine::HttpResult result);
  const char* TypeName() const override { return "HttpRequestException"; }
  const Engine::HttpResult& Result() const { return result_; }

 private:
  Engine::HttpResult result_;
};

// The text the error handler logs for an exception: a ProtocolException's Text(), else the full text.
std::string ExceptionLogText(const std::exception& exception);

}  // namespace GameNetwork
