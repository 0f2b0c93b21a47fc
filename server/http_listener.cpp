#include "server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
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
  // Waits for a next request are bounded by the socket's own receive time-out, set here once.
  ConnectionStream(int fd, std::chrono::milliseconds keepAliveTimeout) : fd_(fd) {
    if (keepAliveTimeout.count() <= 0) return;
    timeval limit{static_cast<time_t>(keepAliveTimeout.count() / 1000),
                  static_cast<suseconds_t>(keepAliveTimeout.count() % 1000 * 1000)};
    timedReceive_ = ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)) == 0;
  }

  bool is_readable() const override { return begin_ < end_ || (Flush() && WaitForInput_(Remaining_())); }
  bool is_writable() const override { return WaitFor(fd_, POLLOUT, kWriteTimeout); }

  ssize_t read(char* ptr, size_t size) override {
    if (begin_ == end_) {
      if (!Flush()) return -1;
      ssize_t received;
      do {
        if (!inputReady_ && !WaitForInput_(Remaining_())) return -1;
        inputReady_ = false;
        received = Receive_();
      } while (received < 0 && errno == EAGAIN);
      if (received <= 0) return received;
      begin_ = 0;
      end_ = static_cast<size_t>(received);
    }
    size_t n = std::min(size, end_ - begin_);
    if (inHead_) {
      if (n > headLeft_) return -1;
      headLeft_ -= n;
      head_.append(buffer_ + begin_, n);
    }
    std::memcpy(ptr, buffer_ + begin_, n);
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

  // True when the next request's first bytes arrive within the keep-alive time-out; they are received in
  // the same call.
  bool WaitForRequest() {
    if (begin_ < end_) return true;
    if (!Flush()) return false;
    ssize_t received;
    do {
      received = ::recv(fd_, buffer_, sizeof(buffer_), timedReceive_ ? 0 : MSG_DONTWAIT);
    } while (received < 0 && errno == EINTR);
    if (received <= 0) return false;
    begin_ = 0;
    end_ = static_cast<size_t>(received);
    return true;
  }
  void BeginRequest(Clock::time_point deadline, size_t headBudget) {
    deadline_ = deadline;
    headLeft_ = headBudget;
    inHead_ = true;
    head_.clear();
  }
  // The body is bounded by its reader, not by the head's budget.
  void EndOfHead() { inHead_ = false; }
  // The request's head as it came, request line to blank line (the library reads it byte by byte).
  std::string_view Head() const { return head_; }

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
  std::string head_;
  mutable bool inputReady_ = false;
  bool timedReceive_ = false;
  mutable std::string remoteIp_, localIp_;
  mutable int remotePort_ = 0, localPort_ = 0;
  mutable bool remoteKnown_ = false, localKnown_ = false;
};

// What the handlers of the connection being served tell its loop; one per worker thread.
struct ConnectionState {
  ConnectionStream* stream = nullptr;
  bool closeAfter = false;
  bool drainAfter = false;
  // Whether the request reached this listener's handlers; the library answers a broken head itself.
  bool routed = false;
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
  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }
  // Reads end (a waiting read sees the end of the stream); a running handler can still answer.
  void StopAll() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (int fd : open_) ::shutdown(fd, SHUT_RD);
  }

 private:
  std::mutex mutex_;
  std::set<int> open_;
  bool stopping_ = false;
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

// The library's server with this listener's connection loop in place of its own.
class BoundedServer final : public httplib::Server {
 public:
  BoundedServer(const HttpLimits& limits, ConnectionRegistry& registry)
      : limits_(limits), registry_(registry) {
    size_t workers = limits.maxWorkers;
    new_task_queue = [workers] { return new GrowingPool(workers); };
    // What the library advertises in its Keep-Alive header.
    set_keep_alive_max_count(limits.requestsPerConnection);
    set_keep_alive_timeout(std::max<time_t>(1, limits.keepAliveTimeout.count() / 1000));
    set_payload_max_length(limits.maxBodyBytes);
    set_tcp_nodelay(true);
  }

  // The library listens with a backlog of 5: a burst of connections would wait for the clients' SYN
  // retries (a second each). Listening again on the bound socket widens it.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  bool process_and_close_socket(socket_t sock) override {
    if (registry_.Add(sock)) {
      ConnectionStream stream(sock, limits_.keepAliveTimeout);
      ConnectionState state{&stream};
      currentConnection = &state;
      for (size_t served = 0; served < limits_.requestsPerConnection; ++served) {
        if (!stream.WaitForRequest() || registry_.Stopping()) break;
        stream.BeginRequest(Clock::now() + limits_.requestDeadline, limits_.maxHeadBytes);
        bool closed = false;
        bool last = served + 1 == limits_.requestsPerConnection;
        state.routed = false;
        bool answered = process_request(stream, last, closed, nullptr) && stream.Flush();
        if (!answered || closed || !state.routed || state.closeAfter) break;
      }
      if (state.drainAfter) stream.DrainBeforeClose();
      stream.Flush();
      currentConnection = nullptr;
      registry_.Remove(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
  }

  const HttpLimits limits_;
  ConnectionRegistry& registry_;
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(const std::string& a, std::string_view b) {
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
    std::string name(line.substr(0, colon));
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
    RequestHeaders headers(request.headers);
    ServerReply reply = handler(request.matches[1], body, RequestHeaders::ValueOf(headers.authorization),
                                RequestHeaders::ValueOf(headers.requestId));
    response.status = reply.status;
    response.set_content(reply.body, reply.status == 200 ? "application/json" : "text/plain");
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
  BoundedServer* raw = http.get();
  impl_->http = std::move(http);
  impl_->acceptor = std::thread([raw] { raw->listen_after_bind(); });
  // Stop() only reaches a server that is already listening.
  while (!raw->is_running()) std::this_thread::yield();
  return bound;
}

void HttpListener::Stop() {
  if (!impl_ || !impl_->http) return;
  impl_->registry.StopAll();
  impl_->http->stop();
  if (impl_->acceptor.joinable()) impl_->acceptor.join();
  impl_->http.reset();
}

}  // namespace LocalServer
