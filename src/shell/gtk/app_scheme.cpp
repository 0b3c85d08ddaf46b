// The app's own URI scheme: registered as secure, it serves the embedded page files.
#include "../navigation.h"
#include "../startup_trace.h"
#include "shell_window.h"

namespace korvanta::shell::gtk {

void GtkShell::register_app_scheme(WebKitWebContext* web_context) {
  // The shell is passed as user data with no destroy notify, so the context does not own it.
  webkit_web_context_register_uri_scheme(
      web_context, kAppScheme,
      +[](WebKitURISchemeRequest* request, gpointer self) { static_cast<GtkShell*>(self)->serve(request); }, this,
      nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  // Marked secure and CORS-enabled.
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

void GtkShell::serve(WebKitURISchemeRequest* request) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const char* raw_path = webkit_uri_scheme_request_get_path(request);
  // A null path is treated as empty, which asset_path turns into the window's page.
  std::string path = asset_path(raw_path ? raw_path : "", context_.config.window.page);
  // The origin comes from the full URI, so take() refuses requests that are not from the app's own
  // origin.
  std::optional<Asset> asset = assets_.take(uri_origin(uri ? uri : ""), app_origin(), path);
  if (!asset) {
    // A missing or undecodable file finishes the request with a not-found error, so it does not
    // stay pending.
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", path.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The size is read before the move, because the move empties asset->bytes.
  gsize size = asset->bytes.size();
  // The bytes move to the heap without a copy; the free function deletes the vector when the
  // GBytes drops its last reference.
  auto* owned = new std::vector<std::uint8_t>(std::move(asset->bytes));
  GBytes* data = g_bytes_new_with_free_func(
      owned->data(), size, +[](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, owned);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
  // The memory stream holds its own reference to the bytes, so ours can be dropped here.
  g_bytes_unref(data);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_content_type(response, asset->content_type.c_str());
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_request_finish_with_response(request, response);
  if (trace_startup_) startup_mark(("served " + path).c_str());
  // Our references are released only after the request has been finished with the response.
  g_object_unref(response);
  g_object_unref(stream);
}

}  // namespace korvanta::shell::gtk
