// The store's single entry: selects the command by name and answers every call exactly once.
#include <exception>
#include <string>

#include "commands/commands.h"
#include "store.h"

namespace korvanta::store {
namespace {

using Handler = Answer (*)(const Call&);

struct Named {
  std::string_view name;
  Handler handler;
};

// Candidates are picked by the name's length first, so one call compares at most five names.
Handler find_command(std::string_view name) {
  using namespace commands;
  auto pick = [name](std::initializer_list<Named> candidates) -> Handler {
    for (const Named& candidate : candidates) {
      if (candidate.name == name) return candidate.handler;
    }
    return nullptr;
  };
  switch (name.size()) {
    case 11:
      return pick({{"get_compile", get_compile}, {"get_setting", get_setting}, {"set_setting", set_setting}});
    case 12:
      return pick({{"list_prompts", list_prompts}, {"save_compile", save_compile}, {"set_favorite", set_favorite}});
    case 13:
      return pick({{"create_prompt", create_prompt},
                   {"list_compiles", list_compiles},
                   {"rename_prompt", rename_prompt},
                   {"delete_prompt", delete_prompt},
                   {"list_projects", list_projects}});
    case 14:
      return pick({{"create_project", create_project},
                   {"rename_project", rename_project},
                   {"delete_project", delete_project},
                   {"list_templates", list_templates}});
    case 15:
      return pick({{"create_template", create_template}, {"delete_template", delete_template}});
    case 16:
      return pick({{"get_storage_info", get_storage_info}, {"clear_local_data", clear_local_data}});
    case 18:
      return pick({{"set_prompt_project", set_prompt_project}});
    case 21:
      return pick({{"set_template_favorite", set_template_favorite}, {"list_prompts_for_sync", list_prompts_for_sync}});
    case 22:
      return pick({{"list_projects_for_sync", list_projects_for_sync}});
    case 23:
      return pick(
          {{"upsert_prompt_from_sync", upsert_prompt_from_sync}, {"list_templates_for_sync", list_templates_for_sync}});
    case 24:
      return pick({{"upsert_project_from_sync", upsert_project_from_sync},
                   {"insert_compile_from_sync", insert_compile_from_sync}});
    case 25:
      return pick({{"upsert_template_from_sync", upsert_template_from_sync}});
    default:
      return nullptr;
  }
}

}  // namespace

bool is_store_command(std::string_view name) {
  return find_command(name) != nullptr;
}

Answer dispatch_command(std::string_view name, const Payload& payload, const StoreStates& states) {
  const Handler handler = find_command(name);
  if (handler == nullptr) {
    std::string text = "Command ";
    text.append(name).append(" not found");
    return {false, std::move(text)};
  }
  // A fault inside a command (no ordinary input leads there) must not cross the bridge. If it struck while
  // the connection lock was held, the lock is poisoned by now.
  try {
    return handler(Call{name, payload, states});
  } catch (const std::exception& fault) {
    std::string text = "command ";
    text.append(name).append(" failed: ").append(fault.what());
    return {false, std::move(text)};
  } catch (...) {
    std::string text = "command ";
    text.append(name).append(" failed");
    return {false, std::move(text)};
  }
}

}  // namespace korvanta::store
