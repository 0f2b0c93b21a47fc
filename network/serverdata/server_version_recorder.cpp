/*
 * Finds the object that carries the server data version by name, creates it on first access when
 * there is none, and keeps it across scene loads so that a later scene can read the stored number.
 */
#include "network/serverdata/server_version_recorder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

namespace GameNetwork {

void ServerVersionRecorder::Awake() {
  // Only a root object is marked here; one placed under a parent is left as it is.
  if (GetGameObject().Parent() == nullptr) GetGameObject().DontDestroyOnLoad();
}

ServerVersionRecorder& RecordServerVersionTool::GetRecorder() const {
  Engine::GameObject* object = runtime_->GetSceneManager().Find(ServerVersionRecorder::kObjectName, true);
  if (object != nullptr)
    if (auto* recorder = object->GetComponent<ServerVersionRecorder>()) return *recorder;
  // A fresh recorder reports version 0 until RecordBoundAccount stores one.
  Engine::GameObject& created = runtime_->CreateObject(ServerVersionRecorder::kObjectName);
  auto* recorder = created.AddComponent<ServerVersionRecorder>();
  created.DontDestroyOnLoad();
  return *recorder;
}

void RecordServerVersionTool::DestroyServerVersionRecorder() {
  if (Engine::GameObject* object = runtime_->GetSceneManager().Find(ServerVersionRecorder::kObjectName, true))
    object->Destroy();
}

}  // namespace GameNetwork
