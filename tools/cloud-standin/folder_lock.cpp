/*
 * Opens the folder itself and takes a non-blocking exclusive flock on that descriptor, which stays
 * open until the destructor closes it and so releases the lock. A folder already locked elsewhere
 * fails at once instead of waiting.
 */
#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace korvanta::standin {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot open " + folder.string() + ": " + std::strerror(errno));
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved first because the close() below may overwrite it before the message is built.
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) {
      throw std::runtime_error("the data folder " + folder.string() + " is in use by another running service");
    }
    throw std::runtime_error("cannot lock " + folder.string() + ": " + std::strerror(error));
  }
}

FolderLock::~FolderLock() {
  ::close(fd_);
}

}  // namespace korvanta::standin
