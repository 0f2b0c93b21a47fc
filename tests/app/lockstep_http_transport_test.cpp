/*
 * Checks that callers get their answers from the transport's Poll and not from Post, and that a
 * request posted by a completion waits for the following Poll. A scripted server keeps requests in
 * `open`; each wait moves one to `answered`, and its own Poll hands out what lies there. The tests
 * share that server with the transport, so they can count its waits or silence it while the
 * transport holds it.
 */
#include "app/lockstep_http_transport.h"

#include <gtest/gtest.h>

#include <deque>

using CatGame::LockstepHttpTransport;

namespace {

// A server that answers one open request per Wait call, and only when its clock has run far enough.
class SlowInner : public LockstepHttpTransport::Inner {
 public:
  void Post(Engine::HttpRequest request, Engine::HttpCompletion done) override {
    open.push_back({std::move(request), std::move(done)});
  }
  void Poll() override {
    // The count is fixed before the first completion runs, and each item leaves the deque before
    // its call, because a completion may post again or otherwise change the queues.
    std::size_t count = answered.size();
    for (std::size_t i = 0; i < count; ++i) {
      auto item = std::move(answered.front());
      answered.pop_front();
      Engine::HttpResult result;
      result.succeeded = true;
      result.body = "answer to " + item.first.url;
      item.second(result);
    }
  }
  std::size_t OpenCount() const override { return open.size() + answered.size(); }
  void WaitAndPoll(std::chrono::milliseconds) override {
    ++waits;
    if (answerWhenWaiting && !open.empty()) {
      answered.push_back(std::move(open.front()));
      open.pop_front();
    }
    Poll();
  }
  std::deque<std::pair<Engine::HttpRequest, Engine::HttpCompletion>> open, answered;
  bool answerWhenWaiting = true;
  int waits = 0;
};

}  // namespace

TEST(LockstepHttpTransportTest, EveryRequestOfAFrameIsAnsweredInTheNextPollOnly) {
  auto inner = std::make_shared<SlowInner>();
  LockstepHttpTransport transport(inner, std::chrono::milliseconds(10000));
  std::vector<std::string> answers;
  transport.Post({"a", "", {}}, [&](const Engine::HttpResult& r) {
    answers.push_back(r.body);
    // Posted by a completion: answered one Poll later, not in this one.
    transport.Post({"c", "", {}}, [&](const Engine::HttpResult& again) { answers.push_back(again.body); });
  });
  transport.Post({"b", "", {}}, [&](const Engine::HttpResult& r) { answers.push_back(r.body); });
  EXPECT_TRUE(answers.empty());  // never inside Post
  EXPECT_EQ(transport.OpenCount(), 2u);

  transport.Poll();
  EXPECT_EQ(answers, (std::vector<std::string>{"answer to a", "answer to b"}));
  EXPECT_EQ(transport.OpenCount(), 1u);
  transport.Poll();
  EXPECT_EQ(answers.back(), "answer to c");
  EXPECT_EQ(transport.OpenCount(), 0u);
  // Nothing open: no waiting.
  int waits = inner->waits;
  transport.Poll();
  EXPECT_EQ(inner->waits, waits);
}

TEST(LockstepHttpTransportTest, ASilentServerIsLeftOpenAfterTheLimit) {
  auto inner = std::make_shared<SlowInner>();
  inner->answerWhenWaiting = false;
  LockstepHttpTransport transport(inner, std::chrono::milliseconds(0));
  bool answered = false;
  transport.Post({"a", "", {}}, [&](const Engine::HttpResult&) { answered = true; });
  transport.Poll();
  EXPECT_FALSE(answered);
  EXPECT_EQ(transport.OpenCount(), 1u);
  inner->answerWhenWaiting = true;
  // The server is driven directly here, past the transport, so request "a" is answered late; the
  // test then looks for the answer after the transport's next Poll.
  inner->WaitAndPoll({});
  transport.Poll();
  EXPECT_TRUE(answered);
}
