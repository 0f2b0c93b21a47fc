#pragma once
// The server's HTTP side: POST requests on one address, served by a pool of workers while idle keep-alive
// connections wait together on one watcher, with the limits that keep slow, idle or oversized requests
// from holding the server.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace LocalServer {

struct ServerReply;

struct HttpLimits {
  // Decoded request body, whatever the framing.
  std::size_t maxBodyBytes = 1 << 20;
  // Request line and header block together.
  std::size_t maxHeadBytes = 64 << 10;
  // From a request's first byte to its last body byte.
  std::chrono::milliseconds requestDeadline{10'000};
  // How long a kept-alive connection may wait for its next request; it waits without holding a worker.
  std::chrono::milliseconds keepAliveTimeout{5'000};
  // Requests served on one connection before it is closed.
  std::size_t requestsPerConnection = 10'000;
  // Requests served at once; later ones wait for a free worker.
  std::size_t maxWorkers = 256;
};

class HttpListener {
 public:
  // Answers one request: path without the leading "/", body, "Authorization" and request-id values.
  using Handler = std::function<ServerReply(const std::string& path, const std::string& body,
                                            const std::string& authorization, const std::string& requestId)>;

  HttpListener(HttpLimits limits, Handler handler);
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;
  ~HttpListener();

  // Listens on host:port (0 takes any free port) and returns the bound port; throws when it cannot bind.
  int Start(const std::string& host, int port);
  // Start in two steps: Bind listens (connections wait in the backlog) and returns the port, Serve makes
  // the threads that accept and answer them.
  int Bind(const std::string& host, int port);
  void Serve();
  // Stops accepting, ends idle and unfinished requests at once, lets running handlers answer.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace LocalServer
