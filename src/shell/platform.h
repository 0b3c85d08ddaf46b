// What the services need of the desktop: the one seam between the shell's logic and GTK. The GTK
// implementation lives in gtk/; tests hand in their own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/status.h"

namespace korvanta::shell {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

struct OpenDialogOptions {
  std::string title;
  std::string default_path;
  std::vector<FileFilter> filters;
  bool directory = false;
  bool multiple = false;
};

struct SaveDialogOptions {
  std::string title;
  std::string default_path;
  std::vector<FileFilter> filters;
};

enum class MessageKind { info, warning, error };

// A question with two buttons, the accepting one first in meaning; closing the box unanswered is a cancel.
struct Question {
  std::string title;
  std::string message;
  MessageKind kind = MessageKind::info;
  std::string accept;
  std::string cancel;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens `uri` with the system's default handler; a failure's text is the reason.
  virtual Status open_uri(const std::string& uri) = 0;

  // Ends the event loop; the process then exits with `code`.
  virtual void quit(int code) = 0;

  // Starts the program from `program`, then ends this one; on failure this one goes on, and the failure's
  // text is the reason.
  virtual Status restart(const std::filesystem::path& program) = 0;

  // Runs `task` on the main thread, soon; callable from any thread (workers hand their results back so).
  virtual void run_on_main(std::function<void()> task) = 0;

  // Dialogs answer through `done` once the user has closed them; they do not block the event loop.
  virtual void pick_open(const OpenDialogOptions&, std::function<void(std::vector<std::string> paths)> done) = 0;
  virtual void pick_save(const SaveDialogOptions&, std::function<void(std::optional<std::string> path)> done) = 0;
  virtual void show_message(const std::string& title, const std::string& message, MessageKind kind,
                            std::function<void()> closed) = 0;
  // `answered` gets true when the user chose the question's `accept` button.
  virtual void ask(const Question&, std::function<void(bool accepted)> answered) = 0;
};

}  // namespace korvanta::shell
