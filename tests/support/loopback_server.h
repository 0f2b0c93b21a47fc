#pragma once
// A cpp-httplib server on 127.0.0.1 at a port it picks itself; started in a thread, stopped on destruction.
#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace TestSupport {

template <typename ServerT = httplib::Server>
class BasicLoopbackServer {
 public:
  template <typename... Args>
  explicit BasicLoopbackServer(Args&&... args) : server_(std::forward<Args>(args)...) {
    server_.set_tcp_nodelay(true);
  }
  ~BasicLoopbackServer() { Stop(); }

  ServerT& Http() { return server_; }

  // Binds to a free port on 127.0.0.1 and serves in the background.
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();  // stop() before this would be lost
  }
  void Stop() {
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }
  int Port() const { return port_; }
  std::string Url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::string Url(const std::string& path) const { return Url("http", path); }

 private:
  ServerT server_;
  int port_ = -1;
  std::thread thread_;
};

using LoopbackServer = BasicLoopbackServer<>;

}  // namespace TestSupport
