// The slot machine stands on its own over the dimmed level: a marquee with the lucky cat, three reels, and its buttons.
#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "game/art/kit.h"
#include "game/offers/cat_slot_machine.h"
#include "game/puzzle/hud/reward_anims.h"

using namespace engine;

namespace {

constexpr float kSpacing = 190;
// A window 300 high over cells 190 apart shows one whole cell and, with that cell centred, (300 -
// 190) / 2 = 55 units of the neighbour above and below.
constexpr Vec2 kWindow{236, 300};
// The base order of a strip, with each symbol once. Reel rotates a copy of it, so a symbol added
// here lengthens every strip by one cell.
constexpr std::array kSymbols{CatSlotMachineSlotType::Coin,      CatSlotMachineSlotType::Sort,
                              CatSlotMachineSlotType::CatInCar,  CatSlotMachineSlotType::Shuffle,
                              CatSlotMachineSlotType::ExtraSlot, CatSlotMachineSlotType::Jetpack};

// Makes one clip of a cell. "Icon" and "Glow" must match the names that Cell gives its children.
// The glow has a track even when it is off, so going back to idle also switches off what selected
// or congra switched on.
ClipPtr CellClip(std::string name, bool glow, std::vector<Key<Vec3>> scale, bool loop = false, float length = 0.4f) {
  std::vector<Track> tracks{{"Icon", Channel::Scale, std::move(scale)},
                            UniformTrack("Glow", Channel::Active, {{0, glow ? 1.f : 0.f}})};
  return MakeClip({.name = std::move(name), .length = length, .loop = loop, .tracks = std::move(tracks)});
}

// Makes the cell at a place on the strip, counted upwards from 0: index 3 sits at 3 * 190 = 570.
// The caller must add the cells to listSlot in the same order, so that list position and height
// agree.
CatSlotMachine_Slot& Cell(ui::Node strip, CatSlotMachineSlotType type, int index) {
  const ui::Node cell = ui::Box(strip, kWindow.x, kSpacing).At(0, index * kSpacing).Named(fmt::format("Cell{}", index));
  auto& slot = cell.Add<CatSlotMachine_Slot>();
  ui::Image(cell, "kit/glow", 300, 300).Tint(theme::Gold.base).Named("Glow").Hidden();
  const float size = type == CatSlotMachineSlotType::CatInCar ? 210 : 150;
  slot.SlotIcon = ui::Icon(cell, SlotSymbolSprite(type), size).Named("Icon");
  slot.catSlotMAchineRewardPieceSO = {.pieceType = type, .icon = std::string(SlotSymbolSprite(type))};
  slot.idleAnimClipSO = CellClip("idle", false, {{0, Vec3(1)}});
  // Selected ends at scale 1.1, where congra starts and also ends, so neither the change between
  // them nor the repeat of the loop makes the icon jump.
  slot.selectedAnimClipSO = CellClip("selected", true, {{0, Vec3(1)}, {0.15f, Vec3(1.25f)}, {0.4f, Vec3(1.1f)}});
  slot.normalRewardAnimClipSO = slot.selectedAnimClipSO;
  slot.congraAnimClipSO = CellClip("congra", true, {{0, Vec3(1.1f)}, {0.35f, Vec3(1.2f)}, {0.7f, Vec3(1.1f)}},
                                   /*loop=*/true, 0.7f);
  auto& anim = cell.Add<Animator>();
  // The normal reward clip is missing here because it shares its pointer with selected; adding it
  // would register the same state twice.
  for (const ClipPtr& clip : {slot.idleAnimClipSO, slot.selectedAnimClipSO, slot.congraAnimClipSO}) {
    anim.AddState(clip);
  }
  anim.SetDefaultState("idle");
  slot.anim = &anim;
  return slot;
}

// A reel: its window clips a strip of cells, the first and the last of which repeat the other end of the strip.
CatSlotMachine_Column& Reel(ui::Node row, int reel) {
  const ui::Node frame = ui::Image(row, "kit/inset_dark", kWindow.x + 24, kWindow.y + 24);
  const ui::Node window = ui::Image(frame, "kit/rounded", kWindow.x, kWindow.y).Tint(Color(1, 0.98f, 0.93f, 1));
  window.Add<RectMask>();
  auto& column = window.Add<CatSlotMachine_Column>();
  column.ColumTrans = window;
  const ui::Node strip = ui::Box(window, kWindow.x, kSpacing).Named("Strip");
  column.Content = strip;
  column.spacing = kSpacing;
  std::vector<CatSlotMachineSlotType> order(kSymbols.begin(), kSymbols.end());
  // Shifts each reel by two symbols so that the reels don't start alike: reel 0 begins with Coin,
  // reel 1 with CatInCar, reel 2 with ExtraSlot. The shift may not pass the six symbols, so reel
  // can be 3 at most.
  std::rotate(order.begin(), order.begin() + 2 * std::ptrdiff_t(reel), order.end());
  // Six symbols make eight cells. Cell 0 repeats cell 6 and cell 7 repeats cell 1, so a strip
  // moved by 6 * 190 = 1140 from one of a pair to the other has the same symbol in the middle of
  // the window.
  column.listSlot.emplace_back(&Cell(strip, order.back(), 0));
  for (int i = 0; i < int(order.size()); ++i) column.listSlot.emplace_back(&Cell(strip, order[i], i + 1));
  column.listSlot.emplace_back(&Cell(strip, order.front(), int(order.size()) + 1));
  // Shading at the top and the foot of the window makes the strip read as a drum.
  ui::Image(window, "kit/fade", kWindow.x, 70).At(anchor::kBottom, 0, 35).Tint(theme::kInk).Alpha(0.25f);
  ui::Image(window, "kit/fade", kWindow.x, 70).At(anchor::kTop, 0, -35).Rotate(180).Tint(theme::kInk).Alpha(0.25f);
  return column;
}

// Gives the body its three states. Appear is the default and passes on to idle, which loops;
// congra falls back to idle as well. The empty track path scales the body itself, and with it all
// that is built inside.
void MachineClips(Cat3SlotMachine& machine, ui::Node body, AnimationCallBack& sounds) {
  const ClipPtr appear = MakeClip({.name = "appear",
                                   .length = 0.45f,
                                   .tracks = {UniformTrack("", Channel::Scale, {{0, 0.5f}, {0.45f, 1, Ease::OutBack}})},
                                   .events = {{0.02f, "appear"}}});
  machine.machineIdleAnimSO =
      MakeClip({.name = "idle",
                .length = 2.4f,
                .loop = true,
                .tracks = {UniformTrack("", Channel::Scale, {{0, 1}, {1.2f, 1.015f, Ease::InOutSine}, {2.4f, 1}})}});
  machine.machineCongraAnimSO =
      MakeClip({.name = "congra",
                .length = 0.6f,
                .tracks = {UniformTrack("", Channel::Scale, {{0, 1}, {0.2f, 1.07f, Ease::OutBack}, {0.6f, 1}})},
                .events = {{0, "congrat"}}});
  auto& anim = body.Add<Animator>();
  anim.AddState(appear, "idle").AddState(machine.machineIdleAnimSO).AddState(machine.machineCongraAnimSO, "idle");
  anim.SetDefaultState("appear");
  // The numbers follow the order in which the builder fills CallBackSOs: 0 for appearing, 1 for
  // the congratulation. Any event name other than "congrat" counts as 0, so a new event needs its
  // own case here.
  anim.OnClipEvent.Add(&sounds, [&sounds](const std::string& name) { sounds.CallBack(name == "congrat" ? 1 : 0); });
  machine.anim = &anim;
}

// Builds one backdrop for each grade of win. They widen with the grade, from 900 through 1100 to
// 1400, against a card of 940 by 720, so a rarer win reaches further out from behind the machine.
void Effects(Cat3SlotMachine& machine, ui::Node body) {
  const ui::Node common = ui::Layer(body).Named("EffectCommon").Behind();
  ui::Sparkles(common, 900).At(0, 40);
  machine.EffectCommon = common;
  const ui::Node rare = ui::Layer(body).Named("EffectRare").Behind();
  ui::Shine(rare, 1100, theme::Blue.light).At(0, 40);
  ui::Sparkles(rare, 1000).At(0, 40);
  machine.EffectRare = rare;
  const ui::Node legendary = ui::Layer(body).Named("EffectLegendary").Behind();
  ui::Sunburst(legendary, 1400).At(0, 40);
  ui::Confetti(legendary);
  machine.EffectLegendary = legendary;
}

}  // namespace

void BuildLuckyCatOffer_Popup(LuckyCatOffer_Popup& screen) {
  ui::Backdrop(screen, 0.78f);
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node body = ui::Box(area, 960, 1000).At(0, 60).Named("Machine");
  auto& machine = body.Add<Cat3SlotMachine>();
  screen.listSlotMachine.emplace_back(&machine);
  machine.catSlotMachine_RewardConfig = LoadSlotMachineRewards();
  auto& sounds = body.Add<AnimationCallBack>();
  // The order matters: the clip events pick these by position, so swapping them would play the
  // congratulation when the machine appears.
  sounds.CallBackSOs = {std::make_shared<SlotMachineAppearCallBack>(), std::make_shared<SlotMachineCongratCallBack>()};
  Effects(machine, body);
  MachineClips(machine, body, sounds);

  ui::Image(body, theme::Purple.Sprite("card"), 940, 720).At(0, -40).Get<Image>().blocksTouches = true;
  // The body's top is at 500 and the card's at -40 + 360 = 320, so the ribbon, centred at 500 -
  // 150 = 350, lies across the card's upper edge.
  ui::Ribbon(body, "Lucky Cat", theme::Gold, 820).At(anchor::kTop, 0, -150);
  ui::Icon(body, "kit/peek", 300).At(anchor::kTop, 0, 40).Sway(3, 2.6f).Behind();
  const ui::Node reels = ui::Row(body, 22).At(0, 20);
  // A reel with its frame is 236 + 24 = 260 wide, so three of them with two gaps of 22 take 824 of
  // the card's 940. A fourth would not fit.
  for (int i = 0; i < int(kSlotMachineReels); ++i) machine.listColumn.emplace_back(&Reel(reels, i));
  machine.StartAnimTrans = reels;

  const ui::Node foot = ui::Box(body, 900, 200).At(anchor::kBottom, 0, 120);
  machine.SpinButton = ui::Button(foot, "SPIN", theme::Green, ON_CLICK(machine, OnSpinClicked), {520, 180}).Pulse();
  // This row and the SPIN button are both centred in the same foot and would overlap, so the
  // machine, which holds a reference to each, has to show them one at a time.
  const ui::Node again = ui::Row(foot, 30).Named("SpinAgain");
  ui::Button(again, "No thanks", theme::Grey, ON_CLICK(machine, OnNothanksClicked), {380, 160});
  ui::AdvertButton(again, "Spin again", theme::Blue, ON_CLICK(machine, OnSpinAgainClicked), {420, 160});
  machine.GroupSpinAgainButton = again;

  // The hint hangs from the area and not from the body, so the machine's scale clips leave it
  // alone. The body ends at 60 - 500 = -440, and the hint begins below that.
  const ui::Node hint = ui::Box(area, 600, 120).At(0, -560).Named("TapToSpin");
  ui::Text(hint, "Tap to spin!", 60).Size(600, 90).Pulse(0.05f, 1);
  screen.TapToSpin = hint;

  // Built last and directly on the screen, so that a flying booster passes over the machine and
  // doesn't scale with it.
  const ui::Node flight = ui::Box(screen, 0, 0).Named("BoosterFlight");
  auto& boosters = flight.Add<CollectBoosterUIAnimLuckyCat>();
  boosters.Root = flight;
  boosters.Icon = ui::Icon(flight, {}, 200).Hidden();
  // The count is a child of the icon, so it is hidden with the icon and travels along with it.
  boosters.BoosterCountTxt = ui::Text(boosters.Icon->GetObject(), "", 56).Size(160, 70).At(60, -70);
  boosters.UpdateEffect = ui::Sparkles(flight, 260).Hidden();
  machine.collectBoosterUIAnimLuckyCat = &boosters;
}

void BuildLuckyCatRewardPopup(LuckyCatRewardPopup& screen) {
  const ui::Popup popup(screen, {.title = "Lucky Cat!", .ribbon = theme::Gold, .size = {920, 1100}, .cat = true});
  const ui::Node content = ui::Box(popup, 800, 640).At(0, 90);
  // The congratulation and the jackpot are two full layers with their titles at nearly the same
  // height, 270 and 280, so they are alternatives and each has its own field to switch it by.
  const ui::Node congrat = ui::Layer(content).Named("Congrat");
  ui::Shine(congrat, 640).At(0, 60);
  ui::Text(congrat, "You won!", 70, theme::Gold).Size(700, 100).At(0, 270);
  screen.CongratTrans = congrat;
  const ui::Node jackpot = ui::Layer(content).Named("Jackpot");
  ui::Sunburst(jackpot, 900).At(0, 60);
  ui::Icon(jackpot, "kit/joyride", 420).At(0, 60).Bob(10, 2);
  ui::Text(jackpot, "JACKPOT!", 96, theme::Red).Size(760, 130).At(0, 280).Pulse(0.05f, 0.9f);
  screen.JackPootTrans = jackpot;
  // Every picture goes to the same spot, so just one of them may be visible for a given reward.
  // The explicit return type turns the node into the reference that the screen's fields hold.
  const auto picture = [&](std::string_view sprite, float size = 330) -> Ref<Object> {
    return ui::Icon(content, sprite, size).At(0, 60).Bob(10, 2.2f);
  };
  screen.CoinIconTrans = picture("icons/coins_stack");
  screen.SortIconTrans = picture("icons/sort");
  screen.ShuffleIconTrans = picture("icons/shuffle");
  screen.JetpackIconTrans = picture("icons/jetpack");
  screen.PackingIconTrans = picture("icons/extra_space", 520);
  screen.reardCountTxt = ui::Text(content, "", 80).Size(760, 120).At(0, -200);
  ui::Sparkles(content, 700).At(0, 60);
  popup.Button("Claim", theme::Green, ON_CLICK(screen, OnClaimClicked), {380, 170});
  // The advert button is kept in a field, unlike Claim, so the popup can show or hide the doubling
  // without touching the plain claim.
  screen.X2RewardButtonTrans =
      ui::AdvertButton(popup.Footer(), "x2", theme::Blue, ON_CLICK(screen, OnClaimX2Clicked), {380, 170}).Pulse();
}
