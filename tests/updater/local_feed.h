// A small HTTP server on 127.0.0.1 for the updater's tests: it answers GET requests from a table of
// paths and records what it was asked. One connection at a time, each closed after its answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korvanta::updater::testing {

class LocalFeed {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };
  struct Request {
    std::string path;
    std::string head;  // the request line and headers as received
  };

  LocalFeed() {
    // The address is value-initialised, so its port is 0 and bind takes a free port, which
    // getsockname then reads back.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("the local feed cannot listen");
    port_ = ntohs(address.sin_port);
    // The thread starts only after the port is known, so url() is valid as soon as the constructor
    // returns.
    thread_ = std::thread([this] { serve(); });
  }

  ~LocalFeed() {
    // Shutting the listener down makes the blocked accept4 fail, so serve returns and join can
    // finish.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void answer(const std::string& path, Answer a) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(a);
  }

  std::vector<Request> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (true) {
      int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;  // the listener was shut down
      std::string head;
      char buffer[4096];
      // Only the head is read, up to the blank line or about 64 KiB; a request body is never read.
      while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
      }
      // The path lies between the first two spaces of the request line; with no space, find gives
      // npos and the +1 wraps start to 0.
      std::size_t start = head.find(' ') + 1;
      std::string path = head.substr(start, head.find(' ', start) - start);
      Answer a{404, ""};
      {
        std::lock_guard lock(mutex_);
        // The recorded head ends after the last header's CRLF, without the blank line.
        requests_.push_back({path, head.substr(0, head.find("\r\n\r\n") + 2)});
        if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
      }
      std::string reply = "HTTP/1.1 " + std::to_string(a.status) + " Status\r\nConnection: close\r\n";
      // A 204 is sent with neither Content-Length nor body.
      if (a.status != 204) reply += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
      reply += "\r\n" + (a.status == 204 ? std::string() : a.body);
      for (std::size_t sent = 0; sent < reply.size();) {
        // MSG_NOSIGNAL makes a client that closed early give an error instead of a SIGPIPE that
        // would end the test process.
        ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace korvanta::updater::testing
