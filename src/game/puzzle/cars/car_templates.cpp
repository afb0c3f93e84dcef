/*
 * Builds the templates for cars, short particle effects and emoji bubbles, as functions that
 * furnish an empty object with children and components. `MakeCarAssets` pairs every seat type with
 * every colour in its range and binds each pair to `BuildCar`; the effect and emoji configs hand
 * out their builders in the same way. In a car, the tap box, the bumping root and the animated
 * body are separate objects, so that driving, bumping and wobbling do not overwrite one another.
 * Clips are made once and shared by all objects built from them.
 */
#include "game/puzzle/cars/car_templates.h"

#include <cctype>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/art/models/car_models.h"
#include "game/art/models/cat_models.h"
#include "game/art/models/palette.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/cars/car_body.h"

using namespace engine;

namespace {

// A car's object carries the map builder's scale; what hangs beneath it is built in world units.
constexpr float kUnscale = 1 / Contanst::ScaleRatio;
// The clips find their target by this name, so the child built in `BuildCar` has to carry it as
// well, or the wobble would move nothing.
constexpr const char* kBody = "Body";

ClipPtr HitClip() {
  // A rocking that dies down, 7, -5, 3, -1 and 0 degrees about z, the axis across a car whose nose
  // is +x. It ends at rest, and it moves the body rather than the root, which the bump tween is
  // moving at the same time.
  static const ClipPtr clip = MakeClip(
      {.name = "Hit",
       .length = 0.36f,
       .tracks = {{kBody,
                   Channel::Rotation,
                   {{0, Vec3(0)},
                    {0.06f, {0, 0, 7}},
                    {0.14f, {0, 0, -5}},
                    {0.22f, {0, 0, 3}},
                    {0.3f, {0, 0, -1}},
                    {0.36f, Vec3(0)}}},
                  {kBody,
                   Channel::Scale,
                   {{0, Vec3(1)}, {0.08f, {1.06f, 0.9f, 1.06f}}, {0.2f, {0.98f, 1.04f, 0.98f}}, {0.36f, Vec3(1)}}}}});
  return clip;
}

ClipPtr CatJumpInClip() {
  // The car dips by 0.08 and flattens under the landing cat, springs slightly above its height and
  // is back at rest after 0.28 s.
  static const ClipPtr clip = MakeClip(
      {.name = "CatJumpIn",
       .length = 0.28f,
       .tracks = {{kBody,
                   Channel::Scale,
                   {{0, Vec3(1)}, {0.07f, {1.05f, 0.88f, 1.05f}}, {0.17f, {0.98f, 1.05f, 0.98f}}, {0.28f, Vec3(1)}}},
                  {kBody, Channel::Position, {{0, Vec3(0)}, {0.07f, {0, -0.08f, 0}}, {0.28f, Vec3(0)}}}}});
  return clip;
}

ParticleStyle ExhaustStyle() {
  return {.sprites = {"board/exhaust"},
          .colors = {Rgb(0xFFFFFF), Rgb(0xE4E6F0)},
          .rate = 14,
          .lifetime = {0.35f, 0.55f},
          .area = {0.05f, 0.05f, 0.15f},
          .direction = {-1, 0.4f, 0},
          .spread = 25,
          .speed = {1.2f, 2},
          .drag = 2,
          .size = {0.35f, 0.5f},
          .growth = 2.2f,
          .fade = 0.6f};
}

// Cancels the parent's scale: a ratio of 0.5 would give the child 2, and 0.5 times 2 is 1. A
// parent shrunk to 0 still hides the child, so a car growing out of its garage takes everything
// along.
Object& Unscaled(Object& parent, std::string name) {
  Object& child = parent.AddChild(std::move(name));
  child.SetLocalScale(kUnscale);
  return child;
}

void BuildCar(Object& object, CarType type, ItemColor color) {
  const int seats = SeatCount(type);
  const float length = board::CarLength(seats);
  const Color tint = models::TintOf(color);

  auto& car = object.Add<CarNormalController>();
  // Copied into the car, so the config must be loaded before a car is built, and a later change to
  // it does not reach cars that already exist.
  car.movementData = *GameConfigManager::Instance()->CarMovementDataConfig;

  // A sibling of the root and not its child, so the box stays on the spot while the body bumps
  // forward.
  Object& tap = Unscaled(object, "Collider");
  tap.tag = board::kClickableTag;
  // On the layer that obstacle rays look for, so the same box takes the tap and stands in other
  // cars' way.
  tap.layer = board::kObstacleLayer;
  car.boxColliders.emplace_back(
      tap.Add<BoxCollider>(Vec3(length, board::kCarHeight, board::kCarWidth), Vec3(0, board::kCarHeight / 2, 0)));

  Object& root = Unscaled(object, "Root");
  car.Root = root;
  const CarRayOrigins rays = RayOriginsOf(length);
  // The ray points hang beneath the root, so they turn and travel with the car, and the bump reads
  // its axis from the root to this one.
  car.CheckRoadRayCastTrans = root.AddChild("RoadRay", rays.road);
  for (const Vec3& origin : rays.obstacles) car.CheckCarRayCastTrans.emplace_back(root.AddChild("CarRay", origin));

  Object& body = root.AddChild(kBody);
  auto& looks = root.Add<CarBody>();
  car.carBody = looks;
  looks.controller = car;
  looks.animController = root.Add<Animator>().AddState(HitClip()).AddState(CatJumpInClip());
  // The hash has to come from the clip's own name, under which the state was added just above.
  looks.hitAnimClip = StateHash(HitClip()->name);
  looks.catJumpInClip = StateHash(CatJumpInClip()->name);
  looks.NormalColor = tint;
  looks.MysteryColor = models::kMysteryTint;

  // Two bodies share the place: the closed one shows at first, the open one with the seats starts
  // switched off.
  Object& small = body.AddChild("Small");
  looks.smallBody = small;
  looks.listRenderer.emplace_back(small.Add<MeshRenderer>(models::ParkedCar(seats), tint));
  Object& arrow = small.AddChild("Arrow", models::RoofMarkPosition(seats));
  arrow.Add<MeshRenderer>(models::CarArrow(seats), tint).castsShadow = false;
  looks.Arrow = arrow;
  Object& mystery = small.AddChild("Mystery", models::RoofMarkPosition(seats));
  // Upright on screen whichever way the car points.
  mystery.Add<MeshRenderer>(models::MysteryMark()).castsShadow = false;
  mystery.SetActive(false);
  looks.MysteryIcon = mystery;

  Object& big = body.AddChild("Big");
  looks.bigBody = big;
  looks.listRenderer.emplace_back(big.Add<MeshRenderer>(models::OpenCar(seats), tint));
  big.SetActive(false);
  auto& seatsOf = object.Add<SlotInCarController>();
  car.slotInCarController = seatsOf;
  for (int i = 0; i < seats; ++i) {
    // Seats are listed in the order of `SeatPosition`, counted from 0, while their names count
    // from 1: index 0 is Seat_1.
    seatsOf.listSlotIncar.emplace_back(
        big.AddChild(fmt::format("Seat_{}", i + 1), models::SeatPosition(seats, i)).Add<SlotInCar>());
  }

  // Just behind the tail: for a car of length 2 that is x = -1 - 0.1 = -1.1.
  Object& exhaust = root.AddChild("Exhaust", {-length / 2 - 0.1f, 0.35f, board::kCarWidth * 0.25f});
  looks.effectMove = exhaust.Add<ParticleEffect>(ExhaustStyle());

  object.Add<CarAudioPlayer>().carController = car;
}

// Effects.

void BuildBurst(Object& object, ParticleStyle style, float seconds) {
  // Objects from the pool are switched on for each use, so playing on enable makes the burst start
  // anew every time.
  style.playOnEnable = true;
  object.Add<ParticleEffect>(std::move(style));
  // Has to outlast the longest particle, or puffs would vanish in mid-air: smoke lives up to 0.5 s
  // and returns after 0.6, coins 0.7 and 0.8, sparks 0.45 and 0.5.
  object.Add<AutoReturnToPool>().Delay = seconds;
}

void BuildHitSmoke(Object& object) {
  BuildBurst(object,
             {.sprites = {"board/smoke"},
              .colors = {Rgb(0xFFFFFF), Rgb(0xECEAF4)},
              .burst = 7,
              .lifetime = {0.35f, 0.5f},
              .area = {0.2f, 0.1f, 0.2f},
              .direction = {0, 1, 0},
              .spread = 80,
              .speed = {1.5f, 2.6f},
              .drag = 4,
              .size = {0.55f, 0.8f},
              .growth = 1.8f,
              .fade = 0.5f},
             0.6f);
}

void BuildCoinBurst(Object& object) {
  BuildBurst(object,
             {.sprites = {"icons/coin"},
              .burst = 6,
              .lifetime = {0.5f, 0.7f},
              .area = {0.2f, 0, 0.2f},
              .direction = {0, 1, 0},
              .spread = 35,
              .speed = {3, 4.5f},
              .gravity = 9,
              .size = {0.5f, 0.6f},
              .spin = {-180, 180},
              .fade = 0.3f},
             0.8f);
}

void BuildStartSpark(Object& object) {
  BuildBurst(object,
             {.sprites = {"board/spark"},
              .colors = {Rgb(0xFFEC70), Rgb(0xFFFFFF)},
              .burst = 10,
              .lifetime = {0.3f, 0.45f},
              .direction = {0, 1, 0},
              .spread = 70,
              .speed = {2.5f, 4},
              .drag = 3,
              .size = {0.3f, 0.45f},
              .growth = 0.4f,
              .fade = 0.5f},
             0.5f);
}

// The bubble pops up, holds and shrinks away; the end of its clip hands it back.
void BuildEmojiBubble(Object& object) {
  // Small, and at the side of the cat's head: the line stands in two rows, and a bubble over a head would hide the cat
  // behind it, and its colour, from the player.
  constexpr Vec2 kBesideHead{60, models::kCatHeight * 100 + 10};
  // Overshoots to 1.15, settles at 1, holds until 1.3 s and is gone at 1.6 s, the moment of its
  // event. An event placed earlier would cut the shrinking short.
  static const ClipPtr kPop =
      MakeClip({.name = "Pop",
                .length = 1.6f,
                .tracks = {UniformTrack("Bubble", Channel::Scale,
                                        {{0, 0}, {0.22f, 1.15f, Ease::OutQuad}, {0.34f, 1}, {1.3f, 1}, {1.6f, 0}}),
                           {"Bubble", Channel::Position, {{0, Vec3(0)}, {1.6f, {0, 40, 0}}}}},
                .events = {{1.6f, "Done"}}});
  // A hundred canvas units make one world unit, hence the cat's height times 100 above; the bubble
  // of 120 is 1.2 wide.
  object.SetLocalScale(0.01f);
  object.Add<WorldCanvas>();
  auto& bubble = object.Add<EmojiController>();
  bubble.EmojiSpriteRenderer = AddRect(object, "Bubble", kBesideHead, {120, 120}).Add<Image>("board/emoji_happy");
  auto& animator = object.Add<Animator>().AddState(kPop).SetDefaultState(kPop->name);
  // The event's name is ignored, so any further event added to the clip would hand the bubble back
  // too.
  animator.OnClipEvent.Add(&bubble, [&bubble](const std::string&) { bubble.AnimCallBack(); });
}

std::string EmojiSprite(EmojiName name) {
  std::string sprite = fmt::format("board/emoji_{}", EnumName(name));
  // Turns a name such as Angry into board/emoji_angry. The cast matters because `tolower` is
  // undefined for negative values, which a plain char can hold.
  for (char& letter : sprite) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return sprite;
}

}  // namespace

std::vector<CarAsset> MakeCarAssets() {
  std::vector<CarAsset> assets;
  for (CarType type : {CarType::Car_4_seat, CarType::Car_6_seat, CarType::Car_10_seat}) {
    CarAsset& asset = assets.emplace_back(CarAsset{type, {}});
    // Walks the colours by number, so all values from Red to Black must be consecutive and each be
    // a colour a car can have.
    for (int color = int(ItemColor::Red); color <= int(ItemColor::Black); ++color) {
      CarAssetDefineByCorlor define;
      define.itemColor = ItemColor(color);
      // Type and colour are captured by value, as the builder runs long after the loop variables
      // are gone.
      define.itemTransform = [type, color = ItemColor(color)](Object& object) { BuildCar(object, type, color); };
      asset.lisCarDefine.push_back(std::move(define));
    }
  }
  return assets;
}

EffectAssetConfig MakeEffectAssetConfig() {
  // The smoke's key is the one a bumping car asks the pool for.
  return {{{EffectName::Effect_Hit_Smoke, BuildHitSmoke},
           {EffectName::Effect_Coin, BuildCoinBurst},
           {EffectName::Effect_Start, BuildStartSpark}}};
}

EmojiConfig MakeEmojiConfig() {
  using enum EmojiName;
  const auto group = [](EmojiType type, std::initializer_list<EmojiName> names) {
    GroupEmoji row{type, {}};
    // Each name listed here needs a sprite of the matching lower-case name.
    for (EmojiName name : names) row.listEmoji.push_back({name, EmojiSprite(name)});
    return row;
  };
  return {{group(EmojiType::NegativeExpression, {Angry, Cry, Hate, Sad}),
           group(EmojiType::HappyExpression, {Happy, Laugh, Love, Smile})},
          BuildEmojiBubble};
}
