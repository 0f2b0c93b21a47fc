#pragma once
// The currency bar's layout on one screen: per counter, whether it shows, whether its "+" is clickable
// and where it sits.
#include "engine/core/math.h"

namespace GameUI {

struct CurrencyViewState {
  bool IsActive = false;
  bool IsEnableClick = false;
  // The counter's anchored position (the same name for all four counters).
  Engine::Vector2 CoinPosition;
};

struct CurrencyViewPosition {
  CurrencyViewState CoinState;
  CurrencyViewState DiamondState;
  CurrencyViewState YarnState;
  CurrencyViewState SilverVineState;
};

}  // namespace GameUI
