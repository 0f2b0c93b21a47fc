#pragma once
// Stand-in screen views: a bare rectangle made by a template named after the view class, so the scene build
// can place it and the front end list it. A feature replaces them in place.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "framework/bases/views.h"

namespace GameFramework {

class StandInScreenView : public ScreenViewBase {
 protected:
  void SetUpHook_() override {}
};

// A template of one stand-in view: the view and its rectangle on the root.
template <class View>
Engine::ObjectTemplate StandInViewTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    object.AddComponent<View>()->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  });
}

}  // namespace GameFramework

// A stand-in view class and its template function ClassTemplate().
#define STAND_IN_SCREEN_VIEW(Class)                         \
  class Class : public GameFramework::StandInScreenView {}; \
  Engine::ObjectTemplate Class##Template();

// A view interface without operations, its stand-in view class and the class's template function.
#define STAND_IN_SCREEN_VIEW_OF(Interface, Class)                             \
  class Interface {                                                           \
   public:                                                                    \
    virtual ~Interface() = default;                                           \
  };                                                                          \
  class Class : public GameFramework::StandInScreenView, public Interface {}; \
  Engine::ObjectTemplate Class##Template();

// The template function of a stand-in view, in its .cpp.
#define STAND_IN_SCREEN_VIEW_TEMPLATE(Class) \
  Engine::ObjectTemplate Class##Template() { return GameFramework::StandInViewTemplate<Class>(#Class); }
