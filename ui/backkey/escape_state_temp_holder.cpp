/*
 * Clears the screen flags by assigning a default-constructed holder over this one.
 */
#include "ui/backkey/escape_state_temp_holder.h"

#include "engine/container/factory.h"

namespace GameUI {

void EscapeStateTempHolder::Initialize() { *this = EscapeStateTempHolder(); }

ENGINE_DI_FACTORY(EscapeStateTempHolder)

}  // namespace GameUI
