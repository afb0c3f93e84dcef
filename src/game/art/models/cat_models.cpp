/*
 * Builds the cats from balls, tubes, lathes and flat shapes, in four looks, each standing and
 * seated. HeadPose stacks on BodyPose and OnFace on HeadPose, so a change to the body's lean
 * carries the head, the face and the costume along. BuildCat picks the coat, adds head and body,
 * then at most one costume. Cat and SeatedCat each keep their own four meshes from their first
 * call on and index them by the look.
 */
#include "game/art/models/cat_models.h"

#include <array>

#include "engine/render/mesh_builder.h"

namespace models {

using namespace engine;

namespace {

// Half-axes of the head. OnFace and the skull ball in AddHead both use them, so the features stay
// on the surface when they change.
constexpr Vec3 kSkull{0.7f, 0.56f, 0.55f};
constexpr Paint kInk = Paint::Solid(0x241A2E).Unlit();
constexpr Paint kShine = Paint::Solid(0xFFFFFF).Unlit();
constexpr Paint kGold = Paint::Solid(0xFFC928).Gloss(1.2f);
constexpr Paint kScarlet = Paint::Solid(0xF0303C).Gloss(0.5f);
constexpr float kOutline = 0.045f;

// The paints in which the looks differ. kTintedCoat leaves the fur to the renderer's tint, while
// kBlackCoat uses solid paints and so keeps its colours.
struct Coat {
  Paint fur;
  Paint cream;
  Paint stripe;
  Paint eye;
};

constexpr Coat kTintedCoat{Paint::Tinted(1.05f).Gloss(0.35f), Paint::Blended(0xFFFFFF, 0.18f),
                           Paint::Blended(0xCDB4C0, 1), kShine};
constexpr Coat kBlackCoat{Paint::Solid(0x3C3F54).Gloss(0.7f), Paint::Solid(0xFFF8EC), Paint::Solid(0x2A2C3C),
                          Paint::Solid(0xFFE14A).Unlit()};

Pose BodyPose() { return At().Pitched(-20); }
Pose HeadPose() { return BodyPose().Moved(0, 1.25f, 0.04f).Pitched(-24); }
// Angles are in degrees, with azimuth 0 at the middle of the face. A positive lift holds a flat
// shape clear of the skull, which would otherwise bury it; a negative one sinks a solid in.
Pose OnFace(float azimuth, float elevation, float lift) {
  return HeadPose().OnEllipsoid(kSkull, azimuth, elevation, lift);
}

// A rider is small on the screen, so it does without whiskers and gets a bolder line.
void AddHead(MeshBuilder& m, const Coat& coat, bool rider) {
  const float line = rider ? 0.06f : kOutline;
  const int round = rider ? 8 : 12;
  for (float side : {-1.f, 1.f}) {
    // The lifts stack the eye: iris 0.016, pupil 0.028, glint 0.04, each in front of the last. The
    // -3 is not multiplied by side, which puts both glints on the same side of their eyes, at
    // azimuths 23 and -29.
    m.Disc(OnFace(side * 26 - 3, 7, 0.04f), Vec2(0.052f), kShine, 6);
    m.Disc(OnFace(side * 26, 1.5f, 0.028f), {0.122f, 0.145f}, kInk, round);
    m.Disc(OnFace(side * 26.6f, 2, 0.016f), {0.15f, 0.172f}, coat.eye, round);
    m.Ball(OnFace(side * 8.5f, -22, -0.01f).Scaled(0.145f, 0.07f, 0.11f), Paint::Solid(0xFFFAF0), rider ? 6 : 8,
           rider ? 1 : 2, 0);
    m.Disc(OnFace(side * 44, -19, 0.016f), {0.1f, 0.062f}, Paint::Blended(0xFF9EB3, 0.12f).Unlit(), rider ? 6 : 8);
    const Pose ear = HeadPose().Moved(side * 0.39f, 0.33f, 0).Rolled(-side * 24);
    m.Polygon(ear.Moved(0, 0.22f, 0.122f).Pitched(75), {{-0.13f, 0.1f}, {0.13f, 0.1f}, {0, -0.17f}},
              Paint::Solid(0xFFA3B8));
    m.Outlined(line, [&] {
      m.Lathe(ear.Scaled(1, 1, 0.55f), {{0.3f, 0, 15}, {0.11f, 0.39f, 38}, {0, 0.46f, 90}}, coat.fur, 6);
    });
    if (rider) continue;
    m.Disc(OnFace(side * 26 + 4, -5, 0.04f), Vec2(0.024f), kShine, 4);
    // Two whiskers a side, at elevations -17 and -7, turned 12 degrees in opposite ways so that
    // they spread.
    for (float fan : {-1.f, 1.f}) {
      m.Flat(OnFace(side * 64, -12 + fan * 5, 0.03f).Yawed(side * fan * 12), {0.26f, 0.026f}, 0,
             Paint::Blended(0x666666, 1));
    }
  }
  m.Blob(OnFace(0, -13, 0.075f), {{-0.035f, 0.015f}, {0.035f, 0.015f}, {0, -0.025f}}, 0.026f,
         Paint::Solid(0xFF5F86).Unlit(), 1);
  if (!rider) m.Disc(OnFace(0, -33, 0.02f), {0.06f, 0.06f}, Paint::Solid(0xC83A5C).Unlit(), 6);
  for (float azimuth : {-15.f, 0.f, 15.f}) {
    m.Polygon(OnFace(azimuth, 37, 0.016f), {{-0.045f, 0.11f}, {0.045f, 0.11f}, {0, azimuth == 0 ? -0.15f : -0.09f}},
              coat.stripe);
  }
  m.Outlined(line, [&] { m.Ball(HeadPose().Scaled(kSkull), coat.fur, rider ? 12 : 16, rider ? 6 : 8); });
}

void AddBody(MeshBuilder& m, const Coat& coat) {
  const Pose body = BodyPose();
  for (float side : {-1.f, 1.f}) {
    m.Ball(body.Moved(side * 0.29f, 0.1f, 0.33f).Pitched(40).Scaled(0.19f, 0.17f, 0.18f), coat.cream, 7, 3, -50);
    m.Ball(body.Moved(side * 0.38f, 0.58f, 0.38f).Pitched(40).Scaled(0.14f), coat.cream, 6, 3, -50);
  }
  m.Ball(body.Moved(0, 0.45f, 0.35f).Pitched(84).Scaled(0.31f, 0.18f, 0.29f), coat.cream, 10, 2, 0);
  m.Outlined(kOutline, [&] {
    m.Ball(body.Moved(0, 0.5f, 0).Scaled(0.57f, 0.54f, 0.49f), coat.fur, 12, 5);
    m.Tube(body, {{-0.35f, 0.2f, -0.2f}, {-0.64f, 0.26f, -0.2f}, {-0.76f, 0.48f, -0.16f}, {-0.72f, 0.72f, -0.1f}},
           0.095f, coat.fur, 5);
  });
  // Posed from the origin and not from the body, so that it lies flat under the leaning cat.
  m.Shadow(At(0, 0, -0.1f), {.size = {1.3f, 1.1f}, .cornerRadius = 0.55f, .height = 0.5f});
}

// A beckoning paw, a crown and a great gold coin.
void DressLucky(MeshBuilder& m) {
  const Pose body = BodyPose(), crown = HeadPose().Moved(0, 0.44f, 0.08f).Pitched(14);
  const Pose coin = body.Moved(0.08f, 0.36f, 0.52f).Pitched(62);
  m.Outlined(kOutline, [&] {
    m.Tube(body, {{-0.4f, 0.7f, 0.2f}, {-0.78f, 0.95f, 0.35f}, {-0.86f, 1.4f, 0.4f}}, 0.15f, kBlackCoat.fur);
    m.Ball(body.Moved(-0.86f, 1.52f, 0.44f).Scaled(0.22f), kBlackCoat.cream, 8, 4);
    m.Cylinder(coin, 0.44f, 0.14f, kGold, 14);
    m.Lathe(crown, {{0.27f, 0, -10}, {0.34f, 0.3f, 10}}, kGold, 10);
  });
  // Sits at 0.15, just clear of the coin's 0.14 thickness.
  m.Frame(coin.Moved(0, 0.15f, 0), Vec2(0.36f), 0.06f, 0.09f, Paint::Solid(0xC87808), 1);
  m.Ball(crown.Moved(0, 0.22f, 0).Scaled(0.3f, 0.18f, 0.3f), kScarlet, 10, 2, 0);
  for (int i = 0; i < 5; ++i)
    m.Cone(crown.Yawed(72 * float(i)).Moved(0, 0.26f, 0.28f).Pitched(12), 0.13f, 0.32f, kGold, 5);
}

// A tall hat, a monocle and a sack of wares.
void DressMerchant(MeshBuilder& m) {
  constexpr Paint kVelvet = Paint::Solid(0x9A48F0).Gloss(0.5f);
  const Pose hat = HeadPose().Moved(0.04f, 0.44f, 0.02f).Pitched(6).Rolled(-8),
             sack = BodyPose().Moved(0.66f, 0.36f, 0.36f);
  m.Outlined(kOutline, [&] {
    m.Cylinder(hat, 0.62f, 0.09f, kVelvet, 14);
    m.Cylinder(hat, 0.39f, 0.78f, kVelvet, 12);
    m.Ball(sack.Scaled(0.36f), Paint::Solid(0xE0A860), 10, 5);
  });
  m.Lathe(hat, {{0.41f, 0.08f, 0}, {0.41f, 0.3f, 0}}, kGold);
  m.Lathe(sack, {{0.1f, 0.3f, 0}, {0.2f, 0.52f, 20}, {0, 0.5f, 90}}, Paint::Solid(0xC48844), 7);
  m.Disc(sack.OnEllipsoid(Vec3(0.36f), 0, 25, 0.02f), Vec2(0.16f), kGold.Unlit());
  // The corner radius is half the size, which makes the frame a circle. The lift of 0.06 holds it
  // in front of the eye's discs, the highest of which is at 0.04.
  m.Frame(OnFace(26, 2, 0.06f), Vec2(0.48f), 0.24f, 0.06f, kGold.Unlit(), 3);
  m.Extrude(BodyPose().Moved(0, 0.6f, 0.5f).Pitched(70),
            {{0, 0.04f}, {0.3f, 0.15f}, {0.3f, -0.15f}, {0, -0.04f}, {-0.3f, -0.15f}, {-0.3f, 0.15f}}, 0.1f, kVelvet);
}

// A sweatband, and a barbell held high on bulging arms.
void DressMuscle(MeshBuilder& m) {
  const Pose body = BodyPose(), bar = body.Moved(0, 2.15f, -0.1f);
  // A lathe is round but the skull is not, so z shrinks by 0.55 / 0.7, about 0.79, to follow it.
  m.Lathe(HeadPose().Scaled(1, 1, kSkull.z / kSkull.x), {{0.69f, 0.2f, 20}, {0.58f, 0.38f, 40}}, kScarlet, 16);
  m.Tube(bar, {{-1.1f, 0, 0}, {1.1f, 0, 0}}, 0.07f, Paint::Solid(0xE4E9F5).Gloss(1));
  for (float side : {-1.f, 1.f}) {
    m.Outlined(kOutline, [&] {
      m.Ball(body.Moved(side * 0.7f, 0.88f, 0.12f).Scaled(0.33f, 0.3f, 0.3f), kBlackCoat.fur, 8, 4);
      m.Tube(body, {{side * 0.8f, 0.95f, 0.05f}, {side * 0.88f, 1.45f, 0}, {side * 0.62f, 2.05f, -0.1f}}, 0.15f,
             kBlackCoat.fur);
      // Each plate spans 0.74 to 1.22 along the bar and hides its end at 1.1.
      m.Ball(bar.Moved(side * 0.98f, 0, 0).Scaled(0.24f, 0.4f, 0.4f), kScarlet, 10, 5);
    });
    m.Ball(bar.Moved(side * 0.58f, 0, 0).Scaled(0.18f), kBlackCoat.cream, 8, 4);
  }
  m.Lathe(body.Scaled(1, 1, 0.94f), {{0.56f, 0.22f, -10}, {0.6f, 0.42f, 0}}, kScarlet);
  m.Cylinder(body.Moved(0, 0.34f, 0.52f).Pitched(80), 0.17f, 0.08f, kGold, 8);
}

// A rider gets one plain ball for a body in place of AddBody, but still wears the costume of its
// look.
void BuildCat(MeshBuilder& m, CatLook look, bool rider) {
  const Coat& coat = look == CatLook::Normal ? kTintedCoat : kBlackCoat;
  AddHead(m, coat, rider);
  if (rider) {
    m.Ball(BodyPose().Moved(0, 0.5f, 0).Scaled(0.5f, 0.52f, 0.44f), coat.fur, 8, 3, -60);
  } else {
    AddBody(m, coat);
  }
  if (look == CatLook::Lucky) DressLucky(m);
  if (look == CatLook::Merchant) DressMerchant(m);
  if (look == CatLook::Muscle) DressMuscle(m);
}

// The order must match CatLook, whose values index the array. The inner lambda copies look and
// rider, so it holds no reference to this call's locals.
std::array<MeshPtr, 4> ForEachLook(bool rider) {
  const auto make = [rider](CatLook look) { return MakeMesh([=](MeshBuilder& m) { BuildCat(m, look, rider); }); };
  return {make(CatLook::Normal), make(CatLook::Lucky), make(CatLook::Merchant), make(CatLook::Muscle)};
}

}  // namespace

MeshPtr Cat(CatLook look) {
  static const auto meshes = ForEachLook(/*rider=*/false);
  return meshes[int(look)];
}

MeshPtr SeatedCat(CatLook look) {
  static const auto meshes = ForEachLook(/*rider=*/true);
  return meshes[int(look)];
}

}  // namespace models
