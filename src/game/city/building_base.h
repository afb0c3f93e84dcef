// One building of the city: it reads its record when the city opens, turns the last won level's fragments into
// construction, with a car for each fragment, and once complete feeds its content with a car full of cats.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "game/city/building_config.h"
#include "game/city/city_actors.h"

class BuildingUIBase;
class CityBuildingUI;

class BuildingBase : public engine::Component {
 public:
  static constexpr int maxCatAnim = 5;

  void Init(CityBuildingUI& city, int order);
  // The content popup's parameters.
  virtual std::any GetContentDataShow() { return contentDataToShow; }
  virtual void Refresh();
  // What a complete building does with a visit; nothing by default.
  virtual void CheckUpdateContentFragment() {}

  int CollectFragment(BuildingConfig::Type type);
  void RaiseBuildingRewardEvent(bool isHaveReward);
  engine::Routine IShowContent();

  bool CanShowContent() const { return canShowContent; }
  const BuildDingData* Data() const { return Record(); }

  engine::Ref<engine::Object> Parkinglot;
  engine::Ref<engine::Object> CatEntrance;
  engine::Ref<BuildingUIBase> buildingUIBase;
  engine::Ref<EntrancePath> entrancePath;
  engine::Ref<ExitPath> exitPath;
  std::shared_ptr<const BuildingConfig> buildingConfig;

  engine::Event<> UpdateFragment;
  engine::Event<> CatEnterCallBack;
  engine::Event<> ShowBuildingTutorial;
  engine::Event<const BuildingStateConfig&, bool> UpdateState;

 protected:
  // The car of five cats that drives in, lets them walk to the entrance and drives off. `next` runs when the first of
  // them is inside, or `whenAllStarted` once the last has set off; `vanish` says whether the car leaves the picture.
  void SetupForAnim();
  void StartTransfer(engine::Callback next, bool vanish, bool whenAllStarted = false);
  std::vector<engine::Vec3> EntranceRoute() const;

  // The building's part of the player record, looked up at each use rather than kept: the record outlives no frame
  // for sure, as a load or a reset replaces it. Nothing while the building is locked.
  BuildDingData* Record() const;
  BuildingContentData* Content() const;

  std::shared_ptr<const BuildingStateConfig> currentStateConfig;
  std::shared_ptr<const BuildingStateConfig> nextStateConfig;
  engine::Ref<CityBuildingUI> cityBuildingUI;
  int buildingInitOrder = 0;
  CarType currentCollectCartype = CarType::Undefine;
  std::vector<engine::Ref<CityBuildingCarController>> listCar;
  engine::Ref<CityBuildingCarController> lastCar;
  int frangmentColleted = 0;
  int maxFragment = 0;
  bool isConstructUpdated = false;
  bool isContentUpdated = false;
  bool isNewState = false;
  bool canShowContent = false;
  std::any contentDataToShow;

 private:
  bool IsUpdateNewState();
  void CheckUpdateBuildFragment();
  engine::Routine IAnimCarEnter();
  void CarEnterCallBack(CityBuildingCarController& car);
  engine::Routine ICatsEnter(std::vector<engine::Ref<CityBuildingCatController>> cats, engine::Callback next,
                             bool vanish, bool whenAllStarted);

  engine::Ref<CityBuildingCarController> transferCar;
  std::vector<engine::Ref<CityBuildingCatController>> listCat;
};

// The scene's root: it starts the buildings and makes their cars and cats.
class CityBuildingUI : public engine::Component {
 public:
  void Start() override { Init(); }
  void Init();

  // A size of Undefine is drawn at random among the three.
  CityBuildingCarController* CreateCar(CarType carType, ItemColor carColor);
  CityBuildingCatController* CreateCat(ItemColor catColor);

  std::vector<engine::Ref<BuildingBase>> buildingBases;
  engine::Ref<engine::Object> SpawnCarPoint;
  engine::Ref<engine::Object> CarContainer;
  engine::Ref<engine::Object> CatContainer;
  CityBuildingCarConfig cityBuildingCarConfig;
  CityBuildingCatConfig cityBuildingCatConfig;
};
