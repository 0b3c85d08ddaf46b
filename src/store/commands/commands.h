// The 28 commands. Each runs one call in the frame and answers it; dispatch.cpp selects them by name.
#pragma once

#include "../frame.h"
#include "../json_writer.h"

namespace korvanta::store::commands {

// prompts
Answer list_prompts(const Call& call);
Answer create_prompt(const Call& call);
Answer rename_prompt(const Call& call);
Answer set_favorite(const Call& call);
Answer set_prompt_project(const Call& call);
Answer delete_prompt(const Call& call);
// compiles
Answer save_compile(const Call& call);
Answer list_compiles(const Call& call);
Answer get_compile(const Call& call);
// settings
Answer get_setting(const Call& call);
Answer set_setting(const Call& call);
// projects
Answer create_project(const Call& call);
Answer rename_project(const Call& call);
Answer list_projects(const Call& call);
Answer delete_project(const Call& call);
// templates
Answer create_template(const Call& call);
Answer list_templates(const Call& call);
Answer set_template_favorite(const Call& call);
Answer delete_template(const Call& call);
// storage
Answer get_storage_info(const Call& call);
Answer clear_local_data(const Call& call);
// synchronisation
Answer list_prompts_for_sync(const Call& call);
Answer list_projects_for_sync(const Call& call);
Answer list_templates_for_sync(const Call& call);
Answer upsert_prompt_from_sync(const Call& call);
Answer upsert_project_from_sync(const Call& call);
Answer upsert_template_from_sync(const Call& call);
Answer insert_compile_from_sync(const Call& call);

}  // namespace korvanta::store::commands
