#pragma once
// Plain text files outside the record convention: a whole-file reader and a line writer. Nothing in the
// game uses them.
#include <cstdio>
#include <memory>
#include <string>

namespace GameFramework {

class TextFileReader {
 public:
  // The whole file at path + fileName; a missing file raises FileNotFoundException "<full path> not found".
  std::string ReadFile(const std::string& path, const std::string& fileName) const;
};

class RowRecorder {
 public:
  // Creates the folder when it is missing and a new, empty file of that name in it (an older one is
  // replaced); later rows go to it. Failures raise IOException.
  void CreateFile(const std::string& directory, const std::string& fileName);
  // The text and a line feed, flushed at once; raises IOException before CreateFile or when the write fails.
  void WriteRow(const std::string& text);
  const std::string& FilePath() const { return filePath_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::string filePath_;
};

}  // namespace GameFramework
