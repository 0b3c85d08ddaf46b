// Store benchmarks: each command beside the same statements stepped through the raw SQLite C API with no
// JSON, so the figure to read is the ratio of the two.
//
// Run:  cmake --build build --target korvanta_store_bench && build/bench/store/korvanta_store_bench
// The database files go to $TMPDIR (default /tmp); writes pay for the disk's sync, as the application does.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/store.h"

namespace {

using korvanta::store::Answer;
using korvanta::store::Payload;
using nlohmann::json;

// Rows per filled table and calls per upsert iteration; with the stamps in fill_prompts it must
// stay below 36,000 for created_at to rise with the row number.
constexpr int kRows = 10'000;

// The statements the raw benchmarks step through beside the store's list commands: the first
// leaves out deleted rows, the second returns every row.
const char* const kListPrompts =
    "SELECT id, title, raw_input, created_at, is_favorite, project_id, updated_at, deleted FROM prompts "
    "WHERE deleted = 0 ORDER BY created_at DESC";
const char* const kListPromptsForSync =
    "SELECT id, title, raw_input, created_at, is_favorite, project_id, updated_at, deleted FROM prompts "
    "ORDER BY created_at DESC";
// Inserts a new row, or overwrites an existing one only when the incoming updated_at is greater;
// the test compares the stored text, so stamps must share one format for it to order them.
const char* const kUpsertPrompt =
    "INSERT INTO prompts (id, title, raw_input, is_favorite, project_id, created_at, updated_at, deleted) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)\n"
    "         ON CONFLICT(id) DO UPDATE SET title = excluded.title, raw_input = excluded.raw_input,\n"
    "           is_favorite = excluded.is_favorite, project_id = excluded.project_id, "
    "updated_at = excluded.updated_at, deleted = excluded.deleted\n"
    "         WHERE excluded.updated_at > prompts.updated_at";

// A store file of its own plus a raw connection to the same file.
class Bench {
 public:
  // Removing the folder first gives every benchmark an empty store; the store opens the file
  // through its own code and the raw connection then opens the same file, so both see the same
  // rows.
  explicit Bench(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    dir_ = std::filesystem::path(tmp ? tmp : "/tmp") / ("korvanta-store-bench-" + name);
    std::filesystem::remove_all(dir_);
    path_.path = dir_ / "quorvel.sqlite3";
    db_ = korvanta::store::open_database(path_.path);
    // states_ points at this object's own db_ and path_, the pair dispatch_command takes.
    states_ = {db_.get(), &path_};
    if (sqlite3_open(path_.path.c_str(), &raw_) != SQLITE_OK) throw std::runtime_error("raw open failed");
  }
  // Both connections, the raw one first, are closed before the folder is removed.
  ~Bench() {
    sqlite3_close_v2(raw_);
    db_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Goes through the same store dispatcher that the application's command handler calls.
  Answer call(std::string_view name, const Payload& payload) {
    return korvanta::store::dispatch_command(name, payload, states_);
  }
  sqlite3* raw() { return raw_; }

  // kRows prompts, a tenth of them deleted, written in one transaction through the raw connection.
  void fill_prompts() {
    exec("BEGIN");
    sqlite3_stmt* insert = prepare(kUpsertPrompt);
    // Per row: favorite for every seventh, no project for every third, deleted for every tenth, so
    // 1,000 of the 10,000 rows are deleted and the listing without them returns 9,000.
    for (int i = 0; i < kRows; ++i) {
      const std::string id = "prompt-" + std::to_string(i);
      const std::string title = "Prompt title number " + std::to_string(i);
      const std::string raw_input = "Build me a web application that tracks item " + std::to_string(i) +
                                    " with \"quotes\", a newline\nand more text to make the row realistic.";
      char stamp[40];
      // Minutes, seconds and the nanosecond field all grow with i, e.g. i = 1234 gives
      // "2025-03-01T09:02:03.000001234+00:00", so every stamp is distinct and ordering by
      // created_at follows the row number.
      std::snprintf(stamp, sizeof stamp, "2025-03-01T09:%02d:%02d.%09d+00:00", i / 600 % 60, i / 10 % 60, i);
      // SQLITE_TRANSIENT makes SQLite copy each string, since these buffers change on the next
      // row.
      sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, title.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, raw_input.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 4, i % 7 == 0);
      if (i % 3 == 0) {
        sqlite3_bind_null(insert, 5);
      } else {
        // A literal lives for the whole run, so SQLITE_STATIC needs no copy.
        sqlite3_bind_text(insert, 5, "project-1", -1, SQLITE_STATIC);
      }
      sqlite3_bind_text(insert, 6, stamp, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 7, stamp, -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 8, i % 10 == 0);
      if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(raw_));
      // Reset lets the one prepared statement run again; the next row's bindings replace these.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // One transaction for all rows, so the fill pays a single commit.
    exec("COMMIT");
  }

  void exec(const char* sql) {
    // Any SQL failure on the raw connection throws with SQLite's message, ending the set-up.
    if (sqlite3_exec(raw_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(raw_));
  }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(raw_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(raw_));
    }
    return statement;
  }
  const korvanta::store::DbPath& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  korvanta::store::DbPath path_;
  std::unique_ptr<korvanta::store::DbState> db_;
  korvanta::store::StoreStates states_;
  sqlite3* raw_ = nullptr;
};

// The first Payload alternative holding an empty JSON object, for commands that take no arguments.
const Payload kNoArgs{std::in_place_index<0>, json::object()};

// Steps a query to its end and touches every column, as a reader must; no copies, no JSON.
std::size_t step_all(sqlite3_stmt* statement) {
  std::size_t bytes = 0;
  const int columns = sqlite3_column_count(statement);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    for (int column = 0; column < columns; ++column) {
      // An integer column is read and counts 1 when nonzero; any other column is read as text and
      // adds its length, which is 0 for NULL.
      if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        bytes += static_cast<std::size_t>(sqlite3_column_int64(statement, column) != 0);
      } else {
        // Text is fetched before its byte count, so the count is the length of that text.
        benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      }
    }
  }
  return bytes;
}

// A failing command marks the benchmark as errored with the store's message instead of timing a
// failure.
void check(const Answer& answer, benchmark::State& state) {
  if (!answer.ok()) state.SkipWithError(answer.status().message().c_str());
}

void list_command(benchmark::State& state, const char* command) {
  Bench bench(command);
  bench.fill_prompts();
  // Each iteration is one full command call, with the answer's text kept live so the work is not
  // dropped.
  for (auto _ : state) {
    Answer answer = bench.call(command, kNoArgs);
    check(answer, state);
    benchmark::DoNotOptimize(answer.ok() ? answer->data() : nullptr);
  }
}

void list_raw(benchmark::State& state, const char* name, const char* sql) {
  Bench bench(std::string("raw-") + name);
  bench.fill_prompts();
  // Preparing and finalizing inside the loop puts their cost in the timing of every iteration.
  for (auto _ : state) {
    sqlite3_stmt* statement = bench.prepare(sql);
    benchmark::DoNotOptimize(step_all(statement));
    sqlite3_finalize(statement);
  }
}

void BM_list_prompts(benchmark::State& state) {
  list_command(state, "list_prompts");
}
void BM_list_prompts_raw(benchmark::State& state) {
  list_raw(state, "list_prompts", kListPrompts);
}
void BM_list_prompts_for_sync(benchmark::State& state) {
  list_command(state, "list_prompts_for_sync");
}
void BM_list_prompts_for_sync_raw(benchmark::State& state) {
  list_raw(state, "list_prompts_for_sync", kListPromptsForSync);
}

void BM_save_compile(benchmark::State& state) {
  Bench bench("save_compile");
  // One prompt, made through the store, gives the compiles a parent; its id is read back from the
  // command's JSON answer.
  Answer prompt = bench.call("create_prompt", Payload{std::in_place_index<0>, json{{"title", "t"}, {"rawInput", "r"}}});
  const std::string prompt_id = json::parse(prompt.value())["id"];
  const Payload payload{std::in_place_index<0>,
                        json{{"promptId", prompt_id}, {"mode", "architect"}, {"compiledJson", std::string(4000, 'x')}}};
  // Every iteration saves another 4,000-character compile for that prompt.
  for (auto _ : state) check(bench.call("save_compile", payload), state);
}

void BM_save_compile_raw(benchmark::State& state) {
  Bench bench("save_compile_raw");
  // The raw side seeds its parent prompt with a direct insert.
  bench.exec("INSERT INTO prompts (id, title, raw_input, created_at, updated_at) VALUES ('p', 't', 'r', 'c', 'c')");
  const std::string body(4000, 'x');
  long long n = 0;
  for (auto _ : state) {
    // A counter makes each id distinct, e.g. n = 5 gives "00000000-0000-4000-8000-1000000000005".
    const std::string id = "00000000-0000-4000-8000-" + std::to_string(1'000'000'000'000LL + n++);
    sqlite3_stmt* insert = bench.prepare(
        "INSERT INTO compiles (id, prompt_id, mode, compiled_json, created_at) VALUES (?1, ?2, ?3, ?4, ?5)");
    // SQLITE_STATIC is enough because id and body outlive the step; with no transaction open each
    // insert commits on its own.
    sqlite3_bind_text(insert, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, "p", 1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, "architect", 9, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, body.data(), static_cast<int>(body.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 5, "2025-03-01T09:15:00.123456789+00:00", -1, SQLITE_STATIC);
    if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(bench.raw()));
    sqlite3_finalize(insert);
  }
}

void BM_get_storage_info(benchmark::State& state) {
  Bench bench("get_storage_info");
  bench.fill_prompts();
  for (auto _ : state) check(bench.call("get_storage_info", kNoArgs), state);
}

// The raw counterpart reads the file's size by stat and runs four counts, one statement each.
void BM_get_storage_info_raw(benchmark::State& state) {
  Bench bench("get_storage_info_raw");
  bench.fill_prompts();
  for (auto _ : state) {
    struct stat info {};
    benchmark::DoNotOptimize(stat(bench.path().path.c_str(), &info));
    for (const char* sql :
         {"SELECT COUNT(*) FROM prompts WHERE deleted = 0", "SELECT COUNT(*) FROM compiles",
          "SELECT COUNT(*) FROM projects WHERE deleted = 0", "SELECT COUNT(*) FROM templates WHERE deleted = 0"}) {
      sqlite3_stmt* count = bench.prepare(sql);
      sqlite3_step(count);
      benchmark::DoNotOptimize(sqlite3_column_int64(count, 0));
      sqlite3_finalize(count);
    }
  }
}

// One iteration is kRows calls; each round carries a greater updated_at, so every call overwrites its row
// (the first round inserts).
std::vector<json> sync_prompts(int round) {
  std::vector<json> prompts;
  prompts.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    // updated_at carries 10 + round as its seconds, e.g. round 2 gives
    // "2025-03-02T00:00:12+00:00"; at two digits the text grows with the round, which the upsert's
    // greater-than test needs.
    prompts.push_back(json{{"id", "prompt-" + std::to_string(i)},
                           {"title", "Synced title " + std::to_string(i)},
                           {"raw_input", "Raw input of a synchronised prompt, number " + std::to_string(i)},
                           {"created_at", "2025-03-01T09:15:00+00:00"},
                           {"is_favorite", i % 2 == 0},
                           {"project_id", i % 3 == 0 ? json(nullptr) : json("project-1")},
                           {"updated_at", "2025-03-02T00:00:" + std::to_string(10 + round) + "+00:00"},
                           {"deleted", false}});
  }
  return prompts;
}

// The store starts empty, so round 0 inserts all 10,000 prompts and rounds 1 and 2 overwrite them.
void BM_upsert_prompt_from_sync_10k(benchmark::State& state) {
  Bench bench("upsert");
  int round = 0;
  for (auto _ : state) {
    // Building the payloads is kept out of the timing; each prompt's JSON is moved into its
    // payload.
    state.PauseTiming();
    std::vector<Payload> payloads;
    payloads.reserve(kRows);
    for (json& prompt : sync_prompts(round++)) {
      payloads.emplace_back(std::in_place_index<0>, json{{"prompt", std::move(prompt)}});
    }
    state.ResumeTiming();
    // 10,000 separate command calls per iteration.
    for (const Payload& payload : payloads) check(bench.call("upsert_prompt_from_sync", payload), state);
  }
}

void BM_upsert_prompt_from_sync_10k_raw(benchmark::State& state) {
  Bench bench("upsert_raw");
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<json> prompts = sync_prompts(round++);
    state.ResumeTiming();
    for (const json& p : prompts) {
      // Prepared and finalized per row, and with no transaction open each step commits on its own.
      sqlite3_stmt* upsert = bench.prepare(kUpsertPrompt);
      const auto& id = p["id"].get_ref<const std::string&>();
      const auto& title = p["title"].get_ref<const std::string&>();
      const auto& raw_input = p["raw_input"].get_ref<const std::string&>();
      const auto& created = p["created_at"].get_ref<const std::string&>();
      const auto& updated = p["updated_at"].get_ref<const std::string&>();
      // The strings live in prompts for the whole iteration, so SQLITE_STATIC needs no copy.
      sqlite3_bind_text(upsert, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
      sqlite3_bind_text(upsert, 2, title.data(), static_cast<int>(title.size()), SQLITE_STATIC);
      sqlite3_bind_text(upsert, 3, raw_input.data(), static_cast<int>(raw_input.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 4, p["is_favorite"].get<bool>());
      if (p["project_id"].is_null()) {
        sqlite3_bind_null(upsert, 5);
      } else {
        // "project-1" is the only non-null project_id sync_prompts gives, and every prompt has
        // deleted false, hence the fixed 0 below.
        sqlite3_bind_text(upsert, 5, "project-1", -1, SQLITE_STATIC);
      }
      sqlite3_bind_text(upsert, 6, created.data(), static_cast<int>(created.size()), SQLITE_STATIC);
      sqlite3_bind_text(upsert, 7, updated.data(), static_cast<int>(updated.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 8, 0);
      if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(bench.raw()));
      sqlite3_finalize(upsert);
    }
  }
}

BENCHMARK(BM_list_prompts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_list_prompts_raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_list_prompts_for_sync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_list_prompts_for_sync_raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_save_compile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_save_compile_raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_get_storage_info)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_get_storage_info_raw)->Unit(benchmark::kMicrosecond);
// Fixed at 3 iterations, so the rounds are 0, 1 and 2 and each stamp's seconds stay two digits.
BENCHMARK(BM_upsert_prompt_from_sync_10k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_upsert_prompt_from_sync_10k_raw)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
