// minisign signatures: both kinds, the trusted comment, and everything that must be refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scratch.h"
#include "test_keys.h"
#include "updater.h"

namespace korvanta::updater {
namespace {

using testing::base64;
using testing::bytes_of;
using testing::TestKey;

// Begins like a Linux program, like the files the updater installs.
const std::string kFile = testing::elf("signed");

TEST(Signature, BothKindsVerify) {
  TestKey key;
  // Prehashed signatures ("ED") sign a 64-byte BLAKE2b hash of the file; the others ("Ed") sign
  // the file's bytes directly.
  for (bool prehashed : {true, false}) {
    std::string sig = key.sign(kFile, {prehashed, "timestamp:1\tfile:k"});
    EXPECT_TRUE(verify_signature(key.pubkey(), sig, bytes_of(kFile)).ok()) << prehashed;
  }
}

TEST(Signature, RefusesWhatDoesNotVerify) {
  TestKey key, other, impostor;
  // The impostor carries key's id, so the id check passes and only the Ed25519 check can refuse
  // it, hence "does not match" rather than "another key".
  impostor.take_id_of(key);
  const std::string good = key.signature_file(kFile, {});
  std::string bad_comment = good;
  // "file:korvanta" is 13 characters of the default trusted comment; changing one letter leaves
  // the global signature over the old text, so only the trusted-comment check fails.
  bad_comment.replace(bad_comment.find("file:korvanta"), 13, "file:kOrvanta");
  std::string changed = kFile;
  // Flipping the lowest bit of the last byte changes the file by a single bit.
  changed.back() ^= 1;
  std::string not_utf8 = good;
  // Puts bytes that are not valid UTF-8 into the untrusted comment line.
  not_utf8.replace(not_utf8.find("from"), 4, "\xC3\x28om");

  struct Case {
    const char* name;
    std::string pubkey;
    std::string signature;
    std::string data;
    const char* reason;
  } cases[] = {
      {"another key", key.pubkey(), other.sign(kFile), kFile, "another key"},
      {"another key with the same id", key.pubkey(), impostor.sign(kFile), kFile, "does not match"},
      {"a changed file", key.pubkey(), key.sign(kFile), changed, "does not match"},
      {"an empty file", key.pubkey(), key.sign(kFile), "", "does not match"},
      {"a changed trusted comment", key.pubkey(), base64(bad_comment), kFile, "trusted comment"},
      {"a signature that is not base64", key.pubkey(), "not base64!", kFile, "not base64"},
      {"base64 without padding", key.pubkey(), base64(good).substr(0, base64(good).find('=')), kFile, "not base64"},
      {"a signature that is not UTF-8", key.pubkey(), base64(not_utf8), kFile, "UTF-8"},
      {"a signature of three lines", key.pubkey(), base64(good.substr(0, good.rfind('\n', good.size() - 2))), kFile,
       "no minisign"},
      {"a key that is not base64", "@@@@", key.sign(kFile), kFile, "not base64"},
      {"a key that is no key file", base64("hello\n"), key.sign(kFile), kFile, "public key"},
      {"an empty signature", key.pubkey(), "", kFile, "no minisign"},
  };
  // ASSERT stops at the first case that verifies, and the name printed shows which one.
  for (const Case& c : cases) {
    Status refused = verify_signature(c.pubkey, c.signature, bytes_of(c.data));
    ASSERT_FALSE(refused.ok()) << c.name;
    EXPECT_NE(refused.message().find(c.reason), std::string::npos) << c.name << ": " << refused.message();
  }
}

// The minisign tool and this verifier agree, both ways.
TEST(Signature, AgreesWithTheMinisignTool) {
  // Needs the minisign tool on PATH; std::system returns 0 only when the command exits with 0.
  testing::ScratchDir dir;
  auto path = [&](const char* name) { return (dir.path / name).string(); };
  testing::write_file(dir.path / "program", kFile);
  std::string keys = "minisign -G -W -p " + path("key.pub") + " -s " + path("key.sec") + " >/dev/null";
  ASSERT_EQ(std::system(keys.c_str()), 0);
  std::string pub = testing::read_file(dir.path / "key.pub");
  // With and without -l, so both kinds of signature the tool writes are checked.
  for (const char* legacy : {"", "-l"}) {
    std::string sign = "minisign -S " + std::string(legacy) + " -s " + path("key.sec") + " -m " + path("program") +
                       " -x " + path("program.minisig") + " -t 'file:program' >/dev/null";
    ASSERT_EQ(std::system(sign.c_str()), 0);
    std::string sig = testing::read_file(dir.path / "program.minisig");
    // The tool writes plain text files, so both are base64-encoded, as the build setting and the
    // manifest carry them.
    EXPECT_TRUE(verify_signature(base64(pub), base64(sig), bytes_of(kFile)).ok()) << legacy;
    std::string changed = kFile + "!";
    EXPECT_FALSE(verify_signature(base64(pub), base64(sig), bytes_of(changed)).ok()) << legacy;
  }

  // The other way round: the tool has to accept a key file and a signature file written by
  // TestKey.
  TestKey key;
  testing::write_file(dir.path / "ours.pub", key.pubkey_file());
  testing::write_file(dir.path / "ours.minisig", key.signature_file(kFile, {}));
  std::string verify = "minisign -V -q -p " + path("ours.pub") + " -x " + path("ours.minisig") + " -m " +
                       path("program") + " >/dev/null";
  EXPECT_EQ(std::system(verify.c_str()), 0) << "the tests sign as minisign does";
}

}  // namespace
}  // namespace korvanta::updater
