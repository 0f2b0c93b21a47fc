// The server's HTTP limits: bodies bounded after decoding whatever the framing, heads bounded, slow and idle
// connections ended, and a well-formed request answered while others hold connections open.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server_fixture.h"

namespace ServerTest {
namespace {

// A plain TCP connection to the server; every wait on it ends after 10 s at the latest.
class RawConnection {
 public:
  // Failure does not throw: whatever goes wrong in socket or connect ends as connected_ false,
  // which the caller has to check through Connected().
  explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // Set before connect, because on Linux the send timeout also bounds connect itself.
    timeval guard{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof(guard));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  // The destructor closes fd_, so a copy would close the same descriptor twice. Tests that hold
  // many connections keep them behind unique_ptr for this reason.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection() { ::close(fd_); }

  bool Connected() const { return connected_; }

  // False once the server stopped taking the bytes.
  bool Send(std::string_view data) {
    // send may take only part of the data, so the accepted front is dropped and the rest offered
    // again. MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
    // SIGPIPE would end the whole test process when the server refuses a request early.
    while (!data.empty()) {
      ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) return false;
      data.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }
  // Closes the sending half only: the server sees the end of the stream, while its answer can
  // still be read here.
  void EndSending() { ::shutdown(fd_, SHUT_WR); }

  // One whole answer (head and Content-Length body), leaving the connection open; empty when it never came.
  std::string ReadAnswer() {
    // Nothing is carried over between calls: bytes received past the answer are returned with it.
    // Callers therefore send one request and read its answer before sending another.
    std::string text;
    char buffer[4096];
    for (;;) {
      size_t end = text.find("\r\n\r\n");
      if (end != std::string::npos) {
        size_t at = text.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". A match past the end of the head lies in the
        // body and counts as no length, that is 0. With the blank line found at 80 and a length of
        // 17, the answer is whole at 80 + 4 + 17 = 101 bytes.
        size_t length = at == std::string::npos || at > end ? 0 : std::stoul(text.substr(at + 16));
        if (text.size() >= end + 4 + length) return text;
      }
      ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
      if (n < 0 && errno == EINTR) continue;
      // A close, an error and the 10 s guard all drop the partial text, so StatusOf gives -1 for
      // it.
      if (n <= 0) return {};
      text.append(buffer, static_cast<size_t>(n));
    }
  }

  // Everything the server sends until it closes; `closed` is false when the guard ran out first.
  std::string ReadToClose(bool& closed) {
    std::string text;
    char buffer[4096];
    for (;;) {
      ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
      if (n > 0) {
        text.append(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // A reset counts as closed, since a server that closes with unread input pending may reset
      // the connection instead of ending it in order. A timeout leaves another errno and gives
      // false. The text read so far is returned either way.
      closed = n == 0 || errno == ECONNRESET;
      return text;
    }
  }

 private:
  int fd_;
  bool connected_ = false;
};

// The code is the three characters after the nine of "HTTP/1.1 ", hence the minimum of 12. An
// empty or foreign answer gives -1, which matches no expected status, so a missing answer fails
// the comparison instead of throwing.
int StatusOf(const std::string& answer) {
  if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12) return -1;
  return std::stoi(answer.substr(9, 3));
}

// Each chunk is its size in hex, a line end, the data and another line end; a zero chunk closes
// the body. The 23 bytes of kGoodBody in chunks of 7 become 7, 7, 7 and 2. The chunk size must be
// above 0, or the loop would never advance.
std::string Chunked(const std::string& body, size_t chunk) {
  std::string text;
  for (size_t at = 0; at < body.size(); at += chunk) {
    std::string part = body.substr(at, chunk);
    text += fmt::format("{:x}\r\n{}\r\n", part.size(), part);
  }
  return text + "0\r\n\r\n";
}

const std::string kGoodBody = R"({"DeviceID":"device-x"})";
// Asks the server to close after its answer, so ReadToClose returns at once instead of waiting for
// the idle timeout. The blank line is left out, so that each case can add its own headers.
const std::string kHead = "Host: 127.0.0.1\r\nConnection: close\r\n";

using HttpLimitsTest = ServerFixture;

TEST_F(HttpLimitsTest, BodiesAreBoundedAfterDecodingWhateverTheFraming) {
  // The paddings stand on either side of the server's body limit: 2 << 20 is 2,097,152 bytes and
  // is refused, 100 << 10 is 102,400 bytes and is accepted.
  const std::string large =
      nlohmann::json{{"DeviceID", "device-x"}, {"Padding", std::string(2 << 20, 'x')}}.dump();
  const std::string roomy =
      nlohmann::json{{"DeviceID", "device-x"}, {"Padding", std::string(100 << 10, 'x')}}.dump();
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // The gzip body is built with an explicit length of 10 because it holds zero bytes, at which a
  // plain C string would end.
  const Case cases[] = {
      {"chunked body within the limit",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + "Transfer-Encoding: chunked\r\n\r\n" +
           Chunked(kGoodBody, 7),
       200},
      {"form-labelled body past the form limit of the library",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + "Content-Type: application/x-www-form-urlencoded\r\n" +
           fmt::format("Content-Length: {}\r\n\r\n", roomy.size()) + roomy,
       200},
      {"chunked body past the limit",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + "Transfer-Encoding: chunked\r\n\r\n" +
           Chunked(large, 65536),
       413},
      {"body to the end of the stream past the limit",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + "\r\n" + large, 413},
      {"declared length past the limit, no body sent",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + fmt::format("Content-Length: {}\r\n\r\n", 2 << 20), 413},
      {"gzip body, refused before it is inflated",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + "Content-Encoding: gzip\r\nContent-Length: 10\r\n\r\n" +
           std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10),
       415},
      {"multipart body",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead +
           "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 4\r\n\r\n--b\n",
       415},
      {"transfer coding other than chunked",
       "POST /GetPlayerID HTTP/1.1\r\n" + kHead + "Transfer-Encoding: gzip, chunked\r\n\r\n" +
           Chunked(kGoodBody, 7),
       501},
      {"another method", "GET /GetPlayerID HTTP/1.1\r\n" + kHead + "\r\n", 405},
  };
  for (const auto& c : cases) {
    RawConnection connection(port_);
    ASSERT_TRUE(connection.Connected()) << c.what;
    // The result is left unchecked: the server may refuse and close before it has taken the whole
    // body, and the answer is what counts.
    connection.Send(c.request);
    // For the body without a length or chunks, the end of the stream is its only end.
    connection.EndSending();
    bool closed = false;
    std::string answer = connection.ReadToClose(closed);
    EXPECT_EQ(StatusOf(answer), c.status) << c.what << ": " << answer.substr(0, 200);
    EXPECT_TRUE(closed) << c.what;
  }
  // After all the refusals an ordinary request must still be served.
  EXPECT_EQ(Post("GetPlayerID", kGoodBody).status, 200);
}

TEST_F(HttpLimitsTest, AHeadThatCannotBeFramedOneWayIsRefusedAndNothingInItRuns) {
  // Read by any other framing, the body is a second request that would make an account.
  const std::string hidden = R"({"DeviceID":"smuggled","DeviceInfo":"x"})";
  const std::string smuggled =
      fmt::format("POST /CreateAccount HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                  hidden.size(), hidden);
  const std::string start = "POST /GetPlayerID HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  // The true length of the hidden request. A reader that uses it takes that request as the body;
  // one that uses 0 or chunked instead would find more bytes after the head and could run them as
  // a second request.
  const std::string length = fmt::format("Content-Length: {}\r\n", smuggled.size());
  struct Case {
    const char* what;
    std::string head;
  };
  const Case cases[] = {
      {"two lengths that differ", start + "Content-Length: 0\r\n" + length},
      {"one length repeated", start + length + length},
      {"length in two spellings", start + length + "content-length: 0\r\n"},
      {"length with chunked", start + "Transfer-Encoding: chunked\r\n" + length},
      {"chunked repeated", start + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n"},
      {"space before the colon", start + "Content-Length : 0\r\n" + length},
      {"folded header line", start + "X-Note: a\r\n " + length},
      {"line ended by a bare LF", start + "Content-Length: 0\n" + length},
      {"bare CR inside a line", start + "X-Note: a\rContent-Length: 0\r\n" + length},
      {"length as a list", start + fmt::format("Content-Length: {0}, {0}\r\n", smuggled.size())},
      {"two lengths, then more head than one read takes",
       start + "Content-Length: 0\r\n" + length + "X-Note: " + std::string(6000, 'n') + "\r\n"},
  };
  for (const auto& c : cases) {
    RawConnection connection(port_);
    ASSERT_TRUE(connection.Connected()) << c.what;
    // The head gets its closing blank line here. Neither "Connection: close" nor EndSending is
    // used, so the close that is expected has to come from the server.
    connection.Send(c.head + "\r\n" + smuggled);
    bool closed = false;
    std::string answer = connection.ReadToClose(closed);
    EXPECT_EQ(StatusOf(answer), 400) << c.what << ": " << answer.substr(0, 200);
    // Searching from 1 skips the status line of the first answer; another match would mean that
    // the hidden request was answered too.
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << c.what << ": one answer only";
    EXPECT_TRUE(closed) << c.what;
  }
  // Asks for the effect itself: "-1" shows that no case created the account, even one whose second
  // answer was never seen.
  EXPECT_EQ(nlohmann::json::parse(Post("GetPlayerID", R"({"DeviceID":"smuggled"})").body)["PlayerID"], "-1");
}

TEST_F(HttpLimitsTest, AHeadPastItsBudgetIsRefusedAndEndsTheConnection) {
  // Each padding line is 1,011 bytes, or 1,012 once its number has two digits. 60 of them make
  // 60,710 bytes and 70 make 70,830, so the two cases below fall on either side of the head's
  // budget.
  auto request = [](int headers) {
    std::string text = "POST /GetPlayerID HTTP/1.1\r\n" + kHead;
    for (int i = 0; i < headers; ++i) text += fmt::format("X-Pad-{}: {}\r\n", i, std::string(1000, 'p'));
    return text + fmt::format("Content-Length: {}\r\n\r\n", kGoodBody.size()) + kGoodBody;
  };
  struct Case {
    int headers;
    bool answered;
  };
  for (Case c : {Case{60, true}, Case{70, false}}) {
    RawConnection connection(port_);
    connection.Send(request(c.headers));
    bool closed = false;
    std::string answer = connection.ReadToClose(closed);
    EXPECT_EQ(StatusOf(answer), c.answered ? 200 : 400) << c.headers;
    EXPECT_TRUE(closed) << c.headers;
  }
}

TEST_F(HttpLimitsTest, ASlowRequestAndAnIdleConnectionAreEnded) {
  // Set before the restart, so that the server started here runs with them. At 300 ms they end
  // long before the 10 s guard, which keeps a close by the server distinct from a wait that ran
  // out.
  requestDeadline_ = std::chrono::milliseconds(300);
  keepAliveTimeout_ = std::chrono::milliseconds(300);
  StopServer();
  StartServer();
  // HTTP/1.1 keeps a connection open unless told otherwise, so here only the server's timeouts can
  // bring the close.
  const std::string keptAlive = "POST /GetPlayerID HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  struct Case {
    const char* what;
    std::string sent;
    int status;
  };
  // The first head lacks its line end and blank line; the second request declares 40 bytes and
  // sends 11; the third is complete and then stays silent.
  const Case cases[] = {
      {"head never finished", keptAlive + "X-Slow: 1", 400},
      {"body never finished", keptAlive + "Content-Length: 40\r\n\r\n{\"DeviceID\"", 400},
      {"idle after an answer",
       keptAlive + fmt::format("Content-Length: {}\r\n\r\n", kGoodBody.size()) + kGoodBody, 200},
  };
  for (const auto& c : cases) {
    RawConnection connection(port_);
    // The sending half stays open on purpose: an end of stream would finish the request before its
    // deadline could.
    connection.Send(c.sent);
    bool closed = false;
    std::string answer = connection.ReadToClose(closed);
    EXPECT_EQ(StatusOf(answer), c.status) << c.what;
    EXPECT_TRUE(closed) << c.what;
  }
}

TEST_F(HttpLimitsTest, IdleAndSlowConnectionsLeaveAWellFormedRequestAnsweredWithinASecond) {
  std::vector<std::unique_ptr<RawConnection>> held;
  // 64 connections send nothing, and 14 more stop in the middle of a header line, so 78 are open
  // when the real request comes.
  for (int i = 0; i < 64; ++i) held.push_back(std::make_unique<RawConnection>(port_));
  for (int i = 0; i < 14; ++i) {
    held.push_back(std::make_unique<RawConnection>(port_));
    held.back()->Send("POST /GetPlayerID HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
  }
  for (const auto& connection : held) ASSERT_TRUE(connection->Connected());
  httplib::Client client("127.0.0.1", port_);
  // The limits apply to connecting, reading and writing separately; a server kept busy by the held
  // connections would show as a status other than 200.
  client.set_connection_timeout(std::chrono::seconds(1));
  client.set_read_timeout(std::chrono::seconds(1));
  client.set_write_timeout(std::chrono::seconds(1));
  EXPECT_EQ(PostWith(client, "GetPlayerID", kGoodBody, {}, {}).status, 200);
  // Stopping does not wait for the held connections to give up.
  StopServer();
}

TEST_F(HttpLimitsTest, AThousandIdleConnectionsLeaveANewRequestAnsweredWithinASecond) {
  // More idle connections than workers: half never send, half wait after one answer.
  constexpr int kHeld = 1000;
  // The clients' ends alone take 1,000 descriptors at once, so the process's limit on open files
  // has to allow for them.
  std::vector<std::unique_ptr<RawConnection>> held;
  const std::string request = "POST /GetPlayerID HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                              fmt::format("Content-Length: {}\r\n\r\n", kGoodBody.size()) + kGoodBody;
  for (int i = 0; i < kHeld; ++i) {
    held.push_back(std::make_unique<RawConnection>(port_));
    ASSERT_TRUE(held.back()->Connected()) << i;
    // Odd numbers, 500 in all, complete one exchange. ReadAnswer is needed because the connection
    // stays open, and waiting for it makes sure the connection is idle before the next one is
    // opened.
    if (i % 2 == 1) {
      ASSERT_TRUE(held.back()->Send(request));
      EXPECT_EQ(StatusOf(held.back()->ReadAnswer()), 200) << i;
    }
  }
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(std::chrono::seconds(1));
  client.set_read_timeout(std::chrono::seconds(1));
  client.set_write_timeout(std::chrono::seconds(1));
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(PostWith(client, "GetPlayerID", kGoodBody, {}, {}).status, 200) << round;
  }
  // The held connections are still open at this point and close only when the vector is destroyed,
  // so stopping has to cope with all of them.
  StopServer();
}

}  // namespace
}  // namespace ServerTest
