// The albums, ranks and pack tiers of the card collection.
#pragma once

#include "framework/utils/enum_names.h"

NAMED_ENUM(CardConcept, CatsAndSpring, CatsAndLifestyle, CatsAndHeritage, CatsAndEasternCulture, CatsAndTechnology,
           CatsAndTheOcean, CatsAndSuperheroes, CatsAndFantasyWorld)
NAMED_ENUM(CardRank, WoldenCard, RockCard, BronzeCard, SilverCard, YellowGoldCard, PlatinumCard)
NAMED_ENUM(CardPackTier, Tier1 = 1, Tier2, Tier3, Tier4, Tier5)
// The same tiers counted from 0, for the pack widget's looks.
NAMED_ENUM(PackTier, Tier1, Tier2, Tier3, Tier4, Tier5)
