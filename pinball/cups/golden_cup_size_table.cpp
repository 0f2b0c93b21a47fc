/*
 * Loads the golden cups' size table from its CSV file while the object is built, with draws from
 * the injected random source.
 */
#include "pinball/cups/golden_cup_size_table.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/application_folders.h"

namespace GameLogic::PinBall {

GoldenCupSizeTable::GoldenCupSizeTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                                       std::shared_ptr<Engine::Random> random)
    : probabilityTableName(folders->assetPath + "/PinBallGame/Cup/GoldenCupSizeRandomSetting.csv"),
      probabilityTable_(GameFramework::CSVLoader(folders), std::move(random)) {
  // PayoutController selects a line in its own constructor, so the table is already filled by
  // then.
  probabilityTable_.LoadTable(probabilityTableName);
}

ENGINE_DI_FACTORY(GoldenCupSizeTable)

}  // namespace GameLogic::PinBall
