// GtkApplication, the window "main" with its web view, the app's URI scheme, the message channel of the
// bridge, script dialogs, the navigation policy, WebDriver automation, and the Platform the services use.
#include "gtk_application.h"

#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "../page_scripts.h"
#include "../startup_trace.h"

namespace korvanta::shell::gtk {
namespace {

constexpr const char* kChannel = "korvanta";
constexpr const char* kTraceChannel = "korvantaTrace";

std::string random_token() {
  std::random_device device;  // the kernel's random source
  static constexpr char hex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 32; ++i) token.push_back(hex[device() % 16]);
  return token;
}

// The program's own file as the kernel names it now; read at start-up, before an update can rename a
// new file over it.
std::filesystem::path own_file() {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  return std::string(self, static_cast<std::size_t>(n));
}

std::string json_string(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// scheme://host of a URI, lower-cased by GLib; empty when it does not parse.
std::string origin_of(const char* uri) {
  if (!uri) return {};
  GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
  if (!parsed) return {};
  std::string origin = g_uri_get_scheme(parsed);
  if (const char* host = g_uri_get_host(parsed)) origin += std::string("://") + host;
  if (int port = g_uri_get_port(parsed); port > 0) origin += ":" + std::to_string(port);
  g_uri_unref(parsed);
  return origin;
}

void on_load_mark(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  static const char* names[] = {"load-started", "load-redirected", "load-committed", "load-finished"};
  startup_mark(names[event]);
}

class GtkShell final : public Application, public Platform {
 public:
  GtkShell(context::ApplicationContext context, std::vector<std::unique_ptr<Service>> services, SetupHook setup,
           StateCommandHandler handler)
      : context_(std::move(context)),
        services_(std::move(services)),
        setup_(std::move(setup)),
        paths_(resolve_app_paths(context_.config.identifier)),
        program_file_(own_file()),
        token_(random_token()),
        automation_(std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr),
        trace_startup_(std::getenv("KORVANTA_STARTUP_TRACE") != nullptr) {
    StateCommandHandler h = std::move(handler);
    bridge_ = std::make_unique<Bridge>(app_origin(), GrantCheck(context_.config.capability),
                                       [this, h](std::string_view name, const Payload& args, Responder& respond) {
                                         return h ? h(name, args, state_, respond) : false;
                                       });
  }

  ~GtkShell() override {
    if (app_) g_object_unref(app_);
  }

  // Returns an error text, or empty on success.
  std::string init() {
    start_prefetch();
    if (!gtk_init_check(nullptr, nullptr)) return "failed to initialize GTK: cannot open the display";
    startup_mark("gtk-init");
    app_ = gtk_application_new(context_.config.identifier.c_str(), G_APPLICATION_NON_UNIQUE);
    if (!app_) return "failed to create the GTK application";
    g_set_application_name(context_.config.name.c_str());
    std::optional<AppPaths> paths = paths_.paths;
    AppPaths none;
    ServiceHost host{context_, paths ? *paths : none, *this, scope_, program_file_};
    for (auto& service : services_) {
      try {
        service->init(host);
      } catch (const std::exception& e) {
        std::string what = e.what();
        std::string id(service->id());
        return what.rfind(id + ":", 0) == 0 ? what : id + ": " + what;
      }
      bridge_->add_service(*service);
    }
    g_signal_connect(app_, "activate",
                     G_CALLBACK(+[](GApplication*, gpointer self) { static_cast<GtkShell*>(self)->on_activate(); }),
                     this);
    return {};
  }

  int run() override {
    // The command line is not ours to read: GTK gets none of it.
    int status = g_application_run(G_APPLICATION(app_), 0, nullptr);
    return exit_code_ ? exit_code_ : status;
  }

  // Platform ----------------------------------------------------------------------------------------

  std::optional<std::string> open_uri(const std::string& uri) override {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return std::nullopt;
    std::string reason = error ? error->message : "no handler";
    g_clear_error(&error);
    return reason;
  }

  void quit(int code) override {
    exit_code_ = code;
    g_application_quit(G_APPLICATION(app_));
  }

  std::optional<std::string> restart(const std::filesystem::path& program) override {
    std::string file = program.string();
    char* argv[] = {file.data(), nullptr};
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
      std::string reason = error->message;
      g_clear_error(&error);
      return reason;
    }
    quit(0);
    return std::nullopt;
  }

  void run_on_main(std::function<void()> task) override {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer data) {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(task)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  }

  void pick_open(const OpenDialogOptions& o, std::function<void(std::vector<std::string>)> done) override {
    GtkFileChooserAction action = o.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(o.title.empty() ? nullptr : o.title.c_str(),
                                                                GTK_WINDOW(window_), action, nullptr, nullptr);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), o.multiple);
    add_filters(GTK_FILE_CHOOSER(chooser), o.filters);
    if (!o.default_path.empty()) {
      if (g_file_test(o.default_path.c_str(), G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), o.default_path.c_str());
      else
        gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), o.default_path.c_str());
    }
    run_chooser(chooser, [done = std::move(done)](GtkFileChooser* c, bool accepted) {
      std::vector<std::string> paths;
      if (accepted) {
        GSList* files = gtk_file_chooser_get_filenames(c);
        for (GSList* f = files; f; f = f->next) {
          paths.emplace_back(static_cast<char*>(f->data));
          g_free(f->data);
        }
        g_slist_free(files);
      }
      done(std::move(paths));
    });
  }

  void pick_save(const SaveDialogOptions& o, std::function<void(std::optional<std::string>)> done) override {
    GtkFileChooserNative* chooser =
        gtk_file_chooser_native_new(o.title.empty() ? nullptr : o.title.c_str(), GTK_WINDOW(window_),
                                    GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
    add_filters(GTK_FILE_CHOOSER(chooser), o.filters);
    if (!o.default_path.empty()) {
      gchar* dir = g_path_get_dirname(o.default_path.c_str());
      gchar* base = g_path_get_basename(o.default_path.c_str());
      if (g_path_is_absolute(o.default_path.c_str()) && g_file_test(dir, G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), dir);
      gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), base);
      g_free(dir);
      g_free(base);
    }
    run_chooser(chooser, [done = std::move(done)](GtkFileChooser* c, bool accepted) {
      std::optional<std::string> path;
      if (accepted) {
        if (gchar* name = gtk_file_chooser_get_filename(c)) {
          path = name;
          g_free(name);
        }
      }
      done(std::move(path));
    });
  }

  void show_message(const std::string& title, const std::string& message, MessageKind kind,
                    std::function<void()> closed) override {
    GtkMessageType type = kind == MessageKind::error     ? GTK_MESSAGE_ERROR
                          : kind == MessageKind::warning ? GTK_MESSAGE_WARNING
                                                         : GTK_MESSAGE_INFO;
    GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_DESTROY_WITH_PARENT, type, GTK_BUTTONS_OK,
                                            "%s", message.c_str());
    gtk_window_set_title(GTK_WINDOW(box), title.c_str());
    auto* callback = new std::function<void()>(std::move(closed));
    g_signal_connect_data(
        box, "response", G_CALLBACK(+[](GtkDialog* dialog, int, gpointer data) {
          (*static_cast<std::function<void()>*>(data))();
          gtk_widget_destroy(GTK_WIDGET(dialog));
        }),
        callback, +[](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); },
        GConnectFlags(0));
    gtk_widget_show(box);
  }

 private:
  using ChooserDone = std::function<void(GtkFileChooser*, bool accepted)>;

  static void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
    for (const FileFilter& f : filters) {
      GtkFileFilter* filter = gtk_file_filter_new();
      gtk_file_filter_set_name(filter, f.name.c_str());
      for (const std::string& ext : f.extensions) {
        std::string pattern = "*.";
        for (char c : ext) {  // case-insensitive match of the extension
          if (g_ascii_isalpha(c))
            pattern += std::string("[") + g_ascii_tolower(c) + g_ascii_toupper(c) + "]";
          else
            pattern += c;
        }
        gtk_file_filter_add_pattern(filter, ext == "*" ? "*" : pattern.c_str());
      }
      gtk_file_chooser_add_filter(chooser, filter);
    }
  }

  static void run_chooser(GtkFileChooserNative* chooser, ChooserDone done) {
    auto* callback = new ChooserDone(std::move(done));
    g_signal_connect_data(
        chooser, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, int response, gpointer data) {
          (*static_cast<ChooserDone*>(data))(GTK_FILE_CHOOSER(dialog), response == GTK_RESPONSE_ACCEPT);
          g_object_unref(dialog);
        }),
        callback, +[](gpointer data, GClosure*) { delete static_cast<ChooserDone*>(data); }, GConnectFlags(0));
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  }

  // The ready step: the window "main" first, then the set-up hook, before the loop handles anything else.
  void on_activate() {
    startup_mark("activate");
    if (!window_) create_window();
    startup_mark("window");
    if (set_up_) {
      gtk_window_present(GTK_WINDOW(window_));
      return;
    }
    set_up_ = true;
    AppHandle handle{context_, paths_, state_, scope_};
    if (setup_) setup_(handle);
    startup_mark("setup");
  }

  WebKitWebContext* create_web_context() {
    WebKitWebsiteDataManager* data = nullptr;
    if (context_.config.window.incognito || !paths_.paths) {
      data = webkit_website_data_manager_new_ephemeral();
    } else {
      std::string base_data = (paths_.paths->data / "webview").string();
      // No cache folder known: the web view's cache goes beside its data rather than into the working folder.
      const std::filesystem::path& cache_base =
          paths_.paths->cache.empty() ? paths_.paths->data / "cache" : paths_.paths->cache;
      std::string base_cache = (cache_base / "webview").string();
      data = WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory",
                                                      base_data.c_str(), "base-cache-directory", base_cache.c_str(),
                                                      nullptr));
    }
    WebKitWebContext* web_context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);

    webkit_web_context_register_uri_scheme(
        web_context, kAppScheme,
        +[](WebKitURISchemeRequest* request, gpointer self) { static_cast<GtkShell*>(self)->serve(request); }, this,
        nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
    webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);

    if (automation_) {
      // Only a process that WebKitWebDriver started (it sets the inspector server) may be automated.
      webkit_web_context_set_automation_allowed(web_context, TRUE);
      g_signal_connect(web_context, "automation-started",
                       G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                         static_cast<GtkShell*>(self)->on_automation(session);
                       }),
                       this);
    }
    return web_context;
  }

  WebKitUserContentManager* create_content_manager() {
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
      WebKitUserScript* script =
          webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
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

  void create_window() {
    const context::WindowConfig& w = context_.config.window;
    WebKitWebContext* web_context = create_web_context();
    startup_mark("web-context");
    WebKitUserContentManager* content = create_content_manager();
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_javascript(settings, w.javascript_enabled);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager",
                                         content, "settings", settings, "is-controlled-by-automation",
                                         automation_ ? TRUE : FALSE, nullptr));
    g_object_unref(settings);
    g_object_unref(content);
    g_object_unref(web_context);

    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(view_, "create", G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) {
                       return static_cast<GtkWidget*>(nullptr);  // the app opens no second window
                     }),
                     nullptr);
    g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
    if (trace_startup_) g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_mark), nullptr);

    window_ = gtk_application_window_new(app_);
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
      GBytes* pixels = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
      GdkPixbuf* pixbuf =
          gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height, icon.width * 4);
      gtk_window_set_icon(window, pixbuf);
      g_object_unref(pixbuf);
      g_bytes_unref(pixels);
    }
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    webkit_web_view_load_uri(view_, (app_origin() + "/" + w.page).c_str());
    startup_mark("load");
    gtk_widget_grab_focus(GTK_WIDGET(view_));
    if (w.visible) gtk_widget_show_all(window_);
  }

  // The app's scheme: files of the embedded table, decompressed on request.
  void serve(WebKitURISchemeRequest* request) {
    std::string origin = origin_of(webkit_uri_scheme_request_get_uri(request));
    const char* raw_path = webkit_uri_scheme_request_get_path(request);
    gchar* unescaped = raw_path ? g_uri_unescape_string(raw_path, nullptr) : nullptr;
    std::string path = unescaped ? unescaped : "";
    g_free(unescaped);
    if (path.empty() || path == "/") path = "/" + context_.config.window.page;

    const context::EmbeddedFile* file = origin == app_origin() ? context_.assets.find(path) : nullptr;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (file) bytes = take_prefetched(path);
    if (file && !bytes) bytes = context::brotli_decompress(file->brotli);
    if (!bytes) {
      GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", path.c_str());
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      return;
    }
    gsize size = bytes->size();
    auto* owned = new std::vector<std::uint8_t>(std::move(*bytes));
    GBytes* data = g_bytes_new_with_free_func(
        owned->data(), size, +[](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, owned);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
    g_bytes_unref(data);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
    webkit_uri_scheme_response_set_content_type(response, std::string(context::content_type_for(path)).c_str());
    webkit_uri_scheme_response_set_status(response, 200, "OK");
    webkit_uri_scheme_request_finish_with_response(request, response);
    if (trace_startup_) startup_mark(("served " + path).c_str());
    g_object_unref(response);
    g_object_unref(stream);
  }

  // The page's files are decompressed on a worker while GTK starts and the web process launches, so the
  // first load does not wait for Brotli on the main thread. Each result is handed out once; a later request
  // for the same file decompresses again.
  using Prefetched = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

  void start_prefetch() {
    try {
      prefetch_ = std::async(std::launch::async, [files = context_.assets] {
        Prefetched out;
        for (const context::EmbeddedFile& f : files.all())
          if (auto bytes = context::brotli_decompress(f.brotli)) out.emplace(std::string(f.path), std::move(*bytes));
        return out;
      });
    } catch (const std::system_error&) {
      // No thread to spare: every file is decompressed when it is requested.
    }
  }

  std::optional<std::vector<std::uint8_t>> take_prefetched(std::string_view path) {
    if (prefetch_.valid()) prefetched_ = prefetch_.get();
    auto it = prefetched_.find(path);
    if (it == prefetched_.end()) return std::nullopt;
    std::vector<std::uint8_t> bytes = std::move(it->second);
    prefetched_.erase(it);
    return bytes;
  }

  // The bridge's channel: one message shape { token, cmd, json | bytes }, one reply [ok, value | text].
  void on_message(JSCValue* message, WebKitScriptMessageReply* reply) {
    webkit_script_message_reply_ref(reply);
    JSCContext* js = jsc_value_get_context(message);
    g_object_ref(js);
    auto sink = [reply, js](bool ok, std::string text) {
      std::string body = ok ? "[true," + text + "]" : "[false," + json_string(text) + "]";
      JSCValue* value = jsc_value_new_from_json(js, body.c_str());
      if (value) {
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
      } else {
        webkit_script_message_reply_return_error_message(reply, "the answer is not JSON");
      }
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    };

    auto text_property = [&](const char* name) -> std::optional<std::string> {
      if (!jsc_value_is_object(message) || !jsc_value_object_has_property(message, name)) return std::nullopt;
      JSCValue* v = jsc_value_object_get_property(message, name);
      std::optional<std::string> out;
      if (jsc_value_is_string(v)) {
        // As bytes with their length: a C string would end at the first NUL, and "name\0..." would
        // then pass as "name".
        GBytes* bytes = jsc_value_to_string_as_bytes(v);
        gsize size = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
        out = std::string(data ? data : "", size);
        g_bytes_unref(bytes);
      }
      g_object_unref(v);
      return out;
    };

    std::string command = text_property("cmd").value_or("");
    Responder respond(command, sink);
    // Only the app's own page holds the token (its script is added to the app's origin, top frame only),
    // and the view must still show the app's origin.
    std::string origin = origin_of(webkit_web_view_get_uri(view_));
    if (text_property("token") != token_) {
      respond.error("calls from this page are not allowed");
      return;
    }
    Payload payload;
    if (jsc_value_object_has_property(message, "bytes")) {
      JSCValue* bytes = jsc_value_object_get_property(message, "bytes");
      std::vector<std::uint8_t> data;
      if (jsc_value_is_typed_array(bytes)) {
        gsize length = 0;
        auto* p = static_cast<const std::uint8_t*>(jsc_value_typed_array_get_data(bytes, &length));
        if (p && jsc_value_typed_array_get_type(bytes) == JSC_TYPED_ARRAY_UINT8) data.assign(p, p + length);
      }
      g_object_unref(bytes);
      payload = std::move(data);
    } else {
      auto json = nlohmann::json::parse(text_property("json").value_or("{}"), nullptr, false);
      if (json.is_discarded()) {
        respond.error("invalid args for command " + command + ": not JSON");
        return;
      }
      payload = std::move(json);
    }
    bridge_->call(Caller{origin, context_.config.window.label}, command, payload, std::move(respond));
  }

  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    std::string target = uri ? uri : "";
    // The window never leaves the app: its own origin, and blank frames, only.
    bool own = origin_of(target.c_str()) == app_origin();
    bool blank = target == "about:blank" || target == "about:srcdoc";
    if (own || blank) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }

  // alert() that reaches the web view (the page's own alert goes to the dialog service through its page
  // script) shows its text and returns at once. confirm() asks a yes/no question; the web view holds the
  // caller until the dialog is closed, and the caller gets true only for "Yes". Prompts keep the web
  // view's default.
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
    const char* message = webkit_script_dialog_get_message(dialog);
    if (type == WEBKIT_SCRIPT_DIALOG_ALERT) {
      self->show_message(self->context_.config.name, message ? message : "", MessageKind::info, [] {});
      return TRUE;
    }
    if (type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
    webkit_script_dialog_ref(dialog);
    GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(self->window_), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                            GTK_BUTTONS_YES_NO, "%s", message ? message : "");
    gtk_window_set_title(GTK_WINDOW(box), self->context_.config.name.c_str());
    g_signal_connect(box, "response", G_CALLBACK(+[](GtkDialog* box, int response, gpointer d) {
                       auto* dialog = static_cast<WebKitScriptDialog*>(d);
                       webkit_script_dialog_confirm_set_confirmed(dialog, response == GTK_RESPONSE_YES);
                       webkit_script_dialog_close(dialog);
                       webkit_script_dialog_unref(dialog);
                       gtk_widget_destroy(GTK_WIDGET(box));
                     }),
                     dialog);
    gtk_widget_show(box);
    return TRUE;
  }

  void on_automation(WebKitAutomationSession* session) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, context_.config.name.c_str());
    webkit_application_info_set_version(info, 0, 2, 0);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(+[](WebKitAutomationSession*, gpointer self) {
                       auto* shell = static_cast<GtkShell*>(self);
                       if (!shell->view_) shell->create_window();
                       return shell->view_;
                     }),
                     this);
  }

  context::ApplicationContext context_;
  std::vector<std::unique_ptr<Service>> services_;
  SetupHook setup_;
  PathsResult paths_;
  std::filesystem::path program_file_;
  std::string token_;
  bool automation_;
  bool trace_startup_;
  StateRegistry state_;
  FsScope scope_;
  std::unique_ptr<Bridge> bridge_;
  GtkApplication* app_ = nullptr;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  int exit_code_ = 0;
  bool set_up_ = false;
  std::future<Prefetched> prefetch_;
  Prefetched prefetched_;
};

}  // namespace

BuildResult build_application(context::ApplicationContext context, std::vector<std::unique_ptr<Service>> services,
                              SetupHook setup, StateCommandHandler handler) {
  auto shell =
      std::make_unique<GtkShell>(std::move(context), std::move(services), std::move(setup), std::move(handler));
  if (std::string error = shell->init(); !error.empty()) return {nullptr, error};
  return {std::move(shell), {}};
}

}  // namespace korvanta::shell::gtk
