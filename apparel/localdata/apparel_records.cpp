#include "apparel/localdata/apparel_records.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(NewApparelHintLocalTxtHolder)
ENGINE_DI_FACTORY(NewApparelHintLocalTxtReader)
ENGINE_DI_FACTORY(NewApparelHintLocalTempReader)
ENGINE_DI_FACTORY(DailyScreenShotAwardLocalTxtHolder)
ENGINE_DI_FACTORY(DailyScreenShotAwardLocalTxtReader)
ENGINE_DI_FACTORY(DailyScreenShotAwardLocalTempReader)

}  // namespace GameLogic::ApparelSystem
