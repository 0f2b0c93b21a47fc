/*
 * Checks two helpers of the HTTP client by table, then the fake transport, and last the hook that
 * ties a transport to the runtime's frames. The fake keeps the order of a real transport: Post
 * records the request, and the completion runs in a later Poll.
 */
#include "engine/http/http_client.h"

#include <gtest/gtest.h>

#include "engine/http/fake_http_transport.h"

namespace {

TEST(HttpClient, LoopbackHosts) {
  const std::pair<const char*, bool> cases[] = {
      {"127.0.0.1", true},         {"127.10.0.5", true}, {"localhost", true},
      {"LocalHost", true},         {"::1", true},        {"[::1]", true},
      {"128.0.0.1", false},        {"10.0.0.1", false},  {"example.com", false},
      {"127.0.0.1.nip.io", false}, {"", false},          {"::2", false},
  };
  for (auto [host, loopback] : cases) EXPECT_EQ(Engine::IsLoopbackHost(host), loopback) << host;
}

TEST(HttpClient, StatusNames) {
  const std::pair<int, const char*> cases[] = {
      {404, "NotFound"},
      {500, "InternalServerError"},
      {503, "ServiceUnavailable"},
      {302, "Found"},
      {200, "OK"},
      {499, "499"},
  };
  // A code without a known name, such as 499, comes back as its number in text.
  for (auto [code, name] : cases) EXPECT_EQ(Engine::HttpStatusName(code), name) << code;
}

TEST(FakeHttpTransport, RecordsRequestsAndAnswersInTheNextPoll) {
  Engine::FakeHttpTransport fake;
  // The script covers the first request only. The one posted from its completion has no answer yet
  // and stays open until CompleteLast gives it one.
  fake.ScriptText("first");
  std::vector<std::string> answers;
  fake.Post({"u1", "b1", {}}, [&](const Engine::HttpResult& r) {
    answers.push_back(r.body);
    fake.Post({"u2", "b2", {}}, [&](const Engine::HttpResult& r2) { answers.push_back(r2.body); });
  });
  EXPECT_TRUE(answers.empty());
  fake.Poll();
  ASSERT_EQ(answers, std::vector<std::string>{"first"});
  fake.CompleteLast(Engine::FakeHttpTransport::Status(404));
  // Setting the answer does not deliver it: the request remains open until the next Poll.
  EXPECT_EQ(fake.OpenCount(), 1u);
  fake.Poll();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(fake.Requests().size(), 2u);
  EXPECT_EQ(fake.Requests()[1].request.url, "u2");
  EXPECT_EQ(fake.OpenCount(), 0u);
}

}  // namespace

#include "engine/http/http_frame_hook.h"

namespace {

TEST(HttpFrameHook, CompletionsRunInTheFrameAfterThePost) {
  Engine::Runtime runtime;
  auto fake = std::make_shared<Engine::FakeHttpTransport>();
  Engine::PollEachFrame(runtime, fake);
  fake->ScriptText("{}");
  int frameOfAnswer = -1;
  fake->Post({"u", "b", {}},
             [&](const Engine::HttpResult&) { frameOfAnswer = runtime.GetTime().FrameCount(); });
  EXPECT_EQ(frameOfAnswer, -1);
  runtime.Step();
  // The completion stored the frame number it saw, and it equals the number after the Step, so the
  // answer came within that very frame.
  EXPECT_EQ(frameOfAnswer, runtime.GetTime().FrameCount());
}

}  // namespace
