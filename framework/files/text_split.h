#pragma once
// Splitting a table row or a text at one character; empty pieces are kept.
#include <string>
#include <vector>

namespace GameFramework {

// "a,,b," split at ',' gives "a", "", "b", "".
std::vector<std::string> SplitAt(const std::string& text, char separator);

}  // namespace GameFramework
