// fuzz-sources: server network/records framework/records
// fuzz-libraries: sqlite3 httplib_debian
// Arbitrary bytes on one connection to the server's HTTP listener (127.0.0.1, a port it picks): heads,
// lengths, chunking and pipelined requests. Whatever comes, the listener answers only with whole HTTP/1.1
// answers, runs the handler exactly once per 200 it sends (a refused head runs nothing, and nothing after
// it runs), and ends the connection; no crash, leak or hang.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "server/game_server.h"
#include "server/http_listener.h"

namespace {

struct Target {
  Target() {
    LocalServer::HttpLimits limits;
    limits.maxBodyBytes = 4096;
    limits.maxHeadBytes = 2048;
    // A head or body the input leaves unfinished ends when the input's end is seen; these only bound it.
    limits.requestDeadline = std::chrono::milliseconds(2'000);
    limits.keepAliveTimeout = std::chrono::milliseconds(2'000);
    limits.maxWorkers = 4;
    listener = std::make_unique<LocalServer::HttpListener>(
        limits, [this](const std::string&, const std::string&, const std::string&, const std::string&) {
          handled.fetch_add(1);
          return LocalServer::ServerReply{200, "{}"};
        });
    port = listener->Start("127.0.0.1", 0);
  }
  std::unique_ptr<LocalServer::HttpListener> listener;
  std::atomic<int> handled{0};
  int port = 0;
};

// Sends everything, ends the sending side and reads the answers until the server closes.
// Connects to the listener. Loopback's local ports can run short while many connections of this and other
// runs wait out their close (TIME_WAIT): that is the machine's, not the listener's, so it is tried again.
int Connect(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  for (int attempt = 0; attempt < 200; ++attempt) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) std::abort();
    timeval guard{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof(guard));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return fd;
    const int error = errno;
    ::close(fd);
    if (error != EADDRNOTAVAIL && error != EAGAIN && error != EINTR && error != ETIMEDOUT) break;
    ::usleep(10'000);
  }
  std::abort();
}

std::string Exchange(int port, std::string_view bytes) {
  const int fd = Connect(port);
  while (!bytes.empty()) {
    ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) break;  // the server refused and closed early
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  ::shutdown(fd, SHUT_WR);
  std::string answer;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n > 0) {
      answer.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A time-out means the server never ended the connection.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) std::abort();
    break;
  }
  ::close(fd);
  return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Target target;
  const int before = target.handled.load();
  const std::string answer =
      Exchange(target.port, std::string_view(reinterpret_cast<const char*>(data), size));
  const int handled = target.handled.load() - before;
  // Count the answers and their statuses; each starts with a status line.
  int ok = 0;
  int answers = 0;
  for (size_t at = answer.find("HTTP/1.1 "); at != std::string::npos; at = answer.find("HTTP/1.1 ", at + 1)) {
    ++answers;
    if (answer.compare(at + 9, 3, "200") == 0) ++ok;
  }
  if (!answer.empty() && answer.rfind("HTTP/1.1 ", 0) != 0) std::abort();
  // Answer bodies are "{}" or a short reason, so every "HTTP/1.1 " is a status line.
  if (handled != ok || (answers == 0 && !answer.empty())) std::abort();
  return 0;
}
