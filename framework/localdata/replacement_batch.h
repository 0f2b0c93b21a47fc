#pragma once
// Whole-file replacements made side by side. While a batch is open on a thread, the record-table saves of
// that thread hand their replacements to a few writer threads instead of making them one after another.
// A spin saves four tables at once this way, and most of each replacement is the file system's own work (a
// new file, a rename, the old file freed).
//
// A batch's end either waits for its replacements, or leaves them running on the writers so that the frame
// goes on at once. Replacements still running are waited for by the next touch of their file: the next
// replacement or write of the same path, a read, a move or a deletion of it (AwaitReplacementsOf), and by
// the next batch, the release of a scene's container and the game's stop (AwaitAllReplacements). So what
// any reader of this process finds on disk is what the same saves made in turn would have left. Failures
// are logged at Error by whoever waits, in the order the saves came, each once.
#include <cstdint>
#include <string>

#include "framework/localdata/file_replacement.h"

namespace GameFramework {

// Waits for the replacements of the path still running on the writers (and for those started before
// them), then logs their failures. Call before the file is read, written, moved, listed or deleted.
void AwaitReplacementsOf(const std::string& path);
// Waits for every replacement still running, then logs their failures.
void AwaitAllReplacements();

class ReplacementBatch {
 public:
  enum class End {
    // The batch's end waits for every replacement it started: they are on disk when it closes.
    WaitsForReplacements,
    // The batch's end returns at once; the replacements finish on the writers.
    LeavesReplacementsRunning,
  };

  // A batch opened inside another adds to the outer one, whose end alone counts. The outermost first
  // waits for replacements of earlier batches still running.
  explicit ReplacementBatch(End end = End::WaitsForReplacements);
  // With End::WaitsForReplacements: Wait.
  ~ReplacementBatch();
  ReplacementBatch(const ReplacementBatch&) = delete;
  ReplacementBatch& operator=(const ReplacementBatch&) = delete;

  // The batch open on this thread (the outermost), or null.
  static ReplacementBatch* Current();
  // Starts ReplaceFileWhole on a writer thread. A replacement of the same path still running ends
  // first, so the later bytes are the ones left.
  void Add(std::string path, std::string bytes);
  // Waits for what was added so far and logs its failures, in the order the saves came.
  void Wait();

 private:
  bool outermost_ = false;
  End end_;
  // The running number of the last replacement this batch started; 0 for none.
  std::uint64_t last_ = 0;
};

}  // namespace GameFramework
