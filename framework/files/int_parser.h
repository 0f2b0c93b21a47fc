#pragma once
// Cell-to-number conversions of the definition tables.
#include <string>
#include <vector>

namespace GameFramework {

// A decimal integer with optional sign and surrounding white space; else a format error.
int ParseIntCell(const std::string& text);
// A decimal float in the invariant form with surrounding white space allowed; else a format error.
float ParseFloatCell(const std::string& text);

class IntParser {
 public:
  // Every element as ParseIntCell.
  std::vector<int> Parse(const std::vector<std::string>& texts) const;
};

}  // namespace GameFramework
