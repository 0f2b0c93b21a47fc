/*
 * Writes bytes to a file with POSIX calls and swaps a finished temporary into place, reporting a
 * failed step through errno values.
 */
#include "framework/localdata/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace GameFramework {

FileWriteFailure WriteFileWhole(const std::string& path, const std::string& bytes, FileSync sync) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return {FileWriteFailure::Step::Open, errno};
  // Takes errno by value as an argument, so the close inside can't overwrite the error being
  // reported.
  const auto failed = [fd](int error) {
    ::close(fd);
    return FileWriteFailure{FileWriteFailure::Step::Write, error};
  };
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    // A zero return counts as EIO, so the loop can't spin without progress.
    if (written <= 0) return failed(written < 0 ? errno : EIO);
    // A write may take fewer bytes than asked: with 10 left and 4 written, the next pass sends the
    // remaining 6.
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (sync == FileSync::ToDisk && ::fsync(fd) != 0) return failed(errno);
  if (::close(fd) != 0) return {FileWriteFailure::Step::Write, errno};
  return {};
}

namespace {

// Error 0 would read as success, so it is worded as EIO.
std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

}  // namespace

int RenameOver(const std::string& temporary, const std::string& path) {
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return 0;
  // Saved before unlink, which may change errno.
  const int error = errno;
  ::unlink(temporary.c_str());
  return error;
}

std::string ReplaceFileWhole(const std::string& path, const std::string& bytes) {
  // This process's own temporary file beside the table.
  const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
  if (const FileWriteFailure failure = WriteFileWhole(temp, bytes, FileSync::Cached)) {
    ::unlink(temp.c_str());
    return "Can't write " + temp + ": " + Reason(failure.error);
  }
  if (const int error = RenameOver(temp, path); error != 0)
    return "Can't replace " + path + ": " + Reason(error);
  return {};
}

}  // namespace GameFramework
