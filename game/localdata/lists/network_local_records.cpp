#include "network/network_record_list.h"
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework {

void BindNetworkLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameNetwork::NetworkLocalRecords{});
}

}  // namespace GameFramework
