// The store's single entry: selects the command by name and answers every call exactly once.
#include <array>
#include <exception>
#include <string>

#include "commands.h"
#include "store/store.h"

namespace korvanta::store {
namespace {

struct Command {
  std::string_view name;
  Answer (*handler)(const Call&);
  std::array<ArgSpec, 3> args;  // in reading order; unused places have an empty key
  std::span<const ArgSpec> keys() const {
    std::size_t count = 0;
    while (count < args.size() && !args[count].key.empty()) ++count;
    return {args.data(), count};
  }
};

#define TEXT(key)        \
  ArgSpec {              \
#key, ArgKind::kText \
  }
#define FLAG(key)        \
  ArgSpec {              \
#key, ArgKind::kFlag \
  }
#define OPTIONAL_TEXT(key)       \
  ArgSpec {                      \
#key, ArgKind::kOptionalText \
  }
#define RECORD(key, type)  \
  ArgSpec {                \
#key, ArgKind::k##type \
  }
#define STORE_COMMAND(name, ...) Command{#name, commands::name, {__VA_ARGS__}},
constexpr Command kCommands[] = {
#include "command_list.def"
};
#undef STORE_COMMAND
#undef RECORD
#undef OPTIONAL_TEXT
#undef FLAG
#undef TEXT

static_assert(std::size(kCommands) == 28);

// Names are compared whole, byte for byte; a name of another length is rejected before its bytes are.
const Command* find_command(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace

bool is_store_command(std::string_view name) {
  return find_command(name) != nullptr;
}

Answer dispatch_command(std::string_view name, const Payload& payload, const StoreStates& states) {
  const Command* command = find_command(name);
  if (command == nullptr) {
    std::string text = "Command ";
    text.append(name).append(" not found");
    return Status::not_found(std::move(text));
  }
  // A fault inside a command (no ordinary input leads there) must not cross the bridge. If it struck while
  // the connection lock was held, the lock is poisoned by now.
  try {
    return command->handler(Call{name, payload, states, command->keys()});
  } catch (const std::exception& fault) {
    std::string text = "command ";
    text.append(name).append(" failed: ").append(fault.what());
    return Status::internal(std::move(text));
  } catch (...) {
    std::string text = "command ";
    text.append(name).append(" failed");
    return Status::internal(std::move(text));
  }
}

}  // namespace korvanta::store
