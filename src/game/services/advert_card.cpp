/*
 * Shows the game's own adverts as overlays that outlive a scene change, and reports their progress
 * to the advert network. A banner is just an object found by its name, which is built or destroyed
 * on request. A full-screen card is a component with a clock: Present builds it, Open ties it to
 * the report, Update counts the time, and Close reports the end and removes it.
 */
#include "game/services/advert_card.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/device/screen_fit.h"
#include "game/art/kit.h"

using namespace engine;

namespace {

constexpr const char* kCardName = "[Advert]";
constexpr const char* kBannerName = "[AdBanner]";

Object& Overlay(const char* name, int sortingOrder) {
  Object& root = World::Current().Create(name);
  root.DontDestroyOnLoad();
  root.Add<Canvas>(sortingOrder);
  root.Add<CanvasHelper>();
  return root;
}

void BuildCard(Object& root, Advert& card) {
  ui::Backdrop(root, 0.94f);
  const ui::Node safe = ui::SafeArea(root);
  ui::Pill(safe, "icons/film", "Advert", 260).At(anchor::kTopLeft, 170, -90);
  card.Countdown = ui::Pill(safe, "icons/clock", "", 380).At(anchor::kTop, 0, -90);
  card.CloseButton = ui::CloseButton(safe, ON_CLICK(card, Close)).At(anchor::kTopRight, -100, -90);

  const ui::Node panel = ui::Image(safe, "kit/card_purple", 940, 1300).At(0, -20);
  ui::Sunburst(panel, 900).At(0, 200).Alpha(0.35f);
  ui::Icon(panel, "kit/joyride", 620).At(0, 220).Bob();
  ui::Text(panel, "Purrking", 110, theme::Purple).At(0, -170);
  ui::Text(panel, "Park the cars, seat the cats, build the city!", 48, theme::Purple).Size(820, 130).Wrap().At(0, -290);
  ui::Text(panel, "Our own advert: nothing leaves your device", 34, theme::Purple).At(0, -560);
}

void BuildBanner(Object& root) {
  // The strip is 30 lower than the banner's band and centred in it, which leaves 15 above and
  // below.
  const ui::Node strip = ui::Image(ui::SafeArea(root), "kit/pill_dark", 1000, theme::kBannerHeight - 30)
                             .At(anchor::kBottom, 0, theme::kBannerHeight / 2);
  ui::Icon(strip, "kit/joyride", 150).At(anchor::kLeft, 100, 0);
  ui::Text(strip, "Purrking: new levels every week", 44).At(40, 0);
  ui::Badge(strip, "Ad").At(anchor::kTopRight, -40, -20);
}

}  // namespace

void Advert::Present(engine::AdFormat format, const std::string&, bool show, engine::AdCardReport& report) {
  World& world = World::Current();
  // Only a banner heeds `show`. Showing it twice keeps the one already there, and hiding it when
  // there is none does nothing.
  if (format == engine::AdFormat::Banner) {
    Object* banner = world.FindRoot(kBannerName);
    if (!show) {
      if (banner) banner->Destroy();
      return;
    }
    if (!banner) BuildBanner(Overlay(kBannerName, kBannerSortingOrder));
    return;
  }
  // Removed at once and not at a later moment, so that the old card is gone before a new root of
  // the same name is created.
  if (Object* old = world.FindRoot(kCardName)) old->DestroyImmediate();
  Object& root = Overlay(kCardName, kSortingOrder);
  Advert& card = root.Add<Advert>();
  BuildCard(root, card);
  // Open writes to the countdown and the close button, so the card must be built first.
  card.Open(format, report);
}

void Advert::Open(engine::AdFormat format, engine::AdCardReport& report) {
  format_ = format;
  report_ = &report;
  CloseButton->SetActive(format == engine::AdFormat::Rewarded);
  Countdown->SetText("");
  report.CardDisplayed(format);
}

void Advert::Update() {
  // Close clears the report, so a closed card that still gets an update does nothing.
  if (!report_) return;
  elapsed_ += DeltaTime();
  if (format_ == engine::AdFormat::Rewarded) {
    // The flag makes the reward a single report, though the condition holds in every later frame.
    if (!rewarded_ && elapsed_ >= kRewardSeconds) {
      rewarded_ = true;
      report_->CardRewarded();
    }
    // Rounded up, so the count starts at 5 and never shows 0: at 4.2 s the remaining 0.8 s reads
    // as 1.
    Countdown->SetText(rewarded_ ? "Reward earned!"
                                 : fmt::format("Reward in {}", int(std::ceil(kRewardSeconds - elapsed_))));
  } else {
    const bool closable = elapsed_ >= kInterstitialCloseSeconds;
    CloseButton->SetActive(closable);
    Countdown->SetText(closable ? "You can close it"
                                : fmt::format("Close in {}", int(std::ceil(kInterstitialCloseSeconds - elapsed_))));
  }
}

void Advert::Close() {
  if (!report_) return;
  // The time is checked here as well as in Update, so closing early is refused however the call
  // arrives.
  if (format_ == engine::AdFormat::Interstitial && elapsed_ < kInterstitialCloseSeconds) return;
  // Taken out before the report is called, so that a second close during that call, or before the
  // object is gone, returns at the top.
  engine::AdCardReport* report = std::exchange(report_, nullptr);
  report->CardClosed(format_);
  GetObject().Destroy();
}
