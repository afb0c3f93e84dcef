// The designers' sheets: any text gives rows, or a CsvError that names the row.
#include "fuzz.h"
#include "game/designer/csv_util.h"
#include "game/designer/designer_sheets.h"
#include "game/rewards/daily/daily_login_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const auto ignore = [](const std::string&) {};
  for (bool strict : {false, true}) {
    try {
      const auto rows = CsvUtil::LoadObjects<SubLevelConfigParse>(text, strict, ignore);
      // A sheet written from rows reads back as many rows.
      const std::string sheet = CsvUtil::SaveObjects(rows);
      Expect(CsvUtil::LoadObjects<SubLevelConfigParse>(sheet, strict, ignore).size() == rows.size(),
             "a written sheet keeps its rows");
    } catch (const CsvError&) {
    }
    try {
      CsvUtil::LoadObjects<DailyrewardDataParse>(text, strict, ignore);
    } catch (const CsvError&) {
    }
  }
  try {
    CsvUtil::LoadObject<SubLevelConfigParse>(text, ignore);
  } catch (const std::invalid_argument&) {
    // A value that does not convert.
  }
  return 0;
}
