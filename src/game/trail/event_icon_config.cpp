/*
 * Loads the table of event icons, checks that each row's art exists, and finds a row by walking
 * the table for its kind and colour.
 */
#include "game/trail/event_icon_config.h"

#include "engine/ports/files.h"
#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

void EvntIconDefine::Read(const ConfigReader& in) {
  READ_FIELDS(in, EventType, EventColor, IconSprite);
  // An IconSprite of "icons/cat" is looked for as "art/icons/cat.svg", so rows leave out root
  // folder and extension.
  in.Check(Ports().files->HasAsset("art/" + IconSprite + ".svg"), "no sprite \"{}\"", IconSprite);
}

const EvntIconDefine* EventIconConfig::GetIncondefine(RewardTrailEventType eventType, ItemColor eventColor) const {
  for (const EvntIconDefine& row : lisEventIconDefine) {
    if (row.EventType == eventType && row.EventColor == eventColor) return &row;
  }
  return nullptr;
}

void EventIconConfig::Read(const ConfigReader& in) { READ_FIELDS(in, lisEventIconDefine); }
