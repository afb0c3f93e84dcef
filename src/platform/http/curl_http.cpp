/*
 * Fetches web addresses with libcurl without blocking the caller. Get checks the request and hands
 * a configured transfer to the multi handle, while a request turned down at the outset goes into
 * refused_ with its reason. Poll first answers the refusals, then moves the network on and reports
 * the transfers that have ended. Nothing advances between calls to Poll, so it has to be called
 * regularly.
 */
#include "platform/http/curl_http.h"

#include <curl/curl.h>

namespace platform {

// libcurl holds pointers to this object and to its error buffer, so it must stay at one address
// until its handle is cleaned up.
struct CurlHttp::Transfer {
  engine::Action<const engine::HttpResponse&> done;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<CurlHttp::Transfer*>(user);
  const std::size_t bytes = size * count;
  // Taking fewer bytes than offered makes libcurl abort the transfer, and the flag lets Poll name
  // the cause. With a limit of 10 and 8 held, 2 more still fit but 3 do not.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

CurlHttp::CurlHttp(Limits limits) : limits_(limits) {
  // Being static, this runs once per process, however many clients are made. If it fails, multi_
  // stays null and Get refuses requests.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // Requests still under way are dropped without a call to done.
  for (auto& [easy, transfer] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttp::Get(const std::string& url, engine::Action<const engine::HttpResponse&> done) {
  auto refuse = [&](std::string why) {
    refused_.emplace_back(std::move(done), engine::HttpResponse{.error = std::move(why)});
  };
  if (limits_.offline) return refuse("the device is offline");
  if (!IsWebAddress(url)) return refuse("only http and https addresses are fetched: " + url);
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) return refuse("the network library could not start");
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxBytes = limits_.maxBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsWebAddress sees only the first address, so redirects need this limit of their own.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits_.maxBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Purrking");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    return refuse("the request could not be queued");
  }
  transfers_.emplace(easy, std::move(transfer));
}

void CurlHttp::Poll() {
  // The list is emptied before the callbacks run, so a Get made inside one is safely queued for a
  // later Poll.
  for (auto& [done, response] : std::exchange(refused_, {})) done(response);
  if (!multi_ || transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) continue;
    // The transfer leaves the map before done runs, so the callback may start new requests and
    // IsBusy no longer counts this one.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    engine::HttpResponse response;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    if (message->data.result != CURLE_OK) {
      response.error = transfer->tooLarge   ? "the answer is too large"
                       : transfer->error[0] ? transfer->error
                                            : curl_easy_strerror(message->data.result);
    } else if (status < 200 || status >= 300) {
      response.error = "the server answered " + std::to_string(status);
    }
    // The body is passed on even with an error, so it may be an error page or only part of an
    // answer.
    response.text = std::move(transfer->body);
    // Removing the handle invalidates message, so its result has to be read before this.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    transfer->done(response);
  }
}

}  // namespace platform
