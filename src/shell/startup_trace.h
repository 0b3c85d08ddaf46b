// Start-up marks on standard error under KORVANTA_STARTUP_TRACE: "korvanta-mark <what> <monotonic ns>".
#pragma once

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace korvanta::shell {

inline void startup_mark(const char* what) {
  static const bool on = std::getenv("KORVANTA_STARTUP_TRACE") != nullptr;
  if (!on) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "korvanta-mark %s %lld\n", what,
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

}  // namespace korvanta::shell
