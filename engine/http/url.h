#pragma once
// Absolute URLs as libcurl reads them, so a URL the game accepts is exactly one the transport can fetch.
#include <string>

namespace Engine {

struct ParsedUrl {
  enum class Outcome {
    Parsed,
    NoScheme,   // no scheme, or one libcurl does not speak
    Malformed,  // a scheme, but no host or a broken one
  };
  Outcome outcome = Outcome::Malformed;
  std::string scheme;        // lower case
  std::string host;          // an IPv6 host keeps its brackets
  bool hasUserInfo = false;  // a user name or password before the host
};

ParsedUrl ParseUrl(const std::string& url);

}  // namespace Engine
