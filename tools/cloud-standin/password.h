// Password hashing. The service holds no lock while it hashes (argon2id takes a while and much memory on
// purpose), and tests hand in their own hasher to watch when it runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace korvanta::standin {

class PasswordHasher {
 public:
  virtual ~PasswordHasher() = default;
  // A self-describing hash of `password`, or nothing when hashing failed (out of memory).
  virtual std::optional<std::string> hash(const std::string& password) const = 0;
  // Whether `password` is the one `hash` was made from. Costs as much as `hash`.
  virtual bool verify(const std::string& hash, const std::string& password) const = 0;
};

// argon2id at libsodium's interactive limits. Thread-safe.
std::shared_ptr<const PasswordHasher> argon2id_hasher();

}  // namespace korvanta::standin
