#pragma once
// libcurl's entry points, opened at run time instead of linked: the library and its thirty-odd
// dependencies (TLS, Kerberos, LDAP, SSH, ...) take several milliseconds to map and bind, on the path from
// spawning the game to its first screen. PreloadCurl lets the game open it on a thread of its own while it
// starts; the first use waits for that opening.
#include <curl/curl.h>

namespace Engine {

struct CurlLibrary {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_strequal) strequal;
  decltype(&curl_url) url;
  decltype(&curl_url_cleanup) urlCleanup;
  decltype(&curl_url_set) urlSet;
  decltype(&curl_url_get) urlGet;
  decltype(&curl_free) free;
};

// Starts opening libcurl on a thread of its own; later calls, and calls after a first use, do nothing.
void PreloadCurl();

// libcurl's functions, opened here when no preload has; waits for a preload still running. Throws
// std::runtime_error naming the library and the loader's reason when it cannot be opened.
const CurlLibrary& Curl();

}  // namespace Engine
