// The downloaded file: what it is, the program in it, and how it replaces the running program's file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "scratch.h"
#include "test_keys.h"
#include "updater.h"

namespace korvanta::updater {
namespace {

using testing::bytes_of;
using testing::elf;
using testing::ScratchDir;
using testing::TestKey;

// recognise classifies bytes by how they begin; program_from_download returns the program's bytes
// or a status whose message must contain the case's reason.
TEST(DownloadedFile, IsRecognisedByItsFirstBytes) {
  ScratchDir dir;
  // These eight bytes are the ones the recogniser is expected to report as a Windows Installer
  // package.
  const std::string msi = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "package";
  struct Case {
    const char* name;
    std::string bytes;
    FileKind kind;
    // An empty program marks a case that must be refused; reason is then matched as a substring of
    // the message.
    std::string program;  // empty: refused
    const char* reason;
  } cases[] = {
      {"an ELF program", elf("a"), FileKind::elf, elf("a"), ""},
      {"a ZIP with the program after other entries",
       testing::make_zip(dir.path, {{"README", "read me"}, {"lib/", ""}, {"korvanta", elf("z")}, {"b", elf("2")}}),
       FileKind::zip, elf("z"), ""},
      {"a ZIP without a program",
       testing::make_zip(dir.path, {{"korvanta.exe", "MZ..."},
                                    {"x",
                                     "\x7F"
                                     "EL"}}),
       FileKind::zip, "", "holds no Linux program"},
      {"an empty ZIP", std::string("PK\x05\x06", 4) + std::string(18, '\0'), FileKind::zip, "",
       "holds no Linux program"},
      {"a damaged ZIP", "PK\x03\x04 damaged", FileKind::zip, "", "cannot be read"},
      {"a Windows program", "MZ\x90\x00 program", FileKind::windows_program, "", "Windows program (MZ)"},
      {"a Windows Installer package", msi, FileKind::windows_installer, "", "Windows Installer package (MSI)"},
      {"a shell script", "#!/bin/sh\necho hi\n", FileKind::other, "", "neither"},
      {"nothing", "", FileKind::other, "", "neither"},
  };
  for (const Case& c : cases) {
    // recognise and program_from_download are checked separately: a ZIP is recognised as a ZIP
    // even when no program can be taken from it.
    EXPECT_EQ(recognise(bytes_of(c.bytes)), c.kind) << c.name;
    auto program = program_from_download(bytes_of(c.bytes));
    if (c.program.empty()) {
      ASSERT_FALSE(program.ok()) << c.name;
      EXPECT_NE(program.status().message().find(c.reason), std::string::npos)
          << c.name << ": " << program.status().message();
    } else {
      ASSERT_TRUE(program.ok()) << c.name << ": " << program.status().message();
      EXPECT_EQ(std::string(program.value().begin(), program.value().end()), c.program) << c.name;
    }
  }
}

TEST(ReplaceProgram, RenamesANewExecutableFileOverTheOldOne) {
  ScratchDir dir;
  auto program = dir.path / "korvanta";
  testing::write_file(program, elf("old"));
  // Starting at 0750, the mode stays 0750 because the group already has x and others have no read
  // bit; starting at 0644 below, x is added beside each r, giving 0755.
  chmod(program.c_str(), 0750);
  struct stat before;
  stat(program.c_str(), &before);

  ASSERT_TRUE(replace_program(program, bytes_of(elf("new"))).ok());
  EXPECT_EQ(testing::read_file(program), elf("new"));
  struct stat after;
  stat(program.c_str(), &after);
  EXPECT_EQ(after.st_mode & 0777, 0750u) << "read bits are kept, execute added where one may read";
  // A different inode shows that the new content was written to another file and renamed in, not
  // written into the old file.
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file, renamed in: the running one is never written";
  // Only korvanta remains, so no temporary file is left beside it after success.
  EXPECT_EQ(dir.names(), std::set<std::string>{"korvanta"});

  chmod(program.c_str(), 0644);
  ASSERT_TRUE(replace_program(program, bytes_of(elf("newer"))).ok());
  stat(program.c_str(), &after);
  EXPECT_EQ(after.st_mode & 0777, 0755u);
}

TEST(ReplaceProgram, AFailureLeavesTheProgramAsItWas) {
  ScratchDir dir;
  auto program = dir.path / "korvanta";
  testing::write_file(program, elf("old"));
  // Renaming a file over a folder fails after the new file was written: it must be gone again.
  auto folder = dir.path / "folder";
  std::filesystem::create_directory(folder);
  // Renaming over a directory fails after the new file was written; the file written for it must
  // be removed again, leaving only the two original names.
  Status refused = replace_program(folder, bytes_of(elf("new")));
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("cannot replace"), std::string::npos) << refused.message();
  EXPECT_EQ(dir.names(), (std::set<std::string>{"folder", "korvanta"}));

  // A missing target, an empty path and a relative path are all refused. The old program keeps its
  // bytes and no stray file appears.
  EXPECT_FALSE(replace_program(dir.path / "missing", bytes_of(elf("new"))).ok());
  EXPECT_FALSE(replace_program("", bytes_of(elf("new"))).ok());
  EXPECT_FALSE(replace_program("relative/korvanta", bytes_of(elf("new"))).ok());
  EXPECT_EQ(testing::read_file(program), elf("old"));
  EXPECT_EQ(dir.names(), (std::set<std::string>{"folder", "korvanta"}));
}

// The install over a fake download: everything refused writes nothing.
class Install : public ::testing::Test {
 protected:
  // Every test starts with the running program already in place, which expect_untouched compares
  // against.
  Install() { testing::write_file(program_, elf("running")); }

  Status install(const std::string& download, const std::string& signature, long status = 200) {
    Update update;
    update.version = "0.3.0";
    update.installer = {"https://u.example/korvanta", signature};
    // The fetch captures download and status by reference; this holds because download_and_install
    // calls it only before install returns.
    Fetch fetch = [&](const HttpRequest& r) -> Result<HttpResponse> {
      asked_.push_back(r);
      return HttpResponse{status, download};
    };
    // key_'s public key is the one the download's signature must verify against.
    return download_and_install(update, key_.pubkey(), program_, fetch);
  }

  void expect_untouched(const char* name) {
    EXPECT_EQ(testing::read_file(program_), elf("running")) << name;
    EXPECT_EQ(dir_.names(), std::set<std::string>{"korvanta"}) << name;
  }

  ScratchDir dir_;
  // program_ is initialised from dir_.path, so dir_ must stay declared before it.
  std::filesystem::path program_ = dir_.path / "korvanta";
  TestKey key_;
  std::vector<HttpRequest> asked_;
};

TEST_F(Install, AVerifiedProgramReplacesTheRunningFile) {
  ASSERT_TRUE(install(elf("new"), key_.sign(elf("new"))).ok());
  EXPECT_EQ(testing::read_file(program_), elf("new"));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].url, "https://u.example/korvanta");
  // The installer is fetched with Accept application/octet-stream, unlike the manifest's
  // application/json.
  EXPECT_EQ(asked_[0].accept, "application/octet-stream");

  std::string zip = testing::make_zip(dir_.path, {{"notes.txt", "hi"}, {"korvanta", elf("zipped")}});
  // For a ZIP the signature covers the ZIP's own bytes, and the program taken from inside it is
  // what gets installed.
  ASSERT_TRUE(install(zip, key_.sign(zip, {false, "legacy"})).ok());
  EXPECT_EQ(testing::read_file(program_), elf("zipped"));
}

TEST_F(Install, RefusedDownloadsWriteNothing) {
  TestKey other;
  std::string good = elf("new");
  std::string changed = elf("nEw");
  std::string bad_comment = key_.signature_file(good, {});
  // The count 10 is the length of "timestamp:"; changing that text after signing must make
  // verification fail. If the text were absent, find would return npos and replace would throw.
  bad_comment.replace(bad_comment.find("timestamp:"), 10, "timestamp!");
  std::string mz = "MZ windows program";
  struct Case {
    const char* name;
    std::string download;
    std::string signature;
    long status;
  } cases[] = {
      {"signed with another key", good, other.sign(good), 200},
      {"a changed file", changed, key_.sign(good), 200},
      {"a bad trusted comment", good, testing::base64(bad_comment), 200},
      {"bad base64", good, "%%%", 200},
      {"a Windows program, well signed", mz, key_.sign(mz), 200},
      {"a 404", good, key_.sign(good), 404},
  };
  for (const Case& c : cases) {
    // The fixture is shared across the loop, so a write in one case would also fail every later
    // case's check.
    EXPECT_FALSE(install(c.download, c.signature, c.status).ok()) << c.name;
    expect_untouched(c.name);
  }
}

}  // namespace
}  // namespace korvanta::updater
