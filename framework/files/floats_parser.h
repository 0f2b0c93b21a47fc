#pragma once
// Lenient number lists of the definition tables: weight lists whose odd cell must not stop a load.
#include <string>
#include <vector>

namespace GameFramework {

class FloatsParser {
 public:
  // Each cell as an invariant-form float; a cell that is not a number reads as 0.
  static std::vector<float> ParseFloat(const std::vector<std::string>& texts);
};

}  // namespace GameFramework
