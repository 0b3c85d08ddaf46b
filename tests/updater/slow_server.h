// Peers on 127.0.0.1 that are slow on purpose, for the updater's time limits: a server that answers part
// of a request (or nothing) and then stays silent with the connection open, or drips its answer; and a
// port whose handshake never completes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace korvanta::updater::testing {

inline int listen_on_loopback(int backlog, int& port) {
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, backlog) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the test server cannot listen");
  port = ntohs(address.sin_port);
  return listener;
}

// Reads each request's head, sends `at_once`, then `dripped` one byte per `interval`, and then holds the
// connection without a word until release() or its end. One connection at a time.
class SlowServer {
 public:
  struct Script {
    std::string at_once;
    std::string dripped;
    std::chrono::milliseconds interval{0};
  };

  explicit SlowServer(Script script) : script_(std::move(script)) {
    listener_ = listen_on_loopback(8, port_);
    thread_ = std::thread([this] { serve(); });
  }

  ~SlowServer() {
    release();
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Closes the connection held now and every later one at once, so a client waiting on it returns.
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    if (client_ >= 0) shutdown(client_, SHUT_RDWR);
    changed_.notify_all();
  }

 private:
  void serve() {
    while (true) {
      int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;  // the listener was shut down
      {
        std::lock_guard lock(mutex_);
        client_ = client;
        if (released_) shutdown(client_, SHUT_RDWR);
      }
      answer(client);
      {
        std::lock_guard lock(mutex_);
        client_ = -1;
      }
      close(client);
    }
  }

  void answer(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    if (!send_all(client, script_.at_once)) return;
    std::unique_lock lock(mutex_);
    for (char byte : script_.dripped) {
      if (changed_.wait_for(lock, script_.interval, [&] { return released_; })) return;
      if (!send_all(client, std::string(1, byte))) return;
    }
    changed_.wait(lock, [&] { return released_; });
  }

  static bool send_all(int client, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool released_ = false;
  int client_ = -1;
  std::thread thread_;
};

// A port whose listener never accepts and whose queue is already full: the kernel drops the SYNs of a new
// connection, so its handshake never completes while the listener lives.
class FullListener {
 public:
  FullListener() {
    listener_ = listen_on_loopback(0, port_);
    // A queue of length 0 still takes one connection.
    filler_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    if (filler_ < 0 || connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("the full listener cannot fill its queue");
  }

  ~FullListener() {
    close(filler_);
    release();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Closes the listener: the next SYN a client sends again is refused.
  void release() {
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
  }

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
};

}  // namespace korvanta::updater::testing
