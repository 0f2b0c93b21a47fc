#include "rewards/localdata/reward_records.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(AnnouncementAwardLocalTxtHolder)
ENGINE_DI_FACTORY(AnnouncementAwardLocalTxtReader)
ENGINE_DI_FACTORY(AnnouncementAwardLocalTempReader)
ENGINE_DI_FACTORY(NewDateLocalTxtHolder)
ENGINE_DI_FACTORY(NewDateLocalTxtReader)
ENGINE_DI_FACTORY(NewDateLocalTempReader)
ENGINE_DI_FACTORY(NewHourLocalTxtHolder)
ENGINE_DI_FACTORY(NewHourLocalTxtReader)
ENGINE_DI_FACTORY(NewHourLocalTempReader)

}  // namespace GameLogic::RewardSystem
