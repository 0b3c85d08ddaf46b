// The floor of the start-up benchmark: the least a GTK/WebKitGTK program does to show a page loaded from
// disk (a bare page, or the front end's build for reference). It reports the page's first contentful paint
// on standard error exactly as the application does under KORVANTA_STARTUP_TRACE.
#include <gtk/gtk.h>
#include <time.h>
#include <webkit2/webkit2.h>

#include <cstdio>

static const char* kTrace = R"js(
new PerformanceObserver((list, observer) => {
  if (list.getEntries().some((e) => e.name === "first-contentful-paint")) {
    observer.disconnect();
    window.webkit.messageHandlers.korvantaTrace.postMessage("first-paint");
  }
}).observe({ type: "paint", buffered: true });
)js";

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: minimal_view FILE.html\n");
    return 2;
  }
  gtk_init(nullptr, nullptr);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler(content, "korvantaTrace");
  g_signal_connect(content, "script-message-received::korvantaTrace",
                   G_CALLBACK(+[](WebKitUserContentManager*, JSCValue*, gpointer) {
                     timespec now{};
                     clock_gettime(CLOCK_MONOTONIC, &now);
                     std::fprintf(stderr, "korvanta-first-paint %lld\n",
                                  static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                   }),
                   nullptr);
  WebKitUserScript* script = webkit_user_script_new(kTrace, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  WebKitSettings* settings = webkit_settings_new();
  // The page's module script is loaded with CORS; from disk that needs file access.
  webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
  GtkWidget* view =
      GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, "settings", settings, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1400, 900);
  gtk_window_maximize(GTK_WINDOW(window));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_container_add(GTK_CONTAINER(window), view);
  gchar* uri = g_filename_to_uri(argv[1], nullptr, nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
  g_free(uri);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
