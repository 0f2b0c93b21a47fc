/*
 * Judges whether a string is an http or https address, records each request with its verdict and
 * logs the outcome. WhyNotWebUrl holds the rule and returns a reason text; IsWebUrl and OpenURL
 * both read an empty reason as acceptance, so they cannot disagree.
 */
#include "engine/device/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/console.h"
#include "engine/core/runtime.h"

namespace Engine {

namespace {

// The prefix must be passed in lower case, because only the characters of the text are lowered.
// The size test goes first, as std::equal reads prefix.size() characters from the text.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

std::string WhyNotWebUrl(const std::string& url) {
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return "not an http or https address";
  }
  if (rest >= url.size() || url[rest] == '/') return "no host";
  // A browser or shell must never see spaces or control characters from a table cell.
  const bool unsafe = std::any_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  return unsafe ? "spaces or control characters in it" : "";
}

bool IsWebUrl(const std::string& url) { return WhyNotWebUrl(url).empty(); }

UrlOpener::UrlOpener(Runtime& runtime) : console_(&runtime.GetConsole()) {}

bool UrlOpener::OpenURL(const std::string& url) {
  const std::string why = WhyNotWebUrl(url);
  const bool ok = why.empty();
  // Recorded before the console test, so an opener without a console still keeps its history.
  requests_.push_back({url, ok});
  if (console_ == nullptr) return ok;
  if (ok) {
    console_->Log("Opened the address " + url);
  } else {
    console_->LogWarning("Refused to open the address " + url + ": " + why);
  }
  return ok;
}

std::string UrlOpener::LastOpened() const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
    if (it->opened) return it->url;
  }
  return {};
}

}  // namespace Engine
