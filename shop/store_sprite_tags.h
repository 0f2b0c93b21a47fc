#pragma once
// Marker tags selecting the shop's shared picture lists.

namespace GameLogic::IAPSystem {

// The payment-currency pictures, indexed by currency type.
struct StorePaymentSpriteWareHouse {};
// The coin-pile and diamond-pile pictures, one per pile size.
struct StackCoinSpriteWareHouse {};
struct StackDiamondSpriteWareHouse {};

}  // namespace GameLogic::IAPSystem
