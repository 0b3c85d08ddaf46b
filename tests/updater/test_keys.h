// Key pairs made by the tests, and minisign files written with them (libsodium, the same formats the
// minisign tool writes).
#pragma once

#include <sodium.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace korvanta::updater::testing {

inline std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

inline std::string as_text(std::span<const unsigned char> bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A fresh Ed25519 key pair with a random key id; its secret half lives only in this object.
class TestKey {
 public:
  TestKey() {
    if (sodium_init() < 0) std::abort();
    crypto_sign_keypair(public_.data(), secret_.data());
    randombytes_buf(id_.data(), id_.size());
  }

  // A minisign public-key file, and its base64 as the build setting takes it.
  std::string pubkey_file() const {
    return "untrusted comment: minisign public key\n" + base64("Ed" + as_text(id_) + as_text(public_)) + "\n";
  }
  std::string pubkey() const { return base64(pubkey_file()); }

  struct SignOptions {
    bool prehashed = true;
    std::string trusted_comment = "timestamp:1765962000\tfile:korvanta";
  };

  // The four lines of a minisign signature file over `data`.
  std::string signature_file(std::string_view data, const SignOptions& o) const {
    std::array<unsigned char, crypto_sign_BYTES> sig;
    if (o.prehashed) {
      std::array<unsigned char, crypto_generichash_BYTES_MAX> hash;
      crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                         nullptr, 0);
      crypto_sign_detached(sig.data(), nullptr, hash.data(), hash.size(), secret_.data());
    } else {
      crypto_sign_detached(sig.data(), nullptr, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                           secret_.data());
    }
    std::string global_input = as_text(sig) + o.trusted_comment;
    std::array<unsigned char, crypto_sign_BYTES> global;
    crypto_sign_detached(global.data(), nullptr, reinterpret_cast<const unsigned char*>(global_input.data()),
                         global_input.size(), secret_.data());
    return "untrusted comment: signature from a test key\n" +
           base64((o.prehashed ? "ED" : "Ed") + as_text(id_) + as_text(sig)) +
           "\ntrusted comment: " + o.trusted_comment + "\n" + base64(as_text(global)) + "\n";
  }

  // base64 of that file, as the manifest carries it.
  std::string sign(std::string_view data, const SignOptions& o) const { return base64(signature_file(data, o)); }
  std::string sign(std::string_view data) const { return sign(data, SignOptions{}); }

  // Another key that claims `other`'s key id: its signatures get past the id and must fail on the key.
  void take_id_of(const TestKey& other) { id_ = other.id_; }

 private:
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_{};
  std::array<unsigned char, 8> id_{};
};

}  // namespace korvanta::updater::testing
