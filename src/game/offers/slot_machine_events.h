// The steps of a spin, which the machine, its reels, its popups and its sounds tell each other.
#pragma once

#include <memory>

#include "framework/events/event_asset.h"

class CatSlotMachine_Slot;
class CatSlotMachineRewardSO;

struct SlotMachineEvent_Spin : EventAsset<SlotMachineEvent_Spin> {};
struct SlotMachineEvent_FinishSpin : EventAsset<SlotMachineEvent_FinishSpin> {};
struct SlotMachineEvent_SpinAgain : EventAsset<SlotMachineEvent_SpinAgain> {};
struct SlotMachineEvent_ColumnCallBack : EventAsset<SlotMachineEvent_ColumnCallBack, CatSlotMachine_Slot*> {};
struct SlotMachineEvent_Congrat : EventAsset<SlotMachineEvent_Congrat, std::shared_ptr<const CatSlotMachineRewardSO>> {
};
// Extra pickup slots won, for an animation that no screen plays yet.
struct ClaimExtraSlotAnimEvent : EventAsset<ClaimExtraSlotAnimEvent, int> {};
