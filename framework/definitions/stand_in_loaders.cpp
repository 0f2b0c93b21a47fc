#include "framework/definitions/stand_in_loaders.h"

#include "engine/container/factory.h"

#include "framework/files/csv_table_loader.h"

namespace GameFramework {

StandInTableLoader::StandInTableLoader(std::shared_ptr<CsvTableLoader> csvTableLoader,
                                       std::shared_ptr<StandInLoadRecorder> recorder)
    : csvTableLoader_(std::move(csvTableLoader)), recorder_(std::move(recorder)) {}

void StandInTableLoader::Read_(const char* name, const std::string& path, bool transpose) {
  auto table = transpose ? csvTableLoader_->LoadTranspose(path, 1, 1) : csvTableLoader_->Load(path, 1);
  recorder_->Record({name, path, table->GetTotalCounts()});
}

StandInFolderLoader::StandInFolderLoader(std::shared_ptr<CsvTableLoader> csvTableLoader,
                                         std::shared_ptr<StandInLoadRecorder> recorder,
                                         std::shared_ptr<const ApplicationFolders> folders)
    : StandInTableLoader(std::move(csvTableLoader), std::move(recorder)), folders_(std::move(folders)) {}

ENGINE_DI_FACTORY(StandInLoadRecorder)

}  // namespace GameFramework
