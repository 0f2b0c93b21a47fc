/*
 * Drives the curl transport against real servers on loopback ports, and against addresses it must
 * refuse. A test posts a request, polls until the completion has stored a result, and compares it
 * with what the server's handler recorded. The completion comes out of a later Poll, not out of
 * Post. Handlers run on the server's threads, so what they share with a test is locked, atomic or
 * held by shared_ptr. Failures come in two kinds, told apart by responseArrived: an answer that
 * counts as a failure, such as a 404, and no answer at all.
 */
#include "engine/http/curl_http_transport.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "support/http_wait.h"
#include "support/loopback_server.h"
#include "support/self_signed_cert.h"

namespace {

using Engine::CurlHttpTransport;
using Engine::HttpResult;
using TestSupport::LoopbackServer;
using TestSupport::PollUntil;

// What the /echo handler saw of one request. remotePort is the client's end of the connection, so
// equal ports in two entries mean that one connection carried both.
struct Received {
  std::string body;
  std::string contentType;
  std::string requestId;
  int remotePort = -1;
};

class CurlHttpTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Http().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads, hence the lock. The entry is stored before the
      // answer leaves, so a test that has its result also finds the record.
      std::lock_guard lock(mutex_);
      received_.push_back({req.body, req.get_header_value("Content-Type"),
                           req.get_header_value("X-Request-Id"), req.remote_port});
      res.set_header("X-Answer", "yes");
      res.set_content("{\"ok\":true}", "application/json");
    });
    server_.Http().Post("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_header("X-Reason", "no such path");
      res.set_content("gone", "text/plain");
    });
    server_.Start();
  }

  // Turns the callback into a return value by polling until the completion has filled result. If
  // the wait gives up, the expectation fails and a default HttpResult comes back, so the caller
  // does not read an empty optional.
  HttpResult PostAndWait(CurlHttpTransport& transport, Engine::HttpRequest request) {
    std::optional<HttpResult> result;
    transport.Post(std::move(request), [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(PollUntil(transport, [&] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }

  std::mutex mutex_;
  std::vector<Received> received_;
  // Declared last so that it is destroyed first: its handlers use the mutex and the list above.
  LoopbackServer server_;
};

TEST_F(CurlHttpTransportTest, PostsBodyAsJsonAndReportsAnswerInALaterPoll) {
  CurlHttpTransport transport;
  std::optional<HttpResult> result;
  transport.Post({server_.Url("/echo"), "{\"DeviceID\":\"abc\"}", {{"X-Request-Id", "r-1"}}},
                 [&](const HttpResult& r) { result = r; });
  // Post must not call back from inside itself, since callers may still be setting up the state
  // their completion uses. Until a poll delivers the answer, the request counts as open.
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(transport.OpenCount(), 1u);
  ASSERT_TRUE(PollUntil(transport, [&] { return result.has_value(); }));

  EXPECT_TRUE(result->succeeded);
  EXPECT_TRUE(result->responseArrived);
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->body, "{\"ok\":true}");
  EXPECT_TRUE(result->errorMessage.empty());
  bool sawHeader = false;
  // The server adds headers of its own, so the list is searched for the one expected pair and not
  // compared as a whole.
  for (const auto& h : result->headers) sawHeader |= h.name == "X-Answer" && h.value == "yes";
  EXPECT_TRUE(sawHeader);
  ASSERT_EQ(received_.size(), 1u);
  EXPECT_EQ(received_[0].body, "{\"DeviceID\":\"abc\"}");
  EXPECT_EQ(received_[0].contentType, "application/json");
  EXPECT_EQ(received_[0].requestId, "r-1");
  EXPECT_EQ(transport.OpenCount(), 0u);

  // A request's own label replaces the default instead of joining it.
  EXPECT_TRUE(
      PostAndWait(transport, {server_.Url("/echo"), "x", {{"content-type", "text/plain"}}}).succeeded);
  ASSERT_EQ(received_.size(), 2u);
  // The request spelled its label in lower case, so the default has to be matched without regard
  // to case.
  EXPECT_EQ(received_[1].contentType, "text/plain");
}

// Sets proxy variables for the test's lifetime and restores the previous ones.
class ProxyEnvironment {
 public:
  // Stores each old value before changing it, with nullopt for a variable that was not set, so the
  // destructor can tell an unset variable from an empty one.
  explicit ProxyEnvironment(const std::string& proxyUrl) {
    for (const char* name : {"http_proxy", "https_proxy", "ALL_PROXY", "all_proxy", "no_proxy", "NO_PROXY"}) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      // A no_proxy entry could exempt loopback hosts by itself and make the test pass for the
      // wrong reason, so both spellings are cleared. The other four names point at the proxy.
      if (strncasecmp(name, "no_", 3) == 0) {
        unsetenv(name);
      } else {
        setenv(name, proxyUrl.c_str(), 1);
      }
    }
  }
  // The environment belongs to the whole process, so tests that run later would inherit the proxy
  // if the old values were not put back.
  ~ProxyEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(CurlHttpTransportTest, LoopbackRequestsNeverGoThroughAProxyFromTheEnvironment) {
  std::atomic<int> proxied{0};
  LoopbackServer proxy;
  // Runs before any route is looked up, so a request that takes the proxy shows twice: in the
  // counter, and as a failed result because of the 502.
  proxy.Http().set_pre_routing_handler([&](const httplib::Request&, httplib::Response& res) {
    ++proxied;
    res.status = 502;
    return httplib::Server::HandlerResponse::Handled;
  });
  proxy.Start();
  // Url("/") ends in a slash, which is cut off to leave scheme, host and port for the variables.
  ProxyEnvironment environment(proxy.Url("/").substr(0, proxy.Url("/").size() - 1));
  const std::string port = std::to_string(server_.Port());
  // Created while the variables are set, so it would meet them whether it read them on
  // construction or with each request.
  CurlHttpTransport transport;
  for (const std::string& url :
       {"http://127.0.0.1:" + port + "/echo", "http://localhost:" + port + "/echo"}) {
    HttpResult result = PostAndWait(transport, {url, "{}", {{"Authorization", "Bearer secret-token"}}});
    EXPECT_TRUE(result.succeeded) << url << ": " << result.errorMessage;
  }
  EXPECT_EQ(proxied, 0);
  EXPECT_EQ(received_.size(), 2u);
}

TEST_F(CurlHttpTransportTest, AnswersOverTheCapAreCutOffAsFinalFailures) {
  constexpr std::size_t kSafetyBound = 64 * 1024 * 1024;  // the server gives up here if the client never does
  // The server's threads may still be writing an answer the client gave up on when this test returns, so
  // what they share with it lives as long as they do.
  auto sent = std::make_shared<std::atomic<std::size_t>>(0);
  auto chunk = std::make_shared<const std::string>(16 * 1024, 'x');
  server_.Http().Post("/endless", [sent, chunk](const httplib::Request&, httplib::Response& res) {
    // A chunked answer announces no length, so the cap can act only on the bytes as they arrive.
    res.set_chunked_content_provider("application/json", [sent, chunk](std::size_t, httplib::DataSink& sink) {
      // A failed write means that the client has closed the connection; returning false then ends
      // the answer, and the loop does not run on to the bound.
      if (*sent >= kSafetyBound || !sink.write(chunk->data(), chunk->size())) return false;
      *sent += chunk->size();
      return true;
    });
  });
  server_.Http().Post("/sized", [chunk](const httplib::Request& req, httplib::Response& res) {
    // The request steers this route: its body is the length to send and X-Status the status to
    // send it with.
    const std::size_t length = std::stoul(req.body);
    res.status = std::stoi(req.get_header_value("X-Status"));
    // Here the length is announced in the headers, so a client can know that the cap will be
    // passed before it reads any of the body.
    res.set_content_provider(length, "application/json",
                             [chunk, length](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // The last piece is shorter than a chunk: of 100001 bytes, six
                               // chunks of 16384 take 98304 and leave 1697.
                               const std::size_t n = std::min(chunk->size(), length - offset);
                               return sink.write(chunk->data(), n);
                             });
  });
  struct Case {
    const char* name;
    std::string path;
    std::size_t length;  // asked of "/sized"
    const char* status;
    std::size_t cap;
    bool tooLarge;
  };
  const std::size_t kDefaultCap = Engine::HttpClientSettings{}.maxAnswerBytes;
  // 100001 against a cap of 100000 is one byte too many, and the last row shows that exactly
  // 100000 is still accepted. The 503 row shows that passing the cap is reported as such even when
  // the status is an error already.
  const Case cases[] = {
      {"endless, default cap", "/endless", 0, "200", kDefaultCap, true},
      {"announced over the cap", "/sized", 100001, "200", 100000, true},
      {"server failure over the cap", "/sized", 100001, "503", 100000, true},
      {"exactly the cap", "/sized", 100000, "200", 100000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::HttpClientSettings settings;
    settings.maxAnswerBytes = c.cap;
    CurlHttpTransport transport(settings);
    HttpResult result =
        PostAndWait(transport, {server_.Url(c.path), std::to_string(c.length), {{"X-Status", c.status}}});
    EXPECT_EQ(result.answerTooLarge, c.tooLarge);
    if (c.tooLarge) {
      EXPECT_FALSE(result.succeeded);
      // Status and headers came in before the cut, so a response did arrive, but the part of the
      // body read so far is dropped instead of being handed on as if it were whole.
      EXPECT_TRUE(result.responseArrived);
      EXPECT_TRUE(result.body.empty());
      EXPECT_EQ(result.errorMessage, "The answer passed the limit of " + std::to_string(c.cap) + " bytes");
    } else {
      EXPECT_TRUE(result.succeeded) << result.errorMessage;
      EXPECT_EQ(result.body.size(), c.length);
    }
  }
  // Staying under the bound shows that the client ended the endless answer, not the server.
  EXPECT_LT(*sent, kSafetyBound);
}

TEST_F(CurlHttpTransportTest, ReusesTheConnectionForLaterRequests) {
  CurlHttpTransport transport;
  // Each request waits for its answer before the next is posted, so one connection is enough for
  // all three.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PostAndWait(transport, {server_.Url("/echo"), "{}", {}}).succeeded);
  ASSERT_EQ(received_.size(), 3u);
  std::set<int> ports;
  for (const auto& r : received_) ports.insert(r.remotePort);
  EXPECT_EQ(ports.size(), 1u);
}

// Handles are kept for the next request: each request still goes with only its own body and headers, and
// a change of the settings reaches the requests after it.
TEST_F(CurlHttpTransportTest, AKeptHandleCarriesNothingOfTheRequestBeforeIt) {
  CurlHttpTransport transport;
  EXPECT_TRUE(
      PostAndWait(transport, {server_.Url("/echo"), "{\"first\":1}", {{"X-Request-Id", "a"}}}).succeeded);
  // This request has a shorter body and no X-Request-Id, so anything left over from the first
  // would show up in the second record.
  EXPECT_TRUE(PostAndWait(transport, {server_.Url("/echo"), "{}", {}}).succeeded);
  ASSERT_EQ(received_.size(), 2u);
  EXPECT_EQ(received_[0].body, "{\"first\":1}");
  EXPECT_EQ(received_[0].requestId, "a");
  EXPECT_EQ(received_[1].body, "{}");
  EXPECT_EQ(received_[1].requestId, "");
  EXPECT_EQ(received_[1].contentType, "application/json");

  Engine::HttpClientSettings small;
  small.maxAnswerBytes = 5;  // "{"ok":true}" is 11 bytes
  transport.SetSettings(small);
  EXPECT_TRUE(PostAndWait(transport, {server_.Url("/echo"), "{}", {}}).answerTooLarge);
  // Default settings raise the cap again, and the request after one that was cut off has to
  // succeed on the same transport.
  transport.SetSettings({});
  EXPECT_TRUE(PostAndWait(transport, {server_.Url("/echo"), "{}", {}}).succeeded);
}

TEST_F(CurlHttpTransportTest, ErrorStatusCarriesRawMessageStatusAndHeaders) {
  CurlHttpTransport transport;
  HttpResult result = PostAndWait(transport, {server_.Url("/missing"), "{}", {}});
  EXPECT_FALSE(result.succeeded);
  EXPECT_TRUE(result.responseArrived);
  EXPECT_EQ(result.statusCode, 404);
  // The message is the status line as the server sent it. Unlike an answer over the cap, an error
  // answer keeps its body and headers for the caller.
  EXPECT_EQ(result.errorMessage, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(result.body, "gone");
  bool sawHeader = false;
  for (const auto& h : result.headers) sawHeader |= h.name == "X-Reason" && h.value == "no such path";
  EXPECT_TRUE(sawHeader);
}

TEST_F(CurlHttpTransportTest, WholeRequestTimeOutIsATransportError) {
  // The gate outlives the test body: the server's handler thread may still be waking from it after
  // the test has read its result.
  struct Gate {
    std::mutex m;
    std::condition_variable released;
    bool release = false;
  };
  auto gate = std::make_shared<Gate>();
  server_.Http().Post("/slow", [gate](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(gate->m);
    // The handler cannot answer before the test opens the gate, so the request has to run into its
    // time limit on a machine of any speed. The condition also covers a release that comes before
    // the wait begins.
    gate->released.wait(lock, [&] { return gate->release; });
    res.set_content("late", "text/plain");
  });
  CurlHttpTransport transport({std::chrono::milliseconds(2000), std::chrono::milliseconds(200)});
  HttpResult result = PostAndWait(transport, {server_.Url("/slow"), "{}", {}});
  {
    std::lock_guard lock(gate->m);
    // Has to happen even though the result is in: a handler still waiting would hold up the server
    // when it shuts down and joins its threads.
    gate->release = true;
  }
  gate->released.notify_all();
  EXPECT_FALSE(result.succeeded);
  EXPECT_FALSE(result.responseArrived);
  // Zero stands for no status at all, as no response line was received.
  EXPECT_EQ(result.statusCode, 0);
  EXPECT_NE(result.errorMessage.find("timed out"), std::string::npos) << result.errorMessage;
}

TEST_F(CurlHttpTransportTest, NoServerOnThePortIsATransportError) {
  // Read while the server still runs; stopping it afterwards leaves an address with nobody
  // listening.
  int port = server_.Port();
  server_.Stop();
  CurlHttpTransport transport;
  HttpResult result =
      PostAndWait(transport, {"http://127.0.0.1:" + std::to_string(port) + "/echo", "{}", {}});
  EXPECT_FALSE(result.succeeded);
  EXPECT_FALSE(result.responseArrived);
  EXPECT_FALSE(result.errorMessage.empty());
}

TEST_F(CurlHttpTransportTest, RefusedUrlsFailInTheNextPollNotInPost) {
  struct Case {
    std::string url;
    std::string messagePart;
  };
  // The second host begins with a loopback address but is a name under example.com, so comparing
  // only the start of the host would let it through.
  const Case cases[] = {
      {"http://example.com/GetPlayerID", "Plain http is refused for a non-loopback host: example.com"},
      {"http://127.0.0.1.example.com/x", "non-loopback host"},
      {"ftp://127.0.0.1/x", "Unsupported URL scheme: ftp"},
      {"no url at all", "Malformed URL"},
  };
  CurlHttpTransport transport;
  for (const auto& c : cases) {
    std::optional<HttpResult> result;
    transport.Post({c.url, "{}", {}}, [&](const HttpResult& r) { result = r; });
    EXPECT_FALSE(result.has_value()) << c.url;
    // A refusal needs no network, so a single Poll without any waiting must deliver it.
    transport.Poll();
    ASSERT_TRUE(result.has_value()) << c.url;
    EXPECT_FALSE(result->succeeded);
    EXPECT_FALSE(result->responseArrived);
    EXPECT_NE(result->errorMessage.find(c.messagePart), std::string::npos) << result->errorMessage;
  }
}

TEST_F(CurlHttpTransportTest, RequestPostedFromACompletionFinishesInALaterPoll) {
  CurlHttpTransport transport;
  int completions = 0;
  std::optional<HttpResult> second;
  // Both addresses are refused ones, so no server is needed. The inner Post happens while Poll is
  // delivering results; leaving it for the next Poll keeps a completion that posts again from
  // holding the first Poll in a loop.
  transport.Post({"http://example.com/", "{}", {}}, [&](const HttpResult&) {
    ++completions;
    transport.Post({"http://example.org/", "{}", {}}, [&](const HttpResult& r) { second = r; });
  });
  transport.Poll();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(second.has_value());
  transport.Poll();
  EXPECT_TRUE(second.has_value());
}

TEST(CurlHttpTransportTls, SelfSignedCertificateIsRejected) {
  TestSupport::SelfSignedCert cert(std::filesystem::path(::testing::TempDir()) / "catgame_tls_test");
  TestSupport::BasicLoopbackServer<httplib::SSLServer> server(cert.certFile.c_str(), cert.keyFile.c_str());
  // A server without a usable certificate or key would make the request fail too, so this rules
  // out a pass for the wrong reason.
  ASSERT_TRUE(server.Http().is_valid());
  std::atomic<bool> reached{false};
  server.Http().Post("/x", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("{}", "application/json");
  });
  server.Start();
  CurlHttpTransport transport;
  std::optional<HttpResult> result;
  transport.Post({server.Url("https", "/x"), "{}", {}}, [&](const HttpResult& r) { result = r; });
  ASSERT_TRUE(PollUntil(transport, [&] { return result.has_value(); }));
  EXPECT_FALSE(result->succeeded);
  EXPECT_FALSE(result->responseArrived);
  EXPECT_NE(result->errorMessage.find("certificate"), std::string::npos) << result->errorMessage;
  // The handshake fails before the request is sent, so the handler sees neither its headers nor
  // its body.
  EXPECT_FALSE(reached);
}

}  // namespace
