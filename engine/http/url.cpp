/*
 * Splits a URL into the parts other code checks, using libcurl's URL parser instead of its own.
 * ParseUrl sets Parsed only after a scheme and a non-empty host were read, so callers must test
 * the outcome before using the parts.
 */
#include "engine/http/url.h"

#include <curl/curl.h>

#include <memory>

#include "engine/http/curl_library.h"

namespace Engine {
namespace {

struct UrlHandleFree {
  void operator()(CURLU* handle) const { Curl().urlCleanup(handle); }
};

// Tells a part that is present but empty from one that is absent, which Part cannot, as it returns
// "" for both.
bool HasPart(CURLU* handle, CURLUPart part) {
  char* text = nullptr;
  bool has = Curl().urlGet(handle, part, &text, 0) == CURLUE_OK;
  Curl().free(text);
  return has;
}

// The part as text; empty when the URL has none.
std::string Part(CURLU* handle, CURLUPart part) {
  char* text = nullptr;
  if (Curl().urlGet(handle, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
  std::string value(text);
  Curl().free(text);
  return value;
}

}  // namespace

ParsedUrl ParseUrl(const std::string& url) {
  ParsedUrl parsed;
  std::unique_ptr<CURLU, UrlHandleFree> handle(Curl().url());
  if (!handle) return parsed;
  CURLUcode code = Curl().urlSet(handle.get(), CURLUPART_URL, url.c_str(), 0);
  // Flags of 0 let curl guess no scheme, so "example.com/a" ends here, as does a scheme this
  // libcurl does not support.
  if (code == CURLUE_UNSUPPORTED_SCHEME || code == CURLUE_BAD_SCHEME) {
    parsed.outcome = ParsedUrl::Outcome::NoScheme;
    return parsed;
  }
  if (code != CURLUE_OK) return parsed;
  parsed.scheme = Part(handle.get(), CURLUPART_SCHEME);
  parsed.host = Part(handle.get(), CURLUPART_HOST);
  if (parsed.host.empty()) return parsed;
  // "https://@host/" has an empty user: still not a plain host.
  parsed.hasUserInfo = HasPart(handle.get(), CURLUPART_USER) || HasPart(handle.get(), CURLUPART_PASSWORD);
  parsed.outcome = ParsedUrl::Outcome::Parsed;
  return parsed;
}

}  // namespace Engine
