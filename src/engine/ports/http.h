// HTTP GET that never blocks a frame.
#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace engine {

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  std::string text;
  std::string error;

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http {
 public:
  virtual ~Http() = default;

  // `done` is called once, from a later Poll.
  virtual void Get(const std::string& url, Action<const HttpResponse&> done) = 0;
  // Once a frame.
  virtual void Poll() = 0;
  virtual bool IsBusy() const = 0;
};

}  // namespace engine
