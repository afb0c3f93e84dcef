/*
 * Requests change a few flags here, and their outcomes are queued with Later until Poll hands them
 * to the listener. A format goes from loading to ready to shown. The presenter that draws the card
 * gets this object to report to, and the Card methods queue what it reports in the same way.
 */
#include "platform/local_services/local_ad_network.h"

namespace platform {

using engine::AdFormat;
using engine::AdListener;

bool LocalAdNetwork::Formats::insert(AdFormat format) {
  if (contains(format)) return false;
  bits.set(std::size_t(format));
  return true;
}

void LocalAdNetwork::Initialize(const std::string&, const std::string&) {
  Later([](AdListener& listener) { listener.OnSdkInitialized(); });
}

void LocalAdNetwork::Load(AdFormat format, const std::string&) {
  // A format that is ready or already loading is passed over without a notification; otherwise
  // insert marks it as loading in the same step.
  if (ready_.contains(format) || !loading_.insert(format)) return;
  const bool unmade = format == AdFormat::Banner && !banner;
  const bool fails = !online || failLoads || unmade;
  Later([this, format, fails, unmade](AdListener& listener) {
    // Cleared before the listener is told, so that it can call Load again from inside the
    // notification.
    loading_.erase(format);
    if (fails) {
      listener.OnAdLoadFailed(format, unmade ? "BannerNotCreated" : online ? "NoFill" : "NoNetwork");
      return;
    }
    ready_.insert(format);
    listener.OnAdLoaded(format);
  });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string&) const { return ready_.contains(format); }

void LocalAdNetwork::Show(AdFormat format, const std::string&, const std::string& placement) {
  if (!ready_.contains(format) || failDisplays || !presenter_) {
    const std::string code = !ready_.contains(format) ? "AdNotReady" : failDisplays ? "DisplayFailed" : "NoPresenter";
    // A failed display uses up the advert, except for a banner, which stays ready.
    if (format != AdFormat::Banner) ready_.erase(format);
    Later([format, code](AdListener& listener) { listener.OnAdDisplayFailed(format, code); });
    return;
  }
  if (format == AdFormat::Banner) {
    if (bannerShown_) return;
    bannerShown_ = true;
  } else {
    ready_.erase(format);
  }
  presenter_(format, placement, true, *this);
}

void LocalAdNetwork::HideBanner(const std::string&) {
  // A banner stays ready while it is shown. Hiding it ends that, so a new Load must succeed before
  // the next Show.
  ready_.erase(AdFormat::Banner);
  if (!bannerShown_) return;
  bannerShown_ = false;
  if (presenter_) presenter_(AdFormat::Banner, "", false, *this);
}

void LocalAdNetwork::CardDisplayed(AdFormat format) {
  Later([format](AdListener& listener) { listener.OnAdDisplayed(format); });
}

void LocalAdNetwork::CardRewarded() {
  Later([](AdListener& listener) { listener.OnAdReceivedReward(); });
}

void LocalAdNetwork::CardClosed(AdFormat format) {
  Later([format](AdListener& listener) { listener.OnAdHidden(format); });
}

void LocalAdNetwork::Poll() { notifications_.Deliver(listener_); }

}  // namespace platform
