// Process entry: the command line changes nothing; everything happens in run(). A fault that escapes
// run() still ends the process the way every fatal failure does: its message and exit code 101.
#include <exception>

#include "app.h"

int main() {
  try {
    korvanta::app::run();
  } catch (const std::exception& e) {
    korvanta::app::fatal("error while running korvanta application", e.what());
  } catch (...) {
    korvanta::app::fatal("error while running korvanta application", "unknown fault");
  }
}
