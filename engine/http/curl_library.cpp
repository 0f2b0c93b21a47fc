#include "engine/http/curl_library.h"

#include <dlfcn.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace Engine {
namespace {

// libcurl's soname since version 7.16.
constexpr const char* kCurlSoname = "libcurl.so.4";

struct Opening {
  std::once_flag started;
  std::promise<void> finished;
  std::shared_future<void> done = finished.get_future().share();
  CurlLibrary library{};
  std::string error;  // empty when every entry point was found
};

// Never destroyed: a preload may still be opening when the program ends.
Opening& TheOpening() {
  static Opening* opening = new Opening();
  return *opening;
}

template <typename Function>
void Find(void* handle, const char* name, Function& to, std::string& error) {
  to = reinterpret_cast<Function>(dlsym(handle, name));
  if (to == nullptr && error.empty()) error = std::string(kCurlSoname) + " lacks " + name;
}

void Open(Opening& opening) {
  // Its thirty-odd libraries bind their calls at first use: most are never called (the protocols and
  // logins the game does not use), and binding them all at once is a tenth of the load.
  void* handle = dlopen(kCurlSoname, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    opening.error = std::string("cannot open ") + kCurlSoname + ": " + (reason ? reason : "unknown reason");
    opening.finished.set_value();
    return;
  }
  CurlLibrary& c = opening.library;
  std::string& e = opening.error;
  Find(handle, "curl_global_init", c.globalInit, e);
  Find(handle, "curl_easy_init", c.easyInit, e);
  Find(handle, "curl_easy_setopt", c.easySetopt, e);
  Find(handle, "curl_easy_getinfo", c.easyGetinfo, e);
  Find(handle, "curl_easy_cleanup", c.easyCleanup, e);
  Find(handle, "curl_easy_strerror", c.easyStrerror, e);
  Find(handle, "curl_multi_init", c.multiInit, e);
  Find(handle, "curl_multi_add_handle", c.multiAddHandle, e);
  Find(handle, "curl_multi_remove_handle", c.multiRemoveHandle, e);
  Find(handle, "curl_multi_perform", c.multiPerform, e);
  Find(handle, "curl_multi_info_read", c.multiInfoRead, e);
  Find(handle, "curl_multi_poll", c.multiPoll, e);
  Find(handle, "curl_multi_cleanup", c.multiCleanup, e);
  Find(handle, "curl_slist_append", c.slistAppend, e);
  Find(handle, "curl_slist_free_all", c.slistFreeAll, e);
  Find(handle, "curl_strequal", c.strequal, e);
  Find(handle, "curl_url", c.url, e);
  Find(handle, "curl_url_cleanup", c.urlCleanup, e);
  Find(handle, "curl_url_set", c.urlSet, e);
  Find(handle, "curl_url_get", c.urlGet, e);
  Find(handle, "curl_free", c.free, e);
  opening.finished.set_value();
}

}  // namespace

void PreloadCurl() {
  Opening& opening = TheOpening();
  std::call_once(opening.started, [&opening] { std::thread([&opening] { Open(opening); }).detach(); });
}

const CurlLibrary& Curl() {
  Opening& opening = TheOpening();
  std::call_once(opening.started, [&opening] { Open(opening); });
  opening.done.wait();
  if (!opening.error.empty()) throw std::runtime_error(opening.error);
  return opening.library;
}

}  // namespace Engine
