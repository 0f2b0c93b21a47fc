#include "network/binding/record_login_change_account_tool.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(RecordLoginChangeAccountTool)

}  // namespace GameNetwork
