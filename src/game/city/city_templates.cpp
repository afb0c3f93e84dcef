/*
 * Assembles the town's three buildings and the tables from which their visiting cars and cats are
 * made. BuildCityBuildings first sets up the shared city object with its spawn point, containers,
 * tables and effect pool, then builds each building from a Plot. A building gets a model, a logic
 * component, two routes and a sign with its view. Logic and view refer to each other, and the
 * view's showState callback swaps the model's mesh when the building's state changes. The game
 * config must be loaded before any of this runs.
 */
#include "game/city/city_templates.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/object_pool.h"
#include "framework/screens/gui_name.h"
#include "framework/utils/enum_names.h"
#include "game/art/kit.h"
#include "game/art/models/car_models.h"
#include "game/art/models/cat_models.h"
#include "game/art/models/palette.h"
#include "game/art/models/town_layout.h"
#include "game/art/models/town_models.h"
#include "game/city/building_ui.h"
#include "game/city/church/church_building.h"
#include "game/city/city_building_manager.h"
#include "game/city/market/market_building.h"
#include "game/city/school/school_building.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/cars/item_asset_config.h"

using namespace engine;

namespace {

// Cars and cats of the town are smaller than those of the lot.
constexpr float kCarScale = 0.62f;
constexpr float kCatScale = 0.5f;
// Traffic keeps to the right of the near street.
constexpr float kInboundZ = town::kNearStreetZ - town::kLane;
constexpr float kOutboundZ = town::kNearStreetZ + town::kLane;
constexpr float kSignHeight = 5.2f;

// Picks the model stage for a building's state. The switch has no default, so compiler warnings
// can point out a state added later; a value outside the list shows the empty plot.
models::Stage StageOf(BuildingState state) {
  switch (state) {
    case BuildingState::State_Unlocked:
      return models::Stage::EmptyPlot;
    case BuildingState::State_StartConstruction:
      return models::Stage::Foundations;
    case BuildingState::State_UnderConstruction:
      return models::Stage::Scaffolded;
    case BuildingState::State_Complete:
      return models::Stage::Finished;
  }
  return models::Stage::EmptyPlot;
}

// Every size in every colour, so that any building's cars and cats can be made.
CityBuildingCarConfig CarTable() {
  CityBuildingCarConfig table;
  for (ItemColor color : Utils::EnumToListInt<ItemColor>()) {
    // Undefine stands for no colour, so it gets no entry and a lookup for it finds nothing.
    if (color == ItemColor::Undefine) continue;
    // Each colour adds one entry to each of the three lists. The pointers lead into the local
    // table, so the entries land in what is returned.
    for (auto [type, list] : {std::pair{CarType::Car_4_seat, &table.ListCar4Seat},
                              {CarType::Car_6_seat, &table.ListCar6Seat},
                              {CarType::Car_10_seat, &table.ListCar10Seat}}) {
      list->push_back({.CarTrans =
                           [type, color](Object& car) {
                             // The scale sits on the root and the half turn on the child, so the
                             // controller can rotate and shrink the root without undoing the
                             // body's turn.
                             car.SetLocalScale(kCarScale);
                             // A heading points a car's tail along its way; the body turns about to go nose first.
                             Object& body = car.AddChild("Body");
                             body.SetLocalEulerAngles({0, 180, 0});
                             body.Add<MeshRenderer>(models::ParkedCar(SeatCount(type)), models::TintOf(color));
                             // Move takes its speed from this config, so a car needs it before it
                             // is sent off.
                             car.Add<CityBuildingCarController>().carMovementDataConfig =
                                 GameConfigManager::Instance()->CarMovementDataConfig;
                           },
                       .CarColor = color});
    }
  }
  return table;
}

CityBuildingCatConfig CatTable() {
  CityBuildingCatConfig table;
  for (ItemColor color : Utils::EnumToListInt<ItemColor>()) {
    // Cats have no black entry, so GetCatDefineByColor gives null for Black although the car table
    // does hold that colour.
    if (color == ItemColor::Undefine || color == ItemColor::Black) continue;
    table.listCatDefine.push_back({.CatTrans =
                                       [color](Object& cat) {
                                         // The template keeps its colour by value, since it can
                                         // run long after this loop has ended.
                                         cat.SetLocalScale(kCatScale);
                                         cat.Add<MeshRenderer>(models::Cat(), models::TintOf(color));
                                         cat.Add<CityBuildingCatController>();
                                       },
                                   .CatColor = color});
  }
  return table;
}

// A soft puff where a car that reached its plot drives out of sight.
void BuildCarPuff(Object& puff) {
  puff.Add<ParticleEffect>(ParticleStyle{.sprites = {"board/smoke"},
                                         .colors = {theme::kWhite, Rgb(0xECEAF4)},
                                         .burst = 8,
                                         .lifetime = {0.35f, 0.55f},
                                         .area = {0.3f, 0.1f, 0.3f},
                                         .direction = {0, 1, 0},
                                         .spread = 80,
                                         .speed = {1.2f, 2.2f},
                                         .drag = 4,
                                         .size = {0.6f, 0.9f},
                                         .growth = 1.8f,
                                         .fade = 0.5f,
                                         .playOnEnable = true});
  // The wait of 0.7 seconds outlasts the longest particle life of 0.55, so no particle is cut off
  // when the puff goes back.
  puff.Add<AutoReturnToPool>().Delay = 0.7f;
}

// Adds a named child that carries the route component, with one waypoint object per point. Points
// are world positions in driving order, and listPath keeps that order.
template <class Path>
Path& AddPath(Object& building, const char* name, const std::vector<Vec3>& points) {
  Object& holder = building.AddChild(name);
  auto& path = holder.Add<Path>();
  for (const Vec3& point : points) {
    Object& waypoint = holder.AddChild("Waypoint");
    waypoint.SetPosition(point);
    path.listPath.push_back(waypoint);
  }
  return path;
}

// Adds an empty marker object at a world position, for code that needs a place and not a shape.
Ref<Object> Point(Object& building, const char* name, Vec3 at) {
  Object& point = building.AddChild(name);
  point.SetPosition(at);
  return point;
}

// The sign above a building: its lock, its bar, its red dot and its pointer, and a tap area over the whole plot.
using DotMaker = BuildContentNotification& (*)(Object&);

// Builds the sign and returns its view as the base type, so the caller can handle all buildings
// alike. The order of creation matters where a part is stored in the view: each is made first and
// then linked.
template <class View>
BuildingUIBase& BuildView(Object& building, BuildingBase& logic, DotMaker makeDot) {
  Object& sign = building.AddChild("Sign", {0, kSignHeight, 0});
  // Everything below is laid out in canvas units, which this scale brings down to the town. The
  // tap area's 760 by 640 becomes about 10.6 by 9 world units, and its offset of 300 becomes 4.2.
  sign.SetLocalScale(0.014f);
  sign.Add<WorldCanvas>();
  auto& view = sign.Add<View>();
  // The link goes both ways: the view asks the logic about the building, and the logic reaches its
  // view.
  view.buildingBase = logic;
  logic.buildingUIBase = view;
  const ui::Node root(sign);

  const ui::Node tap = ui::Box(root, 760, 640).At(0, -300);
  ui::Tappable(tap, {"BuildingUIBase.ShowContent", {&view, [&view] { view.ShowContent(); }}});
  // Each part put into listImageEffect carries its own CityElementClicked. The tap area, the lock
  // pill and the bar are all in the list, so a new visible part must be added here to react with
  // them.
  view.listImageEffect.push_back(tap.Add<CityElementClicked>());

  const ui::Node locked = ui::Image(root, "kit/pill_dark", 560, 120);
  ui::Icon(locked, "icons/lock", 100).At(anchor::kLeft, 20, 8);
  view.BuildLockedTxt = ui::Text(locked, "", 44).Stretch({110, 10, 26, 10});
  view.BuildLockedTrans = locked;
  // A press and an arrival pulse what can be seen of the site too, not only its empty tap area.
  view.listImageEffect.push_back(locked.Add<CityElementClicked>());

  const ui::Node progress = ui::Box(root, 520, 100);
  auto& slider = progress.Add<BuildingSliderControl>();
  const ui::Node bar = ui::ProgressBar(progress, theme::Green, 440, 80).At(30, 0);
  // The slider and its text both come from the bar node, so a change of that node has to keep
  // both.
  slider.ProgressSlider = bar;
  slider.ProgressTxt = bar;
  slider.ProgressIcon = ui::Icon(progress, "icons/car_4", 110).At(anchor::kLeft, 10, 4);
  view.listImageEffect.push_back(bar.Add<CityElementClicked>());
  view.buildingSliderControl = slider;

  // A plot may leave its dot maker null, and then the view's notification stays unset.
  if (makeDot) {
    const ui::Node dot = ui::Box(root, 10, 10).At(250, 40);
    // The maker adds the building's own kind of notification to the node and returns it as the
    // base type, which keeps this function free of the concrete types.
    BuildContentNotification& notification = makeDot(dot.GetObject());
    notification.icon = ui::RedDot(dot);
    view.buildContentNotification = notification;
  }

  // The pointer starts hidden and is kept in TutorialTrans, through which it can be shown.
  const ui::Node pointer = ui::Box(root, 10, 10).At(0, -180).Hidden();
  ui::PointingHand(pointer);
  view.TutorialTrans = pointer;

  // Sizes and speeds here are far larger than the car puff's because this effect sits under the
  // scaled sign. It does not set playOnEnable as the puff does; the view keeps it in
  // effectCatEnter.
  auto& effect = ui::Box(root, 10, 10)
                     .At(0, -420)
                     .Add<ParticleEffect>(ParticleStyle{.sprites = {"kit/sparkle"},
                                                        .colors = {theme::Gold.light, theme::kWhite},
                                                        .burst = 10,
                                                        .lifetime = {0.5f, 0.9f},
                                                        .direction = {0, 1, 0},
                                                        .spread = 60,
                                                        .speed = {250, 450},
                                                        .gravity = 500,
                                                        .size = {40, 70},
                                                        .growth = 0.3f});
  view.effectCatEnter = effect;
  return view;
}

// What sets one building apart from the next: its config key, its model, its place, its dot and
// its two routes. The route points are world positions, not offsets from the place.
struct Plot {
  const char* name;
  BuildingConfig::BuildingNameEnum key;
  models::Landmark landmark;
  Vec3 place;
  DotMaker dot;
  std::vector<Vec3> entrance;
  std::vector<Vec3> exit;
};

// Logic and View are the building's concrete classes. Both are handed on as base types, so this is
// the one step that has to pair them rightly.
template <class Logic, class View>
BuildingBase& BuildBuilding(World& world, const Plot& plot) {
  Object& building = world.Create(plot.name);
  // The building is placed before its children are made, since moving it later would carry the
  // waypoints and markers along.
  building.SetPosition(plot.place);
  // The empty plot is only a start; showState puts in the mesh of the real stage.
  auto& model = building.AddChild("Model").Add<MeshRenderer>(models::Building(plot.landmark, models::Stage::EmptyPlot));
  auto& logic = building.Add<Logic>();
  logic.buildingConfig = GameConfigManager::Instance()->CityBuildingConfig->FindShared(plot.key);
  // The forecourt lies on the positive z side of the place, and the cats' entrance 1.2 units to
  // the negative side.
  const Vec3 forecourt = plot.place + Vec3(0, 0, town::kForecourtZ + 0.5f);
  logic.Parkinglot = Point(building, "Parkinglot", forecourt);
  logic.CatEntrance = Point(building, "CatEntrance", plot.place + Vec3(0, 0, -1.2f));
  logic.entrancePath = AddPath<EntrancePath>(building, "EntrancePath", plot.entrance);
  logic.exitPath = AddPath<ExitPath>(building, "ExitPath", plot.exit);
  BuildingUIBase& view = BuildView<View>(building, logic, plot.dot);
  // The callback outlives this function and the plot, so it copies the landmark. The model is held
  // by reference, which works because the component belongs to the building's own child object.
  view.showState = [&model, landmark = plot.landmark](BuildingState state, bool isNewState) {
    model.mesh = models::Building(landmark, StageOf(state));
    // The mesh is set on every call, but only a state that is new gets the bounce, so restoring a
    // known state stays still.
    if (!isNewState) return;
    Object& shown = model.GetObject();
    // Starts wide and flat, at 1.1 across and 0.6 high, then grows to full size in 0.45 seconds,
    // going slightly past it on the way because of OutBack.
    shown.SetLocalScale({1.1f, 0.6f, 1.1f});
    model.Tween().Scale(1, 0.45f).Ease(Ease::OutBack);
  };
  return logic;
}

}  // namespace

void BuildCityBuildings(World& world) {
  auto& city = world.Create("CityBuildingUI").Add<CityBuildingUI>();
  // Cars appear beyond the left end of the near street, already in the inbound lane.
  city.SpawnCarPoint = Point(city.GetObject(), "SpawnCarPoint", {-town::kOutOfSightX, 0, kInboundZ});
  city.CarContainer = city.GetObject().AddChild("Cars");
  city.CatContainer = city.GetObject().AddChild("Cats");
  city.cityBuildingCarConfig = CarTable();
  city.cityBuildingCatConfig = CatTable();
  // Registered under the name that a car's EffectDestroy asks for. Without it, cars would shrink
  // away with no puff.
  ObjectPool::Instance().InitializePool({EffectName::CityBuildingCarDisapearEffect, BuildCarPuff, 2});

  // The way out shared by the two near sites: down to the outbound lane at the given x, then along
  // it past the right end of the street.
  const auto out = [](float x) { return std::vector<Vec3>{{x, 0, kOutboundZ}, {town::kOutOfSightX, 0, kOutboundZ}}; };
  // School and market are reached by one stop on the near street. The church needs three points
  // each way, in by the cross street's lane at negative x and out by the one at positive x, so the
  // two directions do not meet.
  const Plot plots[] = {
      {"School",
       BuildingConfig::BuildingNameEnum::School,
       models::Landmark::School,
       town::kSchool,
       [](Object& at) -> BuildContentNotification& { return at.Add<BuildingSchoolNotification>(); },
       {{town::kSchool.x, 0, kInboundZ}},
       out(town::kSchool.x + 0.7f)},
      {"Market",
       BuildingConfig::BuildingNameEnum::Market,
       models::Landmark::Market,
       town::kMarket,
       [](Object& at) -> BuildContentNotification& { return at.Add<BuildingMarketNotification>(); },
       {{town::kMarket.x, 0, kInboundZ}},
       out(town::kMarket.x + 0.7f)},
      {"Church",
       BuildingConfig::BuildingNameEnum::Church,
       models::Landmark::Church,
       town::kChurch,
       [](Object& at) -> BuildContentNotification& { return at.Add<ChurchNotification>(); },
       {{-town::kLane, 0, kInboundZ}, {-town::kLane, 0, town::kFarStreetZ}, {-town::kLane, 0, town::kChurch.z - 5}},
       {{town::kLane, 0, town::kFarStreetZ}, {town::kLane, 0, kOutboundZ}, {town::kOutOfSightX, 0, kOutboundZ}}},
  };
  // The class pairs must match the plots by index. The braces build in the written order, so
  // buildingBases holds school, market, church. The plots are local and end here, so nothing built
  // may keep a reference to one.
  city.buildingBases = {BuildBuilding<SchoolBuilding, SchoolBuildingUI>(world, plots[0]),
                        BuildBuilding<MarketBuilding, MarketBuildingUI>(world, plots[1]),
                        BuildBuilding<ChurchBuilding, ChurchBuildingUI>(world, plots[2])};
}
