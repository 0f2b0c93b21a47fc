#pragma once
// Binds the room cats' classes and the editor records they read.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/mind/mind_settings.h"

namespace GameLogic::PetRoomSystem {

class PetViewModule : public GameFramework::SceneModule {
 public:
  // The editor-set fields; the shipped data by default.
  struct Settings {
    Engine::ObjectTemplate touchRayCast_;
    Engine::ObjectTemplate petViewTableObject_;
    PetRarityTemplateDefinitionTable petRarityTemplateDefinitionTable_;
    CompositePetPersonality compositePetPersonality_;
    PetInRoomAmountSetting petInRoomAmountSetting_;
    TouchingRotateSpeed touchingRotateSpeed_;
    ArriveDockPointSetting arriveDockPointSetting_;
  };
  static Settings ShippedSettings();

  PetViewModule();
  void SetSettings(Settings settings) { settings_ = std::move(settings); }
  void Load() override;

 private:
  Settings settings_;
};

}  // namespace GameLogic::PetRoomSystem
