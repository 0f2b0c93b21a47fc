/*
 * Plays a store inside the process: a purchase is decided at once, but its callback waits in
 * pending_ until Update runs it, so callers meet the delay of a real store. A purchase needs a
 * successful Initialize that has already been delivered and a product from its list; then it takes
 * the next scripted failure or gets a signed receipt. Receipts pack the product and transaction
 * ids into one signed text, which Verify checks and splits again.
 */
#include "engine/services/store_purchase.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/services/identity_token.h"

namespace Engine {

namespace {

// The signer's provider field for receipts, so an identity token never passes as a receipt.
constexpr const char* kReceiptIssuer = "Store";

std::string RandomTransactionId() {
  std::random_device source;
  std::string id;
  // Each draw is padded to eight hex digits, so the id has a fixed length of 32.
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(source()));
  return id;
}

}  // namespace

StoreReceiptSigner::StoreReceiptSigner(std::shared_ptr<const IdentityTokenSigner> signer)
    : signer_(std::move(signer)) {
  if (!signer_) throw std::invalid_argument("StoreReceiptSigner needs a token signer");
}

std::string StoreReceiptSigner::Issue(const StoreReceipt& receipt) const {
  // Verify splits at the first line break, so one inside the product id would shift the fields:
  // "a", a break and "b" would come back as product "a", with "b" at the head of the transaction
  // id.
  if (receipt.productId.find('\n') != std::string::npos)
    throw std::invalid_argument("product id holds a line break");
  return signer_->Issue(kReceiptIssuer, receipt.productId + '\n' + receipt.transactionId);
}

std::optional<StoreReceipt> StoreReceiptSigner::Verify(const std::string& receiptText) const {
  auto content = signer_->Verify(kReceiptIssuer, receiptText);
  if (!content) return std::nullopt;
  auto newline = content->find('\n');
  if (newline == std::string::npos) return std::nullopt;
  return StoreReceipt{content->substr(0, newline), content->substr(newline + 1)};
}

FakeStorePurchaseService::FakeStorePurchaseService(std::shared_ptr<const IdentityTokenSigner> signer,
                                                   std::function<std::string()> transactionIds)
    : signer_(std::move(signer)),
      transactionIds_(transactionIds ? std::move(transactionIds) : RandomTransactionId) {}

void FakeStorePurchaseService::Initialize(std::vector<std::string> productIds,
                                          std::function<void(bool)> done) {
  pending_.Add([this, ids = std::move(productIds), done = std::move(done)]() mutable {
    if (initSucceeds_) {
      productIds_ = std::move(ids);
      initialized_ = true;
    }
    if (done) done(initialized_);
  });
}

void FakeStorePurchaseService::Purchase(const std::string& productId, Completion onComplete,
                                        Failure onFailed) {
  std::string failure;
  if (!initialized_) {
    failure = "PurchasingUnavailable";
  } else if (std::find(productIds_.begin(), productIds_.end(), productId) == productIds_.end()) {
    failure = "ProductUnavailable";
  } else if (!failures_.empty()) {
    // Taken only once the store is ready and the product is known, so a purchase refused for
    // either reason leaves the script as it was.
    failure = std::move(failures_.front());
    failures_.pop_front();
  }
  if (!failure.empty()) {
    pending_.Add([failure, onFailed = std::move(onFailed)] {
      if (onFailed) onFailed(failure);
    });
    return;
  }
  std::string receipt = signer_.Issue(StoreReceipt{productId, transactionIds_()});
  // Recorded before the buyer hears of it: Receipts() already holds it when Purchase returns.
  receipts_.push_back(receipt);
  pending_.Add([receipt, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete(receipt);
  });
}

}  // namespace Engine
