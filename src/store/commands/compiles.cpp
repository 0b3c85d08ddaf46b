// Compile commands: the version history of a prompt. Compiles are insert-only.
#include "commands.h"
#include "statements.h"

namespace korvanta::store::commands {

// The id and time stamp are made inside the locked section, so the time comes from the DbState's
// clock while the connection is held. If new_identifier throws there, dispatch_command turns the
// throw into an internal-error answer. The answer is written from the same Compile whose fields
// were bound to the insert.
Answer save_compile(const Call& call) {
  Frame frame(call);
  Compile compile;
  compile.prompt_id = frame.text("promptId");
  compile.mode = frame.text("mode");
  compile.compiled_json = frame.text("compiledJson");
  Status status = frame.locked([&](ConnectionLock& lock) {
    compile.id = new_identifier();
    compile.created_at = lock.time_stamp();
    return run_statement(lock.connection(),
                         "INSERT INTO compiles (id, prompt_id, mode, compiled_json, created_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)",
                         compile.id, compile.prompt_id, compile.mode, compile.compiled_json, compile.created_at);
  });
  return reply(std::move(status), [&](std::string& out) { write_compile_json(compile, out); });
}

Answer list_compiles(const Call& call) {
  Frame frame(call);
  const std::string prompt_id = frame.text("promptId");
  Rows<CompileRow> compiles;
  Status status = frame.locked([&](ConnectionLock& lock) {
    // The function-local static builds this SQL once, on the first call. It selects CompileRow's
    // columns in field order, which read_row relies on.
    static const std::string sql = select_whole_rows<CompileRow>("WHERE prompt_id = ?1 ORDER BY created_at DESC");
    return read_rows(lock.connection(), sql, read_row<CompileRow>, compiles, prompt_id);
  });
  // The row texts are views into compiles.texts, so compiles must stay alive until reply has
  // written the list.
  return reply(std::move(status),
               [&](std::string& out) { write_list_json(compiles.records, write_compile_json<std::string_view>, out); });
}

Answer get_compile(const Call& call) {
  Frame frame(call);
  const std::string id = frame.text("id");
  Rows<CompileRow> found;  // the key is unique: none or one
  Status status = frame.locked([&](ConnectionLock& lock) {
    static const std::string sql = select_whole_rows<CompileRow>("WHERE id = ?1");
    return read_rows(lock.connection(), sql, read_row<CompileRow>, found, id);
  });
  return reply(std::move(status), [&](std::string& out) {
    // An id that matches no row answers JSON null rather than an error status.
    if (found.records.empty()) {
      out = "null";
    } else {
      write_compile_json(found.records.front(), out);
    }
  });
}

}  // namespace korvanta::store::commands
