/*
 * Renders small worlds to bitmaps and checks draw calls, single pixels and whole pictures, then
 * loads sprites from disk. The fixture sets up a camera, a ground and a toy mesh, and its tests
 * take pictures through one screenshot object that remembers what it drew. The order of the takes
 * therefore matters, since a later one may redraw only what changed. The sprite test needs no
 * world, only folders.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/art/art_library.h"
#include "platform/disk_files.h"
#include "platform/sdl/screenshot.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using platform::Bitmap;
using platform::Screenshot;

class DrawingTest : public WorldTest {
 protected:
  DrawingTest() {
    Camera& camera = world.Create("Camera").Add<Camera>();
    camera.orthographicSize = 12;
    // Pitched down 60 degrees from height 52, the view's centre meets the ground 52 / tan 60 = 30
    // units ahead, so z -30 puts it at the origin.
    camera.GetObject().SetPosition({0, 52, -30});
    camera.GetObject().SetEulerAngles({60, 0, 0});
    world.Create("Ground").Add<MeshRenderer>(MakeMesh([](MeshBuilder& m) {
      m.Flat(At(), {60, 60}, 0, Paint::Solid(0x4080C0));
    }));
  }

  MeshRenderer& NewToy(Vec3 at) {
    Object& object = world.Create("Toy");
    object.SetPosition(at);
    return object.Add<MeshRenderer>(toy, Rgb(0xFF0000));
  }

  static unsigned ColorAt(const Bitmap& picture, int x, int y) {
    const Bitmap::Pixel pixel = picture.At(x, y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  MeshPtr toy = MakeMesh([](MeshBuilder& m) {
    m.Outlined(0.05f, [&] { m.Box(At(), {2, 1, 2}, 0.4f, 0.2f, Paint::Tinted().Gloss(0)); });
    m.Shadow(At(), {.size = {2, 2}, .height = 3});
  });
  Screenshot screenshot;
};

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesThePictureOfAFreshStart) {
  std::vector<Ref<MeshRenderer>> toys;
  // The columns stand at x -3, 0 and 3 and z runs from -10 to 10, so toy 4 lands on the origin, in
  // the middle of the view.
  for (int i = 0; i < 9; ++i) toys.push_back(NewToy({i % 3 * 3 - 3, 0, i * 2.5f - 10}));
  const Bitmap first = screenshot.Take();
  EXPECT_EQ(screenshot.DrawCalls(), 3) << "all toys, the ground, all shadows";
  EXPECT_EQ(ColorAt(first, 270, 470), 0xFF0000u);
  EXPECT_EQ(ColorAt(first, 5, 5), 0x4080C0u);
  screenshot.Take();
  EXPECT_EQ(screenshot.DrawCalls(), 0);

  toys[0]->GetObject().SetPosition({1, 3, -9});
  toys[4]->SetActive(false);
  toys[8]->tint = Rgb(0x00FF00, 0.5f);
  const Bitmap patched = screenshot.Take();
  EXPECT_FALSE(patched.pixels == first.pixels);
  // A new Screenshot has no earlier picture to patch, so it draws everything and serves as the
  // reference.
  EXPECT_TRUE(patched.pixels == Screenshot().Take().pixels);
}

TEST_F(DrawingTest, TheInterfaceIsBlendedAndClippedOverTheScene) {
  Object& canvas = world.Create("Canvas").Add<Canvas>().GetObject();
  Object& mask = AddRect(canvas, "Mask", {0, 800}, {200, 200});
  mask.Add<RectMask>();
  AddRect(mask, "Veil", {0, 0}, {800, 800}).Add<Image>("", Rgb(0x000000, 0.5f));
  AddRect(canvas, "Coin", {0, -800}, {200, 200}).Add<Image>("icons/coin");
  Frames(1);
  const Bitmap picture = screenshot.Take();
  // Half black over blue 0xC0 leaves 0x60, give or take one for rounding. The veil is wider than
  // the mask, so the bare ground at x 330 proves the clipping.
  EXPECT_NEAR(picture.At(270, 80).b, 0x60, 1);
  EXPECT_EQ(ColorAt(picture, 330, 80), 0x4080C0u);
  EXPECT_GT(picture.At(270, 880).r, 200);
  EXPECT_EQ(ColorAt(picture, 222, 832), 0x4080C0u) << "the corner beside the round coin";
}

TEST(ArtLibrary, ReadsEveryShippedSpriteAndNamesABadOne) {
  const TempFolder folder;
  EXPECT_NO_THROW(
      platform::ArtLibrary(std::make_shared<platform::DiskFiles>(DefaultAssetFolder(), folder.Path())).LoadAll());

  const std::filesystem::path art = std::filesystem::path(folder.Path()) / "art";
  std::filesystem::create_directory(art);
  for (const char* text : {"<svg width='4' height='4'><g>", "<svg/>", "<svg width='4' height='4' data-slice='1'/>"}) {
    // The temporary stream closes at the end of this statement, so the library below reads the
    // whole text.
    std::ofstream(art / "bad.svg") << text;
    platform::ArtLibrary library(std::make_shared<platform::DiskFiles>(folder.Path(), folder.Path()));
    EXPECT_THROW(library.LoadAll(), AssetError) << text;
  }
}

}  // namespace
