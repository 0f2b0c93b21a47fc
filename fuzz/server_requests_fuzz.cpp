// fuzz-sources: server network/records framework/records
// fuzz-libraries: sqlite3 httplib_debian
// Sends arbitrary requests to the local server's dispatcher, with and without the session token and
// with request ids that repeat: every answer is a refusal with a client-error status or a JSON record,
// never an internal error, a crash or a leak. Input: one flags byte, the path, a newline, the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "network/records/protocol_headers.h"
#include "server/game_server.h"

namespace {

struct Target {
  Target() {
    LocalServer::GameServerOptions options;
    options.clock = [] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)); };
    // "valid-<product>#<n>" pays for <product>.
    options.receiptVerifier = [](const LocalServer::PurchaseReceipt& receipt) -> std::optional<std::string> {
      if (receipt.receipt.rfind("valid-", 0) != 0) return std::nullopt;
      return receipt.receipt.substr(6, receipt.receipt.find('#') - 6);
    };
    options.log = [](const std::string&) {};
    server = std::make_unique<LocalServer::GameServer>(options);
    auto created = nlohmann::json::parse(
        server->Handle("CreateAccount", R"({"DeviceID":"fuzz-device","DeviceInfo":"fuzz"})").body);
    authorization = std::string(GameNetwork::ProtocolHeaders::kBearerPrefix) +
                    created[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>();
  }
  std::unique_ptr<LocalServer::GameServer> server;
  std::string authorization;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Target target;
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const uint8_t flags = data[0];
  const size_t newline = input.find('\n');
  const std::string path = input.substr(0, newline);
  const std::string body = newline == std::string::npos ? std::string() : input.substr(newline + 1);
  static const char* const kRequestIds[] = {"", "id-a", "id-b", "id-c"};
  const std::string requestId = kRequestIds[(flags >> 1) & 3];
  auto reply =
      target.server->Handle(path, body, (flags & 1) != 0 ? target.authorization : std::string(), requestId);
  if (reply.status == 200) {
    if (!nlohmann::json::accept(reply.body)) std::abort();
  } else if (reply.status < 400 || reply.status >= 500) {
    std::abort();
  }
  return 0;
}
