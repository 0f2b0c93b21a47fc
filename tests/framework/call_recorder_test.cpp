/*
 * Checks the call recorder used by the test doubles: calls become texts of the form
 * owner.operation, and EndFrame drops them unless they are to be kept. Because text storage is
 * reused, the sequences mix long and short entries and frames of different sizes.
 */
#include "support/call_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/recording_services.h"

using TestSupport::CallRecorder;
using Calls = std::vector<std::string>;

namespace {

class Ticker : public TestSupport::RecordingLoopService {
 public:
  explicit Ticker(std::shared_ptr<CallRecorder> recorder)
      : RecordingLoopService("Ticker", std::move(recorder)) {}
};

}  // namespace

// Texts of dropped calls are reused: each frame still reads exactly its own calls, longer or shorter.
TEST(CallRecorder, EachFrameReadsItsOwnCallsWhileTextsAreReused) {
  CallRecorder recorder;
  // The long text comes first so that the shorter A.B reuses its place in the next frame.
  // Characters left over from it would show in the comparison.
  recorder.Record("Shop", "OpenTheWholeCatalogueWithAVeryLongOperationName");
  recorder.Record("Shop", "Close");
  EXPECT_EQ(recorder.Calls(), (Calls{"Shop.OpenTheWholeCatalogueWithAVeryLongOperationName", "Shop.Close"}));
  recorder.EndFrame();
  EXPECT_TRUE(recorder.Calls().empty());
  recorder.Record("A", "B");
  // A complete text is recorded as it stands, with no dot added.
  recorder.Record(std::string("Plain"));
  recorder.Record("Second", "Frame");
  recorder.Record("Third", "Call");
  EXPECT_EQ(recorder.Calls(), (Calls{"A.B", "Plain", "Second.Frame", "Third.Call"}));
  // From here on EndFrame must leave the list alone, so the new call joins the four earlier ones.
  recorder.KeepAcrossFrames(true);
  recorder.EndFrame();
  recorder.Record("Kept", "Too");
  EXPECT_EQ(recorder.Calls(), (Calls{"A.B", "Plain", "Second.Frame", "Third.Call", "Kept.Too"}));
}

// The update text is formatted again whenever the delta time changes, a negative zero included.
TEST(CallRecorder, UpdateCallsShowEachFramesDeltaTime) {
  auto recorder = std::make_shared<CallRecorder>();
  Ticker ticker(recorder);
  // Zero and negative zero compare equal, so a cached text checked with == would print 0 for both.
  // The repeated 0.5 and the later return to it cover reuse and a fresh format.
  for (float delta : {0.5f, 0.5f, 0.25f, 0.0f, -0.0f, 0.5f}) ticker.OnUpdate(delta);
  EXPECT_EQ(recorder->Calls(), (Calls{"Ticker.OnUpdate(0.5)", "Ticker.OnUpdate(0.5)", "Ticker.OnUpdate(0.25)",
                                      "Ticker.OnUpdate(0)", "Ticker.OnUpdate(-0)", "Ticker.OnUpdate(0.5)"}));
}
