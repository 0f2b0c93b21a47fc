#pragma once
#include "engine/core/component.h"
#include "engine/core/subscription.h"

namespace GameNetwork {

// The login button of the placeholder login page: makes sure the device has an account (GetPlayerID,
// CreateAccount for a new device), records the server data version, raises the login scene's login event,
// then loads "Main" itself, since the placeholder scene loader does not. Later presses do nothing.
class StandInLoginButton : public Engine::Component {
 public:
  void Press();

 protected:
  void Awake() override;

 private:
  void AskPlayerId_(bool createWhenMissing);
  void Enter_(int serverDataVersion);

  bool pressed_ = false;
  Engine::Subscription answer_;
};

}  // namespace GameNetwork
