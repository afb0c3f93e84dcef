/*
 * Answers HTTP requests on a loopback port from one background thread, one connection after
 * another. The constructor opens the port before it starts the thread; Run waits for clients and
 * hands each to Serve, which reads the request, notes its path and sends what the handler returns.
 * The noted paths are shared with the test's thread under a mutex, while the connections left
 * hanging belong to the server's thread until the destructor has joined it.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname reads back below.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    close(listener_);
    throw std::runtime_error("the loopback server found no port to listen on");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag ends the loop in Run, and the join must come before the held clients are closed,
  // since Serve adds to that list without a lock.
  stop_ = true;
  thread_.join();
  for (int client : held_) close(client);
  close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::Paths() const {
  std::lock_guard lock(mutex_);
  return paths_;
}

void LoopbackServer::Run() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!stop_ && std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{listener_, POLLIN, 0};
    // The timeout of 20 milliseconds bounds how long an idle server takes to notice the stop flag
    // or the deadline.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client >= 0) Serve(client);
  }
}

void LoopbackServer::Serve(int client) {
  std::string request;
  char buffer[4096];
  // Reads up to the blank line that ends the headers, or about 64 KB. A client that is silent for
  // two seconds or closes ends the reading, and what has come is still handled.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd waiting{client, POLLIN, 0};
    if (poll(&waiting, 1, 2000) <= 0) break;
    const ssize_t got = read(client, buffer, sizeof buffer);
    if (got <= 0) break;
    request.append(buffer, std::size_t(got));
  }
  // In "GET /a HTTP/1.1" the first space is at 3, so the path starts at 4 and runs to the space at
  // 6: "/a". Without any space, npos + 1 wraps to 0 and the whole request is taken.
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  {
    std::lock_guard lock(mutex_);
    // Noted before the answer goes out, so a test that has its answer finds the path in Paths.
    paths_.push_back(path);
  }
  // Called on the server's thread and outside the lock, so a handler may itself ask for Paths.
  const Reply reply = handler_(path);
  if (reply.hang) {
    held_.push_back(client);
    return;
  }
  const std::string answer = reply.rubbish
                                 ? std::string("\x17\x03\x01 not a web server \xff\xfe\n\n")
                                 : fmt::format(
                                       "HTTP/1.1 {} X\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: "
                                       "close\r\n\r\n{}",
                                       reply.status, reply.body.size(), reply.body);
  // A write may take only part of the answer, so the loop goes on from what was sent.
  for (std::size_t sent = 0; sent < answer.size();) {
    const ssize_t wrote = write(client, answer.data() + sent, answer.size() - sent);
    if (wrote <= 0) break;
    sent += std::size_t(wrote);
  }
  close(client);
}
