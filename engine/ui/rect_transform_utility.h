#pragma once
// Screen points to local points of a rectangle on a canvas, as the hit test lays rectangles out.
#include "engine/core/math.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {

// The screen point (pixels, origin bottom left) as a point in the rectangle's own space, its centre at
// (0, 0). The camera is the one the rectangle's canvas is drawn by (null for an overlay): such a canvas
// covers the camera's whole view, which is the screen here, so the camera changes nothing of the answer.
// False when the rectangle is not on any canvas's screen (it is then laid out around the screen's origin,
// and local is still that answer).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);

}  // namespace Engine::UI
