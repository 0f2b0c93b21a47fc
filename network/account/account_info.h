#pragma once
// The account of the running game: the player id every request carries, the four balances and the
// server's switches, as the server last reported them. One per scene container.
#include <string>

namespace GameNetwork {

class AccountInfo {
 public:
  // Empty until the first "GetPlayerID" answer; "-1" means the device has no account yet.
  std::string playerId;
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
};

}  // namespace GameNetwork
