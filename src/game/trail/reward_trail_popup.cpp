/*
 * Fills and builds the two screens of the reward trail, the ladder of steps and its help page. The
 * build functions at the end create the nodes and store references to them in the screen's fields,
 * so they must run before a Show writes through those fields. Refresh takes the running event from
 * the manager and the progress from the player's data and hands each step to a row. The row
 * compares its order with the player's current one to choose its look. The head above the ladder
 * then shows the current step, while titles and help pages are looked up in the config by the kind
 * of event.
 */
#include "game/trail/reward_trail_popup.h"

#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/dates.h"
#include "game/art/kit.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/reward_icon_config.h"
#include "game/trail/reward_alignment.h"
#include "game/trail/reward_trail_event_manager.h"
#include "game/trail/reward_trail_event_ui.h"

using namespace engine;

void RewarTrailTutorialSO::Read(const ConfigReader& in) {
  READ_FIELDS(in, EventType, Step_1_sprite, Step_2_sprite, Step_3_sprite, Step_1_Mess, Step_2_Mess, Title);
}

// Folds every kind but CatEvent into Car4SeatEvent before the search, so an entry stored under
// another car kind is never returned. The first match wins, and null means that there is no page
// for that kind.
const RewarTrailTutorialSO* RewarTrailTutorialConfig::GetTutorialData(RewardTrailEventType type) const {
  const RewardTrailEventType kind =
      type == RewardTrailEventType::CatEvent ? RewardTrailEventType::CatEvent : RewardTrailEventType::Car4SeatEvent;
  for (const RewarTrailTutorialSO& help : rewarTrailTutorialSOs) {
    if (help.EventType == kind) return &help;
  }
  return nullptr;
}

void RewarTrailTutorialConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, rewarTrailTutorialSOs);
  // Tests with the same lookup that the screens use, so an entry that the lookup cannot reach does
  // not count as present.
  in.Check(GetTutorialData(RewardTrailEventType::CatEvent) && GetTutorialData(RewardTrailEventType::Car4SeatEvent),
           "the help needs a page for cats and one for cars");
}

void RewardTrailItemState::SetState(State state) {
  lineDown->SetActive(state != State::Inactive);
  dotActive->SetActive(state == State::Active);
  dotClaimed->SetActive(state == State::Claimed);
  icon->SetActive(state != State::Claimed);
}

// Keeps a copy of the step, so a later Refresh does not depend on the event's list.
void RewardTrailItemUI::Init(const RewardTrailUnlockInOrder& step) {
  data = step;
  Refresh();
}

void RewardTrailItemUI::Refresh() {
  const int current = UserDataService::Instance()->CurrentRewardOrder();
  const bool allClaimed = UserDataService::Instance()->IsClaimAllReward();
  using State = RewardTrailItemState::State;
  // With the current order at 4, steps 1 to 3 are claimed, 4 is active and 5 onward are inactive.
  // The flag is tested first because the last step would otherwise look active if the current
  // order still named it after its claim.
  itemState->SetState(allClaimed || data.Order < current ? State::Claimed
                      : data.Order == current            ? State::Active
                                                         : State::Inactive);
  itemOrder->SetText(std::to_string(data.Order));
  itemCount->SetText(std::to_string(data.RewardValue));
  itemIcon->SetSprite(RewardSprite(data.RewardType));
  // Brings back a row that the popup hid while an event with fewer steps was shown.
  SetActive(true);
}

bool RewardTrailEventPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  // Writes the contents before the screen is shown, and stores the order that the scroll below
  // uses.
  Refresh();
  const bool shown = GUIBase::Show(parameter);
  ScroolToTargetGroup(currentRewardOrder);
  return shown;
}

void RewardTrailEventPopup::Refresh() {
  const UserDataService& player = *UserDataService::Instance();
  const RewardTrailEventBase* event = RewardTrailEventManager::Instance()->CurrentEvent();
  std::string countdown = RewardTrailEventUI::EventCountDown();
  // Before the first tick of the countdown, the time left is read here.
  if (countdown.empty() && event) {
    // The time is held at zero, so 5 seconds past the end gives -5 and is shown as 0.
    const auto left = RewardTrailEventManager::Instance()->GetDayEndEvent() - Utils::UtcNow();
    countdown = Utils::TransferTime(std::max(left, std::chrono::seconds(0)));
  }
  EventCountDownTXT->SetText(countdown);
  currentRewardOrder = player.CurrentRewardOrder();
  // The conditional makes a vector of its own, which the reference keeps alive through the loop.
  // Without an event it is empty, and every row gets hidden.
  const auto& steps = event ? event->ListRewardUnlockInOrder() : std::vector<RewardTrailUnlockInOrder>{};
  // The rows are a fixed set used again for each event. With ten rows and 7 steps, indexes 0 to 6
  // are filled and 7 to 9 are hidden.
  for (int i = 0; i < int(rewardTrailItemUIs.size()); ++i) {
    if (i < int(steps.size())) {
      rewardTrailItemUIs[i]->Init(steps[i]);
    } else {
      rewardTrailItemUIs[i]->SetActive(false);
    }
  }
  // No running event counts as complete too. That is why event can be used without a null test
  // after the return below.
  const bool complete = player.IsClaimAllReward() || !event;
  ProgressGroup->SetActive(!complete);
  CompleteEventTrans->SetActive(complete);
  if (complete) return;
  const RewardTrailUnlockInOrder* step = event->GetRewardTrailUnlockInOrder(currentRewardOrder);
  // Without a step for the current order, the head keeps the icons and the bar it had.
  if (!step) return;
  RewardIcon->SetSprite(RewardSprite(step->RewardType));
  // An icon missing from the config leaves the sprite as it was, but the tint is still set.
  if (const auto* icon =
          GameConfigManager::Instance()->EventIconConfig->GetIncondefine(event->EventType, event->EventColor)) {
    EventIcon->SetSprite(icon->IconSprite);
  }
  EventIcon->SetColor(EventTint(event->EventColor));
  // With 3 fragments of a step that needs 5, the bar runs to 5 and stands at 3, and the text reads
  // "3/5".
  RewardProgress->SetMaxValue(float(step->FragmentRequire));
  RewardProgress->SetValue(float(player.CurrentFragment()));
  ProgressTXT->SetText(fmt::format("{0}/{1}", player.CurrentFragment(), step->FragmentRequire));
  if (const auto* help = GameConfigManager::Instance()->RewarTrailTutorialConfig->GetTutorialData(event->EventType)) {
    Title->SetText(help->Title);
  }
}

void RewardTrailEventPopup::ScroolToTargetGroup(int order) {
  // Orders count from 1 and rows from 0, so order 1 is row 0. The range is tested before the row
  // is read: with ten rows, 0 and 11 both end here, as does a row that is hidden.
  if (order < 1 || order > int(rewardTrailItemUIs.size()) || !rewardTrailItemUIs[order - 1]->IsActiveAndEnabled())
    return;
  // Refresh may just have shown or hidden rows, so the layout is brought up to date before the
  // scroll goes by their places.
  UpdateLayout();
  Log("---> scroll to :{}", rewardTrailItemUIs[order - 1]->GetObject().name);
  scrollRect->ScrollTo(rewardTrailItemUIs[order - 1]->GetObject());
}

void RewardTrailEventPopup::OnCloseClicked() {
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_RewardTrailEventPopupHandler);
}

void RewardTrailEventPopup::OnTutorialClicked() {
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_TutorialEventRewardTrailHandler);
}

bool TutorialEventRewardTrail::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  const RewardTrailEventBase* event = RewardTrailEventManager::Instance()->CurrentEvent();
  // The page can open without a running event and then shows the help for cats.
  const auto kind = event ? event->EventType : RewardTrailEventType::CatEvent;
  if (const auto* help = GameConfigManager::Instance()->RewarTrailTutorialConfig->GetTutorialData(kind)) {
    Step_1_Image->SetSprite(help->Step_1_sprite);
    Step_2_Image->SetSprite(help->Step_2_sprite);
    Step_3_Image->SetSprite(help->Step_3_sprite);
    Title->SetText(help->Title);
    Step_1_mess->SetText(help->Step_1_Mess);
    Step_2_mess->SetText(help->Step_2_Mess);
  }
  // Only the first picture takes the event's colour.
  if (event) {
    Step_1_Image->SetColor(EventTint(event->EventColor));
  }
  return GUIBase::Show(parameter);
}

namespace {

// Builds one row without its data: the order serves only to name the node, and Init later writes
// the numeral, the reward and the state.
RewardTrailItemUI& StepRow(ui::Node list, int order) {
  const ui::Node row = ui::Box(list, 860, 150).Named(fmt::format("Step{}", order));
  auto& item = row.Add<RewardTrailItemUI>();
  auto& state = row.Add<RewardTrailItemState>();
  item.itemState = state;
  // Centred 75 below the row's middle, on the lower edge of a row 150 high, so the line reaches
  // toward the next dot. It is made before the dot, which therefore covers its upper end.
  state.lineDown = ui::Image(row, {}, 18, 160).At(anchor::kLeft, 90, -75).Tint(theme::Green.base);
  const ui::Node dot = ui::Box(row, 110, 110).At(anchor::kLeft, 90, 0);
  // The grey disc has no switch and is what an inactive step shows. The orange one lies over it
  // and under the numeral.
  ui::Image(dot, theme::Grey.Sprite("round"), 110, 110);
  state.dotActive = ui::Image(dot, theme::Orange.Sprite("round"), 110, 110);
  item.itemOrder = ui::Text(dot, "", 50).Size(80, 60);
  // A claimed step shows its tick over its numeral.
  const ui::Node claimed = ui::Image(dot, theme::Green.Sprite("round"), 110, 110);
  ui::Icon(claimed, "icons/tick", 70);
  state.dotClaimed = claimed;
  const ui::Node cell = ui::Image(row, "kit/cell", 560, 130).At(60, 0);
  state.icon = ui::Box(cell, 10, 10);
  item.itemIcon = ui::Icon(cell, "icons/coin", 100).At(anchor::kLeft, 80, 4);
  item.itemCount = ui::CreamText(cell, "", 56).Size(260, 80).At(60, 0);
  return item;
}

}  // namespace

void BuildRewardTrailEventPopup(RewardTrailEventPopup& screen) {
  const ui::Popup popup(screen, {.title = "Reward Trail", .ribbon = theme::Green, .size = {1040, 1380}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  ui::RoundButton(popup, "icons/question", theme::Blue, ON_CLICK(screen, OnTutorialClicked), 110)
      .At(anchor::kTopLeft, 80, -80);
  screen.Title = ui::CreamText(popup, "", 48).Size(760, 60).At(anchor::kTop, 0, -180);

  const ui::Node head = ui::Box(popup, 860, 120).At(anchor::kTop, 0, -270);
  screen.ProgressGroup = head;
  screen.EventIcon = ui::Icon(head, "icons/cat", 120).At(anchor::kLeft, 60, 0);
  const ui::Node bar = ui::ProgressBar(head, theme::Green, 560, 70).At(20, 0);
  screen.RewardProgress = bar;
  screen.ProgressTXT = bar;
  screen.RewardIcon = ui::Icon(head, "icons/coin", 110).At(anchor::kRight, -50, 0);
  // Takes the same place as the head above. Refresh shows exactly one of the two.
  const ui::Node done = ui::Image(popup, "kit/inset", 800, 120).At(anchor::kTop, 0, -270);
  ui::CreamText(done, "Every step is yours! A new trail comes soon.", 46).Stretch(Insets::All(20)).Wrap();
  screen.CompleteEventTrans = done;

  const ui::Node timer = ui::Pill(popup, "icons/clock", "", 380).At(anchor::kTop, 0, -390);
  screen.EventCountDownTXT = timer;

  const ui::Node window = ui::Box(popup, 900, 790).At(0, -165);
  const ui::Node list = ui::ScrollList(window, 10, 10);
  // The node returned by ScrollList takes the rows, so the view that scrolls them is looked up
  // from the window around it.
  screen.scrollRect = window.GetObject().GetInChildren<ScrollView>();
  // Pushed in rising order, because the scroll finds a step's row by its order less one. Ten rows
  // are also the most steps that the ladder can show.
  for (int order = 1; order <= 10; ++order) screen.rewardTrailItemUIs.push_back(StepRow(list, order));
}

void BuildTutorialEventRewardTrail(TutorialEventRewardTrail& screen) {
  const ui::Popup popup(screen, {.title = "How it works", .ribbon = theme::Blue, .size = {920, 1240}});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  screen.Title = ui::CreamText(popup, "", 52).Size(760, 80).At(anchor::kTop, 0, -190);
  const ui::Node steps = ui::Row(popup, 40).At(0, 160);
  // Takes the screen's field by reference and fills it, so Show can later change the picture.
  const auto step = [&](Ref<Image>& image) {
    const ui::Node cell = ui::Image(steps, "kit/card", 220, 260);
    image = ui::Icon(cell, "icons/cat", 170);
  };
  step(screen.Step_1_Image);
  step(screen.Step_2_Image);
  step(screen.Step_3_Image);
  screen.Step_1_mess = ui::CreamText(popup, "", 48).Size(740, 130).Wrap().At(0, -90);
  screen.Step_2_mess = ui::CreamText(popup, "", 48).Size(740, 130).Wrap().At(0, -230);
  popup.Button("Got it", theme::Green, ON_CLICK(screen, OnCloseClicked));
}
