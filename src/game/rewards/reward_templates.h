// The looks of the reward screens: the chest, the fly-in overlay and the login calendar.
#pragma once

class DailyRewardPopup;
class ItemUICollectingAnimPopup;
class OpenChestScreen;

void BuildOpenChestScreen(OpenChestScreen& screen);
void BuildItemUICollectingAnimPopup(ItemUICollectingAnimPopup& screen);
void BuildDailyRewardPopup(DailyRewardPopup& screen);
