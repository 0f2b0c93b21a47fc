/*
 * Hands out the front line of what the base class's LoadFile returns, turning an empty result into
 * an IOException that names the path.
 */
#include "framework/localdata/local_data_loader.h"

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"

namespace GameFramework {

std::string LocalDataLoader::LoadFirstLine(const std::string& path) const {
  auto lines = LoadFile(path);
  if (lines.empty()) throw IOException("file has no first line: " + path);
  return lines.front();
}

ENGINE_DI_FACTORY(LocalDataLoader)

}  // namespace GameFramework
