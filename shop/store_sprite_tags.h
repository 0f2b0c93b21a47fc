#pragma once
// Marker tags selecting the shop's shared picture lists and its row pools.

namespace GameLogic::IAPSystem {

// The payment-currency pictures, indexed by currency type.
struct StorePaymentSpriteWareHouse {};
// The coin-pile and diamond-pile pictures, one per pile size.
struct StackCoinSpriteWareHouse {};
struct StackDiamondSpriteWareHouse {};
// The shop's treasure pictures, which award screens of other features show.
struct StoreContentSpriteWareHouse {};
// Purchase pictures: bound for the screens that would show them; none reads them.
struct PurchaseSpriteWareHouse {};
// The pools of the page list's rows: store rows, gift rows and draw rows.
struct StoreContentPoolTag {};
struct StoreExtensionContentPoolTag {};
struct DrawStoreContentPoolTag {};

}  // namespace GameLogic::IAPSystem
