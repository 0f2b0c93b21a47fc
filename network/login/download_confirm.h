#pragma once
// The download confirmation as the main scene's login canvas places it, until the loading lands.
#include "framework/bases/stand_in_views.h"

namespace GameNetwork {

STAND_IN_SCREEN_VIEW_OF(IDownloadConfirmView, DownloadConfirmView)

}  // namespace GameNetwork
