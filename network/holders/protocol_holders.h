#pragma once
// Holders of the last answers of "AddPlayerPetIntimacy" and "GetServerInfo", read by several features.
#include <string>

#include "engine/container/deps.h"

namespace GameNetwork {

// A cat's id, level and intimacy after its last intimacy change (or its current values when it gained
// nothing).
class AddPlayerPetIntimacyProtocolHolder {
 public:
  void SetPetState(int petId, int petLevel, int petIntimacy) {
    petId_ = petId;
    petLevel_ = petLevel;
    petIntimacy_ = petIntimacy;
  }
  int GetPetId() const { return petId_; }
  int GetPetLevel() const { return petLevel_; }
  int GetPetIntimacy() const { return petIntimacy_; }

 private:
  int petId_ = 0;
  int petLevel_ = 0;
  int petIntimacy_ = 0;
};

// The server's version text from "GetServerInfo"; empty until it arrives.
class GetServerInfoProtocolHolder {
 public:
  void SetServerVersion(std::string text) { serverVersion_ = std::move(text); }
  const std::string& GetServerVersion() const { return serverVersion_; }

 private:
  std::string serverVersion_;
};
ENGINE_DI_FACTORY_DECL(GetServerInfoProtocolHolder)

}  // namespace GameNetwork
