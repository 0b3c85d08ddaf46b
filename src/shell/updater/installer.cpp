// What a verified download is, and how the program it holds replaces the running program's file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "updater.h"

namespace korvanta::updater {
namespace {

constexpr std::uint8_t kElf[] = {0x7F, 'E', 'L', 'F'};
constexpr std::uint8_t kZip[] = {'P', 'K', 0x03, 0x04};
constexpr std::uint8_t kEmptyZip[] = {'P', 'K', 0x05, 0x06};
constexpr std::uint8_t kMz[] = {'M', 'Z'};
constexpr std::uint8_t kCompoundFile[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// A program larger than this is no program of ours; the bound keeps a hostile archive from filling memory.
constexpr zip_uint64_t kMaxProgramSize = 1ull << 30;

// The size test comes first, so a short download is never read past; a 3-byte download matches no
// four-byte signature.
template <std::size_t N>
bool starts_with(std::span<const std::uint8_t> bytes, const std::uint8_t (&magic)[N]) {
  return bytes.size() >= N && std::memcmp(bytes.data(), magic, N) == 0;
}

// Reads errno, so it must be called before any other system call can change it.
std::string system_error(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

Result<std::vector<std::uint8_t>> program_from_zip(std::span<const std::uint8_t> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // With 0 as its free flag libzip does not take ownership of the download's bytes, so they must
  // outlive the archive, which is discarded before this function returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) return Status::corruption("the ZIP archive cannot be read");
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    // When zip_open_from_source fails, the source still belongs to the caller, so it is freed
    // here.
    zip_source_free(source);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Status::corruption("the ZIP archive cannot be read: " + reason);
  }
  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    // Entries whose size is unknown or smaller than the signature are skipped; the first entry
    // whose leading bytes match is taken, and any later one is ignored.
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) continue;
    if (stat.size < sizeof kElf) continue;
    std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen_index(archive.get(), i, 0));
    // An entry that cannot be opened fails the whole download instead of being skipped.
    if (!entry) return Status::corruption("the ZIP archive's entry " + std::to_string(i) + " cannot be read");
    std::uint8_t head[sizeof kElf];
    if (zip_fread(entry.get(), head, sizeof head) != static_cast<zip_int64_t>(sizeof head))
      return Status::corruption("the ZIP archive's entry " + std::to_string(i) + " cannot be read");
    if (std::memcmp(head, kElf, sizeof kElf) != 0) continue;
    // The size is checked only after the signature matched, so an oversized entry of another kind
    // is skipped rather than failing.
    if (stat.size > kMaxProgramSize) return Status::corruption("the program in the ZIP archive is too large");
    std::vector<std::uint8_t> program(stat.size);
    std::memcpy(program.data(), head, sizeof head);
    zip_uint64_t rest = stat.size - sizeof head;
    if (rest > 0 && zip_fread(entry.get(), program.data() + sizeof head, rest) != static_cast<zip_int64_t>(rest))
      return Status::corruption("the program in the ZIP archive cannot be read");
    // A damaged entry shows only at its end (the checksum): read past it to make libzip check.
    std::uint8_t probe;
    // After exactly stat.size bytes the next read must return 0; an error, such as a bad checksum,
    // or an extra byte fails.
    if (zip_fread(entry.get(), &probe, 1) != 0)
      return Status::corruption("the program in the ZIP archive cannot be read");
    return program;
  }
  return Status::corruption("the ZIP archive holds no Linux program");
}

}  // namespace

FileKind recognise(std::span<const std::uint8_t> bytes) {
  if (starts_with(bytes, kElf)) return FileKind::elf;
  // An empty archive is also taken as ZIP; program_from_zip then reports that it holds no program.
  if (starts_with(bytes, kZip) || starts_with(bytes, kEmptyZip)) return FileKind::zip;
  if (starts_with(bytes, kMz)) return FileKind::windows_program;
  if (starts_with(bytes, kCompoundFile)) return FileKind::windows_installer;
  return FileKind::other;
}

Result<std::vector<std::uint8_t>> program_from_download(std::span<const std::uint8_t> bytes) {
  switch (recognise(bytes)) {
    case FileKind::elf:
      return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    case FileKind::zip:
      return program_from_zip(bytes);
    case FileKind::windows_program:
      return Status::not_supported("the download is a Windows program (MZ); this Linux build cannot install it");
    case FileKind::windows_installer:
      return Status::not_supported(
          "the download is a Windows Installer package (MSI); this Linux build cannot install it");
    case FileKind::other:
      break;
  }
  return Status::corruption("the download is neither a Linux program (ELF) nor a ZIP archive holding one");
}

Status replace_program(const std::filesystem::path& program, std::span<const std::uint8_t> bytes) {
  if (program.empty() || !program.is_absolute()) return Status::internal("the program's own file is not known");
  struct stat current;
  if (stat(program.c_str(), &current) != 0) return Status::io_error(system_error("cannot read " + program.string()));
  // The running program's permissions, and execute wherever it may be read.
  mode_t mode = (current.st_mode & 0777) | S_IXUSR;
  if (mode & S_IRGRP) mode |= S_IXGRP;
  if (mode & S_IROTH) mode |= S_IXOTH;

  std::filesystem::path folder = program.parent_path();
  // The temporary file sits in the program's own folder so the rename below stays on one file
  // system and swaps the name in one step; mkostemp fills the X's in place, so temp afterwards
  // holds the real name.
  std::string temp = (folder / ("." + program.filename().string() + ".update-XXXXXX")).string();
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Status::io_error(system_error("cannot write beside " + program.string()));
  auto fail = [&](const std::string& what) {
    // The reason is taken before close and unlink, either of which could change errno.
    std::string reason = system_error(what);
    if (fd >= 0) close(fd);
    unlink(temp.c_str());
    return Status::io_error(std::move(reason));
  };
  // Short writes resume from `done`; an interrupted write is retried, and a write of zero bytes
  // counts as failure so the loop cannot spin.
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("cannot write " + temp);
    done += static_cast<std::size_t>(n);
  }
  // Mode and fsync are applied before the rename, so the program's name never points at a file
  // that is not executable or not yet on disk.
  if (fchmod(fd, mode) != 0) return fail("cannot make " + temp + " executable");
  if (fsync(fd) != 0) return fail("cannot write " + temp);
  int closed = close(fd);
  // Cleared before the result is checked so that fail does not close the descriptor a second time.
  fd = -1;
  if (closed != 0) return fail("cannot write " + temp);
  if (rename(temp.c_str(), program.c_str()) != 0) return fail("cannot replace " + program.string());
  // The rename is done; making it durable is best effort.
  if (int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return Status();
}

}  // namespace korvanta::updater
