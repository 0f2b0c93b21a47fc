#pragma once
// A proxy on 127.0.0.1 in front of the game server that loses the first answer of one path: the server has
// applied the request, the client sees a 503 and resends it with the same request id.
#include <httplib.h>

#include <atomic>
#include <string>

#include "network/records/protocol_headers.h"
#include "support/loopback_server.h"

namespace TestSupport {

class LosingFirstAnswerProxy {
 public:
  // serverBase ends with "/", which the client does not take; path starts with "/".
  LosingFirstAnswerProxy(const std::string& serverBase, std::string path)
      : server_(serverBase.substr(0, serverBase.size() - 1)), path_(std::move(path)) {
    proxy_.Http().Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      httplib::Headers headers;
      for (const char* name :
           {GameNetwork::ProtocolHeaders::kAuthorization, GameNetwork::ProtocolHeaders::kRequestId}) {
        if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
      }
      auto answer = server_.Post(request.path, headers, request.body, "application/json");
      if (request.path == path_ && lost_.exchange(true) == false) {
        response.status = 503;
        return;
      }
      if (!answer) {
        response.status = 502;
        return;
      }
      response.status = answer->status;
      response.set_content(answer->body, "application/json");
    });
    proxy_.Start();
  }
  std::string Base() const { return proxy_.Url("/"); }
  bool Lost() const { return lost_; }

 private:
  httplib::Client server_;
  std::string path_;
  TestSupport::LoopbackServer proxy_;
  std::atomic<bool> lost_{false};
};

}  // namespace TestSupport
