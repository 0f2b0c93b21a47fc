/*
 * Turns a screen point into an offset from a rectangle's centre, recomputing the layout through
 * RectOnScreen on each call.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace Engine::UI {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* /*camera*/, Vector2& local) {
  const GameObject& object = rect.GetGameObject();
  const ScreenRect onScreen = RectOnScreen(object);
  // Pixels, unscaled: point (700, 500) with centre (600, 400) gives (100, 100).
  local = screenPoint - onScreen.center;
  // A canvas on the object itself counts too, not just one above it.
  return object.GetComponent<Canvas>() != nullptr || object.GetComponentInParent<Canvas>() != nullptr;
}

}  // namespace Engine::UI
