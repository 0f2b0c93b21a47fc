#pragma once
// Whole-file replacements made side by side. While a batch is open on a thread, the record-table saves of
// that thread hand their replacements to a few writer threads instead of making them one after another;
// the batch's end waits for every one of them, so what is on disk when it closes is what the same saves
// made in turn would have left. A spin saves four tables at once this way, and most of each replacement
// is the file system's own work (a new file, a rename, the old file freed).
#include <future>
#include <string>
#include <vector>

namespace GameFramework {

// Replaces the file with the bytes in one step: "<path>.<pid>.tmp" is written whole, then renamed over
// the file, so until then the old file stays whole. Not forced to disk. On failure the temporary is
// removed and the line to log is returned ("Can't write <temporary>: <reason>" or
// "Can't replace <path>: <reason>"); on success an empty string.
std::string ReplaceFileWhole(const std::string& path, const std::string& bytes);

class ReplacementBatch {
 public:
  // A batch opened inside another adds to the outer one, which alone waits.
  ReplacementBatch();
  // Waits for every replacement, then logs each failure at Error, in the order the saves came.
  ~ReplacementBatch();
  ReplacementBatch(const ReplacementBatch&) = delete;
  ReplacementBatch& operator=(const ReplacementBatch&) = delete;

  // The batch open on this thread (the outermost), or null.
  static ReplacementBatch* Current();
  // Starts ReplaceFileWhole on a writer thread. A second replacement of the same path waits for the
  // first, so the later bytes are the ones left.
  void Add(std::string path, std::string bytes);
  // Waits for what was added so far and logs its failures.
  void Wait();

 private:
  struct Pending {
    std::string path;
    std::future<std::string> failure;
  };
  bool outermost_ = false;
  std::vector<Pending> pending_;
};

}  // namespace GameFramework
