// Round trips of a small POST through the real HTTP client against a loopback server, one connection reused;
// beside it the anchor it is held to: a plain libcurl loop (one easy handle kept, one blocking call each).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <optional>

#include "../tests/support/http_wait.h"
#include "../tests/support/loopback_server.h"
#include "engine/http/curl_http_transport.h"

namespace {

void BM_HttpRoundTrip(benchmark::State& state) {
  // Declared before the transport, so the transport is destroyed while the server still exists.
  TestSupport::LoopbackServer server;
  server.Http().Post("/GetPlayerID", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"DeviceID\":\"abc\",\"PlayerID\":\"1\"}", "application/json");
  });
  server.Start();
  Engine::CurlHttpTransport transport;
  const std::string url = server.Url("/GetPlayerID");
  for (auto _ : state) {
    // Empty means no answer yet, which is different from an answer that failed; the wait below
    // depends on that.
    std::optional<bool> ok;
    // The callback writes to `ok` by reference, so this iteration has to wait for it before `ok`
    // goes out of scope.
    transport.Post({url, "{\"DeviceID\":\"abc\"}", {}},
                   [&](const Engine::HttpResult& r) { ok = r.succeeded; });
    TestSupport::PollUntil(transport, [&] { return ok.has_value(); });
    // A request still unanswered when the wait ends counts as failed too.
    if (!ok.value_or(false)) {
      state.SkipWithError("request failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
// Wall time is used because much of a round trip is spent waiting on the socket, which CPU time
// would miss.
BENCHMARK(BM_HttpRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// libcurl takes any return value other than the full byte count as a write error and ends the
// transfer. Assigning instead of appending keeps the string from growing over the iterations.
size_t DiscardBody(char*, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->assign("x");
  return size * count;
}

void BM_PlainCurlRoundTrip(benchmark::State& state) {
  TestSupport::LoopbackServer server;
  server.Http().Post("/GetPlayerID", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"DeviceID\":\"abc\",\"PlayerID\":\"1\"}", "application/json");
  });
  server.Start();
  const std::string url = server.Url("/GetPlayerID");
  // libcurl keeps only the pointer to this text, so it must live until the last transfer is done.
  const std::string body = "{\"DeviceID\":\"abc\"}";
  std::string answer;
  // Keeping one handle for all iterations lets libcurl reuse its connection, as the transport
  // above does.
  CURL* easy = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  // A header name with nothing after the colon tells libcurl not to send that header, so no
  // transfer waits for a "100 Continue".
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
  // The cast matters: curl_easy_setopt is variadic and reads exactly a curl_off_t for this option.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
  for (auto _ : state) {
    long status = 0;
    // An HTTP error such as 404 still returns CURLE_OK, so the status is checked as well.
    if (curl_easy_perform(easy) != CURLE_OK ||
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
      state.SkipWithError("request failed");
      break;
    }
  }
  // The handle uses this list in each transfer, so it is freed only after the loop.
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCurlRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
