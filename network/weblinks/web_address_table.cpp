/*
 * Fills a shared table with symbol and address pairs from a CSV file and looks addresses up by
 * symbol. Load has to run before the lookups, since the table starts empty, and a second Load
 * appends to the rows already there.
 */
#include "network/weblinks/web_address_table.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/text_split.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

using Logging::GameLogger;
using Logging::LogLevelEnum;

std::optional<WebAddressData> WebAddressTable::Get(const std::string& webSymbol) const {
  for (const auto& data : dataSlot_) {
    if (data.webSymbol == webSymbol) return data;
  }
  return std::nullopt;
}

std::string WebAddressTable::GetAddressOrEmpty(const std::string& webSymbol) const {
  if (auto data = Get(webSymbol)) return data->webAddress;
  GameLogger::Log(LogLevelEnum::Error, "web address not found, symbol: " + webSymbol);
  return "";
}

void WebAddressLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    std::vector<std::string> cells = GameFramework::SplitAt(table->GetRowData(i), ',');
    // Cells 2 and 3 are read below, so "a,b,c,d" gives symbol c with address d, while "a,b,c" is
    // logged and skipped.
    if (cells.size() < 4) {
      // The logged row number counts from one: i = 0 is reported as row 1.
      GameLogger::Log(LogLevelEnum::Error,
                      fmt::format("web address row skipped, fewer than four cells: {} row {}: {}", fileName,
                                  i + 1, table->GetRowData(i)));
      continue;
    }
    webAddressTable_->Add({cells[2], cells[3]});
  }
}

ENGINE_DI_FACTORY(WebAddressTable)
ENGINE_DI_FACTORY(WebAddressLoader)

}  // namespace GameNetwork
