#pragma once
// The new-apparel hints and the daily screenshot award kept per player. Stand-ins: each keeps the record's
// class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::ApparelSystem {

CATGAME_STAND_IN_RECORD(NewApparelHintLocalTxtHolder, INewApparelHintLocalTxtReader,
                        NewApparelHintLocalTxtReader, NewApparelHintLocalTempReader,
                        "/AccountData/NewApparelHintStatus.txt")
CATGAME_STAND_IN_RECORD_CLASS_HOLDER(DailyScreenShotAwardLocalTxtHolder, IDailyScreenShotAwardLocalTxtReader,
                                     DailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTempReader,
                                     "/AccountData/DailyScreenShotAward.txt")

}  // namespace GameLogic::ApparelSystem
