#pragma once
// The web address table: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameNetwork {

class WebAddressLoader;

using NetworkDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<35, WebAddressLoader, "/WebAddress/GoogleFormAddress.csv">>;

}  // namespace GameNetwork
