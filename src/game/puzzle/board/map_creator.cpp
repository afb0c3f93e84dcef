/*
 * Builds a level's pieces from its map record, sizes the lot from their boxes, has the background
 * lay its roads around that lot, then moves the pieces into it and fits the camera. Afterwards the
 * car list is the registry: garages and conveyors claim their queued cars from it, a special cat's
 * black car joins it, and removals from it feed the completion count. `bounds` is shared by these
 * steps and holds the pieces' box as of the last GetAllBounds call.
 */
#include "game/puzzle/board/map_creator.h"

#include <algorithm>

#include "framework/utils/utils.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/constants/constants.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/cars/garage_controller.h"
#include "game/puzzle/cars/item_asset_config.h"

using namespace engine;

namespace {

// The map's pieces stand at their record's point, scaled from map units; the record's height is not used.
void PlacePiece(Object& piece, const ItemData& record) {
  piece.SetPosition({record.Position().x * Contanst::ScaleRatio, 0, record.Position().z * Contanst::ScaleRatio});
  piece.SetRotation(Utils::ConvertFloatToQuaternion_yAxis(record.Rotation()));
}

float Left(const Bounds& box) { return box.min.x; }
float Right(const Bounds& box) { return box.max.x; }
float Top(const Bounds& box) { return box.max.z; }

}  // namespace

void GroupCarByRange::AddCar(CarController& car) { listCar.emplace_back(&car); }

Routine MapCreator::Init(SubLevelConfig subLevel, MapData map) {
  mapData = std::move(map);
  subLevelConfig = std::move(subLevel);
  groupCarByReangeDict.clear();
  // Indexing alone creates an empty group for each range.
  groupCarByReangeDict[Map_Range_1];
  groupCarByReangeDict[Map_Range_2];
  // The pieces come first, so that the lot and its roads are laid out to their size.
  SpawnAllCar();
  SpawnGarage();
  SpawnConveyor();
  if (mapBackGround) {
    mapBackGround->lot = LotForPieces();
    mapBackGround->Init(subLevelConfig);
  }
  ArangeMapPivot();
  SetCamera();
  // The only suspension comes after all the work, so no frame falls between spawning the pieces,
  // moving them into the lot and fitting the camera.
  co_await NextFrame();
}

// Building.

void MapCreator::SpawnAllCar() {
  totalCar = 0;
  for (const CarData& record : mapData.GetCarDatas()) {
    // A record that yields no car stays out of the total, which divides MapCompletePercent: with
    // 40 records and one refused, 39 counted removals make 1.
    if (CreateCar(record)) ++totalCar;
  }
}

void MapCreator::SpawnGarage() {
  for (const GarageData& record : mapData.GetListGarageData()) CreateGarage(record);
}

void MapCreator::SpawnConveyor() {
  for (const ConveyorData& record : mapData.GetListConvetorData()) CreateConveyor(record);
}

// Serves both the map's records and the special cat's car. The total is left to SpawnAllCar, so
// the cat's car does not raise it.
CarController* MapCreator::CreateCar(const CarData& carData) {
  if (carData.CarType() == CarType::Undefine) {
    Log("[Error] Can not create car with type [{}]", EnumName(carData.CarType()));
    return nullptr;
  }
  if (carData.CarColor() == ItemColor::Undefine) {
    Log("[Error] Can not create car with color [{}]", EnumName(carData.CarColor()));
    return nullptr;
  }
  const Template* look =
      GameConfigManager::Instance()->ItemConfig->GetCarAssetData(carData.CarType(), carData.CarColor());
  if (!look) return nullptr;
  Object& object = GetObject().AddChild(fmt::format("Car_{}", listCarController.size()), *look);
  PlacePiece(object, carData);
  auto* car = object.Get<CarController>();
  if (!car) return nullptr;
  listCarController.emplace_back(car);
  car->SetData(carData);
  car->Init(*this);
  return car;
}

void MapCreator::CreateGarage(const GarageData& garageData) {
  Object& object = GetObject().AddChild(fmt::format("Garage_{}", garageData.GarageID()),
                                        GameConfigManager::Instance()->ItemConfig->GaragePrefab);
  PlacePiece(object, garageData);
  auto* garage = object.Get<GarageController>();
  if (!garage) return;
  listGarageController.emplace_back(garage);
  garage->SetData(garageData);
  garage->Init(*this);
}

void MapCreator::CreateConveyor(const ConveyorData& conveyorData) {
  // The road map picks the conveyor's look, so `subLevelConfig` must be set before the conveyors
  // are spawned.
  const ConveyorDefine kind =
      subLevelConfig.RoadMapID == RoadMapDefine::Road_Default ? ConveyorDefine::Default : ConveyorDefine::Specical;
  const ConveyorPrefabData* row = GameConfigManager::Instance()->ConveyorPrefabConfig->GetConveyorPrefabData(kind);
  if (!row) return;
  Object& object = GetObject().AddChild(fmt::format("Conveyor_{}", conveyorData.ConveyorID()), row->ConveyorPrefab);
  PlacePiece(object, conveyorData);
  auto* conveyor = object.Get<ConveryorController>();
  if (!conveyor) return;
  listConveyorController.emplace_back(conveyor);
  conveyor->Initialize(conveyorData, *this);
}

// Placement.

void MapCreator::GetAllBounds() {
  bounds = {};
  bool first = true;
  const auto enclose = [&](const MeshRenderer* renderer) {
    if (!renderer) return;
    // The first box replaces the default one instead of growing it, so the result covers nothing
    // but renderers.
    if (first) {
      bounds = renderer->WorldBounds();
      first = false;
    } else {
      bounds.Encapsulate(renderer->WorldBounds());
    }
  };
  for (std::size_t i = 0; i < listCarController.size(); ++i) {
    const CarController* car = listCarController[i].Get();
    // The first listed car is measured even when it belongs to a conveyor. Later conveyor cars are
    // passed over, and the conveyor's own renderers are measured instead. Garages are not part of
    // this box; LotForPieces adds them to its own.
    if (car && (i == 0 || !car->Data().IsInCoveyor())) enclose(car->GetRenderer());
  }
  for (const auto& conveyor : listConveyorController) {
    if (!conveyor) continue;
    for (const auto& renderer : conveyor->ListRender()) enclose(renderer.Get());
  }
}

// Read both when the lot is sized and when the pieces are hung in it; the two must use the same
// value. Without a user service it is 0.
float MapCreator::Drop() const {
  const UserDataService* player = UserDataService::Instance();
  return player && player->CurrentFakeLevel() == 1 ? 5.f : 0.f;
}

board::Lot MapCreator::LotForPieces() {
  if (listCarController.empty()) return board::LotAround(0, 0);
  // The pieces are centred on their box and hang from its top. The garages stand wholly in the lot, and so does the
  // place before each door where the longest of its cars waits once it is let out.
  GetAllBounds();
  // A copy grows to take in the garages, while `bounds` stays the pieces' own box, from which the
  // middle and the top are measured below.
  Bounds reach = bounds;
  for (const auto& garage : listGarageController) {
    if (!garage) continue;
    garage->GetObject().ForEachInChildren<MeshRenderer>(
        [&reach](MeshRenderer& renderer) { reach.Encapsulate(renderer.WorldBounds()); });
    float longest = 0;
    for (const auto& car : listCarController) {
      if (car && car->Data().IsIngarage() && car->Data().StorageID() == garage->Data().GarageID())
        longest = std::max(longest, board::CarLength(SeatCount(car->Data().CarType())));
    }
    const Vec3 door = garage->GetSpawnCarPosition(), ahead = garage->GetObject().Right();
    // The cross product with up points sideways, so the four points added below are the corners of
    // a strip one car wide, running from the door to the longest car's length ahead. With no car
    // queued the length is 0 and only the width of the doorway is added.
    const Vec3 side = glm::cross(ahead, Vec3(0, 1, 0)) * (board::kCarWidth / 2);
    for (Vec3 end : {door, door + ahead * longest}) {
      reach.Encapsulate(end + side);
      reach.Encapsulate(end - side);
    }
  }
  const float middle = bounds.Center().x;
  // The pieces will be centred on their own box, so the wider side counts twice. With pieces from
  // x 0 to 10 and a garage reaching 14, the middle is 5, the sides are 5 and 9, and the width is
  // 18.
  const float width = 2 * std::max(middle - reach.min.x, reach.max.x - middle);
  return board::LotAround(width, Top(bounds) - reach.min.z, Drop());
}

void MapCreator::ArangeMapPivot() {
  if (!CarContainer || listCarController.empty()) return;
  Object& container = *CarContainer;
  GetAllBounds();
  // The container goes to the pieces' top left corner before they are hung beneath it. That corner
  // becomes the pivot, and placing the container then places the whole board.
  container.SetPosition({Left(bounds), 0, Top(bounds)});
  for (const auto& car : listCarController) {
    if (car && !car->Data().IsInCoveyor()) car->SetParent(&container);
  }
  for (const auto& garage : listGarageController) {
    if (garage) garage->SetParent(&container);
  }
  for (const auto& conveyor : listConveyorController) {
    if (conveyor) conveyor->SetParent(&container);
  }
  const Bounds lot = mapBackGround ? mapBackGround->MapSubBound() : Bounds();
  container.SetPosition({Left(lot), 0, Top(lot)});
  GetAllBounds();
  // With the pieces flush against the lot's left edge, half the gap left on the right centres
  // them. In a lot from -10 to 10, pieces 12 wide first run from -10 to 2; the gap is 8, so the
  // container moves to -6 and they run from -6 to 6.
  container.SetPosition({Left(lot) + (Right(lot) - Right(bounds)) / 2, 0, Top(lot) - Drop()});
  // Measured again at the final place, because the range test below, the camera and GetBounds all
  // read this box.
  GetAllBounds();
  for (const auto& car : listCarController) {
    if (car && !car->Data().IsInCoveyor() && !car->Data().IsIngarage() &&
        glm::distance(car->GetWorldPosition(), bounds.Center()) <= Map_Range_1) {
      AddCarToDictRange(Map_Range_1, *car);
    }
  }
}

// The camera frames the pieces and the lot around them.
void MapCreator::SetCamera() {
  CameraController* camera = CameraController::Instance();
  if (!camera || !mapBackGround) return;
  Bounds frame = mapBackGround->MapBound();
  // Without cars neither LotForPieces nor ArangeMapPivot measures the pieces, so `bounds` says
  // nothing about this board and is left out.
  if (!listCarController.empty()) frame.Encapsulate(bounds);
  camera->FitCameraWithMap(mapBackGround->GetObject(), frame);
}

void MapCreator::AddCarToDictRange(float range, CarController& car) { groupCarByReangeDict[range].AddCar(car); }

// Queries.

CarController* MapCreator::FindQueuedCar(const std::string& storageID, CarType type, ItemColor color, bool inGarage) {
  for (const auto& listed : listCarController) {
    CarController* car = listed.Get();
    if (!car || car->IsAlreadySpawned()) continue;
    const CarData& record = car->Data();
    const bool held = inGarage ? record.IsIngarage() : record.IsInCoveyor();
    if (held && record.StorageID() == storageID && record.CarType() == type && record.CarColor() == color) {
      car->SetHasBeenSpawned();
      return car;
    }
  }
  if (inGarage) {
    Log("---> no car left with garageId: {}", storageID);
  } else {
    Log("---> no car left with storageID: {}", storageID);
  }
  return nullptr;
}

CarController* MapCreator::GetCarForGarage(const std::string& storageID, CarType type, ItemColor color) {
  return FindQueuedCar(storageID, type, color, /*inGarage=*/true);
}

CarController* MapCreator::GetCarForConveyor(const std::string& storageID, CarType type, ItemColor color) {
  return FindQueuedCar(storageID, type, color, /*inGarage=*/false);
}

CarController* MapCreator::GetCarForVIPCat() {
  // Black is what sets this car apart later: StandsInLot refuses it and RemoveCar does not count
  // it as completed. It is still listed, so GetTotalCar includes it.
  CarController* car = CreateCar(CarData().WithCarType(CarType::Car_10_seat).WithColor(ItemColor::Black));
  if (car) VIP_car_for_cat = car;
  return car;
}

void MapCreator::RemoveCar(CarController& car) {
  const auto removed =
      std::erase_if(listCarController, [&car](const Ref<CarController>& listed) { return listed.Get() == &car; });
  // Only the map's own cars count toward its completion, and each of them once.
  if (removed > 0 && car.Data().CarColor() != ItemColor::Black) ++countCarComplete;
}

int MapCreator::GetTotalCar() const {
  // A ref whose car is gone can remain in the list, so the live ones are counted instead of taking
  // the list's size. Unlike `totalCar`, the result falls as cars leave.
  return int(std::count_if(listCarController.begin(), listCarController.end(),
                           [](const Ref<CarController>& car) { return bool(car); }));
}

bool MapCreator::StandsInLot(const CarController& car) const {
  if (car.Data().CarColor() == ItemColor::Black) return false;
  if (pickupSlotManager && pickupSlotManager->HoldsCar(car)) return false;
  return car.IsInPackingLot();
}

std::vector<ColorDataSort> MapCreator::GetListCarColorCanMove() const {
  std::vector<ColorDataSort> colors;
  for (const auto& listed : listCarController) {
    CarController* car = listed.Get();
    if (car && !car->IsMystery() && StandsInLot(*car) && car->IsAlreadySpawned() && !car->IsCanNotMove()) {
      // One entry for each car, not for each colour: two cars of one colour give two entries, each
      // with its own free slots.
      colors.emplace_back(car->Data().CarColor(), car->CountFreeSlot());
    }
  }
  return colors;
}

std::vector<Ref<CarController>> MapCreator::GetAllCarByRange(float range) const {
  // The range is a key, not a distance to measure: it must be one of the Map_Range constants, and
  // 6 finds no group and gives an empty list. Membership is settled when the board is built;
  // RemoveCar does not change it.
  const auto group = groupCarByReangeDict.find(range);
  return group == groupCarByReangeDict.end() ? std::vector<Ref<CarController>>{} : group->second.GetAllCar();
}
