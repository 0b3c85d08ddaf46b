// One service per data folder: two processes on one database would each keep their own lock and clock,
// and a device could miss records the other pushed.
#pragma once

#include <filesystem>

namespace korvanta::standin {

// Holds an exclusive lock on a folder for its lifetime; the system drops it when the process ends, however
// it ends. Throws std::runtime_error when another holder has the folder or it cannot be opened.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace korvanta::standin
