/*
 * Checks the signing of store receipts and the fake store that issues them. The store takes a
 * shared signer; the callbacks of Initialize() and Purchase() run in Update(), so nothing has been
 * answered until the store is stepped. A purchase ends in either a reason text or a receipt, which
 * a StoreReceiptSigner over the same signer can read back.
 */
#include "engine/services/store_purchase.h"

#include <gtest/gtest.h>

#include "engine/services/identity_token.h"

namespace {

std::shared_ptr<Engine::IdentityTokenSigner> Key(const std::string& key) {
  return std::make_shared<Engine::IdentityTokenSigner>(key);
}

TEST(StoreReceiptSigner, ConfirmsOnlyUnalteredReceiptsOfItsOwnKey) {
  Engine::StoreReceiptSigner receipts(Key("run-key"));
  const std::string receipt = receipts.Issue({"diamond_60", "txn-1"});
  auto verified = receipts.Verify(receipt);
  ASSERT_TRUE(verified);
  EXPECT_EQ(verified->productId, "diamond_60");
  EXPECT_EQ(verified->transactionId, "txn-1");

  std::string tampered = receipt;
  // Picks a character that differs from the present last one, so the text is altered whatever the
  // receipt ends in.
  tampered.back() = tampered.back() == '0' ? '1' : '0';
  // The login token shares the key and carries the product and transaction id as its user id, so a
  // signature of the right key is not enough: the text must also have been signed as a receipt.
  const struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"another run's key", Engine::StoreReceiptSigner(Key("other-key")).Issue({"diamond_60", "txn-1"})},
      {"altered", tampered},
      {"a login's identity token of the same key", Key("run-key")->Issue("FB", "diamond_60\ntxn-1")},
      {"empty", ""},
      {"not a receipt", "receipt-data"},
  };
  for (const auto& r : refused) EXPECT_EQ(receipts.Verify(r.text).has_value(), false) << r.what;
  EXPECT_THROW(Engine::StoreReceiptSigner(nullptr), std::invalid_argument);
}

TEST(FakeStorePurchaseService, AnswersInALaterFrameWithASignedReceiptOrTheReason) {
  auto key = Key("run-key");
  int transactions = 0;
  // Numbers the transactions so that their ids can be predicted. Refused purchases take no number:
  // of the five made below three are refused, and pack_1, the last, still gets txn-2.
  Engine::FakeStorePurchaseService store(key, [&] { return "txn-" + std::to_string(++transactions); });
  std::vector<std::string> completed, failed;
  auto buy = [&](const std::string& product) {
    store.Purchase(
        product, [&](const std::string& receipt) { completed.push_back(receipt); },
        [&](const std::string& reason) { failed.push_back(reason); });
  };
  buy("diamond_60");  // before initialisation
  store.Update();
  EXPECT_EQ(failed, std::vector<std::string>{"PurchasingUnavailable"});

  bool ready = false;
  store.Initialize({"diamond_60", "pack_1"}, [&](bool r) { ready = r; });
  EXPECT_FALSE(store.IsInitialized());
  store.Update();
  EXPECT_TRUE(ready);

  // Holds for one purchase only: the first diamond_60 after it is cancelled, the next one
  // completes.
  store.ScriptFailure("UserCancelled");
  buy("diamond_60");
  buy("no_such_product");
  buy("diamond_60");
  buy("pack_1");
  EXPECT_TRUE(completed.empty());
  store.Update();
  EXPECT_EQ(failed,
            (std::vector<std::string>{"PurchasingUnavailable", "UserCancelled", "ProductUnavailable"}));
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_EQ(completed, store.Receipts());
  EXPECT_NE(completed[0], completed[1]);
  Engine::StoreReceiptSigner receipts(key);
  EXPECT_EQ(receipts.Verify(completed[0])->productId, "diamond_60");
  EXPECT_EQ(receipts.Verify(completed[1])->productId, "pack_1");
  EXPECT_EQ(receipts.Verify(completed[1])->transactionId, "txn-2");

  // Random transaction ids by default: two stores of one run never hand out the same receipt.
  Engine::FakeStorePurchaseService first(key), second(key);
  std::string a, b;
  // Each store has to be stepped before it is asked to sell, as initialisation finishes in
  // Update(). The null callbacks are accepted.
  for (auto* s : {&first, &second}) {
    s->Initialize({"diamond_60"}, nullptr);
    s->Update();
  }
  first.Purchase(
      "diamond_60", [&](const std::string& r) { a = r; }, nullptr);
  second.Purchase(
      "diamond_60", [&](const std::string& r) { b = r; }, nullptr);
  first.Update();
  second.Update();
  EXPECT_NE(a, b);
}

TEST(FakeStorePurchaseService, AFailedInitialisationLeavesEveryPurchaseUnavailable) {
  Engine::FakeStorePurchaseService store(Key("run-key"));
  store.SetInitSucceeds(false);
  // Starts empty so that an answer of false differs from no answer at all.
  std::optional<bool> ready;
  store.Initialize({"diamond_60"}, [&](bool r) { ready = r; });
  store.Update();
  EXPECT_EQ(ready, false);
  std::string reason;
  store.Purchase("diamond_60", nullptr, [&](const std::string& r) { reason = r; });
  store.Update();
  EXPECT_EQ(reason, "PurchasingUnavailable");
  EXPECT_TRUE(store.Receipts().empty());
}

}  // namespace
