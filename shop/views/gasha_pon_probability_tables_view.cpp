/*
 * Shows and hides four prebuilt chance tables and routes their exit buttons to one shared action.
 * The template creates each table with its button, and setup subscribes the buttons and closes the
 * tables. An exit click does not close a table by itself: it runs the registered action, which is
 * expected to call the close method. Until an action is registered, a click does nothing. Opening,
 * closing and their sounds are separate calls.
 */
#include "shop/views/gasha_pon_probability_tables_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

void GaShaPonProbabilityTablesView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.yarnDrawPetProbabilityTable);
  ObjectChecker::CheckNull(parts_.yarnDrawApparelProbabilityTable);
  ObjectChecker::CheckNull(parts_.diamondDrawApparelProbabilityTable);
  ObjectChecker::CheckNull(parts_.diamondDrawPetProbabilityTable);
  ObjectChecker::CheckNull(parts_.yarnDrawPetProbabilityTableExitButton);
  ObjectChecker::CheckNull(parts_.yarnDrawApparelProbabilityTableExitButton);
  ObjectChecker::CheckNull(parts_.diamondDrawApparelProbabilityTableExitButton);
  ObjectChecker::CheckNull(parts_.diamondDrawPetProbabilityTableExitButton);
  // Indexes exitClicks_, which has exactly four places. A fifth button in the list needs a larger
  // array too.
  int i = 0;
  for (GameUI::UIButtonView* button :
       {parts_.yarnDrawPetProbabilityTableExitButton, parts_.yarnDrawApparelProbabilityTableExitButton,
        parts_.diamondDrawApparelProbabilityTableExitButton,
        parts_.diamondDrawPetProbabilityTableExitButton}) {
    button->SetUp();
    // Read at the click: the action registered later is the one called.
    exitClicks_[i++] = button->RegisterOnClick([this] { closeProbabilityTable_(); });
  }
  // Runs after the null checks, as it uses all four table pointers.
  CloseAllProbabilityTable();
}

// Keeps no record of which table is open and simply turns all four off, so it can be called at any
// time after the parts are set, even with none open.
void GaShaPonProbabilityTablesView::CloseAllProbabilityTable() {
  parts_.yarnDrawPetProbabilityTable->SetActive(false);
  parts_.yarnDrawApparelProbabilityTable->SetActive(false);
  parts_.diamondDrawApparelProbabilityTable->SetActive(false);
  parts_.diamondDrawPetProbabilityTable->SetActive(false);
}

// Like the other three open methods, turns on its own table and leaves the rest alone. To keep one
// table open at a time, call CloseAllProbabilityTable first.
void GaShaPonProbabilityTablesView::OpenYarnDrawPetProbabilityTable() {
  parts_.yarnDrawPetProbabilityTable->SetActive(true);
}
void GaShaPonProbabilityTablesView::OpenYarnDrawApparelProbabilityTable() {
  parts_.yarnDrawApparelProbabilityTable->SetActive(true);
}
void GaShaPonProbabilityTablesView::OpenDiamondDrawApparelProbabilityTable() {
  parts_.diamondDrawApparelProbabilityTable->SetActive(true);
}
void GaShaPonProbabilityTablesView::OpenDiamondDrawPetProbabilityTable() {
  parts_.diamondDrawPetProbabilityTable->SetActive(true);
}

void GaShaPonProbabilityTablesView::PlayOpenTableSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::ScaleUI);
}
void GaShaPonProbabilityTablesView::PlayCloseTableSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::No);
}

Engine::ObjectTemplate GaShaPonProbabilityTablesViewTemplate() {
  return Engine::ObjectTemplate("GaShaPonProbabilityTablesView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GaShaPonProbabilityTablesView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    GaShaPonProbabilityTablesView::Parts parts;
    // Creates a table and its exit button, writing both pointers straight into the caller's
    // fields. The button is created on the table object, not on the window, so it belongs to the
    // table it closes.
    auto table = [&object](const char* name, const char* exit, Engine::GameObject*& tableObject,
                           GameUI::UIButtonView*& exitButton) {
      tableObject = &object.CreateChild(name);
      exitButton = GameUI::CreateUIButton(*tableObject, exit);
    };
    // Each call must pair names and fields of the same machine. Setup checks only for null, so a
    // swapped pair would go unnoticed there and open the wrong table.
    table("yarnDrawPetProbabilityTable_", "yarnDrawPetProbabilityTableExitButton_",
          parts.yarnDrawPetProbabilityTable, parts.yarnDrawPetProbabilityTableExitButton);
    table("yarnDrawApparelProbabilityTable_", "yarnDrawApparelProbabilityTableExitButton_",
          parts.yarnDrawApparelProbabilityTable, parts.yarnDrawApparelProbabilityTableExitButton);
    table("diamondDrawApparelProbabilityTable_", "diamondDrawApparelProbabilityTableExitButton_",
          parts.diamondDrawApparelProbabilityTable, parts.diamondDrawApparelProbabilityTableExitButton);
    table("diamondDrawPetProbabilityTable_", "diamondDrawPetProbabilityTableExitButton_",
          parts.diamondDrawPetProbabilityTable, parts.diamondDrawPetProbabilityTableExitButton);
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::IAPSystem
