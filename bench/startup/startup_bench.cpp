// Start-up benchmark: time from process start to the page's first contentful paint, and the peak memory
// (VmHWM) of the program and of its web process, for the application and for the minimal program that
// shows the same page from disk. Prints medians and the ratio application / floor.
//
// usage: startup_bench APP MINIMAL PAGE.html [RUNS]   (needs a display; bench/startup/run provides one)
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads CLOCK_MONOTONIC in nanoseconds, the same clock and unit the traced programs print, so a
// child's stamp minus this parent's stamp is a valid interval.
long long now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Returns the whole file as text; a file that cannot be opened gives an empty string, which the
// callers below treat as nothing found.
std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Peak resident set size in KiB from the VmHWM line, e.g. "VmHWM:   51234 kB" gives 51234, since
// strtol skips the blanks and stops at " kB". Gives 0 when the process is gone or the line is
// absent.
long peak_kib(pid_t pid) {
  std::istringstream status(read_text("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// The kernel's command name, cut to 15 characters, hence the shortened names matched in measure().
std::string name_of(pid_t pid) {
  std::string comm = read_text("/proc/" + std::to_string(pid) + "/comm");
  while (!comm.empty() && comm.back() == '\n') comm.pop_back();
  return comm;
}

// Finds every process below root, children and deeper, by rescanning /proc once for each parent
// taken from the frontier.
std::vector<pid_t> descendants(pid_t root) {
  std::vector<pid_t> out, frontier{root};
  while (!frontier.empty()) {
    pid_t parent = frontier.back();
    frontier.pop_back();
    for (const auto& entry : fs::directory_iterator("/proc")) {
      std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::string stat = read_text(entry.path() / "stat");
      // The parent pid follows the state after the last ')', because the command name in
      // parentheses may itself hold spaces or ')'; close + 2 skips ") ".
      auto close = stat.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(stat.substr(close + 2));
      char state;
      pid_t ppid;
      rest >> state >> ppid;
      if (ppid == parent) {
        out.push_back(std::stoi(name));
        frontier.push_back(std::stoi(name));
      }
    }
  }
  return out;
}

// One run: milliseconds from just before fork to the first paint, plus VmHWM peaks in KiB of the
// launched program and of the web and network processes below it, each kind summed.
struct Sample {
  double paint_ms;
  long main_kib;
  long web_kib;
  long network_kib;
};

std::optional<Sample> measure(const std::vector<std::string>& argv) {
  // A fresh home per run, so every start finds empty data, config and cache folders.
  char home_template[] = "/tmp/korvanta-bench-XXXXXX";
  fs::path home = mkdtemp(home_template);
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  // Taken before fork, so the figure includes process creation and exec.
  long long start = now_ns();
  pid_t pid = fork();
  if (pid == 0) {
    // Only standard error is captured; both programs print the paint stamp there.
    dup2(pipe_fds[1], STDERR_FILENO);
    close(pipe_fds[0]);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("KORVANTA_STARTUP_TRACE", "1", 1);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so APP and MINIMAL must be paths; if it fails the child ends
    // with 127, the parent reads end of file and no sample is given.
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipe_fds[1]);
  FILE* err = fdopen(pipe_fds[0], "r");
  std::optional<Sample> sample;
  char line[4096];
  while (fgets(line, sizeof line, err)) {
    long long painted = 0;
    if (std::sscanf(line, "korvanta-first-paint %lld", &painted) == 1) {
      usleep(1500 * 1000);  // let the page settle before reading the peaks
      // e.g. painted 2,850,000,000 ns and start 2,000,000,000 ns give 850.0 ms.
      Sample s{(painted - start) / 1e6, peak_kib(pid), 0, 0};
      for (pid_t child : descendants(pid)) {
        std::string n = name_of(child);
        if (n.find("WebKitWebProces") != std::string::npos) s.web_kib += peak_kib(child);
        if (n.find("WebKitNetworkPr") != std::string::npos) s.network_kib += peak_kib(child);
      }
      sample = s;
      break;
    }
  }
  // Reached as soon as the sample is taken, or, for a run with no paint line, only once its output
  // has ended.
  kill(pid, SIGTERM);
  // Drain the pipe so the child never blocks on it while it ends.
  while (fgets(line, sizeof line, err)) {
  }
  fclose(err);
  waitpid(pid, nullptr, 0);
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return sample;
}

// Takes the element at size/2 of the sorted values: the middle of 7, or the upper of the two
// middle values of an even count; 0 when empty.
template <class F>
double median(std::vector<Sample> samples, F field) {
  std::vector<double> v;
  for (const Sample& s : samples) v.push_back(field(s));
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_bench APP MINIMAL PAGE.html [RUNS]\n");
    return 2;
  }
  // A RUNS that atoi reads as 0 or less makes no runs and ends in the error below.
  int runs = argc > 4 ? std::atoi(argv[4]) : 7;
  std::vector<Sample> app, floor;
  for (int i = 0; i < runs; ++i) {  // alternate, so drift in the machine's load hits both alike
    // The application is started with no arguments; the floor gets the page to show.
    if (auto s = measure({argv[1]})) app.push_back(*s);
    if (auto s = measure({argv[2], argv[3]})) floor.push_back(*s);
  }
  if (app.empty() || floor.empty()) {
    std::fprintf(stderr, "startup_bench: no first paint was reported\n");
    return 1;
  }
  auto paint = [](const Sample& s) { return s.paint_ms; };
  // The headline memory adds the program and its web processes; the network process is printed
  // beside it but not counted.
  auto memory = [](const Sample& s) { return (s.main_kib + s.web_kib) / 1024.0; };
  auto main_mib = [](const Sample& s) { return s.main_kib / 1024.0; };
  auto web_mib = [](const Sample& s) { return s.web_kib / 1024.0; };
  auto net_mib = [](const Sample& s) { return s.network_kib / 1024.0; };
  std::printf("runs: %zu application, %zu floor (medians)\n", app.size(), floor.size());
  std::printf("%-12s %14s %14s %12s %12s %12s\n", "", "first paint ms", "app+web MiB", "app MiB", "web MiB",
              "network MiB");
  std::printf("%-12s %14.1f %14.1f %12.1f %12.1f %12.1f\n", "application", median(app, paint), median(app, memory),
              median(app, main_mib), median(app, web_mib), median(app, net_mib));
  std::printf("%-12s %14.1f %14.1f %12.1f %12.1f %12.1f\n", "floor", median(floor, paint), median(floor, memory),
              median(floor, main_mib), median(floor, web_mib), median(floor, net_mib));
  std::printf("ratio: first paint %.2fx, peak memory %.2fx (aim: within 1.2x)\n",
              median(app, paint) / median(floor, paint), median(app, memory) / median(floor, memory));
  return 0;
}
