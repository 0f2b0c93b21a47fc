#pragma once
// The account of the running game: the player id every request carries, the four balances and the
// server's switches, as the server last reported them. One per scene container.
#include <optional>
#include <string>

#include "engine/container/deps.h"

namespace GameNetwork {

class AccountInfo {
 public:
  // None until the first "GetPlayerID" answer; then the server's text, "-1" for a device without an
  // account (the login scene creates one then).
  std::optional<std::string> playerId;
  int CurrentCredits = 0;
  int CurrentDiamonds = 0;
  int CurrentYarns = 0;
  int CurrentSilverVines = 0;
  // Outside user id of the last successful Facebook or Apple login.
  std::string FBPlayerID;
  bool isBindingFB = false;
  int CurrentDataVersion = 0;
  bool EnableAD = false;

  bool IsBoundThirdParty() const { return isBindingFB; }
  // Whether a "GetPlayerID" answer has set the id ("-1" included).
  bool HasPlayerId() const { return playerId.has_value(); }
  // The id a request carries: empty while none has arrived.
  const std::string& PlayerIdText() const {
    static const std::string kNone;
    return playerId ? *playerId : kNone;
  }
};
ENGINE_DI_FACTORY_DECL(AccountInfo)

}  // namespace GameNetwork
