#pragma once
// The local-login confirmation page as the main scene's login canvas places it, until the login lands.
#include "framework/bases/stand_in_views.h"

namespace GameNetwork {

STAND_IN_SCREEN_VIEW_OF(ILocalLoginConfirmView, LocalLoginConfirmView)

}  // namespace GameNetwork
