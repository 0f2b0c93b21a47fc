#pragma once
// The request log: one "Send" line per request and one "Recv" line per answer, at Info in the game log.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameNetwork {

class ProtocolPackage;

// One line's fields; the writer holds one and rewrites it for every line.
class ProtocolLogData {
 public:
  std::string status;
  std::string url;
  std::string content;
  // "[Status]:{0} [URL]:{1} [Content]:{2} " (ends with a blank).
  std::string ToString() const;
};
ENGINE_DI_FACTORY_DECL(ProtocolLogData)

class ProtocolLogFileWriter {
 public:
  using Inject = Engine::DI::Deps<ProtocolLogData>;
  ProtocolLogFileWriter();
  explicit ProtocolLogFileWriter(std::shared_ptr<ProtocolLogData> protocolLogData)
      : protocolLogData_(std::move(protocolLogData)) {}
  void LogTransmit(const ProtocolPackage& package);
  void LogReceive(const ProtocolPackage& package);
  static void WriteToLogFile(const std::string& line);

 private:
  std::shared_ptr<ProtocolLogData> protocolLogData_;
};
ENGINE_DI_FACTORY_DECL(ProtocolLogFileWriter)

// The JSON text with the values of members that carry receipts or tokens replaced by "***", at any depth.
// Such members: "Payload", and every member whose name holds "token" or "receipt" (any case).
// A text that is not JSON is returned unchanged.
std::string MaskSecrets(const std::string& jsonText);

}  // namespace GameNetwork
