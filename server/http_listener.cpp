#include "server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "network/records/protocol_headers.h"
#include "server/game_server.h"

namespace LocalServer {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kWriteTimeout{5'000};
// A worker with no connection for this long ends; a later burst starts new ones.
constexpr std::chrono::seconds kWorkerIdleLifetime{30};
// How long a refused request's remaining body is read and dropped, and the longest pause within it.
constexpr std::chrono::seconds kLingerTime{5};
constexpr std::chrono::milliseconds kLingerQuiet{1'000};

bool WaitFor(int fd, short events, std::chrono::milliseconds timeout) {
  pollfd entry{fd, events, 0};
  int ms = static_cast<int>(std::max<std::int64_t>(0, timeout.count()));
  for (;;) {
    int ready = ::poll(&entry, 1, ms);
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return false;
  }
}

void PeerAddress(int fd, bool local, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((local ? ::getsockname(fd, raw, &length) : ::getpeername(fd, raw, &length)) != 0) return;
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (::getnameinfo(raw, length, host, sizeof(host), service, sizeof(service),
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

// A connection's socket as the HTTP library reads it: every read ends at the request's deadline, and the
// request line and headers together get a byte budget. Small writes are gathered until input is awaited or
// Flush, so that an answer's head and body leave in one segment and wake the client once.
class ConnectionStream final : public httplib::Stream {
 public:
  explicit ConnectionStream(int fd) : fd_(fd) {}

  bool is_readable() const override { return begin_ < end_ || (Flush() && WaitForInput_(Remaining_())); }
  bool is_writable() const override { return WaitFor(fd_, POLLOUT, kWriteTimeout); }

  ssize_t read(char* ptr, size_t size) override {
    if (begin_ == end_) {
      KeepHead_();
      if (!Flush()) return -1;
      ssize_t received;
      do {
        if (!inputReady_ && !WaitForInput_(Remaining_())) return -1;
        inputReady_ = false;
        received = Receive_();
      } while (received < 0 && errno == EAGAIN);
      if (received <= 0) return received;
      begin_ = headFrom_ = 0;
      end_ = static_cast<size_t>(received);
    }
    size_t n = std::min(size, end_ - begin_);
    if (inHead_) {
      if (n > headLeft_) return -1;
      headLeft_ -= n;
    }
    // The library reads the head one byte at a time.
    if (n == 1) {
      *ptr = buffer_[begin_];
    } else {
      std::memcpy(ptr, buffer_ + begin_, n);
    }
    begin_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (pending_.size() + size <= kGatherBytes) {
      pending_.append(ptr, size);
      return static_cast<ssize_t>(size);
    }
    if (!Flush()) return -1;
    return Send_(ptr, size);
  }

  // Sends what the gathered writes hold; false when the peer stopped taking bytes.
  bool Flush() const {
    size_t done = 0;
    while (done < pending_.size()) {
      ssize_t sent = Send_(pending_.data() + done, pending_.size() - done);
      if (sent <= 0) break;
      done += static_cast<size_t>(sent);
    }
    bool flushed = done == pending_.size();
    pending_.clear();
    return flushed;
  }

  // A connected socket's addresses do not change: looked up once per connection.
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    if (!remoteKnown_) {
      PeerAddress(fd_, false, remoteIp_, remotePort_);
      remoteKnown_ = true;
    }
    ip = remoteIp_;
    port = remotePort_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    if (!localKnown_) {
      PeerAddress(fd_, true, localIp_, localPort_);
      localKnown_ = true;
    }
    ip = localIp_;
    port = localPort_;
  }
  socket_t socket() const override { return fd_; }

  enum class Next { Request, Idle, Closed };
  // Whether the next request's first bytes are here (received in the same call), arrive within the grace
  // time, or the peer ended the connection. An idle connection is handed to the idle watcher instead of
  // holding its worker. Right after an answer the client has rarely sent more yet: the wait comes first
  // then, instead of a receive that finds nothing.
  Next WaitForRequest(std::chrono::milliseconds grace, bool afterAnswer) {
    if (begin_ < end_) return Next::Request;
    if (!Flush()) return Next::Closed;
    if (afterAnswer) {
      if (!WaitFor(fd_, POLLIN, grace)) return Next::Idle;
      grace = std::chrono::milliseconds(0);
    }
    for (;;) {
      ssize_t received = Receive_();
      if (received > 0) {
        begin_ = 0;
        end_ = static_cast<size_t>(received);
        return Next::Request;
      }
      if (received == 0 || errno != EAGAIN) return Next::Closed;
      if (grace.count() <= 0 || !WaitFor(fd_, POLLIN, grace)) return Next::Idle;
      grace = std::chrono::milliseconds(0);
    }
  }
  void BeginRequest(Clock::time_point deadline, size_t headBudget) {
    deadline_ = deadline;
    headLeft_ = headBudget;
    inHead_ = true;
    head_.clear();
    headFrom_ = begin_;
  }
  // The body is bounded by its reader, not by the head's budget.
  void EndOfHead() {
    KeepHead_();
    inHead_ = false;
  }
  // The request's head as it came, request line to blank line (the library reads it byte by byte).
  std::string_view Head() {
    KeepHead_();
    return head_;
  }

  // After a refusal that left the body unread: ends the sending side and reads what the client still sends,
  // for a bounded time, so that closing does not reset the connection before the client has read the answer.
  void DrainBeforeClose() {
    Flush();
    ::shutdown(fd_, SHUT_WR);
    auto until = Clock::now() + kLingerTime;
    while (Clock::now() < until && WaitFor(fd_, POLLIN, kLingerQuiet)) {
      ssize_t received = ::recv(fd_, buffer_, sizeof(buffer_), 0);
      if (received == 0 || (received < 0 && errno != EINTR)) break;
    }
  }

 private:
  static constexpr size_t kGatherBytes = 16 << 10;

  // The head's bytes read from the buffer since the last call are kept, before the buffer is refilled.
  void KeepHead_() {
    if (inHead_ && begin_ > headFrom_) head_.append(buffer_ + headFrom_, begin_ - headFrom_);
    headFrom_ = begin_;
  }

  std::chrono::milliseconds Remaining_() const {
    return std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
  }
  // A wait that saw input lets the next receive go without waiting again.
  bool WaitForInput_(std::chrono::milliseconds timeout) const {
    inputReady_ = WaitFor(fd_, POLLIN, timeout);
    return inputReady_;
  }
  ssize_t Receive_() {
    ssize_t received;
    do {
      received = ::recv(fd_, buffer_, sizeof(buffer_), MSG_DONTWAIT);
    } while (received < 0 && errno == EINTR);
    return received;
  }
  // Waits for room only when the socket's buffer is full.
  ssize_t Send_(const char* ptr, size_t size) const {
    for (;;) {
      ssize_t sent = ::send(fd_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent >= 0) return sent;
      if (errno == EINTR) continue;
      if (errno != EAGAIN || !WaitFor(fd_, POLLOUT, kWriteTimeout)) return -1;
    }
  }

  int fd_;
  char buffer_[4096];
  size_t begin_ = 0, end_ = 0;
  // Gathered output; the const readiness check sends it too, before it waits for input.
  mutable std::string pending_;
  Clock::time_point deadline_ = Clock::now();
  size_t headLeft_ = 0;
  bool inHead_ = true;
  // The head so far; its bytes in the buffer from headFrom_ to begin_ are not in it yet.
  std::string head_;
  size_t headFrom_ = 0;
  mutable bool inputReady_ = false;
  mutable std::string remoteIp_, localIp_;
  mutable int remotePort_ = 0, localPort_ = 0;
  mutable bool remoteKnown_ = false, localKnown_ = false;
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The headers this listener reads, found in one pass over the request's (each of the library's lookups
// folds case on every comparison of its search). The first of repeated headers counts, as in a lookup.
struct RequestHeaders {
  const std::string* contentEncoding = nullptr;
  const std::string* contentType = nullptr;
  const std::string* transferEncoding = nullptr;
  const std::string* contentLength = nullptr;
  const std::string* authorization = nullptr;
  const std::string* requestId = nullptr;
  const std::string* connection = nullptr;

  explicit RequestHeaders(const httplib::Headers& headers) {
    static constexpr std::pair<std::string_view, const std::string * RequestHeaders::*> kNames[] = {
        {"Content-Encoding", &RequestHeaders::contentEncoding},
        {"Content-Type", &RequestHeaders::contentType},
        {"Transfer-Encoding", &RequestHeaders::transferEncoding},
        {"Content-Length", &RequestHeaders::contentLength},
        {GameNetwork::ProtocolHeaders::kAuthorization, &RequestHeaders::authorization},
        {GameNetwork::ProtocolHeaders::kRequestId, &RequestHeaders::requestId},
        {"Connection", &RequestHeaders::connection}};
    for (const auto& [name, value] : headers) {
      for (const auto& [known, slot] : kNames) {
        if (EqualsIgnoringCase(name, known)) {
          if (this->*slot == nullptr) this->*slot = &value;
          break;
        }
      }
    }
  }

  // The header's value, or empty when the request has none.
  static const std::string& ValueOf(const std::string* value) {
    static const std::string empty;
    return value != nullptr ? *value : empty;
  }
};

// What the handlers of the connection being served tell its loop; one per worker thread.
struct ConnectionState {
  ConnectionStream* stream = nullptr;
  bool closeAfter = false;
  bool drainAfter = false;
  // Whether the request reached this listener's handlers; the library answers a broken head itself.
  bool routed = false;
  // The request's headers as the check before its body found them, for its handler.
  std::optional<RequestHeaders> headers;
};
thread_local ConnectionState* currentConnection = nullptr;

// The open connections, so that Stop ends their waits at once.
class ConnectionRegistry {
 public:
  void Reset() {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  bool Add(int fd) {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    open_.insert(fd);
    return true;
  }
  void Remove(int fd) {
    std::lock_guard lock(mutex_);
    open_.erase(fd);
  }
  // Asked before every request: no lock.
  bool Stopping() const { return stopping_.load(std::memory_order_acquire); }
  // Reads end (a waiting read sees the end of the stream); a running handler can still answer.
  void StopAll() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (int fd : open_) ::shutdown(fd, SHUT_RD);
  }

 private:
  std::mutex mutex_;
  std::set<int> open_;
  std::atomic<bool> stopping_ = false;
};

// Workers started as connections arrive, up to a cap; beyond it connections wait in order.
class GrowingPool final : public httplib::TaskQueue {
 public:
  explicit GrowingPool(size_t maxWorkers) : maxWorkers_(std::max<size_t>(1, maxWorkers)) {}
  ~GrowingPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ReapRetired_();
    if (jobs_.size() > idle_ && workers_.size() < maxWorkers_) workers_.emplace_back([this] { Work_(); });
    wake_.notify_one();
  }

  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      if (shutdown_) return;
      shutdown_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
    workers_.clear();
  }

 private:
  void Work_() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      bool woken = wake_.wait_for(lock, kWorkerIdleLifetime, [this] { return !jobs_.empty() || shutdown_; });
      --idle_;
      if (jobs_.empty()) {
        if (shutdown_ || !woken) break;
        continue;
      }
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
    if (!shutdown_) retired_.push_back(std::this_thread::get_id());
  }

  // Joins workers that ended for want of work (each has left its loop and only returns).
  void ReapRetired_() {
    for (auto id : retired_) {
      auto found = std::find_if(workers_.begin(), workers_.end(), [id](auto& t) { return t.get_id() == id; });
      if (found != workers_.end()) {
        found->join();
        workers_.erase(found);
      }
    }
    retired_.clear();
  }

  const size_t maxWorkers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::list<std::function<void()>> jobs_;
  std::list<std::thread> workers_;
  std::vector<std::thread::id> retired_;
  size_t idle_ = 0;
  bool shutdown_ = false;
};

// One accepted connection between its requests: its buffered stream and what its loop has counted.
struct Connection {
  explicit Connection(int socket) : fd(socket), stream(socket) {}
  int fd;
  ConnectionStream stream;
  size_t served = 0;
  // When an idle wait for the next request ends the connection.
  Clock::time_point idleUntil;
};

// Connections waiting for their next request, watched together by one thread, so that an idle connection
// holds no worker: a connection whose bytes arrive goes back to the workers, one idle past its time-out is
// closed.
class IdleConnections {
 public:
  using Action = std::function<void(std::shared_ptr<Connection>)>;

  IdleConnections(Action resume, Action expire)
      : resume_(std::move(resume)),
        expire_(std::move(expire)),
        epoll_(::epoll_create1(EPOLL_CLOEXEC)),
        wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("catgame-server: cannot watch idle connections");
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
  }
  IdleConnections(const IdleConnections&) = delete;
  IdleConnections& operator=(const IdleConnections&) = delete;
  ~IdleConnections() {
    Stop();
    ::close(epoll_);
    ::close(wake_);
  }

  // The watching thread; before it no connection is accepted, so none is parked.
  void Begin() {
    std::lock_guard lock(mutex_);
    if (!stopped_ && !thread_.joinable()) thread_ = std::thread([this] { Watch_(); });
  }

  // False once stopped: the caller ends the connection itself.
  bool Park(std::shared_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    if (stopped_) return false;
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.fd = connection->fd;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, connection->fd, &event) != 0) return false;
    parked_.emplace(connection->fd, std::move(connection));
    Wake_();
    return true;
  }

  // Ends the watch; every connection still parked is expired.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      stopped_ = true;
      Wake_();
    }
    if (thread_.joinable()) thread_.join();
    for (auto& [fd, connection] : parked_) expire_(std::move(connection));
    parked_.clear();
  }

 private:
  void Wake_() {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wake_, &one, sizeof(one));
  }

  void Watch_() {
    epoll_event events[64];
    for (;;) {
      int timeout;
      {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        timeout = WaitMilliseconds_();
      }
      int ready = ::epoll_wait(epoll_, events, 64, timeout);
      std::vector<std::shared_ptr<Connection>> resumed, expired;
      {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        for (int i = 0; i < ready; ++i) {
          if (events[i].data.fd == wake_) {
            std::uint64_t count;
            [[maybe_unused]] ssize_t read = ::read(wake_, &count, sizeof(count));
            continue;
          }
          auto found = parked_.find(events[i].data.fd);
          if (found == parked_.end()) continue;
          ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->first, nullptr);
          resumed.push_back(std::move(found->second));
          parked_.erase(found);
        }
        const auto now = Clock::now();
        for (auto it = parked_.begin(); it != parked_.end();) {
          if (it->second->idleUntil > now) {
            ++it;
            continue;
          }
          ::epoll_ctl(epoll_, EPOLL_CTL_DEL, it->first, nullptr);
          expired.push_back(std::move(it->second));
          it = parked_.erase(it);
        }
      }
      for (auto& connection : resumed) resume_(std::move(connection));
      for (auto& connection : expired) expire_(std::move(connection));
    }
  }

  // Until the nearest idle time-out; the parked set is small next to the cost of a wake.
  int WaitMilliseconds_() const {
    if (parked_.empty()) return -1;
    auto nearest = Clock::time_point::max();
    for (const auto& [fd, connection] : parked_) nearest = std::min(nearest, connection->idleUntil);
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1'000));
  }

  Action resume_, expire_;
  int epoll_;
  int wake_;
  std::mutex mutex_;
  std::unordered_map<int, std::shared_ptr<Connection>> parked_;
  bool stopped_ = false;
  std::thread thread_;
};

// The library's server with this listener's connection loop in place of its own.
class BoundedServer final : public httplib::Server {
 public:
  BoundedServer(const HttpLimits& limits, ConnectionRegistry& registry)
      : limits_(limits),
        registry_(registry),
        idle_([this](std::shared_ptr<Connection> c) { Resume_(std::move(c)); },
              [this](std::shared_ptr<Connection> c) { End_(*c); }) {
    size_t workers = limits.maxWorkers;
    new_task_queue = [this, workers] {
      auto* pool = new GrowingPool(workers);
      pool_.store(pool);
      return pool;
    };
    // What the library advertises in its Keep-Alive header.
    set_keep_alive_max_count(limits.requestsPerConnection);
    set_keep_alive_timeout(std::max<time_t>(1, limits.keepAliveTimeout.count() / 1000));
    set_payload_max_length(limits.maxBodyBytes);
    set_tcp_nodelay(true);
  }

  // The library listens with a backlog of 5: a burst of connections would wait for the clients' SYN
  // retries (a second each). Listening again on the bound socket widens it.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

  void BeginIdleWatch() { idle_.Begin(); }
  // The library closes its socket only when it stops listening: a socket bound and never served is
  // closed here.
  void CloseUnserved() {
    socket_t sock = svr_sock_.exchange(INVALID_SOCKET);
    if (sock != INVALID_SOCKET) ::close(sock);
  }
  // Before the workers stop: parked connections are ended, none is handed back.
  void StopIdleWatch() { idle_.Stop(); }

 private:
  // How long a worker waits for a next request itself before it parks the connection: a client's next
  // request after an answer usually comes sooner, and a burst of idle connections still moves through
  // the workers quickly.
  static constexpr std::chrono::milliseconds kWorkerGrace{20};

  bool process_and_close_socket(socket_t sock) override {
    if (!registry_.Add(sock)) {
      ::shutdown(sock, SHUT_RDWR);
      ::close(sock);
      return true;
    }
    Serve_(std::make_shared<Connection>(sock));
    return true;
  }

  void Resume_(std::shared_ptr<Connection> connection) {
    GrowingPool* pool = pool_.load();
    if (pool == nullptr) return End_(*connection);
    pool->enqueue([this, connection = std::move(connection)]() mutable { Serve_(std::move(connection)); });
  }

  // Serves requests until the connection ends or waits idle; an idle one is parked, not held.
  void Serve_(std::shared_ptr<Connection> connection) {
    ConnectionStream& stream = connection->stream;
    // A new connection's wait for its first request counts from its first turn.
    if (connection->idleUntil == Clock::time_point()) {
      connection->idleUntil = Clock::now() + limits_.keepAliveTimeout;
    }
    ConnectionState state;
    state.stream = &stream;
    currentConnection = &state;
    bool park = false;
    bool afterAnswer = false;
    while (connection->served < limits_.requestsPerConnection && !registry_.Stopping()) {
      auto grace = std::min<std::chrono::milliseconds>(kWorkerGrace, IdleLeft_(*connection));
      auto next = stream.WaitForRequest(grace, afterAnswer);
      if (next == ConnectionStream::Next::Closed) break;
      if (next == ConnectionStream::Next::Idle) {
        park = IdleLeft_(*connection).count() > 0;
        break;
      }
      stream.BeginRequest(Clock::now() + limits_.requestDeadline, limits_.maxHeadBytes);
      bool closed = false;
      bool last = ++connection->served == limits_.requestsPerConnection;
      state.routed = false;
      state.headers.reset();
      bool answered = process_request(stream, last, closed, nullptr) && stream.Flush();
      if (!answered || closed || !state.routed || state.closeAfter) break;
      connection->idleUntil = Clock::now() + limits_.keepAliveTimeout;
      afterAnswer = true;
    }
    currentConnection = nullptr;
    if (park && !state.drainAfter && idle_.Park(connection)) return;
    if (state.drainAfter) stream.DrainBeforeClose();
    End_(*connection);
  }

  static std::chrono::milliseconds IdleLeft_(const Connection& connection) {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::ceil<std::chrono::milliseconds>(connection.idleUntil - Clock::now()));
  }

  void End_(Connection& connection) {
    connection.stream.Flush();
    registry_.Remove(connection.fd);
    ::shutdown(connection.fd, SHUT_RDWR);
    ::close(connection.fd);
  }

  const HttpLimits limits_;
  ConnectionRegistry& registry_;
  std::atomic<GrowingPool*> pool_{nullptr};
  IdleConnections idle_;
};

// Ends the connection after this answer: the rest of the request may still be on the wire.
void RefuseAndClose(httplib::Response& response, int status, const char* reason) {
  if (currentConnection != nullptr) currentConnection->closeAfter = currentConnection->drainAfter = true;
  response.status = status;
  response.set_header("Connection", "close");
  response.set_content(reason, "text/plain");
}

bool IsTokenChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// The reason a head cannot be framed one way only, or null. The library skips lines it cannot read and
// takes the first of repeated headers, so what it would quietly guess at is refused here: a line not ended
// by CRLF, a header name that is not a bare token before its colon (folded lines included), a control
// character in a value, a length that is not plain digits, and more than one framing header.
const char* AmbiguousFraming(std::string_view head) {
  size_t lengths = 0, transfers = 0;
  bool requestLine = true;
  while (!head.empty()) {
    size_t end = head.find('\n');
    if (end == std::string_view::npos || end == 0 || head[end - 1] != '\r') return "malformed head";
    std::string_view line = head.substr(0, end - 1);
    head.remove_prefix(end + 1);
    if (line.find('\r') != std::string_view::npos) return "malformed head";
    if (line.empty()) break;
    if (std::exchange(requestLine, false)) continue;
    size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos ||
        !std::all_of(line.begin(), line.begin() + colon, IsTokenChar)) {
      return "malformed header line";
    }
    std::string_view value = line.substr(colon + 1);
    if (std::any_of(value.begin(), value.end(), [](char c) {
          return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
        })) {
      return "malformed header value";
    }
    std::string_view name = line.substr(0, colon);
    if (EqualsIgnoringCase(name, "Content-Length")) {
      ++lengths;
      size_t first = value.find_first_not_of(" \t");
      size_t last = value.find_last_not_of(" \t");
      std::string_view digits =
          first == std::string_view::npos ? std::string_view() : value.substr(first, last - first + 1);
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return "bad Content-Length";
      }
    } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
      ++transfers;
    }
  }
  if (lengths > 1) return "repeated Content-Length";
  if (transfers > 1) return "repeated Transfer-Encoding";
  if (lengths > 0 && transfers > 0) return "Content-Length with Transfer-Encoding";
  return nullptr;
}

// What is refused from the head alone, before a byte of the body is read.
int RefusalBeforeBody(const httplib::Request& request, size_t maxBodyBytes, const char*& reason) {
  if (currentConnection != nullptr) {
    reason = AmbiguousFraming(currentConnection->stream->Head());
    if (reason != nullptr) return 400;
  }
  if (request.method != "POST") {
    reason = "only POST is served";
    return 405;
  }
  RequestHeaders headers(request.headers);
  if (currentConnection != nullptr) currentConnection->headers = headers;
  const std::string& encoding = RequestHeaders::ValueOf(headers.contentEncoding);
  if (!encoding.empty() && !EqualsIgnoringCase(encoding, "identity")) {
    reason = "content encodings are not accepted";
    return 415;
  }
  if (RequestHeaders::ValueOf(headers.contentType).rfind("multipart/", 0) == 0) {
    reason = "multipart bodies are not accepted";
    return 415;
  }
  const std::string& transfer = RequestHeaders::ValueOf(headers.transferEncoding);
  if (!transfer.empty() && !EqualsIgnoringCase(transfer, "chunked")) {
    reason = "transfer encodings other than chunked are not accepted";
    return 501;
  }
  if (headers.contentLength != nullptr) {
    const std::string& length = *headers.contentLength;
    if (length.empty() || length.size() > 19 || length.find_first_not_of("0123456789") != std::string::npos) {
      reason = "bad Content-Length";
      return 400;
    }
    if (std::stoull(length) > maxBodyBytes) {
      reason = "body too large";
      return 413;
    }
  }
  return 0;
}

}  // namespace

struct HttpListener::Impl {
  HttpLimits limits;
  Handler handler;
  ConnectionRegistry registry;
  std::unique_ptr<BoundedServer> http;
  std::thread acceptor;
  // Set once the acceptor's listening has ended (also when it ended at once).
  std::atomic<bool> acceptorEnded{false};

  void Serve(const httplib::Request& request, httplib::Response& response,
             const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false;
    bool complete = reader([&](const char* data, size_t length) {
      if (length > limits.maxBodyBytes - body.size()) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge) return RefuseAndClose(response, 413, "body too large");
    if (!complete) return RefuseAndClose(response, 400, "unreadable body");
    RequestHeaders headers = currentConnection != nullptr && currentConnection->headers
                                 ? *currentConnection->headers
                                 : RequestHeaders(request.headers);
    ServerReply reply = handler(request.matches[1], body, RequestHeaders::ValueOf(headers.authorization),
                                RequestHeaders::ValueOf(headers.requestId));
    static const std::string kJson = "application/json", kText = "text/plain";
    response.status = reply.status;
    // As set_content does, without copying the body.
    response.body = std::move(reply.body);
    response.set_header("Content-Type", reply.status == 200 ? kJson : kText);
    if (EqualsIgnoringCase(RequestHeaders::ValueOf(headers.connection), "close") &&
        currentConnection != nullptr) {
      currentConnection->closeAfter = true;
    }
  }
};

HttpListener::HttpListener(HttpLimits limits, Handler handler) : impl_(std::make_unique<Impl>()) {
  impl_->limits = limits;
  impl_->handler = std::move(handler);
}

HttpListener::~HttpListener() { Stop(); }

int HttpListener::Start(const std::string& host, int port) {
  int bound = Bind(host, port);
  Serve();
  return bound;
}

int HttpListener::Bind(const std::string& host, int port) {
  if (impl_->http) throw std::runtime_error("catgame-server: already started");
  impl_->registry.Reset();
  auto http = std::make_unique<BoundedServer>(impl_->limits, impl_->registry);
  Impl* impl = impl_.get();
  auto precheck = [impl](const httplib::Request& request, httplib::Response& response) {
    const char* reason = "";
    int status = RefusalBeforeBody(request, impl->limits.maxBodyBytes, reason);
    if (status != 0) RefuseAndClose(response, status, reason);
    return status;
  };
  http->set_expect_100_continue_handler(
      [precheck](const httplib::Request& request, httplib::Response& response) {
        int status = precheck(request, response);
        return status != 0 ? status : 100;
      });
  http->set_pre_routing_handler([precheck](const httplib::Request& request, httplib::Response& response) {
    if (currentConnection != nullptr) {
      currentConnection->routed = true;
      currentConnection->stream->EndOfHead();
    }
    return precheck(request, response) != 0 ? httplib::Server::HandlerResponse::Handled
                                            : httplib::Server::HandlerResponse::Unhandled;
  });
  http->Post(R"(/(.+))",
             [impl](const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& reader) { impl->Serve(request, response, reader); });
  int bound = port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error(fmt::format("catgame-server: cannot listen on {}:{}", host, port));
  http->WidenBacklog();
  impl_->http = std::move(http);
  impl_->acceptorEnded = false;
  return bound;
}

void HttpListener::Serve() {
  if (!impl_->http) throw std::runtime_error("catgame-server: not bound");
  if (impl_->acceptor.joinable()) return;
  BoundedServer* raw = impl_->http.get();
  Impl* impl = impl_.get();
  raw->BeginIdleWatch();
  // The socket listens already: a client may connect at once, its connection is accepted when the thread
  // runs. Serve does not wait for that, Stop does.
  impl_->acceptor = std::thread([raw, impl] {
    raw->listen_after_bind();
    impl->acceptorEnded = true;
  });
}

void HttpListener::Stop() {
  if (!impl_ || !impl_->http) return;
  impl_->registry.StopAll();
  impl_->http->StopIdleWatch();
  if (impl_->acceptor.joinable()) {
    // The library's stop reaches only a server that is listening.
    while (!impl_->http->is_running() && !impl_->acceptorEnded) std::this_thread::yield();
    impl_->http->stop();
    impl_->acceptor.join();
  } else {
    impl_->http->CloseUnserved();
  }
  impl_->http.reset();
}

}  // namespace LocalServer
