/*
 * Reads the cats' movement settings and refuses a speed of zero or less.
 */
#include "game/config/passenger_config.h"

#include "framework/storage/config_reader.h"

void PassengerMovementDataConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, CatNormalSpeed, CatMoveToCarSpeed, CatIncarScaleRatio, CatIdleRotation);
  in.Check(CatNormalSpeed > 0 && CatMoveToCarSpeed > 0, "the cats' speeds must be above 0");
}
