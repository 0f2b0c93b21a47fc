#pragma once
// The conversation records kept per player and their places in the reader switch's client column.
#include "bubbles/localdata/conversation_records.h"
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using BubbleLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 15, IInnateConversationProgressLocalTxtHolder,
                InnateConversationProgressLocalTxtHolder, IInnateConversationProgressLocalTxtReader,
                InnateConversationProgressLocalTxtReader, InnateConversationProgressTempReader>,
    LocalRecord<ReaderColumn::ClientData, 16, ILevelConversationProgressLocalTxtHolder,
                LevelConversationProgressLocalTxtHolder, ILevelConversationProgressLocalTxtReader,
                LevelConversationProgressLocalTxtReader, LevelConversationProgressTempReader>,
    LocalRecord<ReaderColumn::ClientData, 19, DiminishingIntimacyHolder, DiminishingIntimacyHolder,
                IDiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTxtReader,
                DiminishingIntimacyLocalTempReader>>;

}  // namespace GameLogic::PetBubbleSystem
