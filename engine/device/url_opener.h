#pragma once
// Opens web addresses in the device's browser; headless, it records them so tests and the front end can read
// them.
#include <string>
#include <vector>

namespace Engine {

class Console;
class Runtime;

struct OpenedUrl {
  std::string url;
  bool opened;  // false when refused
};

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Opens the address; only http and https addresses are opened, anything else is refused (returns false).
  virtual bool OpenURL(const std::string& url) = 0;
};

// Each call writes one console line when it has a console: the address opened, or refused with the reason.
class UrlOpener final : public IUrlOpener {
 public:
  explicit UrlOpener(Console* console = nullptr) : console_(console) {}
  // The runtime's own opener writes to the runtime's console.
  explicit UrlOpener(Runtime& runtime);
  bool OpenURL(const std::string& url) override;
  // Every call, oldest first, refused ones included.
  const std::vector<OpenedUrl>& Requests() const { return requests_; }
  // The last address that was opened, or "" when none.
  std::string LastOpened() const;

 private:
  Console* console_;
  std::vector<OpenedUrl> requests_;
};

// True for "http://" or "https://" (any case) followed by a host, with no spaces or control characters.
bool IsWebUrl(const std::string& url);
// Why the address is no web address ("" when it is one).
std::string WhyNotWebUrl(const std::string& url);

}  // namespace Engine
