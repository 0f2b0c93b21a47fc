/*
 * Keeps two things about versions: a named scene object carrying the recorder component, and a
 * text file holding the last update version as one number. Ensure finds or creates the object, and
 * RecordServerVersionTool looks it up again on each call. The file reader falls back to the
 * default version when the file cannot be read or parsed.
 */
#include "network/serverdata/server_version.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/int_parser.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

// Keeps the object across scene loads, so a recorder made in one scene can be found by name in the
// next.
void ServerVersionRecorder::Awake() { GetGameObject().DontDestroyOnLoad(); }

// Returns the recorder already on the named object if there is one, and creates object and
// component otherwise.
ServerVersionRecorder& ServerVersionRecorder::Ensure(Engine::Runtime& runtime) {
  if (auto* object = runtime.FindAny(kObjectName)) {
    if (auto* recorder = object->GetComponent<ServerVersionRecorder>()) return *recorder;
  }
  return *runtime.CreateObject(kObjectName).AddComponent<ServerVersionRecorder>();
}

// Unlike Ensure, this never creates the recorder: a missing object and an object without the
// component both throw.
ServerVersionRecorder& RecordServerVersionTool::GetRecorder() const {
  Engine::GameObject* object = runtime_->FindAny(ServerVersionRecorder::kObjectName);
  ServerVersionRecorder* recorder = object ? object->GetComponent<ServerVersionRecorder>() : nullptr;
  if (recorder == nullptr) {
    throw GameFramework::NullReferenceException(
        "class RecordServerVersionTool->GetRecorder: no scene object \"" +
        std::string(ServerVersionRecorder::kObjectName) + "\"");
  }
  return *recorder;
}

// Throws through GetRecorder when there is no recorder to destroy.
void RecordServerVersionTool::DestroyServerVersionRecorder() { GetRecorder().GetGameObject().Destroy(); }

// The folders pointer is dereferenced during construction, so it must not be null.
ClientLastUpdateTimeLocalTxtReader::ClientLastUpdateTimeLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/ServerLastUpdateVersion.txt", "ServerLastUpdateVersion.txt") {}

// Writes only when the file is missing, so a version already stored is kept.
void ClientLastUpdateTimeLocalTxtReader::WriteDefaultData() {
  if (!file_.Exists()) WriteUpdateTime(defaultVersion_);
}

// Stores plain decimal text, 12 as "12", which GetUpdateDataVersion parses back.
void ClientLastUpdateTimeLocalTxtReader::WriteUpdateTime(int version) {
  file_.Write(std::to_string(version));
}

int ClientLastUpdateTimeLocalTxtReader::GetUpdateDataVersion() {
  try {
    return GameFramework::ParseIntCell(file_.ReadFirstLine());
  } catch (const std::exception&) {
    // Read and parse failures both arrive here, so this message does not tell which of them
    // happened.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Cannot find file path : " + file_.Path());
  }
  // Reached only after a failure. The write stands outside the try, so its own exceptions go to
  // the caller.
  WriteUpdateTime(defaultVersion_);
  return defaultVersion_;
}

// ServerVersionRecorder is not listed, as Ensure creates it with AddComponent.
ENGINE_DI_FACTORY(ClientLastUpdateTimeLocalTempReader)
ENGINE_DI_FACTORY(ClientLastUpdateTimeLocalTxtHolder)
ENGINE_DI_FACTORY(ClientLastUpdateTimeLocalTxtReader)
ENGINE_DI_FACTORY(RecordServerVersionTool)
ENGINE_DI_FACTORY(PersistentDataUpdateChecker)

}  // namespace GameNetwork
