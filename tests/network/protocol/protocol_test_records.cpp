// Field lists of the small records the protocol tests send.
#include "framework/records/record_json_define.h"
#include "support/protocol_rig.h"

namespace ProtocolTestRecords {
CATGAME_RECORD_FIELDS(GetPlayerIDPackage, DeviceID)
CATGAME_RECORD_FIELDS(GetPlayerIDResultPackage, DeviceID, PlayerID, AccountType, CurrentDataVersion, EnableAD)
CATGAME_RECORD_FIELDS(AddPlayerCreditPackage, PlayerID, AddCredit, ActionID)
CATGAME_RECORD_FIELDS(PurchasePackage, PlayerID, Payload)
}  // namespace ProtocolTestRecords
