// Files for the updater's tests: a scratch folder, whole-file reads and writes, and ZIP archives.
#pragma once

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace korvanta::updater::testing {

struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-updater-XXXXXX").string();
    path = std::filesystem::canonical(mkdtemp(pattern.data()));
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // The names in the folder, to see that nothing was left behind.
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path)) out.insert(e.path().filename().string());
    return out;
  }
};

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A ZIP archive of (name, content) entries, in that order.
inline std::string make_zip(const std::filesystem::path& folder,
                            const std::vector<std::pair<std::string, std::string>>& entries) {
  std::filesystem::path file = folder / "archive.zip";
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : entries) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  }
  zip_close(archive);
  std::string bytes = read_file(file);
  std::filesystem::remove(file);
  return bytes;
}

inline std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Something that starts like a Linux program, different for each `tag`.
inline std::string elf(const std::string& tag) {
  return std::string(
             "\x7F"
             "ELF\x02\x01\x01\0",
             8) +
         "program " + tag;
}

}  // namespace korvanta::updater::testing
