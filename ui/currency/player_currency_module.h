#pragma once
// Binds the currency bar: the four counters under their treasure tags, the displayer and the bar's layout
// per screen under the position tags.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "ui/currency/currency_view_position.h"

namespace GameUI {

class PlayerCurrencyModule : public GameFramework::SceneModule {
 public:
  struct Settings {
    Engine::ObjectTemplate creditView_;
    Engine::ObjectTemplate diamondView_;
    Engine::ObjectTemplate yarnView_;
    Engine::ObjectTemplate silverVineView_;
    CurrencyViewPosition rightSideCurrencyViewPosition_;
    CurrencyViewPosition enterGaShaPonRoomCurrencyPosition_;
    CurrencyViewPosition enterFeedRoomCurrencyPosition_;
    CurrencyViewPosition enterFacilityModeCurrencyPosition_;
    CurrencyViewPosition enterStorePageCurrencyPosition_;
    CurrencyViewPosition enterGameSystemStoreCurrencyPosition_;
    CurrencyViewPosition enterAchievementCurrencyPosition_;
    CurrencyViewPosition enterSeasonPassCurrencyPosition_;
  };
  // The counters' templates, named after their fields, and the layout of each screen.
  static Settings DefaultSettings();

  PlayerCurrencyModule() : settings_(DefaultSettings()) {}
  void SetSettings(Settings settings) { settings_ = std::move(settings); }
  void Load() override;

 private:
  Settings settings_;
};

}  // namespace GameUI
