// The updater service: "check" and "download_and_install". The requests, the signature check and the
// file writes run on a worker thread of the service, so the window never waits for the network; each
// answer goes back to the page on the main thread. Nothing runs unless the page asks.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "arguments.h"
#include "http.h"
#include "services.h"
#include "updater.h"

namespace korvanta::shell {
namespace {

// Upper limits on response bodies: 16 MiB for the manifest fetched by check, 512 MiB for the
// update download; fetch attaches one per request.
constexpr std::size_t kMaxManifest = 16u << 20;
constexpr std::size_t kMaxDownload = 512u << 20;

// One thread that runs jobs in order. Stopping cancels a running request and drops queued jobs.
class Worker {
 public:
  // Destruction stops the worker and joins its thread: a running job finishes first, queued jobs
  // never run.
  ~Worker() { stop(); }

  // The thread starts lazily under the lock on the first post, so a service never asked for
  // anything starts no thread.
  void post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    jobs_.push_back(std::move(job));
    ready_.notify_one();
  }

  // Both flags are set under the lock before waking the loop; cancel_ reaches a request in flight
  // through cancel_flag and is never reset.
  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      cancel_ = true;
      ready_.notify_one();
    }
    // Joined only after the lock is released, because the loop must take the same lock to see
    // stopping_ and return.
    if (thread_.joinable()) thread_.join();
  }

  // Handed to the HTTP settings in init so that stop can reach a request the current job is
  // making.
  const std::atomic<bool>* cancel_flag() const { return &cancel_; }

 private:
  void loop() {
    while (true) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        // Wakes for a job or for stop; stopping wins over queued jobs, which are then dropped.
        ready_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // The job runs outside the lock so post can queue more meanwhile; jobs still run one at a
      // time, in posting order.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::atomic<bool> cancel_ = false;
  std::thread thread_;
};

// What the main thread keeps between calls: the offered updates by handle. Shared with the answers still
// on their way, which may arrive after the service is gone.
struct Offers {
  // Offers keyed by the rid sent to the page; check adds entries and nothing here removes them, so
  // an rid stays usable for the service's lifetime.
  std::map<std::uint64_t, updater::Update> by_rid;
  // Starts at 1 and only grows, so an rid is never reused and 0 never names an offer.
  std::uint64_t next_rid = 1;
  // Set by install before posting and cleared only in its main-thread answer, whether it succeeded
  // or failed.
  bool installing = false;
};

// Builds the page's view of an update with keys in a fixed order; a missing date or body becomes
// null, and invalid UTF-8 in any text is replaced instead of making dump throw.
std::string offer_json(std::uint64_t rid, const updater::Update& u) {
  nlohmann::ordered_json answer;
  answer["rid"] = rid;
  answer["currentVersion"] = u.current_version;
  answer["version"] = u.version;
  answer["date"] = u.date ? nlohmann::ordered_json(*u.date) : nullptr;
  answer["body"] = u.body ? nlohmann::ordered_json(*u.body) : nullptr;
  answer["rawJson"] = u.raw_json;
  return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A missing, non-integer or negative rid records a refusal and yields 0, which matches no offer
// since rids start at 1.
std::uint64_t read_rid(ArgumentReader& read, const nlohmann::json& args) {
  auto it = args.find("rid");
  if (it == args.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0) {
    read.refuse("invalid args `rid` for command download_and_install: expected a whole number");
    return 0;
  }
  return it->get<std::uint64_t>();
}

class UpdaterService final : public Service {
 public:
  std::string_view id() const override { return "updater"; }

  Status init(ServiceHost& host) override {
    const auto& config = host.context.config;
    // Init refuses a configuration with no endpoint, a non-https endpoint, no public key, or a
    // version that does not parse.
    if (config.updater.endpoints.empty()) return Status::invalid_argument("updater: no endpoint is configured");
    for (const std::string& e : config.updater.endpoints)
      if (!context::is_acceptable_endpoint(e))
        return Status::invalid_argument("updater: the endpoint " + e + " is not https");
    if (config.updater.pubkey.empty()) return Status::invalid_argument("updater: no public key is configured");
    auto current = parse_version(config.version);
    if (!current)
      return Status::invalid_argument("updater: the program's version " + config.version + " is no semantic version");

    settings_ = {config.updater.endpoints, *current, updater::platform_keys()};
    pubkey_ = config.updater.pubkey;
    program_ = host.program_file;
    platform_ = &host.platform;
    http_.user_agent = "korvanta-updater/" + current->text();
    // The HTTP layer gets the same https rule the configured endpoints had to pass.
    http_.allowed = [](std::string_view url) { return context::is_acceptable_endpoint(url); };
    http_.cancel = worker_.cancel_flag();
    updater::http_global_init();
    return {};
  }

  bool handle(std::string_view command, const Payload& args, Responder& respond) override {
    if (command == "check") {
      // Check reads no arguments; the responder becomes shared because the answer arrives later
      // from the main thread.
      check(std::make_shared<Responder>(std::move(respond)));
      return true;
    }
    if (command == "download_and_install") {
      ArgumentReader read;
      std::uint64_t rid = read_rid(read, read.object(command, args));
      if (read.refused(respond)) return true;
      install(rid, std::make_shared<Responder>(std::move(respond)));
      return true;
    }
    return false;
  }

 private:
  // The returned Fetch holds its own copy of the HTTP settings with this call's body limit, so
  // running it needs nothing from the service.
  updater::Fetch fetch(std::size_t max_body) const {
    updater::HttpSettings http = http_;
    http.max_body = max_body;
    return [http](const updater::HttpRequest& r) { return updater::http_get(r, http); };
  }

  void check(std::shared_ptr<Responder> respond) {
    // The job captures copies and the shared Offers rather than `this`; Offers is touched only in
    // handle and in main-thread callbacks, never on the worker.
    worker_.post([settings = settings_, fetch = fetch(kMaxManifest), platform = platform_, offers = offers_, respond] {
      auto result = updater::check(settings, fetch);
      platform->run_on_main([result = std::move(result), offers, respond]() mutable {
        if (!result.ok()) return respond->error("update check failed: " + result.status().message());
        if (!result.value()) return respond->value("null");
        // Each found update takes a fresh rid, e.g. the first gets 1 and the next check's gets 2,
        // even for the same version.
        std::uint64_t rid = offers->next_rid++;
        respond->value(offer_json(rid, *result.value()));
        offers->by_rid.emplace(rid, std::move(*result.value()));
      });
    });
  }

  void install(std::uint64_t rid, std::shared_ptr<Responder> respond) {
    // The rid must come from an earlier check on this service; an unknown rid answers an error
    // without posting any job.
    auto offer = offers_->by_rid.find(rid);
    if (offer == offers_->by_rid.end())
      return respond->error("no update is known by rid " + std::to_string(rid) + "; check for updates again");
    // A second install while one is pending is refused until the first one's answer clears the
    // flag.
    if (offers_->installing) return respond->error("an update is already being installed");
    offers_->installing = true;
    // The update is copied into the job and the offer stays stored, so after a failure the same
    // rid can be installed again.
    worker_.post([update = offer->second, pubkey = pubkey_, program = program_, fetch = fetch(kMaxDownload),
                  platform = platform_, offers = offers_, respond] {
      Status installed = updater::download_and_install(update, pubkey, program, fetch);
      platform->run_on_main([installed = std::move(installed), offers, respond] {
        offers->installing = false;
        if (!installed.ok()) return respond->error("update install failed: " + installed.message());
        respond->value("null");
      });
    });
  }

  updater::CheckSettings settings_;
  std::string pubkey_;
  std::filesystem::path program_;
  Platform* platform_ = nullptr;
  updater::HttpSettings http_;
  std::shared_ptr<Offers> offers_ = std::make_shared<Offers>();
  Worker worker_;  // last: stopped and joined before the rest goes
};

}  // namespace

std::unique_ptr<Service> make_updater_service() {
  return std::make_unique<UpdaterService>();
}

}  // namespace korvanta::shell
