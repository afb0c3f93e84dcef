// The looks of the reward screens: the chest, the fly-in overlay and the login calendar.
#pragma once

namespace ui {
class Node;
}
class DailyRewardPopup;
class ItemUICollectingAnimPopup;
class OpenChestScreen;

void BuildOpenChestScreen(OpenChestScreen& screen);
void BuildItemUICollectingAnimPopup(ItemUICollectingAnimPopup& screen);
void BuildDailyRewardPopup(DailyRewardPopup& screen);
// The bubble that tells what a chest holds, for screens with reward cells.
void BuildChestTooltip(ui::Node parent);
