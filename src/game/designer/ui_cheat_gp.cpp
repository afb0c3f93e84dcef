/*
 * Lays a small cheat panel over a level and connects its controls to the game's services. Of finds
 * or builds the panel; Start or InitCheat then sets isActive and runs Init, which fills the fields
 * and attaches the listeners. Changes of level or part go through SetLevel, which limits, stores
 * and announces them and, for the step and Replay buttons, starts the level. Whether the panel and
 * the HUD are visible is held in World::Local rather than in the component, and the camera mode in
 * the player prefs.
 */
#include "game/designer/ui_cheat_gp.h"

#include "engine/ui/canvas_group.h"
#include "framework/device/screen_fit.h"
#include "framework/events/message_bus.h"
#include "framework/services/ads_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/text.h"
#include "game/config/game_config_manager.h"
#include "game/config/level_config.h"
#include "game/designer/developer_widgets.h"
#include "game/designer/ui_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

constexpr Vec2 kSmall{130, 120};
constexpr Vec2 kField{170, 110};

// A labelled number field between a step down and a step up.
Ref<InputField> Stepper(ui::Node rows, std::string_view label, std::string name, ui::Click down, ui::Click up) {
  // Label, field and two buttons take 120 + 170 + 130 + 130 = 550, and three gaps of 14 make 592
  // of the row's 600.
  const ui::Node row = ui::Row(rows, 14).Size(600, 120);
  ui::Text(row, label, 44).Size(120, 120);
  Ref<InputField> field(devkit::Field(row, std::move(name), kField, InputField::Content::Integer, "1"));
  ui::Button(row, "<", theme::Blue, std::move(down), kSmall);
  ui::Button(row, ">", theme::Blue, std::move(up), kSmall);
  return field;
}

// Fills the references that Init and ApplyShow use without a null check, so it has to run before
// either.
void BuildOverlay(Object& root, UICheatGP& cheat) {
  root.Add<Canvas>(UICheatGP::kSortingOrder);
  root.Add<CanvasHelper>();
  const ui::Node safe = ui::SafeArea(root);
  // Placed beside the body, not inside it: ApplyShow stops touches on the body, and this button
  // must go on answering.
  cheat.HideButton = ui::RoundButton(safe, "icons/gear", theme::Purple, ON_CLICK(cheat, OnHidePanelClicked), 120)
                         .At(anchor::kBottomLeft, 80, 1020)
                         .Named("HideButton");
  // Small, and low on the left, so that the lot and the lines stay in view.
  const ui::Node body = ui::Box(safe, 640, 980).Scale(0.72f).At(anchor::kBottomLeft, 250, 560);
  body.Add<CanvasGroup>();
  cheat.Body = body;
  // Hidden until EnableGreenBG turns it on.
  cheat.GreenBG = ui::Image(body, "kit/rounded", 640, 980).Tint(theme::Green.base).Alpha(0.35f).Hidden();
  ui::Image(body, "kit/rounded", 640, 980).Tint(theme::kNight).Alpha(0.55f);
  const ui::Node rows = ui::Column(body, 14).At(0, 0);

  cheat.LevelInputField = Stepper(rows, "Level", "UICheatGP.LevelInputField", ON_CLICK(cheat, OnPrevLevelClicked),
                                  ON_CLICK(cheat, OnNextLevelClicked));
  cheat.SubLevelInputField = Stepper(rows, "Part", "UICheatGP.SubLevelInputField",
                                     ON_CLICK(cheat, OnPrevSubLevelClicked), ON_CLICK(cheat, OnNextSubLevelClicked));

  const ui::Node play = ui::Row(rows, 20).Size(600, 120);
  ui::Button(play, "Replay", theme::Orange, ON_CLICK(cheat, OnReplayClicked), {280, 120});
  cheat.WinButton = ui::Button(play, "Win", theme::Green, ON_CLICK(cheat, Win), {280, 120});

  const ui::Node coins = ui::Row(rows, 20).Size(600, 120);
  // Takes free text, which the listener in Init parses; a negative number is meaningful, as it
  // spends tickets.
  cheat.CoinInputField =
      Ref(devkit::Field(coins, "UICheatGP.CoinInputField", {280, 110}, InputField::Content::Text, "0"));
  ui::PriceButton(coins, "Coins", theme::Gold, ON_CLICK(cheat, OnclickAddCoint), {280, 120});

  const ui::Node load = ui::Column(rows, 14).Size(600, 254);
  // Both rows share one group, so that Init can switch them together; its height is 120 + 14 +
  // 120.
  cheat.LoadConfigGroup = load;
  const ui::Node range = ui::Row(load, 14).Size(600, 120);
  ui::Text(range, "Maps", 44).Size(120, 120);
  cheat.ReloadConfigMinLevelInputField = Ref(
      devkit::Field(range, "UICheatGP.ReloadConfigMinLevelInputField", kField, InputField::Content::Integer, "from"));
  cheat.ReloadConfigMaxLevelInputField =
      Ref(devkit::Field(range, "UICheatGP.ReloadConfigMaxLevelInputField", kField, InputField::Content::Integer, "to"));
  const ui::Node reload = ui::Row(load, 20).Size(600, 120);
  ui::Button(reload, "Sheets", theme::Purple, ON_CLICK(cheat, OnReloadLevelConfigClicked), {280, 120});
  ui::Button(reload, "Maps", theme::Purple, ON_CLICK(cheat, OnReloadMapClicked), {280, 120});

  cheat.HideUIToggle = Ref(devkit::SwitchRow(rows, "UICheatGP.HideUIToggle", "HUD", 600));
  const ui::Node camera = ui::Row(rows, 20).Size(600, 120);
  cheat.CameraModeDropDown = Ref(devkit::Choice(camera, "UICheatGP.CameraModeDropDown", {380, 110}));
  ui::Button(camera, "Clear", theme::Red, ON_CLICK(cheat, OnClickClear), {200, 120});
}

std::optional<int> WholeNumber(const std::string& text) { return Utils::ParseInt(text); }

}  // namespace

namespace {

// Two types with the same body, because World::Local is asked by type: a single one would tie the
// panel's visibility to the HUD's.
struct ShowCache {
  bool value = true;
};
struct ShowUICache {
  bool value = true;
};

}  // namespace

bool& UICheatGP::IsShowCache() { return World::Local<ShowCache>().value; }
bool& UICheatGP::IsShowUICache() { return World::Local<ShowUICache>().value; }

// The key must match the one in SetCameraMode; 0, the first choice of the dropdown, stands in
// until a mode is stored.
int UICheatGP::CameraMode() { return PlayerPrefsHelper::GetInt("UIConfig_CameraMode", 0); }

void UICheatGP::SetCameraMode(int mode) {
  PlayerPrefsHelper::SetInt("UIConfig_CameraMode", mode);
  PlayerPrefsHelper::Save();
}

// A panel found under the level is returned as it is, so repeated calls do not stack panels.
UICheatGP& UICheatGP::Of(Object& level) {
  if (UICheatGP* cheat = level.GetInChildren<UICheatGP>()) return *cheat;
  Object& root = level.AddChild("UICheatGP");
  UICheatGP& cheat = root.Add<UICheatGP>();
  BuildOverlay(root, cheat);
  return cheat;
}

// Start and InitCheat both overwrite isActive, so the one that runs last decides.
void UICheatGP::Start() {
  isActive = UIConfig::IsEnableCreativeMode();
  Init();
}

void UICheatGP::InitCheat(bool active) {
  isActive = active;
  Init();
}

// May run more than once, which is why each listener list is cleared before its listener is added;
// otherwise one edit would act twice. An inactive panel returns early, with its fields and
// listeners untouched.
void UICheatGP::Init() {
  GetObject().SetActive(isActive);
  if (!isActive) return;
  ApplyShow();
  LoadConfigGroup->SetActive(GameConfigManager::Instance()->EnableLoadMap);
  const GameService& game = *GameService::Instance();
  const UserDataService& player = *UserDataService::Instance();
  ReloadConfigMaxLevelInputField->SetText(std::to_string(game.GetMaxLevelReloadConfig()));
  ReloadConfigMinLevelInputField->SetText(std::to_string(game.GetMinLevelReloadConfig()));
  CoinInputField->SetText("0");
  LevelInputField->SetText(std::to_string(player.CurrentLevel()));
  // Parts are stored from 0 and shown from 1: a stored 2 reads "3", and the listener below takes
  // the 1 off again.
  SubLevelInputField->SetText(std::to_string(player.CurrentSubLevel() + 1));

  LevelInputField->onEndEdit.Clear();
  // Typing stores the level without starting it; Replay then plays it. Text that is no whole
  // number changes nothing.
  LevelInputField->onEndEdit.Add(this, [this](const std::string& text) {
    if (auto level = WholeNumber(text)) SetLevel(*level, UserDataService::Instance()->CurrentSubLevel(), false);
  });
  SubLevelInputField->onEndEdit.Clear();
  SubLevelInputField->onEndEdit.Add(this, [this](const std::string& text) {
    if (auto sub = WholeNumber(text)) SetLevel(UserDataService::Instance()->CurrentLevel(), *sub - 1, false);
  });
  HideUIToggle->onValueChanged.Clear();
  // The choice is remembered even while there is no HUD; ApplyShowUI can apply it later.
  HideUIToggle->onValueChanged.Add(this, [](bool show) {
    IsShowUICache() = show;
    if (GamePlay_UI* hud = GamePlay_UI::Instance()) show ? hud->ShowUI() : hud->HideUI();
  });
  ReloadConfigMaxLevelInputField->onEndEdit.Clear();
  ReloadConfigMaxLevelInputField->onEndEdit.Add(this, [](const std::string& text) {
    if (auto level = WholeNumber(text)) GameService::Instance()->SetMaxLevelReloadConfig(*level);
  });
  ReloadConfigMinLevelInputField->onEndEdit.Clear();
  ReloadConfigMinLevelInputField->onEndEdit.Add(this, [](const std::string& text) {
    if (auto level = WholeNumber(text)) GameService::Instance()->SetMinLevelReloadConfig(*level);
  });
  CoinInputField->onEndEdit.Clear();
  // Only remembers the amount; the Coins button spends or adds it. Text that does not parse resets
  // both the amount and the field to 0.
  CoinInputField->onEndEdit.Add(this, [this](const std::string& text) {
    const auto amount = WholeNumber(text);
    coinAdd = amount.value_or(0);
    if (!amount) CoinInputField->SetText("0");
  });
  // The leading :: picks the enum, since inside this class CameraMode names the static function.
  CameraModeDropDown->SetOptions(Utils::EnumToListString<::CameraMode>());
  CameraModeDropDown->SetValueWithoutNotify(CameraMode());
  CameraModeDropDown->onValueChanged.Clear();
  CameraModeDropDown->onValueChanged.Add(this, [this](int mode) {
    // Set without notifying, so that the listener does not set itself off.
    CameraModeDropDown->SetValueWithoutNotify(mode);
    SetCameraMode(mode);
  });
  // Comes after the listener is attached, so that a change announced here reaches the HUD as well.
  HideUIToggle->SetIsOn(IsShowUICache());
}

// Only ever hides: when the cache says to show, or the panel is inactive, the HUD is left as it
// is.
void UICheatGP::ApplyShowUI() {
  if (!isActive || IsShowUICache()) return;
  if (GamePlay_UI* hud = GamePlay_UI::Instance()) hud->HideUI();
}

void UICheatGP::SetLevel(int level, int subLevel, bool isPlay) {
  // The inner max keeps the upper bound at 1 or more, as std::clamp requires a range that is not
  // reversed.
  level = std::clamp(level, 1, std::max(1, GameConfigManager::Instance()->LevelConfig->MaxLevel()));
  const int lastSub = GameService::Instance()->CurrentLevelData().TotalSubLevel() - 1;
  // The max is applied last, so a lastSub of -1 still gives 0. With a lastSub of 2, a request for
  // 5 becomes 2 and shows as "3".
  subLevel = std::max(0, std::min(subLevel, lastSub));
  // Writes the limited values back, so the fields show what is stored and not what was typed.
  LevelInputField->SetText(std::to_string(level));
  SubLevelInputField->SetText(std::to_string(subLevel + 1));
  UserDataService& player = *UserDataService::Instance();
  player.SetCurrentLevel(level);
  player.SetCurrentFakeLevel(level);
  player.SetCurrentSubLevel(subLevel);
  player.Save(/*force=*/true);
  // Announced after the new values are set and saved, so that receivers who read the player's data
  // find them.
  MessageBus::Annouce(MessageBusType::UPDATE_LEVELDATA);
  if (isPlay) StartRoutine(IPlayLater());
}

// Starts the level as a new game half a second after the change, also when Replay asked for it.
Routine UICheatGP::IPlayLater() {
  co_await Seconds(0.5f);
  GameService::Instance()->PlayGame(/*isReplay=*/false);
}

// Both level steps go to the first part. SetLevel holds the ends: stepping down from level 1
// starts level 1 again.
void UICheatGP::OnNextLevelClicked() { SetLevel(UserDataService::Instance()->CurrentLevel() + 1, 0, true); }
void UICheatGP::OnPrevLevelClicked() { SetLevel(UserDataService::Instance()->CurrentLevel() - 1, 0, true); }

void UICheatGP::OnNextSubLevelClicked() {
  // Past the last part the step moves on to the next level.
  if (GameService::Instance()->CurrentSublevelData().IsEnd) {
    OnNextLevelClicked();
    return;
  }
  const UserDataService& player = *UserDataService::Instance();
  SetLevel(player.CurrentLevel(), player.CurrentSubLevel() + 1, true);
}

// From the first part this goes to the first part of the level before, not its last: level 4 part
// 1 leads to level 3 part 1.
void UICheatGP::OnPrevSubLevelClicked() {
  const UserDataService& player = *UserDataService::Instance();
  if (player.CurrentSubLevel() > 0) {
    SetLevel(player.CurrentLevel(), player.CurrentSubLevel() - 1, true);
  } else {
    OnPrevLevelClicked();
  }
}

// Uses the stored level and part, not the text of the fields.
void UICheatGP::OnReplayClicked() {
  const UserDataService& player = *UserDataService::Instance();
  SetLevel(player.CurrentLevel(), player.CurrentSubLevel(), true);
}

void UICheatGP::Win() {
  // Does nothing while no level manager exists.
  if (LevelManager* level = LevelManager::Instance()) level->Win();
}

void UICheatGP::OnclickAddCoint() {
  // The sign picks the call, and both get a positive amount: -30 uses 30 tickets. Zero does
  // nothing.
  if (coinAdd > 0) {
    UserDataService::Instance()->AddTicket(coinAdd, "cheat");
  } else if (coinAdd < 0) {
    UserDataService::Instance()->UseTicket(-coinAdd, "cheat");
  }
}

void UICheatGP::OnReloadLevelConfigClicked() { GameService::Instance()->ReloadLevelConfig(); }
void UICheatGP::OnReloadMapClicked() { GameService::Instance()->ReloadMapDataConig(); }

void UICheatGP::OnClickClear() {
  // Wipes the stored prefs as a whole, the camera mode included, and saves at once so that the
  // deletion lasts.
  PlayerPrefsHelper::DeleteAll();
  PlayerPrefsHelper::Save();
}

void UICheatGP::EnableGreenBG(bool enable) {
  // GreenBG is unset until BuildOverlay has run, hence the check.
  if (GreenBG) GreenBG->SetActive(enable);
}

void UICheatGP::OnHidePanelClicked() {
  IsShowCache() = !IsShowCache();
  ApplyShow();
}

// Hides by fading, not by deactivating as Init does. Alpha alone would leave an unseen panel that
// still takes touches, so the body's group also stops interacting and lets touches through to the
// level.
void UICheatGP::ApplyShow() {
  if (!Body->Get<CanvasGroup>()) Body->Add<CanvasGroup>();
  auto& group = *Body->Get<CanvasGroup>();
  group.alpha = IsShowCache() ? 1 : 0;
  group.interactable = IsShowCache();
  group.blocksTouches = IsShowCache();
  // The hide button fades with the rest but still answers, to bring the overlay back.
  if (!HideButton->Get<CanvasGroup>()) HideButton->Add<CanvasGroup>();
  HideButton->Get<CanvasGroup>()->alpha = IsShowCache() ? 1 : 0;
}
