#include "network/records/protocol_package.h"

namespace GameNetwork {

std::unique_ptr<ProtocolPackage> ProtocolPackage::Clone() const {
  return std::make_unique<ProtocolPackage>(*this);
}

// A bare package has no fields of its own.
std::string ProtocolPackage::ToJsonString() const { return "{}"; }

std::vector<std::uint8_t> ProtocolPackage::ToBytes() const {
  std::string text = ToJsonString();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace GameNetwork
