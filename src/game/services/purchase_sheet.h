// The sheet of the store that has no screens of its own. It says plainly that this is a test purchase and that
// nothing is charged, and asks for Confirm or Cancel.
#pragma once

#include "engine/ports/store.h"
#include "framework/prelude.h"

class Purchase : public engine::Component {
 public:
  static constexpr int kSortingOrder = 940;

  static void Present(const std::string& productId, const engine::ProductMetadata& product,
                      engine::PurchaseSheetReport& report);

  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

 private:
  void Answer(bool confirmed);

  std::string productId_;
  // The store outlives every object of the world.
  engine::PurchaseSheetReport* report_ = nullptr;
};
