// Unlocks the city's buildings by level, and keeps the tally of the last won level until the city has built with it.
#pragma once

#include <memory>
#include <optional>

#include "framework/singleton.h"
#include "game/puzzle/level/fragment_collections.h"

struct CityBuildingConfig;

class CityBuildingManager : public SingletonMono<CityBuildingManager> {
 public:
  void Init() { CheckUnlockBuilding(); }
  void CheckUnlockBuilding();
  // Keeps a tally that holds fragments; any other leaves the last one kept.
  void UpdateCollection(const FragmentCollections& collections);
  // A level starts: what was kept and not built with is let go.
  void SetUpdated();

  bool IsNewUpdate() const { return isNewUpdate; }
  const FragmentCollections* GetFragmentCollections() const {
    return fragmentCollections ? &*fragmentCollections : nullptr;
  }
  const CityBuildingConfig& Buildings() const;

 private:
  bool isNewUpdate = false;
  std::optional<FragmentCollections> fragmentCollections;
};
