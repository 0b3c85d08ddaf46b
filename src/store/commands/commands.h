// The 28 commands of command_list.def. Each runs one call in the frame and answers it; dispatch.cpp
// selects them by name.
#pragma once

#include "../frame.h"
#include "../json_writer.h"

namespace korvanta::store::commands {

#define STORE_COMMAND(name, ...) Answer name(const Call& call);
#include "command_list.def"
#undef STORE_COMMAND

}  // namespace korvanta::store::commands
