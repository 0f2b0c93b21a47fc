#pragma once
// The pet slots' per-player records and their places in the reader switch's client column.
#include "framework/localdata/record_list.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/localdata/pet_slot_records.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using PetSlotLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 7, IPetCardSelectedStatusLocalTxtHolder,
                PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader,
                PetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 8, IPetAwardCreditStatusLocalTxtHolder,
                PetAwardCreditStatusLocalTxtHolder, IPetAwardCreditStatusLocalTxtReader,
                PetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTempReader>>;

}  // namespace GameLogic::PetSlotSystem
