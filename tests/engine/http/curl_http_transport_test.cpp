#include "engine/http/curl_http_transport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "support/http_wait.h"
#include "support/loopback_server.h"
#include "support/self_signed_cert.h"

namespace {

using Engine::CurlHttpTransport;
using Engine::HttpResult;
using TestSupport::LoopbackServer;
using TestSupport::PollUntil;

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
      std::lock_guard lock(mutex_);
      received_.push_back({req.body, req.get_header_value("Content-Type"), req.get_header_value("X-Request-Id"),
                           req.remote_port});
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

  HttpResult PostAndWait(CurlHttpTransport& transport, Engine::HttpRequest request) {
    std::optional<HttpResult> result;
    transport.Post(std::move(request), [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(PollUntil(transport, [&] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }

  std::mutex mutex_;
  std::vector<Received> received_;
  LoopbackServer server_;
};

TEST_F(CurlHttpTransportTest, PostsBodyAsFormContentAndReportsAnswerInALaterPoll) {
  CurlHttpTransport transport;
  std::optional<HttpResult> result;
  transport.Post({server_.Url("/echo"), "{\"DeviceID\":\"abc\"}", {{"X-Request-Id", "r-1"}}},
                 [&](const HttpResult& r) { result = r; });
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(transport.OpenCount(), 1u);
  ASSERT_TRUE(PollUntil(transport, [&] { return result.has_value(); }));

  EXPECT_TRUE(result->succeeded);
  EXPECT_TRUE(result->responseArrived);
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->body, "{\"ok\":true}");
  EXPECT_TRUE(result->errorMessage.empty());
  bool sawHeader = false;
  for (const auto& h : result->headers) sawHeader |= h.name == "X-Answer" && h.value == "yes";
  EXPECT_TRUE(sawHeader);
  ASSERT_EQ(received_.size(), 1u);
  EXPECT_EQ(received_[0].body, "{\"DeviceID\":\"abc\"}");
  EXPECT_EQ(received_[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(received_[0].requestId, "r-1");
  EXPECT_EQ(transport.OpenCount(), 0u);
}

TEST_F(CurlHttpTransportTest, ReusesTheConnectionForLaterRequests) {
  CurlHttpTransport transport;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PostAndWait(transport, {server_.Url("/echo"), "{}", {}}).succeeded);
  ASSERT_EQ(received_.size(), 3u);
  std::set<int> ports;
  for (const auto& r : received_) ports.insert(r.remotePort);
  EXPECT_EQ(ports.size(), 1u);
}

TEST_F(CurlHttpTransportTest, ErrorStatusCarriesRawMessageStatusAndHeaders) {
  CurlHttpTransport transport;
  HttpResult result = PostAndWait(transport, {server_.Url("/missing"), "{}", {}});
  EXPECT_FALSE(result.succeeded);
  EXPECT_TRUE(result.responseArrived);
  EXPECT_EQ(result.statusCode, 404);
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
    gate->released.wait(lock, [&] { return gate->release; });
    res.set_content("late", "text/plain");
  });
  CurlHttpTransport transport({std::chrono::milliseconds(2000), std::chrono::milliseconds(200)});
  HttpResult result = PostAndWait(transport, {server_.Url("/slow"), "{}", {}});
  {
    std::lock_guard lock(gate->m);
    gate->release = true;
  }
  gate->released.notify_all();
  EXPECT_FALSE(result.succeeded);
  EXPECT_FALSE(result.responseArrived);
  EXPECT_EQ(result.statusCode, 0);
  EXPECT_NE(result.errorMessage.find("timed out"), std::string::npos) << result.errorMessage;
}

TEST_F(CurlHttpTransportTest, NoServerOnThePortIsATransportError) {
  int port = server_.Port();
  server_.Stop();
  CurlHttpTransport transport;
  HttpResult result = PostAndWait(transport, {"http://127.0.0.1:" + std::to_string(port) + "/echo", "{}", {}});
  EXPECT_FALSE(result.succeeded);
  EXPECT_FALSE(result.responseArrived);
  EXPECT_FALSE(result.errorMessage.empty());
}

TEST_F(CurlHttpTransportTest, RefusedUrlsFailInTheNextPollNotInPost) {
  struct Case {
    std::string url;
    std::string messagePart;
  };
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
  EXPECT_FALSE(reached);
}

}  // namespace
