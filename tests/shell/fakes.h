// Test doubles of the shell's seams and a scratch folder.
#pragma once

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"

namespace korvanta::shell::testing {

// Records what the services asked of the desktop; dialogs answer with what the test put in.
class FakePlatform : public Platform {
 public:
  std::vector<std::string> opened;
  std::optional<std::string> open_failure;
  std::optional<int> quit_code;
  std::vector<std::string> next_open_pick;
  std::optional<std::string> next_save_pick;
  OpenDialogOptions last_open;
  std::vector<std::string> messages;
  std::vector<Question> questions;
  bool next_answer = false;
  std::optional<std::filesystem::path> restarted_from;

  Status open_uri(const std::string& uri) override {
    if (open_failure) return Status::unavailable(*open_failure);
    opened.push_back(uri);
    return {};
  }
  void quit(int code) override { quit_code = code; }
  Status restart(const std::filesystem::path& program) override {
    restarted_from = program;
    return {};
  }
  // Tasks for the main thread wait here until the test runs them.
  void run_on_main(std::function<void()> task) override {
    std::lock_guard lock(tasks_mutex_);
    tasks_.push_back(std::move(task));
    tasks_ready_.notify_all();
  }
  // Runs the tasks handed over so far, waiting up to `limit` for the first; returns how many ran.
  std::size_t run_main_tasks(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    std::vector<std::function<void()>> tasks;
    {
      std::unique_lock lock(tasks_mutex_);
      tasks_ready_.wait_for(lock, limit, [&] { return !tasks_.empty(); });
      tasks.swap(tasks_);
    }
    for (auto& t : tasks) t();
    return tasks.size();
  }
  void pick_open(const OpenDialogOptions& o, std::function<void(std::vector<std::string>)> done) override {
    last_open = o;
    done(next_open_pick);
  }
  void pick_save(const SaveDialogOptions&, std::function<void(std::optional<std::string>)> done) override {
    done(next_save_pick);
  }
  void show_message(const std::string&, const std::string& message, MessageKind,
                    std::function<void()> closed) override {
    messages.push_back(message);
    closed();
  }
  void ask(const Question& question, std::function<void(bool)> answered) override {
    questions.push_back(question);
    answered(next_answer);
  }

 private:
  std::mutex tasks_mutex_;
  std::condition_variable tasks_ready_;
  std::vector<std::function<void()>> tasks_;
};

// A temporary folder, removed with its contents at the end of the test.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-test-XXXXXX").string();
    path = std::filesystem::canonical(mkdtemp(pattern.data()));
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace korvanta::shell::testing
