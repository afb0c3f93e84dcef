// The looks of the card screens.
#pragma once

#include "game/art/kit/node.h"

class CardBase;
class CardCollectionUnpackScreen;
class CardConceptGalleryScreen;
class CardConceptScreen;
class CardDetailScreen;
class OpenPackEndGameByLevel;
class RewardCardCollection_Popup;
class TutorialDuplicateCard_Popup;

void BuildCardCollectionUnpackScreen(CardCollectionUnpackScreen& screen);
void BuildCardConceptGalleryScreen(CardConceptGalleryScreen& screen);
void BuildCardConceptScreen(CardConceptScreen& screen);
void BuildCardDetailScreen(CardDetailScreen& screen);
void BuildOpenPackEndGameByLevel(OpenPackEndGameByLevel& screen);
void BuildRewardCardCollection_Popup(RewardCardCollection_Popup& screen);
void BuildTutorialDuplicateCard_Popup(TutorialDuplicateCard_Popup& screen);

// One card in the frame of its rank, `scale` times its size of 300 x 400, with its stars when asked.
CardBase& CardView(ui::Node parent, float scale, bool stars);
