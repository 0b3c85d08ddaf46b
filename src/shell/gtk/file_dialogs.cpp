// The file dialogs: open (files or a folder) and save, as native choosers that answer once the user has
// closed them, without blocking the event loop.
#include "shell_window.h"

namespace korvanta::shell::gtk {
namespace {

using ChooserDone = std::function<void(GtkFileChooser*, bool accepted)>;

// Each FileFilter becomes one GTK filter, and each extension becomes a case-insensitive glob:
// "png" gives "*.[pP][nN][gG]", while non-letters are copied as they are.
void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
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
      // The extension "*" becomes the bare pattern "*", which also matches names without a dot.
      // "tar.gz" becomes "*.[tT][aA][rR].[gG][zZ]".
      gtk_file_filter_add_pattern(filter, ext == "*" ? "*" : pattern.c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

void run_chooser(GtkFileChooserNative* chooser, ChooserDone done) {
  // The callback lives on the heap and is deleted by the closure's destroy notifier. The response
  // handler drops the chooser's creation reference, so each chooser lives until its first answer.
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

}  // namespace

void GtkShell::pick_open(const OpenDialogOptions& o, std::function<void(std::vector<std::string>)> done) {
  GtkFileChooserAction action = o.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
  // An empty title passes nullptr, so GTK's default title is used.
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(o.title.empty() ? nullptr : o.title.c_str(),
                                                              GTK_WINDOW(window_), action, nullptr, nullptr);
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), o.multiple);
  add_filters(GTK_FILE_CHOOSER(chooser), o.filters);
  if (!o.default_path.empty()) {
    // A default path that is an existing folder opens that folder. Any other path is treated as a
    // file to preselect.
    if (g_file_test(o.default_path.c_str(), G_FILE_TEST_IS_DIR))
      gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), o.default_path.c_str());
    else
      gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), o.default_path.c_str());
  }
  run_chooser(chooser, [done = std::move(done)](GtkFileChooser* c, bool accepted) {
    std::vector<std::string> paths;
    if (accepted) {
      // The list and each of its strings are owned by the caller and freed here. A cancel yields
      // an empty vector.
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

void GtkShell::pick_save(const SaveDialogOptions& o, std::function<void(std::optional<std::string>)> done) {
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      o.title.empty() ? nullptr : o.title.c_str(), GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  // GTK asks before the user picks an existing file.
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
  add_filters(GTK_FILE_CHOOSER(chooser), o.filters);
  if (!o.default_path.empty()) {
    gchar* dir = g_path_get_dirname(o.default_path.c_str());
    gchar* base = g_path_get_basename(o.default_path.c_str());
    // The folder is set only for an absolute path whose parent exists. "docs/a.txt" only pre-fills
    // the name "a.txt".
    if (g_path_is_absolute(o.default_path.c_str()) && g_file_test(dir, G_FILE_TEST_IS_DIR))
      gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), dir);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), base);
    g_free(dir);
    g_free(base);
  }
  run_chooser(chooser, [done = std::move(done)](GtkFileChooser* c, bool accepted) {
    std::optional<std::string> path;
    if (accepted) {
      // The result is nullopt both on cancel and when the chooser returns no local filename.
      if (gchar* name = gtk_file_chooser_get_filename(c)) {
        path = name;
        g_free(name);
      }
    }
    done(std::move(path));
  });
}

}  // namespace korvanta::shell::gtk
