#pragma once
// Small text utilities: join strings with a one-character separator, split at a character.
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace Logging {

class ContentBuilder {
 public:
  void SetJoinString(const std::string& separator) { formatChar_ = separator; }
  // Every element followed by the separator, the trailing separator removed; needs at least one element.
  std::string Format(const std::vector<std::string>& strings) const;

 private:
  std::string formatChar_;
};

// Joins with ",".
class CsvContentBuilder {
 public:
  std::string Format(const std::vector<std::string>& strings);

 private:
  ContentBuilder contentBuilder_;
};
ENGINE_DI_FACTORY_DECL(CsvContentBuilder)

// Joins with " ".
class SpaceContentBuilder {
 public:
  std::string Format(const std::vector<std::string>& strings);

 private:
  ContentBuilder contentBuilder_;
};

class ContentBreaker {
 public:
  void SetBreakChar(char c) { breakChar_ = c; }
  // The text split at every break character; empty pieces kept.
  std::vector<std::string> Break(const std::string& text) const;
  // The pieces as decimal integers; a piece that is not a number raises a format error.
  std::vector<int> BreakToInt(const std::string& text) const;

 private:
  char breakChar_ = ',';
};

}  // namespace Logging
