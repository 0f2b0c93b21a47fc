/*
 * Runs the definition tables of the main scene and, when one fails, logs which table it was. SetUp
 * hands over to the runner's RunAll_, which calls Run on each table in list order. If a table
 * throws, the runner calls ReportFailedTableStep and then rethrows, so the tables after it stay
 * unloaded. The assertions check at compile time the same list the runner is built from.
 */
#include "game/definitions/game_definition_loader.h"

#include <fmt/format.h>

#include "achievements/definitions/achievement_csv_loader.h"
#include "engine/container/factory.h"
#include "engine/container/type_name.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "network/weblinks/web_address_table.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/probability_tables.h"
#include "ui/definitions/stack_sprite_setting_loaders.h"

namespace GameFramework {

// Checked once here rather than in every file that includes the list.
static_assert(kRunsFromOneWithoutGaps<GameDefinitionTables>,
              "the tables' steps run from 1 without a gap or a step taken twice");
static_assert(kDistinct<TableListDetail::LoadersOf<GameDefinitionTables>::type>,
              "each loader has one entry, so one instance loads its tables once");

// Only logs; the caller rethrows the error. An empty file means the table entry has no kPath of
// its own, and the loader's type name then identifies it instead.
void ReportFailedTableStep(int firstStep, int steps, const std::string& file, const std::type_info& loader,
                           const std::exception& error) {
  const std::string table = !file.empty()
                                ? fmt::format("the definition table {}", file)
                                : fmt::format("the definition tables of {}", Engine::DI::TypeName(loader));
  // The range includes both ends, hence the minus one: firstStep 5 with steps 3 gives "steps 5-7",
  // while steps 1 gives "step 5".
  const std::string stepText = steps > 1 ? fmt::format("steps {}-{}", firstStep, firstStep + steps - 1)
                                         : fmt::format("step {}", firstStep);
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, fmt::format("Loading {} ({}) failed: {}", table,
                                                                     stepText, ExceptionFullText(error)));
}

// Nothing remembers that the tables were loaded, so a second call runs every entry again.
void GameDefinitionLoader::SetUp() { RunAll_(); }

ENGINE_DI_FACTORY(GameDefinitionLoader)

}  // namespace GameFramework
