#pragma once
// The currencies of the game; the numbers also index the payment-currency pictures.

namespace GameUI {

enum class CurrencyType { USD = 0, Diamond = 1, Coin = 2, Yarn = 3, SilverVine = 4 };

}  // namespace GameUI
