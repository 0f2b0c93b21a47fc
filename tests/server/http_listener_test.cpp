// The listener's own stream: answers of any size arrive whole and in order on a kept-alive connection, with
// requests sent back to back; an interim "100 Continue" reaches the client before the body is awaited; a
// client that stops reading does not keep a worker; started in two steps, it answers once it serves.
#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "server/game_server.h"

namespace ServerTest {
namespace {

// Answers with as many bytes as the body's number asks, all the path's first letter.
LocalServer::ServerReply SizedAnswer(const std::string& path, const std::string& body, const std::string&,
                                     const std::string&) {
  return LocalServer::ServerReply{200, std::string(std::stoul(body), path.at(0))};
}

class HttpListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = listener_.Start("127.0.0.1", 0);
    Connect();
  }
  sockaddr_in ListenerAddress() const {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return address;
  }
  void Connect() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = ListenerAddress();
    // No wait of the test lasts longer than this.
    timeval guard{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof(guard));
    ASSERT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  }
  void TearDown() override {
    ::close(fd_);
    listener_.Stop();
  }

  void Send(std::string_view data) {
    while (!data.empty()) {
      ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      ASSERT_GT(sent, 0);
      data.remove_prefix(static_cast<size_t>(sent));
    }
  }

  // Reads until `received_` holds `bytes` bytes; false when the connection ended or the guard ran out.
  bool ReadUntil(size_t bytes) {
    char buffer[65536];
    while (received_.size() < bytes) {
      ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      received_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }

  // Takes one whole answer off the front of what was received; its body, or "" with a failure.
  std::string TakeAnswer() {
    size_t headEnd;
    while ((headEnd = received_.find("\r\n\r\n")) == std::string::npos) {
      if (!ReadUntil(received_.size() + 1)) return "";
    }
    const std::string head = received_.substr(0, headEnd);
    EXPECT_EQ(head.rfind("HTTP/1.1 200 ", 0), 0u) << head;
    size_t at = head.find("Content-Length: ");
    if (at == std::string::npos) {
      ADD_FAILURE() << "no length in " << head;
      return "";
    }
    size_t length = std::stoul(head.substr(at + 16));
    size_t end = headEnd + 4 + length;
    if (!ReadUntil(end)) return "";
    std::string body = received_.substr(headEnd + 4, length);
    received_.erase(0, end);
    return body;
  }

  static std::string Request(const std::string& path, size_t answerBytes, const std::string& extra = {}) {
    std::string body = std::to_string(answerBytes);
    return fmt::format("POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", path, extra,
                       body.size(), body);
  }

  LocalServer::HttpListener listener_{LocalServer::HttpLimits{}, SizedAnswer};
  int port_ = 0;
  int fd_ = -1;
  std::string received_;
};

TEST_F(HttpListenerTest, AnswersOfEverySizeArriveWholeAndInOrderOnOneConnection) {
  struct Case {
    const char* path;
    size_t bytes;
  };
  // Around the size up to which an answer's head and body are sent together, and far past it.
  const Case cases[] = {{"a", 0},       {"b", 20}, {"c", 16 << 10}, {"d", (16 << 10) + 1},
                        {"e", 3 << 20}, {"f", 5}};
  std::string backToBack;
  for (const Case& c : cases) backToBack += Request(c.path, c.bytes);
  Send(backToBack);
  for (const Case& c : cases) {
    EXPECT_EQ(TakeAnswer(), std::string(c.bytes, c.path[0])) << c.path;
  }
  // The connection is still served one request at a time afterwards.
  Send(Request("g", 7));
  EXPECT_EQ(TakeAnswer(), "ggggggg");
}

TEST_F(HttpListenerTest, AnInterimContinueIsSentBeforeTheBodyIsAwaited) {
  const std::string request = Request("h", 3, "Expect: 100-continue\r\n");
  const size_t headEnd = request.find("\r\n\r\n") + 4;
  Send(request.substr(0, headEnd));
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  ASSERT_TRUE(ReadUntil(interim.size())) << received_;
  EXPECT_EQ(received_.substr(0, interim.size()), interim);
  received_.erase(0, interim.size());
  Send(request.substr(headEnd));
  EXPECT_EQ(TakeAnswer(), "hhh");
}

TEST_F(HttpListenerTest, AClientThatStopsReadingALargeAnswerDoesNotHoldTheListener) {
  // Far more than the socket buffers hold: the worker waits for room, for a bounded time only.
  const size_t answerBytes = 16 << 20;
  Send(Request("z", answerBytes));
  ASSERT_TRUE(ReadUntil(1));
  listener_.Stop();
  EXPECT_FALSE(ReadUntil(answerBytes + 1000));
  EXPECT_LT(received_.size(), answerBytes);
}

// Started in two steps: the bound socket takes connections at once, they are answered once the listener
// serves; a listener stopped before it served closes its socket.
class HttpListenerInTwoStepsTest : public HttpListenerTest {
 protected:
  void SetUp() override {
    port_ = listener_.Bind("127.0.0.1", 0);
    Connect();
  }
};

TEST_F(HttpListenerInTwoStepsTest, ConnectionsWaitUntilItServes) {
  Send(Request("w", 4));
  pollfd waiting{fd_, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 50), 0);
  listener_.Serve();
  EXPECT_EQ(TakeAnswer(), "wwww");
}

TEST_F(HttpListenerInTwoStepsTest, StoppedBeforeItServedItClosesItsSocket) {
  listener_.Stop();
  EXPECT_FALSE(ReadUntil(1));
  int again = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = ListenerAddress();
  EXPECT_NE(::connect(again, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_EQ(errno, ECONNREFUSED);
  ::close(again);
}

}  // namespace
}  // namespace ServerTest
