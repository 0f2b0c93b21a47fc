#pragma once
// Set once the player has entered the main scene.
namespace GameNetwork {

class PlayerLoginChecker {
 public:
  void SetPlayerLogin() { isPlayerLogin_ = true; }
  bool IsPlayerLogin() const { return isPlayerLogin_; }

 private:
  bool isPlayerLogin_ = false;
};

}  // namespace GameNetwork
