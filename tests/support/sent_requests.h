#pragma once
// The requests a run sent, read back from its game log's "Send" lines: the path after the server's address
// and the body as JSON.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/logging/loggers.h"

namespace TestSupport {

struct SentRequest {
  std::string path;  // "AddPlayerPetIntimacy", "Player/AddPassEXP"
  nlohmann::json body;
};

inline std::vector<SentRequest> SentRequests(const Logging::MemoryLogger& log) {
  std::vector<SentRequest> sent;
  for (const auto& line : log.Lines()) {
    const auto at = line.text.find("Send [URL]:");
    const auto content = line.text.find(" [Content]:");
    if (at == std::string::npos || content == std::string::npos) continue;
    const std::string url = line.text.substr(at + 11, content - at - 11);
    const auto host = url.find("//");
    const auto slash = url.find('/', host == std::string::npos ? 0 : host + 2);
    sent.push_back({slash == std::string::npos ? url : url.substr(slash + 1),
                    nlohmann::json::parse(line.text.substr(content + 11), nullptr, false)});
  }
  return sent;
}

inline std::vector<std::string> SentPaths(const Logging::MemoryLogger& log) {
  std::vector<std::string> paths;
  for (const auto& request : SentRequests(log)) paths.push_back(request.path);
  return paths;
}

}  // namespace TestSupport
