#pragma once
// The game server's base address (a setting, always ending with "/") and the join of base + path.
#include <string>

#include "network/records/server_paths.h"

namespace GameNetwork {

// Default base address: the game server over https on port 8087.
inline constexpr const char* kDefaultServerBaseAddress = "https://catgame.example.net:8087/";

class WebURL {
 public:
  explicit WebURL(std::string baseAddress = kDefaultServerBaseAddress);
  void SetWebUrl(std::string baseAddress);
  const std::string& GetBaseAddress() const { return url_; }
  // Base address followed by the path text, by plain concatenation ("Player/AddPassEXP").
  std::string Join(std::string_view path) const { return url_ + std::string(path); }

  // One method per path, named as the path list names it (GetPlayerID(), AddItem() for
  // "Player/Item/AddCount", AddPassEXP(), ...): the base address followed by the path text.
#define CATGAME_WEB_URL_PATH_METHOD_(method, text) \
  std::string method() const { return Join(ServerPaths::method); }
  CATGAME_SERVER_PATHS(CATGAME_WEB_URL_PATH_METHOD_)
#undef CATGAME_WEB_URL_PATH_METHOD_
  // "DeleteAccount": the client never sends it.
  std::string GetDeleteAccountURL() const { return Join(ServerPaths::DeleteAccount); }

 private:
  std::string url_;
};

}  // namespace GameNetwork
