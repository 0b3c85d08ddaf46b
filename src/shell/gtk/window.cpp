// The window "main": its web context (storage folders, the app's scheme, automation), its web view with
// the page scripts, the navigation policy, and the GTK window around it.
#include "../navigation.h"
#include "../startup_trace.h"
#include "shell_window.h"

namespace korvanta::shell::gtk {
namespace {

// The array follows WebKitLoadEvent's order: started, redirected, committed, finished.
void on_load_mark(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  static const char* names[] = {"load-started", "load-redirected", "load-committed", "load-finished"};
  startup_mark(names[event]);
}

// Requests to open a new window are always refused. Navigations are allowed only when
// navigation_allowed() accepts them for the app's origin, and all other decision types fall back
// to WebKit's default because the handler returns FALSE.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A request without a URI is judged as an empty string.
  if (navigation_allowed(uri ? uri : "", app_origin()))
    webkit_policy_decision_use(decision);
  else
    webkit_policy_decision_ignore(decision);
  return TRUE;
}

}  // namespace

WebKitWebContext* GtkShell::create_web_context() {
  WebKitWebsiteDataManager* data = nullptr;
  // An incognito window, or one without resolvable app paths, gets in-memory storage, so nothing
  // is written to disk.
  if (context_.config.window.incognito || !paths_.ok()) {
    data = webkit_website_data_manager_new_ephemeral();
  } else {
    std::string base_data = (paths_->data / "webview").string();
    // No cache folder known: the web view's cache goes beside its data rather than into the working folder.
    const std::filesystem::path& cache_base = paths_->cache.empty() ? paths_->data / "cache" : paths_->cache;
    std::string base_cache = (cache_base / "webview").string();
    data = WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory",
                                                    base_data.c_str(), "base-cache-directory", base_cache.c_str(),
                                                    nullptr));
  }
  WebKitWebContext* web_context = webkit_web_context_new_with_website_data_manager(data);
  // The local reference is dropped once the context has been created from the data manager.
  g_object_unref(data);
  // The scheme and automation are set up before any view uses this context.
  register_app_scheme(web_context);
  allow_automation(web_context);
  return web_context;
}

void GtkShell::create_window() {
  const context::WindowConfig& w = context_.config.window;
  WebKitWebContext* web_context = create_web_context();
  startup_mark("web-context");
  WebKitUserContentManager* content = create_content_manager();
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_javascript(settings, w.javascript_enabled);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  // Pages cannot open windows by script, which matches the "create" handler refusing every new
  // view.
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);

  // The context, content manager, settings and automation flag are given as construction
  // properties, so all of them are in place before the view exists.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager",
                                       content, "settings", settings, "is-controlled-by-automation",
                                       automation_ ? TRUE : FALSE, nullptr));
  // Only the local references go; the view keeps the objects it was built with.
  g_object_unref(settings);
  g_object_unref(content);
  g_object_unref(web_context);

  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "create", G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) {
                     // Returning nullptr from "create" tells WebKit that no new view was made.
                     return static_cast<GtkWidget*>(nullptr);  // the app opens no second window
                   }),
                   nullptr);
  g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_page_ended), this);
  if (trace_startup_) g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_mark), nullptr);

  // The window belongs to app_, so init() must already have created the application.
  window_ = gtk_application_window_new(app_);
  // A close request goes through on_delete and the close handshake rather than closing straight
  // away.
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, w.title.c_str());
  gtk_window_set_default_size(window, w.width, w.height);
  gtk_window_set_resizable(window, w.resizable);
  gtk_window_set_deletable(window, w.closable);
  gtk_window_set_decorated(window, w.decorations);
  gtk_window_set_keep_above(window, w.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, w.skip_taskbar);
  gtk_window_set_accept_focus(window, w.focus);
  if (w.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (w.maximized) gtk_window_maximize(window);
  if (w.fullscreen) gtk_window_fullscreen(window);
  if (!context_.window_icon.rgba.empty()) {
    const auto& icon = context_.window_icon;
    // The bytes are not copied, so context_.window_icon must outlive the pixbuf and the shell's
    // context_ keeps it. The rows are 8-bit RGBA, four bytes per pixel: a 32×32 icon has 128-byte
    // rows and needs 4096 bytes.
    GBytes* pixels = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
    GdkPixbuf* pixbuf =
        gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height, icon.width * 4);
    gtk_window_set_icon(window, pixbuf);
    g_object_unref(pixbuf);
    g_bytes_unref(pixels);
  }
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  // The page starts loading even when the window stays hidden, and the view takes focus before the
  // window is shown.
  load_page();
  startup_mark("load");
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  if (w.visible) gtk_widget_show_all(window_);
}

// The window's page from its start, as at the program's start; loading it also starts a new page process
// when the last one has ended.
void GtkShell::load_page() {
  // For example, page "index.html" loads app_origin() + "/index.html".
  webkit_web_view_load_uri(view_, (app_origin() + "/" + context_.config.window.page).c_str());
}

}  // namespace korvanta::shell::gtk
