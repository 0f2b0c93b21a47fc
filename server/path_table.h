#pragma once
// How the server's paths are written: each path parses its request record, checks who sends it, changes
// the player state through the store and fills its answer record. Internal to the server library.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/records/record_json.h"
#include "server/server_data.h"

namespace LocalServer {

class PlayerStore;
struct PurchaseReceipt;

class Sessions;

// Thrown when a resend's first answer is found: the dispatcher answers it and changes nothing.
struct ReplayedAnswer {
  std::string body;
};

// What one request may use while its transaction is open.
struct RequestContext {
  PlayerStore& store;
  const ServerData& data;
  Sessions& sessions;
  const std::function<std::optional<std::string>(const PurchaseReceipt&)>& receiptVerifier;
  const std::function<std::optional<std::string>(const std::string&, const std::string&)>& identityVerifier;
  std::chrono::system_clock::time_point now;
  // The request's own texts, alive for the whole request.
  const std::string& path;
  const std::string& authorization;
  const std::string& requestId;
  // SHA-256 of the body, for telling a resend from a reused request id.
  std::string bodyDigest;
  bool changesState = false;
  const std::function<void(const std::string&)>& log;
  // The player the request was authorized for.
  std::optional<std::int64_t> player;
  // Session token to add to the answer ("GetPlayerID", "CreateAccount").
  std::optional<std::string> sessionToken;

  // The player named by a request's `PlayerID`, once the bearer token is checked to belong to it; a
  // resend of an applied change is answered from its first answer here (throws ReplayedAnswer).
  std::int64_t Authorize(const std::string& playerId);
  // The same for the requests that name the device instead ("UpdatePlayerClientVersion").
  std::int64_t AuthorizeDevice(const std::string& deviceId);
  // Whether a money purchase's receipt is confirmed by the store, pays for the product the client's product
  // table maps to the goods, and is unused (it is then marked used, in the request's transaction, so a
  // counted purchase stays counted across restarts). No receipt, another product's or a used one is the
  // purchase's `Result` false; a receipt the store did not confirm throws Forbidden (403).
  bool AcceptReceipt(std::int64_t player, const PurchaseReceipt& receipt);
  // Whether this is the client's replay of a purchase already counted with this receipt for the same player
  // and goods: answered `Result` true, granting nothing again.
  bool IsCountedReceipt(std::int64_t player, const PurchaseReceipt& receipt);
  // Logs a game refusal that is answered as a result (`Result` false or the unchanged state): what a
  // correct client may send in ordinary play is no error.
  void Decline(const std::string& reason) const;
};

enum class Effect { Read, Change };

using PathHandler = std::function<std::string(RequestContext&, std::string_view body)>;
struct PathRoute {
  Effect effect = Effect::Read;
  PathHandler handler;
};
using PathTable = std::map<std::string, PathRoute, std::less<>>;

// Registers a path whose handler takes the parsed request and fills a fresh answer.
template <class Request, class Answer, class Handle>
void AddPath(PathTable& table, std::string_view path, Effect effect, Handle handle) {
  table[std::string(path)] = PathRoute{effect, [handle](RequestContext& context, std::string_view body) {
                                         Request request = GameNetwork::ParseRecord<Request>(body);
                                         Answer answer;
                                         handle(context, request, answer);
                                         return ToJsonText(answer);
                                       }};
}

// A table the server ships as it is, parsed once when the paths are set up.
template <class Answer>
std::shared_ptr<const Answer> ShippedDefinition(const ServerData& data, std::string_view path) {
  return std::make_shared<const Answer>(GameNetwork::ParseRecord<Answer>(data.Definition(path)));
}

// A path that answers a table the server ships as it is: parsed once here, copied into every answer
// (with the asker's id where the answer carries one).
template <class Request, class Answer>
void AddDefinitionPath(PathTable& table, const ServerData& data, std::string_view path) {
  auto definition = ShippedDefinition<Answer>(data, path);
  AddPath<Request, Answer>(table, path, Effect::Read,
                           [definition](RequestContext& c, const Request& r, Answer& a) {
                             c.Authorize(r.PlayerID);
                             a = *definition;
                             if constexpr (requires { a.PlayerID; }) a.PlayerID = r.PlayerID;
                           });
}

// The server's calendar day (UTC): login days and daily purchase limits are counted by it.
inline std::int64_t ServerDayNumber(std::chrono::system_clock::time_point now) {
  return std::chrono::duration_cast<std::chrono::hours>(now.time_since_epoch()).count() / 24;
}

// The player id text the records carry.
inline std::string PlayerIdText(std::int64_t player) { return std::to_string(player); }

// Each group of paths adds its routes.
// availableClientVersion replaces the rules' oldest accepted build when given.
void AddAccountPaths(PathTable& table, const ServerData& data,
                     std::optional<int> availableClientVersion = {});
void AddPetPaths(PathTable& table, const ServerData& data);
void AddRoomPaths(PathTable& table, const ServerData& data);
void AddRecordPaths(PathTable& table, const ServerData& data);
void AddStorePaths(PathTable& table, const ServerData& data);
void AddRewardPaths(PathTable& table, const ServerData& data);

}  // namespace LocalServer
