/*
 * Turns the fragments a player has collected into progress on city buildings and plays that
 * progress as cars and cats arriving. CityBuildingUI::Init starts each building, whose Refresh
 * compares the saved record with the config and either locks it, continues its construction or
 * updates its finished content. Construction writes the new count first and then sends one car per
 * fragment; the last car to park calls Refresh again, which brings the new state into view. For
 * content, SetupForAnim must run before StartTransfer, since it creates the car and the cats that
 * the transfer moves.
 */
#include "game/city/building_base.h"

#include "engine/random.h"
#include "framework/audio/audio_controller.h"
#include "game/city/building_ui.h"
#include "game/city/city_building_manager.h"
#include "game/city/city_events.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

constexpr float kCarInterval = 0.2f;
constexpr float kCatInterval = 0.2f;
constexpr float kShowContentDelay = 0.5f;
constexpr float kHonkChance = 0.25f;

}  // namespace

// The city must be stored before Refresh, which may already ask it for cars.
void BuildingBase::Init(CityBuildingUI& city, int order) {
  canShowContent = false;
  listCar.clear();
  cityBuildingUI = city;
  buildingInitOrder = order;
  Refresh();
}

// Looked up anew on each call and null without a config. Callers write through the pointer, so
// their changes land in the player's own record.
BuildDingData* BuildingBase::Record() const {
  return buildingConfig ? UserDataService::Instance()->GetBuildingDataByName(buildingConfig->Name()) : nullptr;
}

BuildingContentData* BuildingBase::Content() const {
  BuildDingData* record = Record();
  return record ? &record->contentData : nullptr;
}

void BuildingBase::Refresh() {
  UserDataService& player = *UserDataService::Instance();
  const std::string name = buildingConfig->Name();
  if (!player.IsBuildingUnlocked(name)) {
    buildingUIBase->LockBuilding(buildingConfig->levelUnlock);
    return;
  }
  buildingUIBase->UnlockBuilding();
  currentStateConfig = buildingConfig->GetBuildingStateConfig(Record()->buildingCurrentFrangment);
  isNewState = IsUpdateNewState();
  UpdateState(*currentStateConfig, isNewState);
  if (Record()->buildingState == BuildingState::State_Complete) {
    if (!Record()->isShowTutorial) {
      ShowBuildingTutorial();
      Record()->isShowTutorial = true;
    }
    // Finished buildings come here on every Refresh, unlike the construction branch, which runs
    // once.
    CheckUpdateContentFragment();
  } else if (!std::exchange(isConstructUpdated, true)) {
    CheckUpdateBuildFragment();
    RaiseBuildingRewardEvent(false);
  }
}

// Reports a change of state once: it copies the state into buildingPreState and saves, so a second
// call returns false until the state changes again.
bool BuildingBase::IsUpdateNewState() {
  if (Record()->buildingState == Record()->buildingPreState) return false;
  Record()->buildingPreState = Record()->buildingState;
  UserDataService::Instance()->Save(/*force=*/true);
  return true;
}

// Returns the tally for the building's colour and, for car types, also sets currentCollectCartype,
// which decides the cars that CheckUpdateBuildFragment creates. Without a tally both are left
// alone and the result is 0.
int BuildingBase::CollectFragment(BuildingConfig::Type type) {
  const FragmentCollections* tally = CityBuildingManager::Instance()->GetFragmentCollections();
  if (!tally) return 0;
  const ItemColor color = buildingConfig->unlockColor;
  switch (type) {
    case BuildingConfig::Type::Cat:
      return tally->GetFragmentInCatCollection(color);
    case BuildingConfig::Type::Car4Seat:
      currentCollectCartype = CarType::Car_4_seat;
      return tally->GetFragmentInCarCollection(CarType::Car_4_seat, color);
    case BuildingConfig::Type::Car6Seat:
      currentCollectCartype = CarType::Car_6_seat;
      return tally->GetFragmentInCarCollection(CarType::Car_6_seat, color);
    case BuildingConfig::Type::Car10Seat:
      currentCollectCartype = CarType::Car_10_seat;
      return tally->GetFragmentInCarCollection(CarType::Car_10_seat, color);
    case BuildingConfig::Type::AllCar:
      // Fragments of all three sizes are added up, but the cars that bring them are all shown as
      // 4-seaters.
      currentCollectCartype = CarType::Car_4_seat;
      return tally->GetFragmentInCarCollection(CarType::Car_4_seat, color) +
             tally->GetFragmentInCarCollection(CarType::Car_6_seat, color) +
             tally->GetFragmentInCarCollection(CarType::Car_10_seat, color);
  }
  return 0;
}

void BuildingBase::CheckUpdateBuildFragment() {
  int collected = CollectFragment(buildingConfig->unlockType);
  Log("---> CheckUpdateBuildFragment()");
  maxFragment = buildingConfig->GetMaxProgress();
  const int current = Record()->buildingCurrentFrangment;
  // With a maximum of 20, a count of 18 and 5 collected, the target is 20 and collected drops to
  // 2, so two cars come.
  const int target = std::min(maxFragment, current + collected);
  nextStateConfig = buildingConfig->GetBuildingStateConfig(target);
  collected = std::min(maxFragment - current, collected);
  // The slider starts from the old count, read before the record changes, and the arriving cars
  // move it on through UpdateFragment.
  buildingUIBase->SetUpProgressSlider(maxFragment, current);
  buildingUIBase->UpdateProgressIcon(buildingConfig->unlockIcon);
  buildingUIBase->UpdateTargetFragment(target);
  if (collected == 0) return;
  if (nextStateConfig != currentStateConfig) {
    currentStateConfig = nextStateConfig;
    // Only the record changes here. The building's look follows when the last car arrives and
    // Refresh finds the state different from buildingPreState.
    Record()->buildingState = currentStateConfig->state;
  }
  // A count above the table's end, after the table was shortened, comes down to it.
  Record()->buildingCurrentFrangment += collected;
  UserDataService::Instance()->SetDirty();
  // Negative when the count was above the maximum: 25 of 20 gives -5, which corrects the record to
  // 20 and needs no cars.
  if (collected < 0) return;

  listCar.clear();
  for (int i = 0; i < collected; ++i) {
    if (CityBuildingCarController* car =
            cityBuildingUI->CreateCar(currentCollectCartype, buildingConfig->unlockColor)) {
      // A car with no matching art is left out, so the list can be shorter than collected.
      listCar.push_back(*car);
    }
  }
  if (listCar.empty()) return;
  // CarEnterCallBack compares against this car to know when the whole convoy is in.
  lastCar = listCar.back();
  StartRoutine(IAnimCarEnter());
}

// Takes the positions as they are now, with the parking place as the last stop.
std::vector<Vec3> BuildingBase::EntranceRoute() const {
  std::vector<Vec3> route;
  for (const Ref<Object>& point : entrancePath->GetPath()) route.push_back(point->Position());
  route.push_back(Parkinglot->Position());
  return route;
}

Routine BuildingBase::IAnimCarEnter() {
  const std::vector<Vec3> route = EntranceRoute();
  // Works on a copy, because listCar may be cleared and refilled while this routine waits between
  // cars.
  const std::vector<Ref<CityBuildingCarController>> cars = listCar;
  for (const Ref<CityBuildingCarController>& car : cars) {
    if (car) car->Move(route, {this, &BuildingBase::CarEnterCallBack}, /*destroy=*/true);
    co_await Seconds(kCarInterval);
  }
}

void BuildingBase::CarEnterCallBack(CityBuildingCarController& car) {
  UpdateFragment();
  if (Random::Looks().Range(0.f, 1.f) <= kHonkChance) AudioController::PlaySFX(SoundName::car_bip_bip);
  // Every car moves the progress, but only the last one raises the event and refreshes. That
  // Refresh does not collect the tally again, as isConstructUpdated is already set.
  if (lastCar.Get() != &car) return;
  CityCarCompleteMoveCallBack::RaiseEvent();
  Refresh();
}

void BuildingBase::RaiseBuildingRewardEvent(bool isHaveReward) {
  CityBuildingCheckRewardEvent::RaiseEvent(isHaveReward);
}

Routine BuildingBase::IShowContent() {
  co_await Seconds(kShowContentDelay);
  buildingUIBase->ShowContent();
}

// Prepares the actors ahead of the show. The cats stay disabled until the car has parked, and
// transferCar stays empty when no car could be made.
void BuildingBase::SetupForAnim() {
  canShowContent = false;
  listCat.clear();
  for (int i = 0; i < maxCatAnim; ++i) {
    if (CityBuildingCatController* cat = cityBuildingUI->CreateCat(buildingConfig->unlockColor)) {
      cat->DisableCat();
      listCat.push_back(*cat);
    }
  }
  CityBuildingCarController* car = cityBuildingUI->CreateCar(CarType::Car_4_seat, buildingConfig->unlockColor);
  transferCar = car ? Ref<CityBuildingCarController>(*car) : Ref<CityBuildingCarController>();
}

void BuildingBase::StartTransfer(Callback next, bool vanish, bool whenAllStarted) {
  // With no car there is nothing to play, so the content is released and next runs straight away.
  if (!transferCar) {
    canShowContent = true;
    return next();
  }
  // The car is not destroyed on arrival, since it must still let the cats out and drive off. The
  // vanish flag applies to that later exit.
  transferCar->Move(EntranceRoute(),
                    {this,
                     [this, next = std::move(next), vanish, whenAllStarted](CityBuildingCarController&) {
                       AudioController::PlaySFX(SoundName::car_bip_bip);
                       StartRoutine(ICatsEnter(listCat, next, vanish, whenAllStarted));
                     }},
                    /*destroy=*/false);
}

// Lets the cats out one by one, then sends the car away. With whenAllStarted, next runs after the
// last cat has set off; otherwise the first cat to arrive triggers it. The list is taken by value
// so that it lives on through the waits.
Routine BuildingBase::ICatsEnter(std::vector<Ref<CityBuildingCatController>> cats, Callback next, bool vanish,
                                 bool whenAllStarted) {
  // Shared by all the arrival callbacks, which can fire after this routine has ended. The first
  // one to find it true clears it, so later cats do not run next again.
  auto first = std::make_shared<bool>(!whenAllStarted);
  for (const Ref<CityBuildingCatController>& cat : cats) {
    // Checked for each cat, because the car may be gone after a wait.
    if (!cat || !transferCar) continue;
    cat->SetPosition(transferCar->GetWorldPosition());
    cat->EnableCat();
    const Callback arrived{this, [this, first, next] {
                             CatEnterCallBack();
                             if (std::exchange(*first, false)) next();
                           }};
    cat->Move({transferCar->GetWorldPosition(), CatEntrance->Position()}, arrived);
    co_await Seconds(kCatInterval);
  }
  if (transferCar) transferCar->Move(exitPath->GetPath(), {this, [](CityBuildingCarController&) {}}, vanish);
  canShowContent = true;
  // An empty list has no arrival to trigger next, so it runs here instead.
  if (whenAllStarted || cats.empty()) next();
}

void CityBuildingUI::Init() {
  for (int i = 0; i < int(buildingBases.size()); ++i) {
    // An empty entry is skipped but keeps its index, so the other buildings' order does not shift.
    if (buildingBases[i]) buildingBases[i]->Init(*this, i);
  }
}

// Returns null when the config has no car of this type and colour, and callers must check for it.
// Undefine is replaced by a random type before the lookup.
CityBuildingCarController* CityBuildingUI::CreateCar(CarType carType, ItemColor carColor) {
  if (carType == CarType::Undefine) carType = CarType(Random::Looks().Range(1, 4));
  const CityBuildingCardefine* define = cityBuildingCarConfig.GetCarByTypeAndColor(carType, carColor);
  if (!define) {
    Log("[CityBuildingUI] : not find this car, recheck");
    return nullptr;
  }
  Object& car = World::Current().Instantiate("CityCar", define->CarTrans, CarContainer.Get());
  car.SetPosition(SpawnCarPoint->Position());
  return car.Get<CityBuildingCarController>();
}

CityBuildingCatController* CityBuildingUI::CreateCat(ItemColor catColor) {
  const CityBuildingCatDefine* define = cityBuildingCatConfig.GetCatDefineByColor(catColor);
  if (!define) {
    Log("[CityBuildingUI] : not find this cat, recheck");
    return nullptr;
  }
  Object& cat = World::Current().Instantiate("CityCat", define->CatTrans, CatContainer.Get());
  // Only a first place: ICatsEnter moves the cat to the parked car before enabling it.
  cat.SetPosition(SpawnCarPoint->Position());
  return cat.Get<CityBuildingCatController>();
}
