/*
 * Supplies argon2id hashing through libsodium's string form. That form carries its own salt and
 * limits, so verify needs only the stored text and the password.
 */
#include "password.h"

#include <sodium.h>

namespace korvanta::standin {

namespace {

class Argon2id : public PasswordHasher {
 public:
  std::optional<std::string> hash(const std::string& password) const override {
    std::string out(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
      return std::nullopt;
    }
    // crypto_pwhash_str leaves a NUL-terminated string in the fixed buffer, and cutting at the
    // first NUL drops the padding after it.
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
  }
  bool verify(const std::string& hash, const std::string& password) const override {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  }
};

}  // namespace

std::shared_ptr<const PasswordHasher> argon2id_hasher() {
  return std::make_shared<Argon2id>();
}

}  // namespace korvanta::standin
