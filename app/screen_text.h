#pragma once
// The visible screen as lines of text, the way the front end prints it and `expect` searches it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/visible_screen.h"

namespace CatGame {

// One line per canvas ("canvas PATH (order N)"), then one indented line per text, button and toggle:
//   text PATH: the text        button PATH (not interactable)        toggle PATH: on|off
// A text's line breaks start new lines, indented under it. A control that something drawn above covers
// says "(blocked by PATH)" (blockedBy: the covers by the control's path). Images and empty texts are
// left out. Nothing visible gives the single line "(nothing visible)".
std::vector<std::string> ScreenLines(const std::vector<Engine::UI::VisibleCanvas>& canvases,
                                     const std::map<std::string, std::string>& blockedBy = {});
// "lamp ring: lit 3, 4, 17" in ring order, or "lamp ring: none lit".
std::string LampRingLine(const std::vector<int>& litLamps);
// "drawn award: KIND at lamp N".
std::string AwardLine(const std::string& kind, int lamp);
// "camera NAME: position (X, Y, Z), field of view F" (or "orthographic size S"), two decimals.
std::string CameraLine(const std::string& name, Engine::Vector3 position, bool orthographic, float lens);
// "dialog on top: PATH" for the topmost visible dialog (an object named ...TipView, ...DialogView,
// ...ConfirmView or ...PanelView holding a visible text or button), or "" when none is open.
std::string TopDialogLine(const std::vector<Engine::UI::VisibleCanvas>& canvases);
// "currencies: coins C, diamonds D, yarn Y, silver vine S".
std::string CurrencyLine(int coins, int diamonds, int yarns, int silverVines);
// "cat NAME: slot S, SITUATION, animator STATE, touch X Y" for a cat shown in the room, the point rounded to
// whole pixels; "off screen" instead of the touch when the camera does not see it.
// "area <id>: open|locked, facility <id>|no facility, touch X Y" (or "off screen").
std::string AreaLine(int areaId, bool locked, int facilityId, std::optional<Engine::Vector2> screenPoint);
// A cat that wears apparel gets ", wearing <object> <object> ..." after it.
std::string CatLine(const std::string& name, int slot, const std::string& situation, const std::string& state,
                    std::optional<Engine::Vector2> screenPoint, const std::vector<std::string>& wearing = {});
// True when some line holds the text.
bool ScreenShows(const std::vector<std::string>& lines, const std::string& text);

}  // namespace CatGame
