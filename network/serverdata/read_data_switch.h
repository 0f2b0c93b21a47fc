#pragma once
// The reader switch as the login scene calls it (the switch itself names every feature's records).

namespace GameNetwork {

class ISwitchReadDataFacade {
 public:
  virtual ~ISwitchReadDataFacade() = default;
  // Installs file-backed or in-memory readers by the recorded server data version.
  virtual void SetUp() = 0;
};

}  // namespace GameNetwork
