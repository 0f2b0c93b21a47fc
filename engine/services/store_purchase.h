#pragma once
// The phone store's in-app purchase service and its headless fake, whose receipts the game server can check.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/login_script.h"

namespace Engine {

class IdentityTokenSigner;

// What a receipt vouches for: one product paid in one store transaction.
struct StoreReceipt {
  std::string productId;
  std::string transactionId;
};

// Receipts as signed texts, with the key the runner shares with the game server (the identity-token
// scheme), so a server with the key confirms them and a server without it cannot be fooled by made-up ones.
class StoreReceiptSigner {
 public:
  // A null signer is refused (std::invalid_argument).
  explicit StoreReceiptSigner(std::shared_ptr<const IdentityTokenSigner> signer);
  std::string Issue(const StoreReceipt& receipt) const;
  // The receipt of a text issued with this key; nothing for any other text.
  std::optional<StoreReceipt> Verify(const std::string& receiptText) const;

 private:
  std::shared_ptr<const IdentityTokenSigner> signer_;
};

class IStorePurchaseService {
 public:
  using Completion = std::function<void(const std::string& receipt)>;
  using Failure = std::function<void(const std::string& reason)>;

  virtual ~IStorePurchaseService() = default;
  // Declares the products; `done` runs later, told whether the store is ready.
  virtual void Initialize(std::vector<std::string> productIds, std::function<void(bool ready)> done) = 0;
  virtual bool IsInitialized() const = 0;
  // Buys one product; later either `onComplete` with the receipt text or `onFailed` with the reason's name
  // ("PurchasingUnavailable", "ProductUnavailable", "UserCancelled", "PaymentDeclined", ...).
  virtual void Purchase(const std::string& productId, Completion onComplete, Failure onFailed) = 0;
};

class FakeStorePurchaseService final : public IStorePurchaseService {
 public:
  // Transaction ids are random unless a generator is given (tests).
  explicit FakeStorePurchaseService(std::shared_ptr<const IdentityTokenSigner> signer,
                                    std::function<std::string()> transactionIds = nullptr);

  void Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) override;
  bool IsInitialized() const override { return initialized_; }
  void Purchase(const std::string& productId, Completion onComplete, Failure onFailed) override;

  // Delivers what was queued in earlier frames (the frame driver or a test calls it).
  void Update() { pending_.Run(); }

  // Scripting: whether initialisation succeeds; the next purchases fail with these reasons, in order.
  void SetInitSucceeds(bool value) { initSucceeds_ = value; }
  void ScriptFailure(std::string reason) { failures_.push_back(std::move(reason)); }

  // Receipts handed out, in order.
  const std::vector<std::string>& Receipts() const { return receipts_; }

 private:
  StoreReceiptSigner signer_;
  std::function<std::string()> transactionIds_;
  PendingCallbacks pending_;
  std::vector<std::string> productIds_;
  std::deque<std::string> failures_;
  std::vector<std::string> receipts_;
  bool initialized_ = false;
  bool initSucceeds_ = true;
};

}  // namespace Engine
