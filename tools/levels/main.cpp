#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "drive/temp_folder.h"
#include "framework/storage/config_writer.h"
#include "levels/campaign.h"
#include "levels/checks.h"
#include "levels/playthrough.h"
#include "levels/plot.h"
#include "levels/trial.h"

namespace {

using namespace levels;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", path));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", path));
}

// The level's record and the table, as a trial serves them: the level stands at its place, the others as shipped.
TrialSetup SetupFor(const std::string& assets, const LevelFiles& files, int level, const LevelConfig& shipped) {
  LevelConfig table = shipped;
  auto& list = table.LevelDatasConfig;
  while (int(list.size()) < level) list.push_back(LevelOf(int(list.size()) + 1, files.subLevel));
  list[std::size_t(level - 1)] = LevelOf(level, files.subLevel);
  return {assets,
          {{"config/levels.json", TableText(table)}, {fmt::format("maps/{}.json", files.mapID), MapText(files.map)}}};
}

// Runs `work` for items 0 to `count` - 1 in `jobs` processes side by side, each taking every `jobs`-th item; the work
// leaves what it finds in files. False when an item failed.
bool SideBySide(int jobs, int count, const std::function<bool(int)>& work) {
  std::vector<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process to play in");
    if (child == 0) {
      bool done = true;
      try {
        for (int item = job; item < count && done; item += jobs) done = work(item);
      } catch (const std::exception& error) {
        std::cerr << "purrking-levels: " << error.what() << '\n';
        done = false;
      }
      _exit(done ? 0 : 1);
    }
    children.push_back(child);
  }
  bool done = true;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    done = done && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return done;
}

// Plays the bot `rates.runs` times from `seed` on, stopping once its win rate cannot lie within `low` to `high` per
// cent, and puts its wins into `rates`, those of the plays so far standing for all; whether the rate lies inside.
// The planner's losses are played again with one booster.
bool ScreenBot(const TrialSetup& setup, int level, Bot bot, int low, int high, std::uint64_t seed, WinRates& rates) {
  const int runs = rates.runs, fewestWins = (runs * low + 99) / 100, mostWins = runs * high / 100;
  const bool planner = bot == Bot::planner;
  const Count counted = CountWins(setup, level, bot, runs, seed, {runs - fewestWins, mostWins}, rates.stuck, planner);
  rates.won[bot] = counted.played == 0 ? 0 : counted.won * runs / counted.played;
  if (planner) rates.wonWithBooster = counted.played == 0 ? 0 : (counted.won + counted.rescued) * runs / counted.played;
  return rates.Percent(bot) >= low && rates.Percent(bot) <= high;
}

// The bots' win rates on `runs` plays each, from `seed` on. Each stops as soon as the band is out of its reach, and the
// bots after it do not play: the greedy player first, as it misses most often, then the planner and the random one.
WinRates ScreenRates(const TrialSetup& setup, const Band& band, int level, int runs, std::uint64_t seed) {
  WinRates rates{.runs = runs};
  (void)(ScreenBot(setup, level, Bot::greedy, band.greedyLow, band.greedyHigh, seed, rates) &&
         ScreenBot(setup, level, Bot::planner, band.planner, band.plannerHigh, seed, rates) &&
         ScreenBot(setup, level, Bot::random, 0, band.randomHigh, seed, rates));
  return rates;
}

// The rates of two sets of plays of one board as one. A bot that did not play in the second counts at its rate in the
// first.
WinRates Together(const WinRates& first, const WinRates& second) {
  WinRates both{.runs = first.runs + second.runs, .stuck = first.stuck + second.stuck};
  const auto joined = [&](int won, std::optional<int> more) {
    return more ? won + *more : won * both.runs / std::max(1, first.runs);
  };
  for (const auto& [bot, won] : first.won) {
    const auto more = second.won.find(bot);
    both.won[bot] = joined(won, more == second.won.end() ? std::nullopt : std::optional<int>(more->second));
  }
  if (first.wonWithBooster) both.wonWithBooster = joined(*first.wonWithBooster, second.wonWithBooster);
  return both;
}

std::string RatesText(const WinRates& rates) {
  std::string text;
  for (const Bot bot : {Bot::planner, Bot::greedy, Bot::random}) {
    const auto won = rates.won.find(bot);
    text += fmt::format(" {} {}", EnumName(bot), won == rates.won.end() ? "-" : fmt::format("{}%", rates.Percent(bot)));
    if (bot == Bot::planner && rates.wonWithBooster) text += fmt::format(" +booster {}%", rates.PercentWithBooster());
  }
  return text;
}

std::string MissText(int miss) { return miss == 0 ? "" : miss > 0 ? " (too easy)" : " (too hard)"; }

// The board chosen for the level: the first that the bots' win rates put inside its band, on `runs` plays and then on
// `confirm` more, else the closest. A board outside the band makes the next one a rung easier or harder.
std::optional<LevelFiles> ScreenLevel(const std::string& assets, int level, const LevelConfig& shipped,
                                      std::uint64_t seed, int runs, int confirm, int tries) {
  LevelPlan plan = PlanOf(level);
  const Band band = BandOf(level, plan.hard);
  std::optional<LevelFiles> chosen;
  int chosenBadness = 0;
  int plannerLosses = 0;
  for (int attempt = 0; attempt < std::max(1, tries); ++attempt) {
    auto files = MakeLevel(plan, seed + std::uint64_t(attempt) * 1000);
    if (!files) continue;
    if (runs == 0) return files;
    const TrialSetup setup = SetupFor(assets, *files, level, shipped);
    const std::uint64_t firstSeed = seed * 31 + 1;
    WinRates rates = ScreenRates(setup, band, level, runs, firstSeed);
    int miss = BandMiss(band, rates);
    std::string report = RatesText(rates);
    // A board that the first plays find inside the band is played again on fresh seeds, and so is one whose planner
    // has not yet lost: too few plays to tell a planner that wins nineteen in twenty from one that always wins. The
    // band then holds for all the plays together.
    Band unbeaten = band;
    unbeaten.plannerHigh = 100;
    const bool confirmed = (miss == 0 || BandMiss(unbeaten, rates) == 0) && confirm > 0;
    if (confirmed) {
      const WinRates more = ScreenRates(setup, band, level, confirm, firstSeed + std::uint64_t(runs));
      report += ", then" + RatesText(more);
      rates = Together(rates, more);
      miss = BandMiss(band, rates);
      report += ", together" + RatesText(rates);
    }
    std::cerr << fmt::format("level {} try {}: rung {}{}{}\n", level, attempt, plan.rung, report, MissText(miss));
    // Short of a board in the band, the closest that the planner wins, one that was confirmed before one that was
    // not: the campaign must be won. The planner plays a board that could be kept if it has not yet.
    int badness = (miss < 0 ? -3 * miss : miss) + (confirmed ? 0 : 5);
    if (!chosen || badness < chosenBadness) {
      // Whether the planner wins it: known from the plays so far, where it played or the confirmation's greedy player
      // missed after the first plays were all inside; else played now.
      bool plannerWins = true;
      if (rates.won.contains(Bot::planner)) {
        plannerWins = rates.Percent(Bot::planner) >= band.planner && rates.PercentWithBooster() >= band.withBooster;
      } else if (!confirmed) {
        WinRates planner{.runs = runs};
        plannerWins = ScreenBot(setup, level, Bot::planner, band.planner, 100, firstSeed, planner) &&
                      planner.PercentWithBooster() >= band.withBooster;
      }
      if (!plannerWins) badness += 1000;
    }
    if (!chosen || badness < chosenBadness) chosen = std::move(files), chosenBadness = badness;
    if (miss == 0) break;
    // The bots' misses say which way the knobs are off; a careful player who loses too often, or whom one booster
    // does not rescue, makes the next board easier, though only at its second miss on a rung, or its first on a hard
    // level, which the greedy player loses on any rung. Near the band, the next board keeps the knobs.
    // The ladder's rungs are small steps, so a wide miss climbs several at once.
    const int step = std::abs(miss) > 40 ? 3 : std::abs(miss) > 20 ? 2 : 1;
    if (confirmed && std::abs(miss) <= 10) continue;
    if (miss > 0) {
      plan = Nudged(plan, step);
    } else if (rates.Percent(Bot::greedy) < band.greedyLow) {
      plan = Nudged(plan, -step);
    } else if (plan.hard || ++plannerLosses % 2 == 0) {
      plan = Nudged(plan, -1);
    }
  }
  return chosen;
}

// Levels are screened side by side; each process writes its maps, and its table rows for this one to join.
int Generate(const std::string& assets, std::uint64_t seed, int runs, int confirm, int tries, int jobs,
             std::vector<int> toMake) {
  const LevelConfig shipped = ReadTable(assets);
  if (toMake.empty()) {
    for (int level = 1; level <= kLevelCount; ++level) toMake.push_back(level);
  }
  std::erase_if(toMake, [](int level) { return FindKept(level) || level < 1 || level > kLevelCount; });
  TempFolder rows;
  const bool made = SideBySide(jobs, int(toMake.size()), [&](int item) {
    const int level = toMake[std::size_t(item)];
    const auto files = ScreenLevel(assets, level, shipped, seed, runs, confirm, tries);
    if (!files) {
      std::cerr << fmt::format("level {}: no board could be made\n", level);
      return false;
    }
    // The maps join the asset folder with the table, at the end: until then the levels screened meanwhile read a
    // table whose rows and maps agree.
    WriteText(fmt::format("{}/{}.map", rows.Path(), level), files->mapID + "\n" + MapText(files->map));
    WriteText(fmt::format("{}/{}.json", rows.Path(), level), ConfigWriter::Write(files->subLevel).dump());
    return true;
  });
  if (!made) return 1;
  std::map<int, SubLevelConfig> subLevels;
  for (const int level : toMake) {
    subLevels[level] = ReadSubLevel(Json::parse(ReadText(fmt::format("{}/{}.json", rows.Path(), level))));
    const std::string map = ReadText(fmt::format("{}/{}.map", rows.Path(), level));
    const std::size_t end = map.find('\n');
    WriteText(fmt::format("{}/maps/{}.json", assets, map.substr(0, end)), map.substr(end + 1));
  }
  WriteText(assets + "/config/levels.json", TableText(LevelTable(subLevels, shipped)));
  return 0;
}

// How many of the measured levels of each band meet it.
struct BandTally {
  const char* name;
  int met = 0;
  int measured = 0;
  int levels = 0;
  // Levels with at least one group row of that difficulty.
  int withHardRows = 0;
  int withStuckRows = 0;
};

BandTally& TallyOf(std::array<BandTally, 4>& tallies, int level, bool hard) {
  if (hard) return tallies[3];
  return tallies[level <= 10 ? 0 : level <= 30 ? 1 : 2];
}

// The faults that the running game shows and, with `runs`, the bots' win rates on fresh seeds, measured side by side;
// then each level's line in order.
int Check(const std::string& assets, int runs, std::uint64_t firstSeed, int jobs, int from, int to, bool bands,
          const std::string& plot) {
  const Json table = Json::parse(ReadText(assets + "/config/levels.json"));
  to = std::min(to, int(table.at("LevelDatasConfig").size()));
  const TrialSetup setup{assets, {}};
  TempFolder found;
  const auto foundPath = [&found](int level) { return fmt::format("{}/{}.json", found.Path(), level); };
  SideBySide(jobs, std::max(0, to - from + 1), [&](int item) {
    const int level = from + item;
    Json result{{"faults", FaultsInGame(setup, level)}};
    if (runs > 0 && level > 1) {
      const WinRates rates = MeasureLevel(setup, level, runs, firstSeed);
      for (const auto& [bot, won] : rates.won) result["won"][EnumName(bot)] = won;
      if (rates.wonWithBooster) result["wonWithBooster"] = *rates.wonWithBooster;
      result["stuck"] = rates.stuck;
    }
    WriteText(foundPath(level), result.dump());
    return true;
  });

  bool broken = false;
  std::vector<int> outOfBand;
  std::vector<CurvePoint> curve;
  std::array<BandTally, 4> tallies{{{"levels 1-10"}, {"levels 11-30"}, {"levels 31-100"}, {"the hard levels"}}};
  for (int level = from; level <= to; ++level) {
    const SubLevelConfig sub =
        ReadSubLevel(table.at("LevelDatasConfig").at(std::size_t(level - 1)).at("SubLevelsConfig").at(0));
    LevelFacts facts = FactsOf(level, sub, ReadText(fmt::format("{}/maps/{}.json", assets, sub.MapDataID)));
    const Json result = Json::parse(ReadText(foundPath(level)), nullptr, false);
    if (result.is_discarded()) {
      facts.faults.push_back("the game could not play it");
    } else {
      for (const Json& fault : result.at("faults")) facts.faults.push_back(fault.get<std::string>());
    }
    std::string line = facts.Summary();
    BandTally& tally = TallyOf(tallies, level, facts.hard);
    ++tally.levels;
    tally.withHardRows += facts.hardRows > 0;
    tally.withStuckRows += facts.stuckRows > 0;
    CurvePoint& point = curve.emplace_back(CurvePoint{.level = level, .cars = facts.cars, .hard = facts.hard});
    if (!result.is_discarded() && result.contains("won")) {
      WinRates rates{.runs = runs, .stuck = result.at("stuck").get<int>()};
      for (const Bot bot : {Bot::planner, Bot::greedy, Bot::random})
        rates.won[bot] = result.at("won").at(EnumName(bot)).get<int>();
      if (result.contains("wonWithBooster")) rates.wonWithBooster = result.at("wonWithBooster").get<int>();
      point.planner = rates.Percent(Bot::planner);
      point.greedy = rates.Percent(Bot::greedy);
      point.random = rates.Percent(Bot::random);
      const int miss = BandMiss(ForFreshSeeds(BandOf(level, facts.hard)), rates);
      line += " |" + RatesText(rates) + (rates.stuck > 0 ? fmt::format(" stuck {}", rates.stuck) : "") + MissText(miss);
      if (rates.stuck > 0) facts.faults.push_back(fmt::format("{} runs were stuck", rates.stuck));
      ++tally.measured;
      tally.met += miss == 0;
      if (miss != 0) outOfBand.push_back(level);
    }
    std::cout << line << '\n';
    for (const std::string& fault : facts.faults) std::cout << "  broken: " << fault << '\n';
    broken = broken || !facts.faults.empty();
  }
  for (const BandTally& tally : tallies) {
    if (tally.measured > 0) {
      std::cout << fmt::format("{}: {} of {} meet the band, {} plays of each bot on each\n", tally.name, tally.met,
                               tally.measured, runs);
    }
  }
  for (const BandTally& tally : tallies) {
    if (tally.levels > 0) {
      std::cout << fmt::format("{}: {} of {} levels have Hard rows, {} have Stuck rows\n", tally.name,
                               tally.withHardRows, tally.levels, tally.withStuckRows);
    }
  }
  // The levels to remake, as `generate --levels` takes them.
  if (!outOfBand.empty()) std::cout << fmt::format("outside their band: {}\n", fmt::join(outOfBand, ","));
  if (!plot.empty()) WriteText(plot, DifficultyCurve(curve));
  if (from == 1 && to >= kLevelCount) {
    for (const std::string& fault : CampaignFaults(assets, table)) {
      std::cout << "broken: " << fault << '\n';
      broken = true;
    }
  }
  return broken || (bands && !outOfBand.empty()) ? 1 : 0;
}

// With `twice`, the run is played again from a new record and must come out the same, byte for byte.
int PlayThrough(const std::string& assets, int last, int tries, bool twice, std::uint64_t seed) {
  const Playthrough run = PlayCampaign(assets, last, Bot::planner, tries, seed);
  std::cout << ReportOf(run);
  if (!twice) return run.faults.empty() ? 0 : 1;
  const auto difference = FirstDifference(run, PlayCampaign(assets, last, Bot::planner, tries, seed));
  if (difference) std::cout << "broken: the second run parts from the first: " << *difference << '\n';
  return run.faults.empty() && !difference ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App parser("Makes and checks the levels of Purrking", "purrking-levels");
  parser.require_subcommand(1);
  std::string assets = Options{}.assets;
  parser.add_option("--assets", assets, "The asset folder to read and write");
  std::uint64_t seed = 1;
  int runs = 0, tries = 12, from = 1, to = kLevelCount;
  bool bands = false;
  CLI::App* generate = parser.add_subcommand("generate", "Writes the campaign's maps and level table");
  generate->add_option("--seed", seed, "The same seed gives the same campaign");
  generate->add_option("--runs", runs, "Plays of each bot that screen a board; 0 keeps the first board");
  generate->add_option("--tries", tries, "Boards tried for each level");
  std::vector<int> only;
  generate->add_option("--levels", only, "Makes only these levels again, keeping the others of the table")
      ->delimiter(',');
  int confirm = 0;
  generate->add_option("--confirm", confirm, "Plays of each bot on fresh seeds that a board inside its band must pass");
  int jobs = 3;
  generate->add_option("--jobs", jobs, "Levels screened side by side")->check(CLI::Range(1, 16));
  std::string seeds;
  generate->add_option("--seeds", seeds, "Runs each line of this seeds file in turn, as the shipped campaign was made");
  CLI::App* check = parser.add_subcommand("check", "Prints each level's facts and win rates; fails on a broken one");
  check->add_option("--runs", runs, "Plays of each bot on each level; 0 checks the structure only");
  check->add_option("--from", from, "The first level to check");
  check->add_option("--to", to, "The last level to check");
  std::uint64_t firstSeed = 1000;
  check->add_option("--first-seed", firstSeed, "The seed of each bot's first play on each level");
  check->add_option("--jobs", jobs, "Levels played side by side")->check(CLI::Range(1, 16));
  check->add_flag("--bands", bands, "Also fails when a win rate lies outside its band");
  std::string plot;
  check->add_option("--plot", plot, "Draws the difficulty curve into this SVG file");
  CLI::App* play = parser.add_subcommand("play", "The planner plays the campaign from a new record, by touches");
  int last = kLevelCount + 1, triesPerLevel = 3;
  play->add_option("--to", last, "The last level to win");
  play->add_option("--tries", triesPerLevel, "Tries of a level before the run fails");
  std::uint64_t playSeed = 1;
  play->add_option("--seed", playSeed, "The game's seed: another player's luck on the same campaign");
  bool twice = false;
  play->add_flag("--twice", twice, "Plays again from a new record and fails unless the log and record are the same");
  CLI11_PARSE(parser, argc, argv);
  if (play->parsed()) return PlayThrough(assets, last, triesPerLevel, twice, playSeed);
  if (generate->parsed() && !seeds.empty()) {
    for (const SeedRun& run : ReadSeedRuns(ReadText(seeds))) {
      std::cerr << fmt::format("seed {}, levels {}\n", run.seed,
                               run.levels.empty() ? "all" : fmt::format("{}", fmt::join(run.levels, ",")));
      if (Generate(assets, run.seed, run.runs, run.confirm, run.tries, jobs, run.levels) != 0) return 1;
    }
    return 0;
  }
  if (generate->parsed()) return Generate(assets, seed, runs, confirm, tries, jobs, only);
  return Check(assets, runs, firstSeed, jobs, from, to, bands, plot);
} catch (const std::exception& error) {
  std::cerr << "purrking-levels: " << error.what() << '\n';
  return 1;
}
