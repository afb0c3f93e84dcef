/*
 * Measures the wall time of drawing a crowded board and reading it back, once with a still camera
 * and once with a moving one. DrawFullBoard fills a headless world through Show, then nudges a few
 * objects before each picture. It never steps the world itself, so the time is spent on drawing,
 * not on game logic.
 */
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "drive/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/models/car_models.h"
#include "game/art/models/cat_models.h"
#include "game/art/models/palette.h"
#include "game/art/models/scenery.h"
#include "game/constants/enums.h"
#include "game/puzzle/board/board_layout.h"
#include "platform/sdl/screenshot.h"

namespace {

using namespace engine;

Object& Show(World& world, MeshPtr mesh, Vec3 position, float yaw, int color) {
  constexpr ItemColor kColors[] = {ItemColor::Red,    ItemColor::Blue,   ItemColor::Green, ItemColor::White,
                                   ItemColor::Yellow, ItemColor::Purple, ItemColor::Pink};
  Object& object = world.Create("Model");
  object.SetPosition(position);
  object.SetEulerAngles({0, yaw, 0});
  // The index wraps over the seven colours: car 54 takes 54 % 7 = 5, Purple.
  object.Add<MeshRenderer>(std::move(mesh), models::TintOf(kColors[color % std::size(kColors)]));
  return object;
}

// One frame of a crowded board at 540 x 960, drawn as the window draws it and read back. The queue bobs and one car
// drives; when `cameraMoves`, nothing of the last frame can be kept.
void DrawFullBoard(benchmark::State& state, bool cameraMoves) {
  const TempFolder data;
  World world(MakeHeadlessPlatform({.dataDir = data.Path()}, {}));
  Camera& camera = world.Create("Camera").Add<Camera>();
  camera.GetObject().SetEulerAngles({board::kCameraPitch, 0, 0});
  // Backs away from the focus along the view direction, which keeps the focus in the middle of the
  // picture. The rotation has to be set first, because Forward() depends on it.
  camera.GetObject().SetPosition(board::kCameraFocus - camera.GetObject().Forward() * board::kCameraHeight);
  camera.orthographicSize = board::kViewWidth / 2 / camera.Aspect();

  Show(world, models::Scenery(0), Vec3(0), 0, 0);
  std::vector<Ref<Object>> moving;
  // Dividing by 3 gives each run of three neighbours one colour.
  for (int i = 0; i < 28; ++i) moving.push_back(Show(world, models::Cat(), board::QueuePlace(i), 180, i / 3));
  for (int i = 0; i < 55; ++i) {
    const int seats = SeatCount(CarType(i % 3 + 1));
    // Eleven columns 2 apart and five rows 4.6 apart: car 13 is column 2, row 1, at x = -6, z =
    // -4.4.
    const Vec3 place(i % 11 * 2 - 10, 0, i / 11 * 4.6f - 9);
    Object& car = Show(world, models::ParkedCar(seats), place, 90, i);
    Show(world, models::CarArrow(seats), car.TransformPoint(models::RoofMarkPosition(seats)), 90, i);
    if (i == 20) moving.push_back(car);
  }
  if (cameraMoves) moving.push_back(camera.GetObject());

  platform::Screenshot screen(platform::Pace::RealTime);
  float step = 0.05f;
  const auto frame = [&] {
    // Flipping the sign each frame makes the objects bob between two heights instead of drifting
    // out of view.
    step = -step;
    for (const auto& object : moving) object->SetPosition(object->Position() + Vec3(0, step, 0));
    benchmark::DoNotOptimize(screen.Take());
  };
  // Until the art is rasterised and the renderer has settled on its quality.
  for (int i = 0; i < 120; ++i) frame();
  for (auto _ : state) frame();
  state.counters["draw_calls"] = screen.DrawCalls();
}

// Real time is used because CPU time of this thread would miss work done on the renderer's
// threads.
BENCHMARK_CAPTURE(DrawFullBoard, InPlay, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK_CAPTURE(DrawFullBoard, CameraMoves, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
