/*
 * Builds the object trees of the shared views. Each template function returns a named template
 * whose builder later runs on the object being created. A builder typically puts the view and its
 * rectangle on the root, adds texts, images and buttons as children, and finally hands pointers to
 * them to the view through SetParts. The parts have to exist before that call, since the view is
 * given them directly. The helpers at the top cover the steps that several views share, and the
 * modal dialogs also turn their root into a cover.
 */
#include "ui/canvases/view_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/animators/moving_handler.h"
#include "framework/application/exit_game.h"
#include "framework/numbers/ui_number.h"
#include "framework/numbers/ui_number_companions.h"
#include "ui/items/intimacy_plus_view.h"
#include "ui/items/item_views.h"
#include "ui/tips/animated_tip_views.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/world/effect_players.h"

namespace GameUI {
namespace {

// The view and its rectangle on the root.
template <class View>
View* AddScreenView(Engine::GameObject& object) {
  // Fits any component type that has a SetRectTransform method taking the new rectangle. The typed
  // pointer is returned so that the caller can go on to SetParts.
  auto* view = object.AddComponent<View>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  return view;
}

Engine::UI::Text* AddText(Engine::GameObject& parent, const std::string& name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
}

// A show and a hide state on the root's animator.
TipAnimationParts AddTipAnimation(Engine::GameObject& object) {
  Engine::AnimatorSettings settings;
  // The order of the two states matters: the clips are picked by position below, 0 for show and 1
  // for hide. A state inserted in front would make the dialog play the wrong clip.
  settings.layers.push_back(
      {.states = {{.name = "Show", .length = 0.25f}, {.name = "Hide", .length = 0.25f}}});
  auto* animator = object.AddComponent<Engine::Animator>(settings);
  return {animator, &animator->AnimationClips()[0], &animator->AnimationClips()[1]};
}

// Three digit images under a child object.
GameFramework::Numbers::UINumber* AddNumber(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& numberObject = parent.CreateChild(name);
  // Makes NumberImage0 to NumberImage2, which leaves room for three digits. The images are created
  // before the UINumber is added, so they are already in place when it arrives.
  for (int i = 0; i < 3; ++i)
    numberObject.CreateChild("NumberImage" + std::to_string(i)).AddComponent<Engine::UI::Image>();
  return numberObject.AddComponent<GameFramework::Numbers::UINumber>(
      GameFramework::Numbers::UINumber::Settings{});
}

}  // namespace

Engine::ObjectTemplate SimpleTipViewTemplate() {
  return Engine::ObjectTemplate("SimpleTipView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<SimpleTipView>(object);
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    Engine::UI::Text* title = AddText(object, "title_");
    view->SetParts(CreateUIButton(object, "confirmBtn_"), title);
  });
}

Engine::ObjectTemplate ConfirmTipViewTemplate() {
  return Engine::ObjectTemplate("ConfirmTipView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<ConfirmTipView>(object);
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    // The animator sits on the root beside the view, not on one of the children, and its two clips
    // travel to the view together in one TipAnimationParts.
    TipAnimationParts animation = AddTipAnimation(object);
    Engine::UI::Text* message = AddText(object, "messageText_");
    view->SetParts(animation, message, CreateUIButton(object, "confirmButton_"));
  });
}

Engine::ObjectTemplate LeaveGameDialogViewTemplate() {
  return Engine::ObjectTemplate("LeaveGameDialogView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<LeaveGameDialogView>(object);
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    Engine::UI::Text* hearts = AddText(object, "heartNumberText_");
    // Both buttons have the same type, so the compiler would not notice a swap: the yes button has
    // to come before the no button, or the two answers change places.
    view->SetParts(hearts, CreateUIButton(object, "yesButton_"), CreateUIButton(object, "noButton_"));
  });
}

Engine::ObjectTemplate UnlockTipViewTemplate() {
  return Engine::ObjectTemplate("UnlockTipView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<UnlockTipView>(object);
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    TipAnimationParts animation = AddTipAnimation(object);
    // The parts are filled in by field name because several share a type. With two texts and two
    // buttons in one argument list, a mix-up would compile unnoticed.
    UnlockTipView::Parts parts;
    parts.messageText = AddText(object, "messageText_");
    parts.currencyImage = object.CreateChild("currencyImage_").AddComponent<Engine::UI::Image>();
    parts.currencyText = AddText(object, "currencyText_");
    parts.confirmButtonView = CreateUIButton(object, "confirmButtonView_");
    parts.cancelButtonView = CreateUIButton(object, "cancelButtonView_");
    view->SetParts(animation, parts);
  });
}

Engine::ObjectTemplate ItemUsedTipViewTemplate() {
  return Engine::ObjectTemplate("ItemUsedTipView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<ItemUsedTipView>(object);
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    ItemUsedTipView::Parts parts;
    parts.titleTxt = AddText(object, "titleTxt_");
    parts.itemName = AddText(object, "itemName_");
    parts.descriptionTxt = AddText(object, "descriptionTxt_");
    parts.itemImg = object.CreateChild("itemImg_").AddComponent<Engine::UI::Image>();
    parts.confirmBtn = CreateUIButton(object, "confirmBtn_");
    parts.cancelBtn = CreateUIButton(object, "cancelBtn_");
    view->SetParts(parts);
  });
}

Engine::ObjectTemplate BlackBoundaryViewTemplate() {
  // This view has no parts of its own, so the root with its rectangle is enough and no SetParts
  // call follows.
  return Engine::ObjectTemplate("BlackBoundaryView",
                                [](Engine::GameObject& object) { AddScreenView<BlackBoundaryView>(object); });
}

Engine::ObjectTemplate ItemRootViewTemplate() {
  return Engine::ObjectTemplate("ItemRootView",
                                [](Engine::GameObject& object) { AddScreenView<ItemRootView>(object); });
}

Engine::ObjectTemplate ItemViewTemplate() {
  return Engine::ObjectTemplate("ItemView", [](Engine::GameObject& object) {
    // No cover is made here, unlike in the dialogs: an item is one button among others, and a
    // backdrop would take the touches meant for its neighbours.
    auto* view = AddScreenView<ItemView>(object);
    UIButtonView* openItemBtn = CreateUIButton(object, "openItemBtn_");
    auto* itemImg = object.CreateChild("itemImg_").AddComponent<Engine::UI::Image>();
    // The block view is handed over as a bare object without any component added, so the view
    // works on the object itself and not on an image or a button.
    view->SetParts(openItemBtn, itemImg, &object.CreateChild("blockView_"));
  });
}

Engine::ObjectTemplate IntimacyUiViewTemplate() {
  return Engine::ObjectTemplate("IntimacyUiView", [](Engine::GameObject& object) {
    AddScreenView<IntimacyUiView>(object)->SetParts(AddNumber(object, "bonusWinNumber_"));
  });
}

Engine::ObjectTemplate IntimacyViewRootObjectTemplate() {
  return Engine::ObjectTemplate("IntimacyViewRootObject", [](Engine::GameObject& object) {
    AddScreenView<IntimacyViewRootObject>(object);
  });
}

Engine::ObjectTemplate IntimacyPlusViewTemplate(const std::string& name) {
  // The name labels just the root. The children keep their fixed names, so templates made with
  // different names have the same inside.
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = AddScreenView<IntimacyPlusView>(object);
    GameFramework::Numbers::UINumber* number = AddNumber(object, "number_");
    // The prefix goes on the number's own object and not on the root, so that both components sit
    // side by side.
    auto* prefix = number->GetGameObject().AddComponent<GameFramework::Numbers::UINumberPrefix>();
    Engine::GameObject& effect = object.CreateChild("animatorView_");
    // The Animator is attached before the AnimatorView, so it is there when the view component
    // arrives. It gets no settings, so unlike in AddTipAnimation no states are defined at this
    // point.
    effect.AddComponent<Engine::Animator>();
    // The flying number's start x is drawn from the game's seeded generator, which outlives the scene.
    view->SetParts(number, prefix, effect.AddComponent<AnimatorView>(),
                   Engine::DI::NonOwning(&object.GetRuntime().GetRandom()));
  });
}

Engine::ObjectTemplate UIRepositoryRootTemplate() {
  // Just the component, without a rectangle: this root does not go through AddScreenView as the
  // views above do.
  return Engine::ObjectTemplate("UIRepositoryRoot",
                                [](Engine::GameObject& object) { object.AddComponent<UIRepositoryRoot>(); });
}

Engine::ObjectTemplate UIButtonViewTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    // The engine's button and image are added first, so both are already on the object when
    // UIButtonView joins them.
    object.AddComponent<Engine::UI::Button>();
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<UIButtonView>();
  });
}

Engine::ObjectTemplate SpriteWareHouseTemplate(const std::string& name, int count) {
  // Name and count are captured by value, since the builder runs after this function has returned.
  return Engine::ObjectTemplate(name, [name, count](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    // With the name "WheelSpriteWareHouse" and a count of 3 this lists "WheelSpriteWareHouse/0" to
    // "WheelSpriteWareHouse/2". The index in the list equals the number in the picture's name. A
    // count of zero or less skips the loop and leaves the store empty.
    for (int index = 0; index < count; ++index) sprites.emplace_back(name + "/" + std::to_string(index));
    object.AddComponent<SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace GameUI
