/*
 * Makes the base address end with "/" at construction and at each change, so Join can append a
 * path directly.
 */
#include "network/protocol/web_url.h"

namespace GameNetwork {

namespace {
std::string WithTrailingSlash(std::string address) {
  // The empty test must come first, as back() on an empty string is undefined; an empty address
  // becomes "/".
  if (address.empty() || address.back() != '/') address += '/';
  return address;
}
}  // namespace

WebURL::WebURL(std::string baseAddress) : url_(WithTrailingSlash(std::move(baseAddress))) {}

void WebURL::SetWebUrl(std::string baseAddress) { url_ = WithTrailingSlash(std::move(baseAddress)); }

}  // namespace GameNetwork
