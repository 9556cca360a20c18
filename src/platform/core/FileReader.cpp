/*
 * Reads a whole regular file into memory through POSIX calls and turns every outcome into a
 * FileText. Read checks the path, opens it, checks the opened descriptor again and then appends
 * chunks until end of file. Error numbers pass through Failed, while refusals get their wording
 * from Refusal or TooLarge. Text gathered before a failure is dropped, so no partial text is
 * returned.
 */
#include "platform/core/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Format.h"

namespace fr {

namespace {

std::string Refusal(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (S_ISFIFO(info.st_mode)) return "it is a FIFO, not a regular file";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(info.st_mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

// Whole multiples of a MiB read as such: 16777216 gives "16 MiB", while 1500 gives "1500 bytes".
std::string TooLarge(std::uintmax_t limit) {
  return limit % FileReader::kMiB == 0 ? Format("it is larger than {0} MiB", limit / FileReader::kMiB)
                                       : Format("it is larger than {0} bytes", limit);
}

FileText Refused(std::string problem) { return FileText{FileText::Status::Refused, {}, std::move(problem)}; }

FileText Failed(int error) {
  // A default FileText has status Missing. ENOTDIR means that a parent in the path is not a
  // folder, so nothing can be there either.
  if (error == ENOENT || error == ENOTDIR) return FileText{};
  if (error == ELOOP) return Refused("its symbolic links form a loop");
  return Refused(std::strerror(error));
}

// Owns the descriptor, so each return in Read closes it. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileText FileReader::Read(const std::filesystem::path& file, std::uintmax_t limit) {
  // Looked at before opening: opening a FIFO or a device can block or act on the device.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return Failed(errno);
  if (!S_ISREG(info.st_mode)) return Refused(Refusal(info));
  if (static_cast<std::uintmax_t>(info.st_size) > limit) return Refused(TooLarge(limit));
  // Non-blocking in case the path was replaced by a FIFO since; checked again on what was opened.
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return Failed(errno);
  if (::fstat(fd.get(), &info) != 0) return Failed(errno);
  if (!S_ISREG(info.st_mode)) return Refused(Refusal(info));
  FileText out;
  out.status = FileText::Status::Read;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      // A signal arrived before any byte was read; the same read is tried again.
      if (errno == EINTR) continue;
      return Failed(errno);
    }
    if (got == 0) break;
    out.text.append(buffer, static_cast<std::size_t>(got));
    if (out.text.size() > limit) return Refused(TooLarge(limit));  // it grew while being read
  }
  return out;
}

}  // namespace fr
