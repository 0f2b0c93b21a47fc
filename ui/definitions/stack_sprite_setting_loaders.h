#pragma once
// The coin-pile and diamond-pile threshold loaders: cell 1 of each row after the header is a threshold.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameUI {

class StackSpriteSettingTable;
class StackCoinSpriteSettingTable;
class StackDiamondSpriteSettingTable;

// A cell that is not a decimal integer raises a format error naming the file.
void LoadStackSpriteThresholds(GameFramework::CsvTableLoader& loader, const std::string& filePath,
                               StackSpriteSettingTable& table);

class StackCoinSpriteSettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, StackCoinSpriteSettingTable>;
  StackCoinSpriteSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader,
                               std::shared_ptr<StackCoinSpriteSettingTable> table)
      : loader_(std::move(loader)), table_(std::move(table)) {}
  void Load(const std::string& filePath);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
  std::shared_ptr<StackCoinSpriteSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(StackCoinSpriteSettingLoader)

class StackDiamondSpriteSettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, StackDiamondSpriteSettingTable>;
  StackDiamondSpriteSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader,
                                  std::shared_ptr<StackDiamondSpriteSettingTable> table)
      : loader_(std::move(loader)), table_(std::move(table)) {}
  void Load(const std::string& filePath);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
  std::shared_ptr<StackDiamondSpriteSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(StackDiamondSpriteSettingLoader)

}  // namespace GameUI
