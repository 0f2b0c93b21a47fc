/*
 * Describes the feature's two per-player records as a type list, so the wiring is data for
 * templates and nothing here runs. Each entry gives the column, the place in it, the holder's
 * interface and class, the reader's interface, then the file reader and the memory reader. That
 * order matters, because the arguments are told apart by position alone.
 */
#pragma once
// The pet slots' per-player records and their places in the reader switch's client column.
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameLogic::PetSlotSystem {

// Forward declarations are enough, since the list only names these types; code that creates or
// calls them needs their full definitions.
class IPetAwardCreditStatusLocalTxtHolder;
class IPetAwardCreditStatusLocalTxtReader;
class IPetCardSelectedStatusLocalTxtHolder;
class IPetCardSelectedStatusLocalTxtReader;
class PetAwardCreditStatusLocalTempReader;
class PetAwardCreditStatusLocalTxtHolder;
class PetAwardCreditStatusLocalTxtReader;
class PetCardSelectedStatusLocalTempReader;
class PetCardSelectedStatusLocalTxtHolder;
class PetCardSelectedStatusLocalTxtReader;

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
