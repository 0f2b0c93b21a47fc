#pragma once
// The conversation progress and diminishing intimacy records kept per player. Stand-ins: each keeps the
// record's class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::PetBubbleSystem {

CATGAME_STAND_IN_RECORD(InnateConversationProgressLocalTxtHolder, IInnateConversationProgressLocalTxtReader,
                        InnateConversationProgressLocalTxtReader, InnateConversationProgressTempReader,
                        "/AccountData/PetConversation/InnateConversationProgress.txt")
CATGAME_STAND_IN_RECORD(LevelConversationProgressLocalTxtHolder, ILevelConversationProgressLocalTxtReader,
                        LevelConversationProgressLocalTxtReader, LevelConversationProgressTempReader,
                        "/AccountData/PetConversation/LevelConversationProgress.txt")
CATGAME_STAND_IN_RECORD_CLASS_HOLDER(DiminishingIntimacyHolder, IDiminishingIntimacyLocalTxtReader,
                                     DiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTempReader,
                                     "/AccountData/InteractConversationAmount.txt")

}  // namespace GameLogic::PetBubbleSystem
