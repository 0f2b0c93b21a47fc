/*
 * Writes the request log and masks secrets in JSON text. For each line the writer refills its one
 * ProtocolLogData, formats it and passes it to the game log at Info. Content goes through
 * MaskSecrets first, which parses the text, walks it recursively and serialises it again only if
 * something was replaced.
 */
#include "network/protocol/protocol_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

namespace {

bool IsSecretMember(const std::string& name) {
  std::string lower = name;
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "payload" || lower.find("token") != std::string::npos ||
         lower.find("receipt") != std::string::npos;
}

// True when something was masked.
bool Mask(nlohmann::ordered_json& json) {
  bool masked = false;
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      // Null and empty strings stay visible, so the log still shows that a secret was absent.
      // {"Payload":{"x":1},"AccessToken":""} becomes {"Payload":"***","AccessToken":""}.
      if (IsSecretMember(key) && !value.is_null() &&
          !(value.is_string() && value.get_ref<const std::string&>().empty())) {
        value = "***";
        masked = true;
      } else {
        masked |= Mask(value);
      }
    }
  } else if (json.is_array()) {
    // The |= operator evaluates its right side even when masked is already true; a
    // short-circuiting || would skip the elements after the first hit.
    for (auto& element : json) masked |= Mask(element);
  }
  return masked;
}

}  // namespace

std::string ProtocolLogData::ToString() const {
  return fmt::format("[Status]:{0} [URL]:{1} [Content]:{2} ", status, url, content);
}

std::string MaskSecrets(const std::string& jsonText) {
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
  // When nothing was masked the original text is returned, which keeps its own spacing.
  if (json.is_discarded() || !Mask(json)) return jsonText;
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ProtocolLogFileWriter::ProtocolLogFileWriter() : ProtocolLogFileWriter(std::make_shared<ProtocolLogData>()) {}

void ProtocolLogFileWriter::LogTransmit(const ProtocolPackage& package) {
  protocolLogData_->status = "Send";
  protocolLogData_->url = package.url;
  protocolLogData_->content = MaskSecrets(package.ToJsonString());
  WriteToLogFile(protocolLogData_->ToString());
}

void ProtocolLogFileWriter::LogReceive(const ProtocolPackage& package) {
  protocolLogData_->status = "Recv";
  protocolLogData_->url = package.url;
  protocolLogData_->content = MaskSecrets(package.respondContext);
  WriteToLogFile(protocolLogData_->ToString());
}

void ProtocolLogFileWriter::WriteToLogFile(const std::string& line) {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info, line);
}

ENGINE_DI_FACTORY(ProtocolLogFileWriter)
ENGINE_DI_FACTORY(ProtocolLogData)

}  // namespace GameNetwork
