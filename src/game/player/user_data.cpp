/*
 * Instantiates the saved-record code for UserData once, matching the extern declaration in the
 * header.
 */
#include "game/player/user_data.h"

#include "framework/storage/record_json.h"

template struct GFramework::Utils::StorageDataBase<UserData>;
