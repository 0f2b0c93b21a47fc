#pragma once
// The game server's base address (a setting, always ending with "/") and the join of base + path.
#include <string>

namespace GameNetwork {

// Default base address: the game server over https on port 8087.
inline constexpr const char* kDefaultServerBaseAddress = "https://catgame.example.net:8087/";

class WebURL {
 public:
  explicit WebURL(std::string baseAddress = kDefaultServerBaseAddress);
  void SetWebUrl(std::string baseAddress);
  const std::string& GetBaseAddress() const { return url_; }
  // Base address followed by the path text, by plain concatenation ("Player/AddPassEXP").
  std::string Join(const std::string& path) const { return url_ + path; }

 private:
  std::string url_;
};

}  // namespace GameNetwork
