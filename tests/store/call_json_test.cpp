// A call's JSON text: strings with an unpaired surrogate are refused under their own key, in the frame's
// order, while the rest of the call reads as usual.
#include <gtest/gtest.h>

#include "store/args.h"
#include "store_fixture.h"

namespace korvanta::store::testing {
namespace {

using nlohmann::json;

// One parse case. name becomes the generated test name, and an empty plain marks a text that must
// not parse at all.
struct ParseCase {
  const char* name;
  const char* text;
  const char* pointer;  // where the marker must stand ("" for none)
  const char* plain;    // the parsed value with the marker shown as null ("" when the text is no JSON)
};

class CallJson : public ::testing::TestWithParam<ParseCase> {};

// Turns every lone-surrogate marker into null, so a parsed value can be compared with ordinary
// JSON from json::parse. The marker check runs before the structured check, so a marker is
// replaced whole instead of walked into. Iterating an object visits only its values, so keys are
// left as they are.
json with_markers_as_null(json value) {
  if (is_lone_surrogate_marker(value)) return nullptr;
  if (value.is_structured()) {
    for (auto& item : value) item = with_markers_as_null(std::move(item));
  }
  return value;
}

// An empty plain means parse_call_json must give no value. Otherwise the marker must stand at the
// pointer and the rest must equal plain.
TEST_P(CallJson, KeepsLoneSurrogatesAsAMarkerInTheirPlace) {
  const ParseCase& c = GetParam();
  std::optional<json> parsed = parse_call_json(c.text);
  if (*c.plain == '\0') {
    EXPECT_FALSE(parsed.has_value());
    return;
  }
  ASSERT_TRUE(parsed.has_value());
  // An empty pointer would name the whole document, so "" is kept to mean that no marker is
  // expected.
  if (*c.pointer) {
    EXPECT_TRUE(is_lone_surrogate_marker(parsed->at(json::json_pointer(c.pointer))));
  }
  EXPECT_EQ(with_markers_as_null(*parsed), json::parse(c.plain));
}

// A high escape followed by a low one joins into a character. A high escape at the end, a high
// escape before another escape, or a lone low escape becomes the marker. An escaped backslash
// keeps the u-sequence as text. In a key the lone escape becomes a substituted character, not a
// marker. A syntax fault still makes the whole text no JSON.
INSTANTIATE_TEST_SUITE_P(
    Texts, CallJson,
    ::testing::Values(ParseCase{"pair_is_a_character", R"({"t":"a\ud83d\ude00"})", "", "{\"t\":\"a\xF0\x9F\x98\x80\"}"},
                      ParseCase{"lone_high_at_end", R"({"t":"abc\ud83d","r":"x"})", "/t", R"({"t":null,"r":"x"})"},
                      ParseCase{"lone_low", R"({"t":"\ude00b"})", "/t", R"({"t":null})"},
                      ParseCase{"high_then_other_escape", R"({"t":"\ud83d\u0041"})", "/t", R"({"t":null})"},
                      ParseCase{"escaped_backslash_is_no_escape", R"({"t":"\\ud83d","u":"\ud800"})", "/u",
                                R"({"t":"\\ud83d","u":null})"},
                      ParseCase{"nested_in_a_record", R"({"prompt":{"id":"p","title":["x","\udfff"]}})",
                                "/prompt/title/1", R"({"prompt":{"id":"p","title":["x",null]}})"},
                      ParseCase{"in_a_key_the_key_is_kept_as_text", R"({"k\ud800":"v","t":"\ud800"})", "/t",
                                "{\"k\xEF\xBF\xBD\":\"v\",\"t\":null}"},
                      ParseCase{"other_fault_stays_no_json", R"({"t":"\ud800",})", "", ""},
                      ParseCase{"no_json", "not json", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Parses a call's text with parse_call_json, then dispatches it as the JSON alternative of Payload
// with the fixture's states.
class LoneSurrogateArguments : public StoreTest {
 protected:
  Answer call_text(std::string_view name, std::string_view text) {
    std::optional<json> args = parse_call_json(text);
    // EXPECT rather than ASSERT, because ASSERT macros only work in functions returning void.
    EXPECT_TRUE(args.has_value());
    return dispatch_command(name, Payload{std::in_place_index<0>, std::move(*args)}, states_);
  }
};

// Each error names the first key the command reads that fails. With rawInput holding the marker
// but title absent, the missing title is reported. A marker nested in the prompt record is
// reported under prompt. A boolean key holding a marker says invalid type, while a string key says
// invalid value.
TEST_F(LoneSurrogateArguments, AreRefusedNamingTheKeyInReadingOrder) {
  struct Case {
    const char* command;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"create_prompt", R"({"title":"cut at half a pair \ud83d","rawInput":"r"})",
       "invalid args `title` for command `create_prompt`: invalid value: string with an unpaired surrogate, "
       "expected a string"},
      {"create_prompt", R"({"rawInput":"\ud83d"})",
       "invalid args `title` for command `create_prompt`: command create_prompt missing required key title"},
      {"set_favorite", R"({"id":"p","isFavorite":"\udc00"})",
       "invalid args `isFavorite` for command `set_favorite`: invalid type: string with an unpaired surrogate, "
       "expected a boolean"},
      {"set_prompt_project", R"({"id":"p","projectId":"\ud800"})",
       "invalid args `projectId` for command `set_prompt_project`: invalid value: string with an unpaired "
       "surrogate, expected a string"},
      {"upsert_prompt_from_sync",
       R"({"prompt":{"id":"p","title":"\ud800","raw_input":"r","created_at":"c","is_favorite":false,)"
       R"("updated_at":"u","deleted":false}})",
       "invalid args `prompt` for command `upsert_prompt_from_sync`: invalid value: string with an unpaired "
       "surrogate, expected a string"},
  };
  for (const Case& c : cases) {
    const Answer answer = call_text(c.command, c.text);
    EXPECT_FALSE(answer.ok()) << c.text;
    EXPECT_EQ(text_of(answer), c.error);
  }
  // None of the refused calls may leave a prompt row behind.
  EXPECT_EQ(value("SELECT count(*) FROM prompts"), "0");
}

// The marker only matters where a command reads it: an unknown key and its value may both hold
// lone surrogates and the call still succeeds.
TEST_F(LoneSurrogateArguments, InKeysTheCommandDoesNotReadAreIgnored) {
  const Answer answer = call_text("create_prompt", R"({"title":"t","rawInput":"r","note\ud800":"\ud800"})");
  ASSERT_TRUE(answer.ok()) << text_of(answer);
  EXPECT_EQ(json::parse(text_of(answer))["title"], "t");
}

}  // namespace
}  // namespace korvanta::store::testing
