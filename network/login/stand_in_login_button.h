#pragma once
#include "engine/core/component.h"

namespace GameNetwork {

// The login button of the placeholder login page: raises the login scene's login event, then loads
// "Main" itself, since the placeholder scene loader does not. Later presses do nothing.
class StandInLoginButton : public Engine::Component {
 public:
  void Press();

 protected:
  void Awake() override;

 private:
  bool pressed_ = false;
};

}  // namespace GameNetwork
