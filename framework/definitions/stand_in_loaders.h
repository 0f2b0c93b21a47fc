#pragma once
// The shape of a stand-in for a table loader. Each keeps the feature's class name, records its call and path,
// and reads its table the way the real loader will (so the shared table, missing files and broken files
// behave as in the game). Each owner declares its stand-ins in its own namespace; its real loaders replace
// them in place.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/application_folders.h"

namespace GameFramework {

class CsvTableLoader;

// What the stand-ins were asked to do, in call order.
class StandInLoadRecorder {
 public:
  struct Call {
    std::string name;  // "Class::Operation"
    std::string path;  // "" for calls without a file
    int rows = 0;      // rows the table read held
  };
  void Record(Call call) { calls_.push_back(std::move(call)); }
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};
ENGINE_DI_FACTORY_DECL(StandInLoadRecorder)

// One table read row-wise from start row 1, or column-wise (start row 1, start column 1).
class StandInTableLoader {
 public:
  using Inject = Engine::DI::Deps<CsvTableLoader, StandInLoadRecorder>;
  StandInTableLoader(std::shared_ptr<CsvTableLoader> csvTableLoader,
                     std::shared_ptr<StandInLoadRecorder> recorder)
      : csvTableLoader_(std::move(csvTableLoader)), recorder_(std::move(recorder)) {}

 protected:
  void Read_(const char* name, const std::string& path, bool transpose = false);
  void RecordCall_(const char* name) { recorder_->Record({name, "", 0}); }

 private:
  std::shared_ptr<CsvTableLoader> csvTableLoader_;
  std::shared_ptr<StandInLoadRecorder> recorder_;
};

// Loaders that build their own paths under the asset folder.
class StandInFolderLoader : public StandInTableLoader {
 public:
  using Inject = Engine::DI::Deps<CsvTableLoader, StandInLoadRecorder, ApplicationFolders>;
  StandInFolderLoader(std::shared_ptr<CsvTableLoader> csvTableLoader,
                      std::shared_ptr<StandInLoadRecorder> recorder,
                      std::shared_ptr<const ApplicationFolders> folders)
      : StandInTableLoader(std::move(csvTableLoader), std::move(recorder)), folders_(std::move(folders)) {}

 protected:
  void ReadAsset_(const char* name, const std::string& relative) {
    Read_(name, folders_->assetPath + relative);
  }

 private:
  std::shared_ptr<const ApplicationFolders> folders_;
};

}  // namespace GameFramework

#define CATGAME_STAND_IN_LOADER(Name)                                   \
  class Name : public GameFramework::StandInTableLoader {               \
   public:                                                              \
    using StandInTableLoader::StandInTableLoader;                       \
    void Load(const std::string& path) { Read_(#Name "::Load", path); } \
  };                                                                    \
  ENGINE_DI_FACTORY_DECL(Name)
#define CATGAME_STAND_IN_TRANSPOSE_LOADER(Name)                               \
  class Name : public GameFramework::StandInTableLoader {                     \
   public:                                                                    \
    using StandInTableLoader::StandInTableLoader;                             \
    void Load(const std::string& path) { Read_(#Name "::Load", path, true); } \
  };                                                                          \
  ENGINE_DI_FACTORY_DECL(Name)
