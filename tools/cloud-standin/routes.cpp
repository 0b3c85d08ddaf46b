#include "routes.h"

#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <string_view>

#include "json_depth.h"

namespace korvanta::standin {

namespace {

using ojson = nlohmann::ordered_json;

std::string control_word(const Control& control) {
  if (control.file.empty()) return {};
  std::ifstream in(control.file);
  std::string word;
  in >> word;
  return word;
}

void send_json(httplib::Response& res, int status, const ojson& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// The HTTP status a client expects for a failure (service.h says how the codes are chosen).
int http_status(const Status& status) {
  // The one refusal of well-formed input the authentication protocol calls unprocessable, not bad.
  if (status.reason() == "weak_password") return 422;
  switch (status.code()) {
    case StatusCode::kInvalidArgument:
      return 400;
    case StatusCode::kUnauthenticated:
      return 401;
    case StatusCode::kPermissionDenied:
      return 403;
    case StatusCode::kAlreadyExists:
      return 422;
    default:
      return 500;
  }
}

// Each half of the service words its failures as its own client reads them.
enum class Api {
  kAuth,   // {"code": status, "error_code": reason, "msg": text}
  kCloud,  // {"error": text}
};

void send_status(httplib::Response& res, const Status& status, Api api) {
  const int http = http_status(status);
  if (api == Api::kCloud) return send_json(res, http, ojson{{"error", status.message()}});
  ojson body{{"code", http}, {"error_code", status.reason()}, {"msg", status.message()}};
  if (status.reason() == "weak_password") body["weak_password"] = {{"reasons", {"length"}}};
  send_json(res, http, body);
}

std::string bearer(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  return header.compare(0, prefix.size(), prefix) == 0 ? header.substr(prefix.size()) : std::string();
}

// The paths whose POST takes a body. Bodies sent anywhere else are never read.
constexpr std::string_view kBodyPaths[] = {"/auth/v1/signup", "/auth/v1/token", "/auth/v1/otp", "/auth/v1/logout",
                                           "/api/korvanta/sync"};

enum class BodyRead { kRead, kTooLarge, kUnreadable };

// Reads the body into `out`, stopping as soon as it is known to pass `limit`: a declared length over it
// reads nothing at all.
BodyRead read_body(const httplib::Request& req, const httplib::ContentReader& reader, std::uint64_t limit,
                   std::string& out) {
  if (req.is_multipart_form_data()) return BodyRead::kUnreadable;
  if (req.has_header("Content-Length")) {
    const std::string declared = req.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    if (error == std::errc::result_out_of_range || (error == std::errc() && length > limit)) {
      return BodyRead::kTooLarge;
    }
    if (error != std::errc() || end != declared.data() + declared.size()) return BodyRead::kUnreadable;
  }
  bool over = false;
  const bool read = reader([&](const char* data, size_t size) {
    if (size > limit - out.size()) {
      over = true;
      return false;
    }
    out.append(data, size);
    return true;
  });
  if (over) return BodyRead::kTooLarge;
  return read ? BodyRead::kRead : BodyRead::kUnreadable;
}

// The answer to a body that was not read to its end (the connection ends with it).
void refuse_body(httplib::Response& res, BodyRead read) {
  if (read == BodyRead::kTooLarge) return send_json(res, 413, ojson{{"error", "Request body too large"}});
  send_status(res, Status::invalid_argument("Could not read the request body."), Api::kCloud);
}

using AuthHandler = std::function<void(const httplib::Request&, const ojson& body, httplib::Response&)>;

// An authentication endpoint that takes a JSON object as its body.
httplib::Server::HandlerWithContentReader auth_body(std::uint64_t limit, AuthHandler handle) {
  return [limit, handle = std::move(handle)](const httplib::Request& req, httplib::Response& res,
                                             const httplib::ContentReader& reader) {
    std::string text;
    const BodyRead read = read_body(req, reader, limit, text);
    if (read != BodyRead::kRead) return refuse_body(res, read);
    // Nested deeper than any body the service takes counts as unreadable, before the parser sees it.
    const ojson body = nesting_within(text, kMaxBodyDepth) ? ojson::parse(text, nullptr, false) : ojson();
    if (!body.is_object()) {
      return send_status(res, Status::invalid_argument("Could not read the request body", "bad_json"), Api::kAuth);
    }
    handle(req, body, res);
  };
}

std::string text_field(const ojson& body, const char* key) {
  return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

void answer(httplib::Response& res, const Result<ojson>& result, Api api) {
  if (!result.ok()) return send_status(res, result.status(), api);
  send_json(res, 200, *result);
}

std::string html_escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

void listen_alone(httplib::Server& server) {
  // The library's default adds SO_REUSEPORT, under which a second bind to a held port succeeds.
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

void add_routes(httplib::Server& server, Service& service, Control control, BodyLimits limits) {
  // Answers may be read by the application's page, whose origin is its own scheme, and by no other page.
  server.set_default_headers(
      {{"Vary", "Origin"},
       {"Access-Control-Allow-Headers", "authorization, apikey, content-type, x-client-info, x-supabase-api-version"},
       {"Access-Control-Allow-Methods", "GET, POST, PUT, DELETE, OPTIONS"},
       {"Access-Control-Max-Age", "600"}});
  server.Options(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
  // One request per connection: a refused body's unread rest must not be taken for the next request, and
  // the library keeps a connection open whatever the answer says.
  server.set_keep_alive_max_count(1);

  // Runs before any body is read.
  server.set_pre_routing_handler([&service, control](const httplib::Request& req, httplib::Response& res) {
    if (req.has_header("Origin")) {
      // Another page could otherwise act with the user's sessions here; it is refused before anything runs.
      if (req.get_header_value("Origin") != kAppOrigin) {
        send_json(res, 403, ojson{{"error", "Origin not allowed"}});
        return httplib::Server::HandlerResponse::Handled;
      }
      res.set_header("Access-Control-Allow-Origin", kAppOrigin);
    }
    const bool takes_body =
        req.method == "POST" || req.method == "PUT" || req.method == "PATCH" || req.method == "DELETE";
    if (takes_body && (req.method != "POST" ||
                       std::find(std::begin(kBodyPaths), std::end(kBodyPaths), req.path) == std::end(kBodyPaths))) {
      res.status = 404;
      return httplib::Server::HandlerResponse::Handled;
    }
    const std::string word = control_word(control);
    service.set_refuse_tokens(word == "refuse-tokens");
    if (req.method != "OPTIONS" && word == "unavailable") {
      send_json(res, 503, ojson{{"error", "Service Unavailable"}, {"msg", "Service Unavailable"}});
      return httplib::Server::HandlerResponse::Handled;
    }
    // The authentication endpoints answer only clients that present the public key.
    const bool auth_path = req.path.rfind("/auth/v1/", 0) == 0 && req.path != "/auth/v1/verify";
    if (req.method != "OPTIONS" && auth_path && req.get_header_value("apikey") != service.options().anon_key) {
      send_json(res, 401, ojson{{"message", "Invalid API key"}, {"hint", "Double check the apikey header."}});
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.Post("/auth/v1/signup",
              auth_body(limits.auth, [&service](const httplib::Request&, const ojson& body, httplib::Response& res) {
                answer(res, service.sign_up(text_field(body, "email"), text_field(body, "password")), Api::kAuth);
              }));

  server.Post(
      "/auth/v1/token",
      auth_body(limits.auth, [&service](const httplib::Request& req, const ojson& body, httplib::Response& res) {
        const std::string grant = req.get_param_value("grant_type");
        if (grant == "password") {
          return answer(res, service.sign_in_with_password(text_field(body, "email"), text_field(body, "password")),
                        Api::kAuth);
        }
        if (grant == "refresh_token")
          return answer(res, service.refresh(text_field(body, "refresh_token")), Api::kAuth);
        send_status(res, Status::invalid_argument("unsupported_grant_type", "validation_failed"), Api::kAuth);
      }));

  server.Post("/auth/v1/otp",
              auth_body(limits.auth, [&service](const httplib::Request&, const ojson& body, httplib::Response& res) {
                const bool create = !body.contains("create_user") || body["create_user"] != false;
                answer(res, service.send_sign_in_link(text_field(body, "email"), create), Api::kAuth);
              }));

  server.Get("/auth/v1/verify", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto confirmed = service.verify_link(req.get_param_value("token"));
    const std::string text =
        confirmed.ok() ? "Your address " + html_escape(*confirmed) + " is confirmed. Return to Korvanta and sign in."
                       : std::string("This link is invalid or has expired.");
    res.status = confirmed.ok() ? 200 : 403;
    res.set_content("<!doctype html><meta charset=\"utf-8\"><title>Korvanta</title><p>" + text + "</p>",
                    "text/html; charset=utf-8");
  });

  server.Get("/auth/v1/user", [&service](const httplib::Request& req, httplib::Response& res) {
    answer(res, service.user_for(bearer(req)), Api::kAuth);
  });

  // Taking the body's reader leaves the body unread: it says nothing here.
  server.Post("/auth/v1/logout",
              [&service](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader&) {
                const std::string scope = req.has_param("scope") ? req.get_param_value("scope") : "global";
                const Status out = service.sign_out(bearer(req), scope);
                if (!out.ok()) return send_status(res, out, Api::kAuth);
                res.status = 204;
              });

  server.Get("/api/korvanta/sync", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto account = service.account_for(bearer(req));
    if (!account.ok()) return send_json(res, 401, ojson{{"error", "Not authorised."}});
    answer(res, service.pull(*account, req.get_param_value("since")), Api::kCloud);
  });

  server.Post("/api/korvanta/sync", [&service, limits](const httplib::Request& req, httplib::Response& res,
                                                       const httplib::ContentReader& reader) {
    // Only a signed-in account's body is read at all.
    const auto account = service.account_for(bearer(req));
    if (!account.ok()) return send_json(res, 401, ojson{{"error", "Not authorised."}});
    std::string text;
    const BodyRead read = read_body(req, reader, limits.sync, text);
    if (read != BodyRead::kRead) return refuse_body(res, read);
    if (!nesting_within(text, kMaxBodyDepth)) {
      return send_status(res, Status::invalid_argument("The body is nested too deeply."), Api::kCloud);
    }
    answer(res, service.push(*account, ojson::parse(text, nullptr, false)), Api::kCloud);
  });
}

}  // namespace korvanta::standin
