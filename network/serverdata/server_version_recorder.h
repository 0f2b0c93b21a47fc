#pragma once
// The server's data version, kept on the scene object "ServerVersionRecorder" that survives scene loads:
// the login scene stores the "GetPlayerID" answer's version there and the main scene reads it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace GameNetwork {

class ServerVersionRecorder : public Engine::Component {
 public:
  static constexpr const char* kObjectName = "ServerVersionRecorder";
  void SetServerDataVersion(int version) { serverDataVersion_ = version; }
  int GetServerDataVersion() const { return serverDataVersion_; }

 protected:
  // Marks its object kept across scene loads as soon as the engine creates it.
  void Awake() override;

 private:
  int serverDataVersion_ = 0;
};

// Reaches the recorder by finding its object by name on every access.
class RecordServerVersionTool {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit RecordServerVersionTool(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}
  int GetServerDataVersion() const { return GetRecorder().GetServerDataVersion(); }
  // Stores the server data version.
  void RecordBoundAccount(int version) { GetRecorder().SetServerDataVersion(version); }
  // The recorder; the first access places its object (kept across loads) when none exists yet.
  ServerVersionRecorder& GetRecorder() const;
  void DestroyServerVersionRecorder();

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
};

}  // namespace GameNetwork
