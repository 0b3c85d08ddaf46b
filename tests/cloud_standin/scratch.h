// A test's own empty folder under the system's temporary one, named for the process and the test, so tests
// running side by side never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace korvanta::standin {

inline std::filesystem::path scratch_folder(const std::string& prefix) {
  const auto folder =
      std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace korvanta::standin
