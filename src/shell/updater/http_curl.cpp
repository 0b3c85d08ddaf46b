// The updater's GET requests with libcurl.
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>

#include "http.h"

namespace korvanta::updater {
namespace {

using Clock = std::chrono::steady_clock;

// Shared by http_get and the callbacks below, which receive its address as their user pointer; it
// lives on http_get's stack for the single curl_easy_perform call.
struct Transfer {
  std::string body;
  std::size_t max_body = 0;
  bool too_large = false;
  const std::atomic<bool>* cancel = nullptr;
  std::chrono::milliseconds stall_limit{};
  Clock::time_point last_heard = Clock::now();
  curl_off_t received = 0;  // body bytes as counted off the wire, before any decoding
  bool stalled = false;
};

std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  // The limit applies to bytes after libcurl has undone any compression, and a max_body of 0 lets
  // only an empty body through; e.g. with a limit of 10 and 8 bytes held, a 3-byte chunk makes 11
  // and fails.
  if (t->body.size() + n > t->max_body) {
    t->too_large = true;
    return 0;  // ends the transfer with an error
  }
  t->body.append(data, n);
  return n;
}

// The connection is made (its time is the connect time-out's): the silence is counted from here.
int on_connected(void* user, char*, char*, int, int) {
  static_cast<Transfer*>(user)->last_heard = Clock::now();
  return CURL_PREREQFUNC_OK;
}

std::size_t on_header(char*, std::size_t size, std::size_t count, void* user) {
  // Each complete header line counts as hearing from the server; returning the full size accepts
  // it.
  static_cast<Transfer*>(user)->last_heard = Clock::now();
  return size * count;
}

// Also called about once a second while nothing arrives, which is what lets a silent peer be noticed.
int on_progress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // The cancel is checked before the stall, so a cancelled request is reported as stopped, not as
  // stalled.
  if (t->cancel && t->cancel->load()) return 1;
  auto now = Clock::now();
  // Only a change in the count restarts the silence; e.g. with a 60000 ms limit, a peer last heard
  // 61 s ago is given up on at the next call.
  if (received != t->received) {
    t->received = received;
    t->last_heard = now;
  } else if (now - t->last_heard > t->stall_limit) {
    t->stalled = true;
    return 1;
  }
  return 0;
}

struct EasyCloser {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListCloser {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

void http_global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Result<HttpResponse> http_get(const HttpRequest& request, const HttpSettings& settings) {
  // With no `allowed` function every URL passes here; only the first address is tested, and
  // redirects are held to https by the protocol options below.
  if (settings.allowed && !settings.allowed(request.url))
    return Status::permission_denied("only https addresses (or http on this machine) may be asked");
  std::unique_ptr<CURL, EasyCloser> curl(curl_easy_init());
  if (!curl) return Status::internal("the HTTP client cannot start");
  Transfer transfer;
  transfer.max_body = settings.max_body;
  transfer.cancel = settings.cancel;
  transfer.stall_limit = settings.stall_limit;
  std::unique_ptr<curl_slist, ListCloser> headers;
  headers.reset(curl_slist_append(headers.release(), ("Accept: " + request.accept).c_str()));
  // Zeroed so that error[0] tells afterwards whether libcurl wrote a message into it.
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connect_timeout.count()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, settings.user_agent.c_str());
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // whatever compression libcurl can undo
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);         // runs on a worker thread
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, on_connected);
  curl_easy_setopt(c, CURLOPT_PREREQDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  // Without this libcurl never calls on_progress, and neither the cancel nor the stall limit would
  // take effect.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  CURLcode code = curl_easy_perform(c);
  // These flags are read before the code because both failures surface from libcurl only as a
  // write error or an abort by callback; checked later, they would show as a generic message or as
  // "stopped".
  if (transfer.too_large) return Status::corruption("the answer is too large");
  if (transfer.stalled)
    return Status::unavailable("the server sent nothing for " + std::to_string(settings.stall_limit.count()) + " ms");
  if (code == CURLE_ABORTED_BY_CALLBACK) return Status::unavailable("the request was stopped");
  if (code != CURLE_OK) return Status::unavailable(error[0] ? error : curl_easy_strerror(code));
  long status = 0;
  // Any status, 4xx and 5xx included, comes back as a response for the caller to judge.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  return HttpResponse{status, std::move(transfer.body)};
}

}  // namespace korvanta::updater
