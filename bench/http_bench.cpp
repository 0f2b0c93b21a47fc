// Round trips of a small POST through the real HTTP client against a loopback server, one connection reused.
#include <benchmark/benchmark.h>

#include <optional>

#include "../tests/support/http_wait.h"
#include "../tests/support/loopback_server.h"
#include "engine/http/curl_http_transport.h"

namespace {

void BM_HttpRoundTrip(benchmark::State& state) {
  TestSupport::LoopbackServer server;
  server.Http().Post("/GetPlayerID", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"DeviceID\":\"abc\",\"PlayerID\":\"1\"}", "application/json");
  });
  server.Start();
  Engine::CurlHttpTransport transport;
  const std::string url = server.Url("/GetPlayerID");
  for (auto _ : state) {
    std::optional<bool> ok;
    transport.Post({url, "{\"DeviceID\":\"abc\"}", {}},
                   [&](const Engine::HttpResult& r) { ok = r.succeeded; });
    TestSupport::PollUntil(transport, [&] { return ok.has_value(); });
    if (!ok.value_or(false)) {
      state.SkipWithError("request failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HttpRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
