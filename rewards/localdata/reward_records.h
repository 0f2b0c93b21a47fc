#pragma once
// The announcement award and the day and hour change records kept per player. Stand-ins until the feature
// lands: each keeps the record's class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::RewardSystem {

CATGAME_STAND_IN_RECORD(AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader,
                        AnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader,
                        "/AccountData/GainAnnouncementAward.txt")
CATGAME_STAND_IN_RECORD(NewDateLocalTxtHolder, INewDateLocalTxtReader, NewDateLocalTxtReader,
                        NewDateLocalTempReader, "/AccountData/UpdateNewDate.txt")
CATGAME_STAND_IN_RECORD(NewHourLocalTxtHolder, INewHourLocalTxtReader, NewHourLocalTxtReader,
                        NewHourLocalTempReader, "/AccountData/UpdateNewHour.txt")

}  // namespace GameLogic::RewardSystem
