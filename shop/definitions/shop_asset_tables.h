#pragma once
// The shop's own data assets (CSV tables under the asset folder): reading their rows with every bad row
// logged and left out, and binding a table as the scene's constant.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "framework/application_folders.h"

namespace GameLogic::IAPSystem {

// Calls readRow with the cells of each row after the header. A row whose readRow throws is logged at Error
// under the table's label with its line and left out; a missing file is logged with missingText. Answers
// whether the file was read.
bool ReadShopAssetRows(const std::string& path, const std::string& label, const std::string& missingText,
                       const std::function<void(const std::vector<std::string>& cells)>& readRow);

// Binds the given table, else the file under the asset folder read when first asked for.
template <class Table>
void BindShopAssetTable(Engine::DI::Kernel& kernel, std::shared_ptr<Table> table, const char* file,
                        Table (*read)(const std::string& path)) {
  if (table) {
    kernel.Bind<Table>().ToConstant(std::move(table));
    return;
  }
  kernel.Bind<Table>()
      .ToMethod([file, read](Engine::DI::Context& context) {
        const auto folders = context.GetKernel().template Get<GameFramework::ApplicationFolders>();
        return std::make_shared<Table>(read(folders->assetPath + file));
      })
      .InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
