#pragma once
// The phone's share sheet: hands a file with a subject to the apps the player picks. A fake here: it prints
// what the player would see, and while its sheet is open the application loses focus, which it regains in a
// later frame, as on a phone.
#include <string>
#include <vector>

namespace Engine {

class Runtime;

enum class ShareOutcome { Shared, Cancelled, Failed };

struct ShareRequest {
  std::string filePath;
  std::string subject;
};

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  // Opens the sheet for the file; false when it cannot open (the focus stays).
  virtual bool Share(const std::string& filePath, const std::string& subject) = 0;
  // Inside the engine's editor there is no sheet to open.
  virtual bool IsInsideEditor() const = 0;
};

class FakeShareSheet final : public IShareSheet {
 public:
  // Without a runtime the focus is left alone.
  explicit FakeShareSheet(Runtime* runtime) : runtime_(runtime) {}
  bool Share(const std::string& filePath, const std::string& subject) override;
  bool IsInsideEditor() const override { return insideEditor_; }
  // Once a frame: an open sheet closes with the scripted outcome and the application has focus again.
  void Update();

  void SetOutcome(ShareOutcome outcome) { outcome_ = outcome; }
  void SetInsideEditor(bool inside) { insideEditor_ = inside; }
  const std::vector<ShareRequest>& Requests() const { return requests_; }
  bool IsOpen() const { return open_; }

 private:
  Runtime* runtime_;
  ShareOutcome outcome_ = ShareOutcome::Shared;
  bool insideEditor_ = false;
  bool open_ = false;
  std::vector<ShareRequest> requests_;
};

}  // namespace Engine
