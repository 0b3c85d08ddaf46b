// The bridge's message channel: the page scripts added at document start, and the script message handler
// with reply through which every call arrives and gets its one answer. What a message means is decided
// in bridge_message.h; this file only reads it out of and writes it into the page's values.
#include <ctime>

#include "../bridge_message.h"
#include "../navigation.h"
#include "../page_scripts.h"
#include "shell_window.h"

namespace korvanta::shell::gtk {
namespace {

constexpr const char* kChannel = "korvanta";
constexpr const char* kTraceChannel = "korvantaTrace";

// A string property of the message as its whole bytes: a C string would end at the first NUL, and
// "name\0..." would then pass as "name". nullopt when absent or not a string.
std::optional<std::string> text_property(JSCValue* message, const char* name) {
  if (!jsc_value_is_object(message) || !jsc_value_object_has_property(message, name)) return std::nullopt;
  JSCValue* v = jsc_value_object_get_property(message, name);
  std::optional<std::string> out;
  if (jsc_value_is_string(v)) {
    GBytes* bytes = jsc_value_to_string_as_bytes(v);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    out = std::string(data ? data : "", size);
    g_bytes_unref(bytes);
  }
  g_object_unref(v);
  return out;
}

PostedMessage read_message(JSCValue* message) {
  PostedMessage posted{text_property(message, "token"), text_property(message, "cmd"), text_property(message, "json"),
                       std::nullopt};
  if (jsc_value_is_object(message) && jsc_value_object_has_property(message, "bytes")) {
    JSCValue* bytes = jsc_value_object_get_property(message, "bytes");
    std::vector<std::uint8_t> data;
    if (jsc_value_is_typed_array(bytes)) {
      gsize length = 0;
      auto* p = static_cast<const std::uint8_t*>(jsc_value_typed_array_get_data(bytes, &length));
      if (p && jsc_value_typed_array_get_type(bytes) == JSC_TYPED_ARRAY_UINT8) data.assign(p, p + length);
    }
    g_object_unref(bytes);
    posted.bytes = std::move(data);
  }
  return posted;
}

}  // namespace

WebKitUserContentManager* GtkShell::create_content_manager() {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kChannel, nullptr);
  g_signal_connect(content, (std::string("script-message-with-reply-received::") + kChannel).c_str(),
                   G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                  gpointer self) -> gboolean {
                     static_cast<GtkShell*>(self)->on_message(message, reply);
                     return TRUE;
                   }),
                   this);

  std::string allowed = app_origin() + "/*";
  const char* allow_list[] = {allowed.c_str(), nullptr};
  auto add_script = [&](const std::string& source) {
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  };
  add_script(page_scripts::bridge_with_token(token_));
  for (const auto& service : services_)
    if (std::string script = service->page_script(); !script.empty()) add_script(script);

  if (trace_startup_) {
    webkit_user_content_manager_register_script_message_handler(content, kTraceChannel);
    g_signal_connect(content, (std::string("script-message-received::") + kTraceChannel).c_str(),
                     G_CALLBACK(+[](WebKitUserContentManager*, JSCValue*, gpointer) {
                       timespec now{};
                       clock_gettime(CLOCK_MONOTONIC, &now);
                       std::fprintf(stderr, "korvanta-first-paint %lld\n",
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                     }),
                     nullptr);
    add_script(std::string(page_scripts::kStartupTrace));
  }
  return content;
}

// One message in, one reply out: [ok, text], the answer's JSON text or the error text as one string.
void GtkShell::on_message(JSCValue* message, WebKitScriptMessageReply* reply) {
  webkit_script_message_reply_ref(reply);
  JSCContext* js = jsc_value_get_context(message);
  g_object_ref(js);
  auto sink = [reply, js](bool ok, std::string answer) {
    Reply out = make_reply(ok, std::move(answer));
    // From bytes, not a C string: an error text may hold a NUL. The string copies them; `out` outlives it.
    GBytes* bytes = g_bytes_new_static(out.text.data(), out.text.size());
    GPtrArray* items = g_ptr_array_new_with_free_func(g_object_unref);
    g_ptr_array_add(items, jsc_value_new_boolean(js, out.ok));
    g_ptr_array_add(items, jsc_value_new_string_from_bytes(js, bytes));
    JSCValue* value = jsc_value_new_array_from_garray(js, items);
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
    g_ptr_array_unref(items);
    g_bytes_unref(bytes);
    webkit_script_message_reply_unref(reply);
    g_object_unref(js);
  };

  auto decoded = decode_message(read_message(message), token_, parse_command_);
  if (auto* refused = std::get_if<RefusedCall>(&decoded)) {
    Responder(refused->command, sink).error(refused->error);
    return;
  }
  auto& call = std::get<DecodedCall>(decoded);
  // The view must still show the app's origin.
  std::string origin = uri_origin(webkit_web_view_get_uri(view_) ? webkit_web_view_get_uri(view_) : "");
  bridge_->call(Caller{origin, context_.config.window.label}, call.command, call.payload,
                Responder(call.command, sink));
}

}  // namespace korvanta::shell::gtk
