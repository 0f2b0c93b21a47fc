/*
 * Builds a working table loader from a folder description, which a test can take from
 * ShippedAssets or fill in itself. The loader and its transpose handler get separate file scanners
 * over the same folders object.
 */
#pragma once
// The scene's CSV table loader, wired by hand as the container would.
#include <memory>

#include "framework/application_folders.h"
#include "framework/files/csv_table_loader.h"
#include "framework/logging/content_builder.h"

namespace TestSupport {

inline std::shared_ptr<GameFramework::CsvTableLoader> MakeCsvTableLoader(
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<GameFramework::CSVTransposeHandler>* transposeOut = nullptr) {
  auto transpose = std::make_shared<GameFramework::CSVTransposeHandler>(
      std::make_shared<GameFramework::FileScanner>(folders), std::make_shared<Logging::CsvContentBuilder>());
  // The caller receives the very handler the loader uses, not a second one; null skips this.
  if (transposeOut) *transposeOut = transpose;
  return std::make_shared<GameFramework::CsvTableLoader>(
      std::make_shared<GameFramework::FileScanner>(folders), transpose,
      std::make_shared<GameFramework::CsvTable>());
}

// The shipped asset folder of this checkout.
inline std::shared_ptr<GameFramework::ApplicationFolders> ShippedAssets() {
  // A new object on each call, so changing its paths does not affect another caller.
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
  return folders;
}

}  // namespace TestSupport
