/*
 * Reads a CSV file strictly: the path decides between the asset and the disk route, and both
 * demand a '.' in the name and rethrow read failures as the general exception type with the file
 * name in the text. The lines then pass through a filter that refuses empty content and blank
 * rows.
 */
#include "framework/files/csv_loader.h"

#include <algorithm>

#include "framework/exceptions.h"
#include "framework/files/game_file_loader.h"

namespace GameFramework {

namespace {

void CheckExtension(const std::string& fileName) {
  if (fileName.find('.') == std::string::npos) {
    throw Exception("CSVLoader read failed, fileName has no File Extension. FileName: " + fileName);
  }
}

}  // namespace

std::vector<std::string> UsingWWWOriginalContentFinder::GetOriginalContentByWWW(
    const std::string& fileName) const {
  CheckExtension(fileName);
  try {
    // Passing false drops empty lines, so on this route a blank row reaches the filter only if it
    // holds commas.
    return ReadAssetLines(fileName, false);
  } catch (const std::exception&) {
    throw Exception("CSVLoader can not find the file to read, FileName: " + fileName);
  }
}

std::vector<std::string> UsingStreamReaderOriginalContentFinder::GetOriginalContent(
    const std::string& fileName) const {
  CheckExtension(fileName);
  try {
    return ReadDiskLines(fileName);
  } catch (const std::exception& e) {
    throw Exception("Can't Read file : " + fileName + " " + e.what());
  }
}

std::vector<std::string> FileContentLinesFilter::GetFilteredContentLines(
    const std::string& fileName, std::vector<std::string> lines) const {
  if (lines.empty()) throw Exception("CSVLoader file content is blank, fileName: " + fileName);
  // A row of commas alone counts as blank, and the last line is exempt: "a", ",,", "b" is refused,
  // while "a", "" passes and loses its last line.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    bool blank = std::all_of(lines[i].begin(), lines[i].end(), [](char c) { return c == ','; });
    if (blank) throw Exception("CSVLoader file contains blank lines, fileName: " + fileName);
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> CSVLoader::LoadCSVFile(const std::string& fileName) const {
  std::vector<std::string> lines =
      GameFileLoader(folders_).IsAssetPath(fileName)
          ? UsingWWWOriginalContentFinder().GetOriginalContentByWWW(fileName)
          : UsingStreamReaderOriginalContentFinder().GetOriginalContent(fileName);
  return FileContentLinesFilter().GetFilteredContentLines(fileName, std::move(lines));
}

}  // namespace GameFramework
