#pragma once
// The operations of Package<Self>. Include only from the .cpp file that instantiates a group's request
// records (`template class Package<Record>;`), or from a test that declares records of its own.
#include <memory>
#include <string>

#include "network/records/protocol_package.h"

namespace GameNetwork {

template <class Self>
std::unique_ptr<ProtocolPackage> Package<Self>::Clone() const {
  return std::make_unique<Self>(static_cast<const Self&>(*this));
}

template <class Self>
std::string Package<Self>::ToJsonString() const {
  return ToJsonText(static_cast<const Self&>(*this));
}

}  // namespace GameNetwork
