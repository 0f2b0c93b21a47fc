/*
 * Reads each table from row 1 through the shared loader before recording it, so a read that throws
 * leaves no record.
 */
#include "framework/definitions/stand_in_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameFramework {

void StandInTableLoader::Read_(const char* name, const std::string& path, bool transpose) {
  auto table = transpose ? csvTableLoader_->LoadTranspose(path, 1, 1) : csvTableLoader_->Load(path, 1);
  recorder_->Record({name, path, table->GetTotalCounts()});
}

ENGINE_DI_FACTORY(StandInLoadRecorder)

}  // namespace GameFramework
