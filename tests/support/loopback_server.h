// A small HTTP server on 127.0.0.1 for tests of the network code. It answers from a handler on its own thread, and
// stops by itself after a minute if a test forgets it.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    // Takes the request and never answers.
    bool hang = false;
    // Answers with bytes that are no HTTP at all.
    bool rubbish = false;
  };
  using Handler = std::function<Reply(const std::string& path)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path) const;
  std::vector<std::string> Paths() const;

 private:
  void Run();
  void Serve(int client);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
  std::vector<int> held_;
  std::thread thread_;
};
