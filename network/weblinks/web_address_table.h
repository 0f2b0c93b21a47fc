#pragma once
// Web addresses the game opens, looked up by symbol from "/WebAddress/GoogleFormAddress.csv".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameNetwork {

struct WebAddressData {
  std::string webSymbol;
  std::string webAddress;
};

class WebAddressTable {
 public:
  void Add(WebAddressData data) { dataSlot_.push_back(std::move(data)); }
  // The first record with exactly this symbol; none when no row has it.
  std::optional<WebAddressData> Get(const std::string& webSymbol) const;
  // The first record's address; a missing symbol is logged at Error and gives "".
  std::string GetAddressOrEmpty(const std::string& webSymbol) const;

 private:
  std::vector<WebAddressData> dataSlot_;
};
ENGINE_DI_FACTORY_DECL(WebAddressTable)

class WebAddressLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, WebAddressTable>;
  WebAddressLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                   std::shared_ptr<WebAddressTable> webAddressTable)
      : csvTableLoader_(std::move(csvTableLoader)), webAddressTable_(std::move(webAddressTable)) {}
  // Appends one record per row (cell 2 symbol, cell 3 address); a row of fewer than four cells is
  // skipped with an Error line.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<WebAddressTable> webAddressTable_;
};
ENGINE_DI_FACTORY_DECL(WebAddressLoader)

}  // namespace GameNetwork
