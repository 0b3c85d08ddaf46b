// The store's JSON output: the escape table, key order, no white space.
#include <gtest/gtest.h>

#include "store/json_writer.h"

namespace korvanta::store {
namespace {

// One escape case: raw input bytes, and the exact JSON literal expected for them, surrounding
// quotes included.
struct EscapeCase {
  std::string input;
  std::string written;
};

class EscapeTable : public ::testing::TestWithParam<EscapeCase> {};

// Each parameter writes into a fresh empty string, so the expectation also covers the opening and
// closing quotes.
TEST_P(EscapeTable, WritesEachByteAsTheTableSays) {
  std::string out;
  write_json_string(out, GetParam().input);
  EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Bytes, EscapeTable,
                         ::testing::Values(EscapeCase{"", R"("")"}, EscapeCase{"plain", R"("plain")"},
                                           EscapeCase{"\"", R"("\"")"}, EscapeCase{"\\", R"("\\")"},
                                           EscapeCase{"\b\t\n\f\r", R"("\b\t\n\f\r")"},
                                           EscapeCase{std::string(1, '\0'), R"("\u0000")"},
                                           EscapeCase{"\x01", R"("\u0001")"}, EscapeCase{"\x1f", R"("\u001f")"},
                                           EscapeCase{"\x0b", R"("\u000b")"}, EscapeCase{"/", R"("/")"},
                                           EscapeCase{"\x7f", "\"\x7f\""}, EscapeCase{"é€😀", "\"é€😀\""},
                                           EscapeCase{"a\"b\\c\nd\te\x01"
                                                      "f\xc3\xa9/",
                                                      R"("a\"b\\c\nd\te\u0001fé/")"}));

// Keys follow the struct's field order. An empty optional project_id writes null, while a present
// empty string writes "" and stays distinct from null.
TEST(RecordWriters, PromptKeysInFieldOrderWithNullProject) {
  Prompt prompt{"i", "t", "r", "c", true, std::nullopt, "u", false};
  std::string out;
  write_prompt_json(prompt, out);
  EXPECT_EQ(out, R"({"id":"i","title":"t","raw_input":"r","created_at":"c","is_favorite":true,"project_id":null,)"
                 R"("updated_at":"u","deleted":false})");
  prompt.project_id = "";
  out.clear();
  write_prompt_json(prompt, out);
  EXPECT_NE(out.find(R"("project_id":"",)"), std::string::npos) << out;
}

TEST(RecordWriters, CompileCarriesItsJsonAsAString) {
  // compiled_json holds JSON text, so it is written as an escaped JSON string and not embedded as
  // an object.
  Compile compile{"i", "p", "quick", R"({"domain":"x"})", "c"};
  std::string out;
  write_compile_json(compile, out);
  EXPECT_EQ(out, R"({"id":"i","prompt_id":"p","mode":"quick","compiled_json":"{\"domain\":\"x\"}","created_at":"c"})");
}

TEST(RecordWriters, ProjectTemplateAndStorageInfo) {
  std::string out;
  write_project_json(Project{"i", "n", "d", "c", "u", true}, out);
  EXPECT_EQ(out, R"({"id":"i","name":"n","description":"d","created_at":"c","updated_at":"u","deleted":true})");
  out.clear();
  write_template_json(Template{"i", "t", "g", "b", false, "c", "u", true}, out);
  EXPECT_EQ(out, R"({"id":"i","title":"t","category":"g","body":"b","is_favorite":false,"created_at":"c",)"
                 R"("updated_at":"u","deleted":true})");
  out.clear();
  // Counts are written as bare integers at the extremes: the largest unsigned 64-bit value, zero,
  // a negative value and the largest signed 64-bit value, with no quotes and no exponent.
  write_storage_info_json(StorageInfo{18446744073709551615ull, 0, -1, 42, 9223372036854775807ll}, out);
  EXPECT_EQ(out, R"({"db_size_bytes":18446744073709551615,"prompt_count":0,"compile_count":-1,"project_count":42,)"
                 R"("template_count":9223372036854775807})");
}

// write_list_json takes the records and the writer for one record, and joins the results with
// commas and no spaces. An empty vector gives [].
TEST(RecordWriters, ListsAreCompactArrays) {
  std::string out;
  write_list_json(std::vector<Project>{}, write_project_json, out);
  EXPECT_EQ(out, "[]");
  out.clear();
  write_list_json(std::vector<Compile>{{"a", "p", "m", "j", "c"}, {"b", "p", "m", "j", "c"}}, write_compile_json, out);
  EXPECT_EQ(out, R"([{"id":"a","prompt_id":"p","mode":"m","compiled_json":"j","created_at":"c"},)"
                 R"({"id":"b","prompt_id":"p","mode":"m","compiled_json":"j","created_at":"c"}])");
}

}  // namespace
}  // namespace korvanta::store
