// Semantic Versioning 2.0.0: the one reader of program versions (the configuration's, the update feed's)
// and their order.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre;    // pre-release identifiers; empty for a release
  std::vector<std::string> build;  // build metadata identifiers
  std::string text() const;        // "1.2.3-rc.1+b5"
};

// Reads "major.minor.patch[-pre][+build]" strictly (no leading zeros in numbers or numeric pre-release
// identifiers, no empty identifier). Leading "v"s are not dropped here: that is the update manifest's rule.
std::optional<Version> parse_version(std::string_view text);

// Major, minor, patch; then the pre-release part (a version with one is lower than the same version
// without); then the build metadata, identifier by identifier like the pre-release part.
std::strong_ordering compare(const Version& a, const Version& b);

}  // namespace korvanta
