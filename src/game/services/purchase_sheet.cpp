/*
 * Builds the test store's confirmation sheet and passes the player's choice back to the store.
 * Both buttons and the close cross end in Answer, which reports one result and destroys the sheet.
 */
#include "game/services/purchase_sheet.h"

#include "framework/device/screen_fit.h"
#include "game/art/kit.h"

using namespace engine;

namespace {

constexpr const char* kSheetName = "[Purchase]";

}  // namespace

void Purchase::Present(const std::string& productId, const engine::ProductMetadata& product,
                       engine::PurchaseSheetReport& report) {
  World& world = World::Current();
  // Removed immediately, so that the name is free before the new sheet takes it.
  if (Object* old = world.FindRoot(kSheetName)) old->DestroyImmediate();
  Object& root = world.Create(kSheetName);
  root.DontDestroyOnLoad();
  root.Add<Canvas>(kSortingOrder);
  root.Add<CanvasHelper>();
  Purchase& sheet = root.Add<Purchase>();
  sheet.productId_ = productId;
  sheet.report_ = &report;

  const ui::Popup popup(root, {.title = "Test purchase", .ribbon = theme::Gold, .size = {920, 1100}});
  popup.CloseButton(ON_CLICK(sheet, Cancel));
  ui::Icon(popup, "icons/shop", 300).At(0, 230).Bob();
  // A product without a title is shown by its id, so the sheet still says what is being bought.
  ui::CreamText(popup, product.localizedTitle.empty() ? productId : product.localizedTitle, 64).At(0, 20);
  ui::CreamText(popup, product.localizedPriceString, 80).At(0, -80);
  ui::CreamText(popup, "This is a test purchase. Nothing is charged.", 46).Size(760, 130).Wrap().At(0, -220);
  popup.Button("Cancel", theme::Grey, ON_CLICK(sheet, Cancel), {360, 170});
  popup.Button("Confirm", theme::Green, ON_CLICK(sheet, Confirm), {360, 170}).Pulse();
}

void Purchase::Answer(bool confirmed) {
  if (!report_) return;
  // Clearing the report first means that a second tap finds null and sends no second answer.
  std::exchange(report_, nullptr)->SheetAnswered(productId_, confirmed);
  GetObject().Destroy();
}
