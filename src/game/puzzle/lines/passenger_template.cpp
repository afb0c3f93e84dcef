/*
 * Makes the recipes for cat objects: a Root and a Body whose Model child is moved by one running
 * clip and several idle ones. MakePassengerAsset just lists definitions, and BuildPassenger does
 * the work later, when a definition's function is run on an object. The clips are built on first
 * use and then shared by all templates. Tracks find their target by name and states are known by
 * the hash of the clip's name, so those names have to agree.
 */
#include "game/puzzle/lines/passenger_template.h"

#include "game/art/models/cat_models.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/lines/passenger_body.h"
#include "game/puzzle/lines/passenger_controller.h"

using namespace engine;

namespace {

constexpr const char* kModel = "Model";

// A track of the model whose keys are multiples of one vector.
Track Along(Channel channel, Vec3 rest, Vec3 direction, const Curve& amounts) {
  // The amount scales the direction, which is added to the rest pose. Stretch at -0.08 gives a
  // scale of (1.048, 0.92, 1.048): wider by 0.6 * 0.08 and lower by 0.08.
  Track track{kModel, channel, {}};
  for (const auto& [time, amount, ease] : amounts) track.keys.push_back({time, rest + direction * amount, ease});
  return track;
}

Track Lift(const Curve& heights) { return Along(Channel::Position, Vec3(0), {0, 1, 0}, heights); }
// Taller and thinner above 0, squashed below.
Track Stretch(const Curve& amounts) { return Along(Channel::Scale, Vec3(1), {-0.6f, 1, -0.6f}, amounts); }
Track Rock(const Curve& degrees) { return Along(Channel::Rotation, Vec3(0), {0, 0, 1}, degrees); }
Track Look(const Curve& degrees) { return Along(Channel::Rotation, Vec3(0), {0, 1, 0}, degrees); }

ClipPtr Loop(std::string name, float length, std::vector<Track> tracks) {
  return MakeClip({.name = std::move(name), .length = length, .loop = true, .tracks = std::move(tracks)});
}

const ClipPtr& RunClip() {
  constexpr Ease kUp = Ease::OutQuad, kDown = Ease::InQuad;
  // One loop is two hops and a lean to either side: the cat touches the ground at 0, 0.2 and 0.4
  // s, just when the lean reaches 7 degrees. The last keys repeat the first, or the loop would
  // jump at its seam.
  static const ClipPtr clip =
      Loop("Run", 0.4f,
           {Lift({{0, 0}, {0.1f, 0.38f, kUp}, {0.2f, 0, kDown}, {0.3f, 0.38f, kUp}, {0.4f, 0, kDown}}),
            Stretch({{0, -0.08f}, {0.1f, 0.07f}, {0.2f, -0.08f}, {0.3f, 0.07f}, {0.4f, -0.08f}}),
            Rock({{0, -7}, {0.2f, 7}, {0.4f, -7}})});
  return clip;
}

const std::vector<ClipPtr>& IdleClips() {
  // The tracks end on the value they began with, so that they loop smoothly. In Hop the squash at
  // 1.58 s prepares the lift at 1.6 s, and the one at 2.06 s follows the landing at 2 s.
  static const std::vector<ClipPtr> clips{
      Loop("Breathe", 1.8f, {Stretch({{0, -0.02f}, {0.9f, 0.04f}, {1.8f, -0.02f}})}),
      Loop("Sway", 2,
           {Rock({{0, -5}, {1, 5}, {2, -5}}),
            Stretch({{0, -0.02f}, {0.5f, 0.03f}, {1, -0.02f}, {1.5f, 0.03f}, {2, -0.02f}})}),
      Loop("LookAround", 4,
           {Look({{1, 0}, {1.3f, 24}, {2, 24}, {2.5f, -24}, {3.2f, -24}, {3.5f, 0}}),
            Stretch({{0, 0}, {1, 0.03f}, {2, 0}, {3, 0.03f}, {4, 0}})}),
      Loop("Hop", 3.2f,
           {Lift({{1.6f, 0}, {1.8f, 0.5f, Ease::OutQuad}, {2, 0, Ease::InQuad}}), Stretch({{0, 0},
                                                                                           {0.7f, 0.03f},
                                                                                           {1.4f, 0},
                                                                                           {1.58f, -0.16f},
                                                                                           {1.72f, 0.12f},
                                                                                           {1.96f, 0.02f},
                                                                                           {2.06f, -0.13f},
                                                                                           {2.3f, 0}})}),
  };
  return clips;
}

models::CatLook LookOf(CatType type) {
  using enum models::CatLook;
  // Indexed by the number of the CatType, so the order must follow that enum, and a new type needs
  // an entry here before it is used.
  constexpr models::CatLook kLooks[] = {Normal, Lucky, Merchant, Muscle};
  return kLooks[int(type)];
}

void BuildPassenger(Object& object, CatType type) {
  auto& cat = object.Add<PassengerController>();
  cat.movementData = *GameConfigManager::Instance()->PassengerMovementDataConfig;
  cat.root = object.AddChild("Root");
  cat.jumpPower = 0.55f;

  Object& bodyObject = object.AddChild("Body");
  auto& body = bodyObject.Add<PassengerBody>();
  cat.passengerBody = body;
  body.passenger = cat;
  body.standingMesh = models::Cat(LookOf(type));
  body.seatedMesh = models::SeatedCat(LookOf(type));
  // The child has to be named kModel, the name the tracks address. The clips then move the model
  // and leave Body itself alone.
  body.bodyRanderer = bodyObject.AddChild(kModel).Add<MeshRenderer>(body.standingMesh);

  body.passengerAnim = bodyObject.Add<Animator>().AddState(RunClip());
  body.passengerAnimConfig.RunAnim = StateHash(RunClip()->name);
  for (const auto& clip : IdleClips()) {
    body.passengerAnim->AddState(clip);
    body.passengerAnimConfig.ListAnim.push_back(StateHash(clip->name));
  }
  // A waiting cat changes its idle pose every few seconds.
  body.passengerAnim->BindStates();
}

}  // namespace

std::string PassengerPoolName(ItemColor color, CatType type) {
  return fmt::format("{}_{}_{}", Contanst::PoolObjectName::Passenger, EnumName(color), EnumName(type));
}

std::string PassengerPoolName(PassengerData cat) { return PassengerPoolName(cat.ItemColor, cat.CatType); }

PassengerAsset MakePassengerAsset() {
  PassengerAsset asset;
  const auto add = [&asset](ItemColor color, CatType type) {
    PassengerAssetDefineByColor define;
    define.itemColor = color;
    define.passengerType = type;
    // The type is captured by value because the function runs after add has returned. The colour
    // is not passed on: the Normal templates are built alike and told apart by itemColor.
    define.itemTransform = [type](Object& object) { BuildPassenger(object, type); };
    asset.listPassengerDefine.push_back(std::move(define));
  };
  // Black is kept for the special cats. The loop relies on the colours from Red up to Black having
  // consecutive numbers.
  for (int color = int(ItemColor::Red); color < int(ItemColor::Black); ++color) add(ItemColor(color), CatType::Normal);
  for (CatType type : {CatType::LuckyCat, CatType::MerchantCat, CatType::MuscleCat}) add(ItemColor::Black, type);
  return asset;
}
