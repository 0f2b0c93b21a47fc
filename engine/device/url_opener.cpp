#include "engine/device/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/console.h"

namespace Engine {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

bool IsWebUrl(const std::string& url) {
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (rest >= url.size() || url[rest] == '/') return false;
  // A browser or shell must never see spaces or control characters from a table cell.
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool UrlOpener::OpenURL(const std::string& url) {
  const bool ok = IsWebUrl(url);
  requests_.push_back({url, ok});
  if (!ok && console_) console_->LogWarning("Refused to open a non-web address: " + url);
  return ok;
}

std::string UrlOpener::LastOpened() const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
    if (it->opened) return it->url;
  }
  return {};
}

}  // namespace Engine
