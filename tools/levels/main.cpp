#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "drive/temp_folder.h"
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
TrialSetup SetupFor(const std::string& assets, const LevelFiles& files, int level, const Json& shipped) {
  Json table = shipped;
  Json& list = table.at("LevelDatasConfig");
  while (int(list.size()) < level)
    list.push_back({{"Level", int(list.size()) + 1}, {"SubLevelsConfig", {files.subLevel}}});
  list[std::size_t(level - 1)] = {{"Level", level}, {"SubLevelsConfig", {files.subLevel}}};
  return {assets,
          {{"config/levels.json", TableText(table)}, {fmt::format("maps/{}.json", files.mapID), MapText(files.map)}}};
}

// The bots' win rates, each bot stopped as soon as its band is missed: the planner first, then the random player.
WinRates ScreenRates(const TrialSetup& setup, int level, bool hard, int runs, std::uint64_t seed) {
  const Band band = BandOf(level, hard);
  WinRates rates{.runs = runs};
  rates.won = {{Bot::planner, 0}, {Bot::greedy, 0}, {Bot::random, 0}};
  const auto allowed = [runs](int percent) { return runs - (runs * percent + 99) / 100; };
  const auto scaled = [runs](int won, int played) { return played == 0 ? 0 : won * runs / played; };
  int played = 0;
  const auto count = [&](Bot bot, int losses) {
    rates.won[bot] = CountWins(setup, level, bot, runs, seed, losses, rates.stuck);
    played = std::min(runs, rates.won[bot] + losses + 1);
    rates.won[bot] = scaled(rates.won[bot], played);
  };
  count(Bot::planner, allowed(band.planner));
  if (rates.Percent(Bot::planner) < band.planner) return rates;
  count(Bot::greedy, runs);
  if (rates.Percent(Bot::greedy) < band.greedyLow || rates.Percent(Bot::greedy) > band.greedyHigh) return rates;
  rates.won[Bot::random] = CountWins(setup, level, Bot::random, runs, seed, runs, rates.stuck);
  return rates;
}

// The board chosen for the level: the first one that the bots' win rates put inside its band, else the closest.
std::optional<LevelFiles> ScreenLevel(const std::string& assets, int level, const Json& shipped, std::uint64_t seed,
                                      int runs, int tries) {
  LevelPlan plan = PlanOf(level);
  std::optional<LevelFiles> chosen;
  int chosenMiss = 0;
  for (int attempt = 0; attempt < std::max(1, tries); ++attempt) {
    auto files = MakeLevel(plan, seed + std::uint64_t(attempt) * 1000);
    if (!files) continue;
    if (runs == 0) return files;
    const WinRates rates = ScreenRates(SetupFor(assets, *files, level, shipped), level, plan.hard, runs, seed * 31 + 1);
    const int miss = BandMiss(level, plan.hard, rates);
    std::cerr << fmt::format("level {} try {}: rung {} planner {}% greedy {}% random {}%{}\n", level, attempt,
                             plan.rung, rates.Percent(Bot::planner), rates.Percent(Bot::greedy),
                             rates.Percent(Bot::random),
                             miss == 0  ? ""
                             : miss > 0 ? " too easy"
                                        : " too hard");
    // Short of a board in the band, one that the planner wins beats one that it loses.
    const auto badness = [](int miss) { return miss < 0 ? -3 * miss : miss; };
    if (!chosen || badness(miss) < badness(chosenMiss)) chosen = *files, chosenMiss = miss;
    if (miss == 0) break;
    plan = Nudged(plan, (miss > 0 ? 1 : -1) * (std::abs(miss) > 30 ? 2 : 1));
  }
  return chosen;
}

// Levels are screened by `jobs` processes side by side; each writes its maps, and its table rows for this one to join.
int Generate(const std::string& assets, std::uint64_t seed, int runs, int tries, int jobs, std::vector<int> toMake) {
  const Json shipped = Json::parse(ReadText(assets + "/config/levels.json"));
  if (toMake.empty()) {
    for (int level = 1; level <= kLevelCount; ++level) toMake.push_back(level);
  }
  std::erase_if(toMake, [](int level) { return FindKept(level) || level < 1 || level > kLevelCount; });
  TempFolder rows;
  const auto make = [&](int job) {
    for (std::size_t i = std::size_t(job); i < toMake.size(); i += std::size_t(jobs)) {
      const int level = toMake[i];
      const auto files = ScreenLevel(assets, level, shipped, seed, runs, tries);
      if (!files) {
        std::cerr << fmt::format("level {}: no board could be made\n", level);
        return 1;
      }
      WriteText(fmt::format("{}/maps/{}.json", assets, files->mapID), MapText(files->map));
      WriteText(fmt::format("{}/{}.json", rows.Path(), level), files->subLevel.dump());
    }
    return 0;
  };
  std::vector<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a screening process");
    if (child == 0) _exit(make(job));
    children.push_back(child);
  }
  bool failed = false;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) return 1;
  std::map<int, Json> made;
  for (const int level : toMake) made[level] = Json::parse(ReadText(fmt::format("{}/{}.json", rows.Path(), level)));
  WriteText(assets + "/config/levels.json", TableText(LevelTable(made, shipped)));
  return 0;
}

int Check(const std::string& assets, int runs, int from, int to, bool bands, const std::string& plot) {
  const Json table = Json::parse(ReadText(assets + "/config/levels.json"));
  bool broken = false;
  bool outOfBand = false;
  std::vector<CurvePoint> curve;
  for (int level = from; level <= to && level <= int(table.at("LevelDatasConfig").size()); ++level) {
    const Json& sub = table.at("LevelDatasConfig").at(std::size_t(level - 1)).at("SubLevelsConfig").at(0);
    const std::string mapID = sub.at("MapDataID").get<std::string>();
    const Json map = Json::parse(ReadText(fmt::format("{}/maps/{}.json", assets, mapID)));
    LevelFacts facts = FactsOf(level, sub, map);
    const TrialSetup setup{assets, {}};
    for (std::string& fault : FaultsInGame(setup, level)) facts.faults.push_back(std::move(fault));
    std::string line = facts.Summary();
    CurvePoint& point = curve.emplace_back(CurvePoint{.level = level, .cars = facts.cars, .hard = facts.hard});
    if (runs > 0 && level > 1) {
      const WinRates rates = MeasureLevel(setup, level, runs, 1000);
      point.planner = rates.Percent(Bot::planner);
      point.greedy = rates.Percent(Bot::greedy);
      point.random = rates.Percent(Bot::random);
      const int miss = BandMiss(level, facts.hard, rates);
      line += fmt::format(" | planner {}% greedy {}% random {}%{}{}", rates.Percent(Bot::planner),
                          rates.Percent(Bot::greedy), rates.Percent(Bot::random),
                          rates.stuck > 0 ? fmt::format(" stuck {}", rates.stuck) : "",
                          miss == 0  ? ""
                          : miss > 0 ? " (too easy)"
                                     : " (too hard)");
      if (rates.stuck > 0) facts.faults.push_back(fmt::format("{} runs were stuck", rates.stuck));
      outOfBand = outOfBand || miss != 0;
    }
    std::cout << line << '\n';
    for (const std::string& fault : facts.faults) std::cout << "  broken: " << fault << '\n';
    broken = broken || !facts.faults.empty();
  }
  if (!plot.empty()) WriteText(plot, DifficultyCurve(curve));
  if (from == 1 && to >= kLevelCount) {
    for (const std::string& fault : CampaignFaults(assets, table)) {
      std::cout << "broken: " << fault << '\n';
      broken = true;
    }
  }
  return broken || (bands && outOfBand) ? 1 : 0;
}

int PlayThrough(const std::string& assets, int last, int tries) {
  const Playthrough run = PlayCampaign(assets, last, Bot::planner, tries);
  for (std::size_t k = 0; k < run.visits.size(); ++k) {
    const Visit& visit = run.visits[k];
    std::string earned;
    for (const std::string& what : EarnedOn(visit, k == 0 ? nullptr : &run.visits[k - 1])) {
      earned += (earned.empty() ? "" : ", ") + what;
    }
    std::string boosters;
    for (const std::string& booster : visit.unlockedBoosters) boosters += " " + booster;
    std::string buildings;
    for (const std::string& building : visit.buildings) buildings += (buildings.empty() ? "" : ", ") + building;
    std::cout << fmt::format("level {:3} won in {} {:5} coins, {:5} earned, boosters:{}; {}; earned: {}\n", visit.level,
                             visit.tries == 1 ? "one try, " : fmt::format("{} tries,", visit.tries), visit.coins,
                             visit.coinsEarned, boosters.empty() ? " none" : boosters, buildings,
                             earned.empty() ? "coins only" : earned);
  }
  for (const std::string& line : EconomyOf(run)) std::cout << line << '\n';
  for (const std::string& fault : run.faults) std::cout << "broken: " << fault << '\n';
  return run.faults.empty() ? 0 : 1;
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
  int jobs = 3;
  generate->add_option("--jobs", jobs, "Levels screened side by side")->check(CLI::Range(1, 16));
  CLI::App* check = parser.add_subcommand("check", "Prints each level's facts and win rates; fails on a broken one");
  check->add_option("--runs", runs, "Plays of each bot on each level; 0 checks the structure only");
  check->add_option("--from", from, "The first level to check");
  check->add_option("--to", to, "The last level to check");
  check->add_flag("--bands", bands, "Also fails when a win rate lies outside its band");
  std::string plot;
  check->add_option("--plot", plot, "Draws the difficulty curve into this SVG file");
  CLI::App* play = parser.add_subcommand("play", "The planner plays the campaign from a new record, by touches");
  int last = kLevelCount + 1, triesPerLevel = 3;
  play->add_option("--to", last, "The last level to win");
  play->add_option("--tries", triesPerLevel, "Tries of a level before the run fails");
  CLI11_PARSE(parser, argc, argv);
  if (play->parsed()) return PlayThrough(assets, last, triesPerLevel);
  if (generate->parsed()) return Generate(assets, seed, runs, tries, jobs, only);
  return Check(assets, runs, from, to, bands, plot);
} catch (const std::exception& error) {
  std::cerr << "purrking-levels: " << error.what() << '\n';
  return 1;
}
