// Reading records from arguments: object and array forms and every reason text.
#include <gtest/gtest.h>

#include "store/args.h"

namespace korvanta::store {
namespace {

using nlohmann::json;

// Object form of a Prompt with all eight keys valid. Each refusal case starts from it and changes
// or drops one key, so the reason comes from that key alone. nlohmann::json keeps object keys
// sorted, so the order written here has no effect on reading order.
json good_prompt() {
  return json{{"id", "p"},           {"title", "t"},      {"raw_input", "r"},  {"created_at", "c"},
              {"is_favorite", true}, {"project_id", "j"}, {"updated_at", "u"}, {"deleted", false}};
}

// Array form of the same record. Values stand by position: id, title, raw_input, created_at,
// is_favorite, project_id, updated_at, deleted, as the field checks in
// ObjectAndArrayFormsReadAlike confirm.
json good_prompt_array() {
  return json::array({"p", "t", "r", "c", true, "j", "u", false});
}

// Takes the object by value and returns the changed copy. Calls can therefore nest, as in
// with(without(good_prompt(), "raw_input"), "rawInput", "r"), without altering a shared base.
json with(json value, const std::string& key, json field) {
  value[key] = std::move(field);
  return value;
}

// Erasing a key the object lacks leaves the copy unchanged.
json without(json value, const std::string& key) {
  value.erase(key);
  return value;
}

// One refusal case. name becomes the generated test name through the lambda that ends the
// instantiation, so it must be unique and hold only letters, digits and underscores.
struct RefusedPrompt {
  const char* name;
  json value;
  const char* reason;
};

class PromptRefusals : public ::testing::TestWithParam<RefusedPrompt> {};

// Only the first reason is reported; the read must fail and its message must match the expected
// text exactly.
TEST_P(PromptRefusals, GiveTheFirstReasonInReadingOrder) {
  Result<Prompt> read = read_record<Prompt>(GetParam().value);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.status().message(), GetParam().reason);
}

// The cases fix the reading order. A value that is neither object nor array names the whole
// struct. Object keys are walked in sorted order, so deleted=0 with id=7 fails on deleted. A wrong
// type in any key wins over a missing key, as title_before_missing_id shows. Keys match exactly,
// so rawInput does not stand in for raw_input. Array elements are read one by one before the
// length is judged: nine elements with a number third fail on that number, while nine valid ones
// fail as too many.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PromptRefusals,
    ::testing::Values(
        RefusedPrompt{"null", nullptr, "invalid type: null, expected struct Prompt"},
        RefusedPrompt{"string", "x", "invalid type: string \"x\", expected struct Prompt"},
        RefusedPrompt{"number", 3, "invalid type: integer `3`, expected struct Prompt"},
        RefusedPrompt{"boolean", true, "invalid type: boolean `true`, expected struct Prompt"},
        RefusedPrompt{"empty_object", json::object(), "missing field `id`"},
        RefusedPrompt{"no_title", without(good_prompt(), "title"), "missing field `title`"},
        RefusedPrompt{"camel_case_raw_input", with(without(good_prompt(), "raw_input"), "rawInput", "r"),
                      "missing field `raw_input`"},
        RefusedPrompt{"project_id_number", with(good_prompt(), "project_id", 5),
                      "invalid type: integer `5`, expected a string"},
        RefusedPrompt{"favorite_one", with(good_prompt(), "is_favorite", 1),
                      "invalid type: integer `1`, expected a boolean"},
        RefusedPrompt{"deleted_string", with(good_prompt(), "deleted", "false"),
                      "invalid type: string \"false\", expected a boolean"},
        RefusedPrompt{"deleted_before_id", with(with(good_prompt(), "deleted", 0), "id", 7),
                      "invalid type: integer `0`, expected a boolean"},
        RefusedPrompt{"title_before_missing_id", with(without(good_prompt(), "id"), "title", 2),
                      "invalid type: integer `2`, expected a string"},
        RefusedPrompt{"float_title", with(good_prompt(), "title", 1.5),
                      "invalid type: floating point `1.5`, expected a string"},
        // Plain decimal digits, never an exponent; a whole number keeps its ".0".
        RefusedPrompt{"tiny_float_title", with(good_prompt(), "title", 1e-7),
                      "invalid type: floating point `0.0000001`, expected a string"},
        RefusedPrompt{"huge_float_title", with(good_prompt(), "title", 1e21),
                      "invalid type: floating point `1000000000000000000000.0`, expected a string"},
        RefusedPrompt{"negative_float_title", with(good_prompt(), "title", -2.5e-3),
                      "invalid type: floating point `-0.0025`, expected a string"},
        RefusedPrompt{"negative_title", with(good_prompt(), "title", -4),
                      "invalid type: integer `-4`, expected a string"},
        RefusedPrompt{"map_title", with(good_prompt(), "title", json::object()),
                      "invalid type: map, expected a string"},
        RefusedPrompt{"sequence_title", with(good_prompt(), "title", json::array()),
                      "invalid type: sequence, expected a string"},
        RefusedPrompt{"quoted_string", with(good_prompt(), "deleted", "a\"b\\"),
                      "invalid type: string \"a\\\"b\\\\\", expected a boolean"},
        RefusedPrompt{"null_text", with(good_prompt(), "created_at", nullptr), "invalid type: null, expected a string"},
        RefusedPrompt{"empty_array", json::array(), "invalid length 0, expected struct Prompt with 8 elements"},
        RefusedPrompt{"seven", json::array({"p", "t", "r", "c", true, nullptr, "u"}),
                      "invalid length 7, expected struct Prompt with 8 elements"},
        RefusedPrompt{"nine", json::array({"p", "t", "r", "c", true, nullptr, "u", false, 1}),
                      "invalid length 9, expected fewer elements in array"},
        RefusedPrompt{"nine_third_number", json::array({"p", "t", 3, "c", true, nullptr, "u", false, 1}),
                      "invalid type: integer `3`, expected a string"},
        RefusedPrompt{"array_project_bool", json::array({"p", "t", "r", "c", true, false, "u", false}),
                      "invalid type: boolean `false`, expected a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both forms of one record must give equal fields; the loop takes pointers to both values so one
// set of checks runs over each.
TEST(PromptReading, ObjectAndArrayFormsReadAlike) {
  const Result<Prompt> object = read_record<Prompt>(good_prompt());
  const Result<Prompt> array = read_record<Prompt>(good_prompt_array());
  ASSERT_TRUE(object.ok());
  ASSERT_TRUE(array.ok());
  for (const Prompt* p : {&object.value(), &array.value()}) {
    EXPECT_EQ(p->id, "p");
    EXPECT_EQ(p->title, "t");
    EXPECT_EQ(p->raw_input, "r");
    EXPECT_EQ(p->created_at, "c");
    EXPECT_TRUE(p->is_favorite);
    EXPECT_EQ(p->project_id, std::optional<std::string>("j"));
    EXPECT_EQ(p->updated_at, "u");
    EXPECT_FALSE(p->deleted);
  }
}

// Missing and null project_id both read as no value.
TEST(PromptReading, ProjectMissingOrNullIsNoneAndUnknownKeysArePassedOver) {
  // The third value has project_id only under the camelCase key, which is unknown and so ignored,
  // leaving project_id empty too.
  for (const json& value : {without(good_prompt(), "project_id"), with(good_prompt(), "project_id", nullptr),
                            with(without(good_prompt(), "project_id"), "projectId", "j")}) {
    // Each value also gains an unknown key holding a nested array with a null; reading passes over
    // it without checking its type.
    Result<Prompt> read = read_record<Prompt>(with(value, "extra", json{{"deep", json::array({1, nullptr})}}));
    ASSERT_TRUE(read.ok()) << read.status().message();
    EXPECT_FALSE(read.value().project_id.has_value());
  }
  // Empty strings pass for required texts, and an empty project_id stays a present empty string,
  // distinct from no value.
  Result<Prompt> empty_texts = read_record<Prompt>(with(with(good_prompt(), "id", ""), "project_id", ""));
  ASSERT_TRUE(empty_texts.ok());
  EXPECT_EQ(empty_texts.value().project_id, std::optional<std::string>(""));
}

TEST(OtherRecords, ReadWithTheirOwnShapes) {
  // Gives an empty string on success and the message otherwise, so every check below compares one
  // string; the parameter is auto because each record type has its own Result.
  auto reason = [](auto read) { return read.ok() ? std::string() : read.status().message(); };
  const json compile{{"id", "c"}, {"prompt_id", "p"}, {"mode", "m"}, {"compiled_json", "{}"}, {"created_at", "t"}};
  EXPECT_EQ(reason(read_record<Compile>(compile)), "");
  EXPECT_EQ(reason(read_record<Compile>(json::object())), "missing field `id`");
  // Compile has five fields, so a two-element array is too short and the reason names the struct
  // size.
  EXPECT_EQ(reason(read_record<Compile>(json::array({"a", "b"}))),
            "invalid length 2, expected struct Compile with 5 elements");
  // compiled_json must itself be a string; a JSON object there is refused, so a compile's body is
  // carried as text.
  EXPECT_EQ(reason(read_record<Compile>(with(compile, "compiled_json", json{{"domain", "x"}}))),
            "invalid type: map, expected a string");
  EXPECT_EQ(reason(read_record<Compile>(nullptr)), "invalid type: null, expected struct Compile");

  const json project{{"id", "j"},         {"name", "n"},       {"description", ""},
                     {"created_at", "c"}, {"updated_at", "u"}, {"deleted", true}};
  EXPECT_EQ(reason(read_record<Project>(project)), "");
  // description is required in object form, even though an empty string is a valid value for it.
  EXPECT_EQ(reason(read_record<Project>(without(project, "description"))), "missing field `description`");
  EXPECT_EQ(reason(read_record<Project>(json::array({"j", "n", "d", "c", "u"}))),
            "invalid length 5, expected struct Project with 6 elements");
  // Project holds six fields; a seventh element gives the too-many reason rather than the
  // struct-size one.
  EXPECT_EQ(reason(read_record<Project>(json::array({"j", "n", "d", "c", "u", true, "x"}))),
            "invalid length 7, expected fewer elements in array");

  const json templ{{"id", "t"},         {"title", "x"},      {"category", "g"}, {"body", "b"}, {"is_favorite", false},
                   {"created_at", "c"}, {"updated_at", "u"}, {"deleted", false}};
  EXPECT_EQ(reason(read_record<Template>(templ)), "");
  // body comes first in key order, before category
  EXPECT_EQ(reason(read_record<Template>(with(with(templ, "category", 1), "body", 2))),
            "invalid type: integer `2`, expected a string");
  // A whole floating point value keeps its ".0" in the reason, and a top-level non-object names
  // Template.
  EXPECT_EQ(reason(read_record<Template>(7.0)), "invalid type: floating point `7.0`, expected struct Template");
  // Template reads eight elements in array form, so an empty array fails on its length.
  EXPECT_EQ(reason(read_record<Template>(json::array())), "invalid length 0, expected struct Template with 8 elements");
}

}  // namespace
}  // namespace korvanta::store
