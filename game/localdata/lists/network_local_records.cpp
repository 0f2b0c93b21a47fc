/*
 * Binds the records of NetworkLocalRecords; BindRecord applies typeid to each holder interface, so
 * those classes must be complete here.
 */
#include "game/localdata/local_record_binding_templates.h"
#include "network/network_record_list.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_version.h"

namespace GameFramework {

void BindNetworkLocalRecords(const LocalRecordBinding& binding) {
  LocalRecordDetail::BindRecords(binding, GameNetwork::NetworkLocalRecords{});
}

}  // namespace GameFramework
