#pragma once
// Templates of the shared views the main scene places, each named after its view class, with the parts
// named after the view's fields.
#include <string>

#include "engine/core/object_template.h"

namespace GameUI {

Engine::ObjectTemplate SimpleTipViewTemplate();
Engine::ObjectTemplate ConfirmTipViewTemplate();
Engine::ObjectTemplate UnlockTipViewTemplate();
Engine::ObjectTemplate ItemUsedTipViewTemplate();
Engine::ObjectTemplate BlackBoundaryViewTemplate();
Engine::ObjectTemplate LeaveGameDialogViewTemplate();
Engine::ObjectTemplate ItemRootViewTemplate();
Engine::ObjectTemplate ItemViewTemplate();
Engine::ObjectTemplate IntimacyUiViewTemplate();
Engine::ObjectTemplate IntimacyViewRootObjectTemplate();
Engine::ObjectTemplate IntimacyPlusViewTemplate(const std::string& name = "IntimacyPlusView");
Engine::ObjectTemplate UIRepositoryRootTemplate();
// A button object with an engine button, an image and the view.
Engine::ObjectTemplate UIButtonViewTemplate(const std::string& name);
// An empty sprite store.
// A sprite store holding `count` pictures, "<name>/0" .. "<name>/<count - 1>": the pictures the game
// shows by number, in place of the ones an editor would list.
Engine::ObjectTemplate SpriteWareHouseTemplate(const std::string& name, int count = 0);

}  // namespace GameUI
