/*
 * Builds the home screen's trail widget and wires it to its two components, the trail itself and
 * the controller of its reward tokens. The nodes hang under three parents: the panel in the box,
 * the claim and its badge in the screen's layer, and the won tokens with their button in the
 * waiting place. References to them are stored in the components, which change them later. Tokens
 * are not made here; the controller receives a function that builds one on demand.
 */
#include "engine/render/particles.h"
#include "game/art/kit.h"
#include "game/trail/reward_alignment.h"
#include "game/trail/reward_trail_event_ui.h"

using namespace engine;

namespace {

// Each call adds a new token under the given parent. It shows a coin and no count until its fields
// are filled.
RewardItemAnimUI& Token(Object& parent) {
  const ui::Node token = ui::Box(parent, 130, 130);
  auto& item = token.Add<RewardItemAnimUI>();
  // Made first so that it lies behind the icon, and wider than it, 190 against 110, so that it
  // shows as a rim.
  ui::Image(token, "kit/glow", 190, 190).Tint(theme::Gold.light).Alpha(0.8f);
  item.RewardIcon = ui::Icon(token, "icons/coin", 110);
  item.RewarCountTxt = ui::Text(token, "", 40).Size(120, 50).At(20, -46);
  item.TrailEffect = ui::Box(token, 0, 0)
                         .Add<ParticleEffect>(ParticleStyle{.sprites = {"kit/sparkle"},
                                                            .colors = {theme::Gold.light},
                                                            .rate = 30,
                                                            .lifetime = {0.3f, 0.5f},
                                                            .speed = {20, 60},
                                                            .size = {20, 36},
                                                            .growth = 0.2f});
  return item;
}

}  // namespace

void BuildRewardTrailEventUI(Object& box, Object& screenLayer, Object& waitingPlace, Object& playButton,
                             Object& coinBar) {
  const ui::Node root(box);
  auto& trail = box.Add<RewardTrailEventUI>();

  const ui::Node panel = ui::Image(root, "kit/pill", 760, 140);
  ui::Tappable(panel, ON_CLICK(trail, OnEventClicked));
  const ui::Node medal = ui::Image(panel, "kit/medallion", 150, 150).At(anchor::kLeft, 40, 4);
  trail.EventIcon = ui::Icon(medal, "icons/cat", 96);
  const ui::Node bar = ui::Box(panel, 500, 120).At(50, 10);
  trail.Bar = bar;
  const ui::Node slider = ui::ProgressBar(bar, theme::Green, 420, 60).At(-30, 14);
  // One bar node supplies both the slider and the label on it.
  trail.RewardProgress = slider;
  trail.ProgressTXT = slider;
  trail.RewardIcon = ui::Icon(bar, "icons/coin", 100).At(anchor::kRight, -20, 14);
  trail.EndEventTimerTxt = ui::CreamText(bar, "", 34).Size(380, 40).At(-30, -36);
  // Shares the panel's middle with the bar, so only one of the two should be visible at a time.
  // The bar is the one shown at first.
  const ui::Node wait = ui::Box(panel, 520, 120).At(50, 0).Hidden();
  ui::CreamText(wait, "A new trail is on its way!", 44).Stretch(Insets::All(10)).Wrap();
  trail.WaitNextConTentTrans = wait;

  // The claim covers the screen: a dimmed ground, the fragments that came, and a tap anywhere to bring them in.
  const ui::Node layer(screenLayer);
  const ui::Node claim = ui::Backdrop(layer, 0.7f).Hidden();
  trail.BG_ClaimFragment = claim;
  trail.ClaimFragmentButton = ui::TapArea(claim, ON_CLICK(trail, OnClaimFragmentClicked)).Hidden();
  trail.TapToClaimTrans = ui::Text(claim, "Tap to claim", 72).At(0, -300).Pulse().Hidden();
  // A child of the layer and not of the claim, so hiding the dimmed ground does not hide the
  // badge. Being made after the claim, it is drawn over it.
  const ui::Node badge = ui::Icon(layer, "icons/cat", 200).At(0, 80);
  trail.FrangmentIcon = badge;
  trail.FragmentCountTXT = ui::Text(badge, "", 70).At(90, -80);
  // Sits on the medal in the panel, so the burst plays at the event's icon and not at the badge.
  trail.FragmentParticle = ui::Box(medal, 0, 0)
                               .Add<ParticleEffect>(ParticleStyle{.sprites = {"kit/sparkle"},
                                                                  .colors = {theme::Gold.light, theme::kWhite},
                                                                  .burst = 16,
                                                                  .lifetime = {0.4f, 0.7f},
                                                                  .speed = {150, 300},
                                                                  .size = {24, 44},
                                                                  .growth = 0.3f});

  // Won tokens wait in a row until they are claimed, away from the town's sites, whose signs they would hide.
  // Both stand clear of the side columns of the home screen.
  const ui::Node waiting(waitingPlace);
  const ui::Node row = ui::Row(waiting, 10).At(-130, 0);
  auto& tokens = box.AddChild("Tokens").Add<RewardItemAnimUIController>();
  // The function gives a slot its size of 120 by 120, a little less than the 130 of a token's box.
  tokens.rewardAlignmentl = row.Add<RewardAlignment>([](Object& slot) { RectTransform::Of(slot).SetSize({120, 120}); });
  // Reads the icon's object, so the panel above must be built first.
  tokens.RewardIconTrans = trail.RewardIcon->GetObject();
  tokens.ButtonPlayTrans = playButton;
  tokens.CoinBarTrans = coinBar;
  // The controller calls this with a parent of its choice for every token it needs.
  tokens.tokenTemplate = Token;
  trail.rewardItemAnimUIController = tokens;
  // At 260 wide and centred on 180, the button covers 50 to 310 and leaves the left side to the
  // row of tokens.
  trail.ClaimRewardButton =
      ui::Button(waiting, "Claim", theme::Green, ON_CLICK(trail, OnClaimRewardClicked), {260, 110}).At(180, 0).Hidden();
}
