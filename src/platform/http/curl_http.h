// HTTP GET on libcurl's multi interface: nothing waits on the network, Poll only moves the transfers on.
// Only http and https, certificates checked, each transfer bounded in time and in size.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/ports/http.h"

namespace platform {

class CurlHttp final : public engine::Http {
 public:
  struct Limits {
    long timeoutMs = 15000;
    long connectTimeoutMs = 5000;
    std::size_t maxBytes = 8 << 20;
    // A device without a network: every request is refused, at the next Poll.
    bool offline = false;
  };

  explicit CurlHttp(Limits limits);
  CurlHttp() : CurlHttp(Limits{}) {}
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void Get(const std::string& url, engine::Action<const engine::HttpResponse&> done) override;
  void Poll() override;
  bool IsBusy() const override { return !transfers_.empty() || !refused_.empty(); }

  // One request under way; public only for libcurl's callback.
  struct Transfer;

 private:
  Limits limits_;
  void* multi_ = nullptr;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
  // Answered at the next Poll, so that `done` never runs inside Get.
  std::vector<std::pair<engine::Action<const engine::HttpResponse&>, engine::HttpResponse>> refused_;
};

}  // namespace platform
