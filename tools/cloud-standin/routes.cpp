#include "routes.h"

#include <fstream>
#include <sstream>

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

void send_failure(httplib::Response& res, const Failure& failure) {
  send_json(res, failure.status, failure.body);
}

std::string bearer(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  return header.compare(0, prefix.size(), prefix) == 0 ? header.substr(prefix.size()) : std::string();
}

// The body as a JSON object, or nothing (the caller answers 400).
std::optional<ojson> json_body(const httplib::Request& req) {
  ojson body = ojson::parse(req.body, nullptr, false);
  if (!body.is_object()) return std::nullopt;
  return body;
}

std::string text_field(const ojson& body, const char* key) {
  return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

template <typename T>
void answer(httplib::Response& res, const Outcome<T>& outcome, int ok_status = 200) {
  if (outcome.failure) return send_failure(res, *outcome.failure);
  if constexpr (std::is_same_v<T, ojson>) send_json(res, ok_status, *outcome.value);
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

void add_routes(httplib::Server& server, Service& service, Control control) {
  // Every answer may be read by the application's page, whose origin is its own scheme.
  server.set_default_headers(
      {{"Access-Control-Allow-Origin", "*"},
       {"Access-Control-Allow-Headers", "authorization, apikey, content-type, x-client-info, x-supabase-api-version"},
       {"Access-Control-Allow-Methods", "GET, POST, PUT, DELETE, OPTIONS"},
       {"Access-Control-Max-Age", "600"}});
  server.Options(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });

  server.set_pre_routing_handler([&service, control](const httplib::Request& req, httplib::Response& res) {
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

  server.Post("/auth/v1/signup", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto body = json_body(req);
    if (!body) return send_failure(res, auth_failure(400, "bad_json", "Could not read the request body"));
    answer(res, service.sign_up(text_field(*body, "email"), text_field(*body, "password")));
  });

  server.Post("/auth/v1/token", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto body = json_body(req);
    if (!body) return send_failure(res, auth_failure(400, "bad_json", "Could not read the request body"));
    const std::string grant = req.get_param_value("grant_type");
    if (grant == "password") {
      return answer(res, service.sign_in_with_password(text_field(*body, "email"), text_field(*body, "password")));
    }
    if (grant == "refresh_token") return answer(res, service.refresh(text_field(*body, "refresh_token")));
    send_failure(res, auth_failure(400, "validation_failed", "unsupported_grant_type"));
  });

  server.Post("/auth/v1/otp", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto body = json_body(req);
    if (!body) return send_failure(res, auth_failure(400, "bad_json", "Could not read the request body"));
    const bool create = !body->contains("create_user") || (*body)["create_user"] != false;
    answer(res, service.send_sign_in_link(text_field(*body, "email"), create));
  });

  server.Get("/auth/v1/verify", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto outcome = service.verify_link(req.get_param_value("token"));
    const std::string text =
        outcome.value ? "Your address " + html_escape(*outcome.value) + " is confirmed. Return to Korvanta and sign in."
                      : std::string("This link is invalid or has expired.");
    res.status = outcome.value ? 200 : 403;
    res.set_content("<!doctype html><meta charset=\"utf-8\"><title>Korvanta</title><p>" + text + "</p>",
                    "text/html; charset=utf-8");
  });

  server.Get("/auth/v1/user", [&service](const httplib::Request& req, httplib::Response& res) {
    answer(res, service.user_for(bearer(req)));
  });

  server.Post("/auth/v1/logout", [&service](const httplib::Request& req, httplib::Response& res) {
    const std::string scope = req.has_param("scope") ? req.get_param_value("scope") : "global";
    const auto outcome = service.sign_out(bearer(req), scope);
    if (outcome.failure) return send_failure(res, *outcome.failure);
    res.status = 204;
  });

  server.Get("/api/korvanta/sync", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto account = service.account_for(bearer(req));
    if (!account.value) return send_json(res, 401, ojson{{"error", "Not authorised."}});
    answer(res, service.pull(*account.value, req.get_param_value("since")));
  });

  server.Post("/api/korvanta/sync", [&service](const httplib::Request& req, httplib::Response& res) {
    const auto account = service.account_for(bearer(req));
    if (!account.value) return send_json(res, 401, ojson{{"error", "Not authorised."}});
    const ojson payload = ojson::parse(req.body, nullptr, false);
    answer(res, service.push(*account.value, payload));
  });
}

}  // namespace korvanta::standin
