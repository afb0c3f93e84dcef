/*
 * Plays the trail on the home screen: the bar that fills with pieces, the reward tokens that fly
 * into a row, and their payout when the player claims. `Init` rebuilds the widget and, if new
 * pieces wait, shows the claim; the tap decides and saves the whole claim first, then
 * `ProgressStep` and `NextStep` take turns to animate it from that result. Filled steps become
 * tokens through `AddRewardAnim`, which stay unpaid until `PayNow` runs, be it from a claim, a
 * pause or the closing of the screen. The journal entries a token carries are removed only when it
 * is paid.
 */
#include "game/trail/reward_trail_event_ui.h"

#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "framework/utils/dates.h"
#include "framework/utils/utils.h"
#include "game/art/models/palette.h"
#include "game/config/game_config_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/reward_icon_config.h"
#include "game/trail/event_icon_config.h"
#include "game/trail/reward_alignment.h"
#include "game/trail/reward_trail_event_manager.h"

using namespace engine;

std::string RewardTrailEventUI::eventCountDown;

namespace {

// The number of coins drawn in a burst, whatever the reward is worth; the amount is paid once by
// `PayNow`.
constexpr int kBurstCoins = 7;

RewardTrailEventManager& Trail() { return *RewardTrailEventManager::Instance(); }
UserDataService& Player() { return *UserDataService::Instance(); }

std::string EventSprite(const RewardTrailEventBase& event) {
  const EvntIconDefine* row =
      GameConfigManager::Instance()->EventIconConfig->GetIncondefine(event.EventType, event.EventColor);
  // An event without a row in the icon table falls back to the cat icon.
  return row ? row->IconSprite : "icons/cat";
}

}  // namespace

Color EventTint(ItemColor color) { return models::TintOf(color); }

void RewardItemAnimUI::Update() {
  if (!startFollow || !targetTrans) return;
  // Covers a share of the remaining distance, so the token slows down as it nears its slot: at
  // speed 5 and a frame of 0.02 seconds it moves a tenth of the way. The clamp stops a long frame
  // from carrying it past the target.
  const float step = std::clamp(speed * DeltaTime(), 0.f, 1.f);
  GetObject().SetPosition(glm::mix(Position(), targetTrans->Position(), step));
}

void RewardItemAnimUI::Pop() {
  GetObject().SetLocalScale(targetScale * 1.25f);
  Tween().Scale(targetScale, 0.25f).Ease(Ease::OutBack);
}

void RewardItemAnimUI::SetRewardCount(int count) {
  // Adds to the count instead of replacing it, which is what lets tokens merge: x5 given another
  // 10 shows x15.
  rewarCount += count;
  RewarCountTxt->SetText(fmt::format("x{0}", rewarCount));
  Pop();
}

void RewardItemAnimUI::PlayTrailEffect(bool play) {
  if (!TrailEffect) return;
  if (play) {
    TrailEffect->Play();
  } else {
    TrailEffect->Stop();
  }
}

void RewardItemAnimUI::Fly(Vec3 target, float scale, float duration, Callback done) {
  Tween().Move(target, duration).Ease(Ease::InBack).OnComplete([done = std::move(done)] { done(); });
  Tween().Scale(scale, 0.35f).Ease(Ease::Linear);
}

// Sends the token to its slot, or to a token of the same kind that takes it in. `existing` is
// tested on landing, not at the start, because that token may be destroyed during the flight; this
// one then stays on its own.
void RewardItemAnimUI::DoFly(Object& target, Ref<RewardItemAnimUI> existing) {
  PlayTrailEffect(true);
  targetTrans = target;
  Fly(target.Position(), targetScale, 0.5f, {this, [this, existing] {
                                               PlayTrailEffect(false);
                                               if (existing) {
                                                 existing->SetRewardCount(rewarCount);
                                                 // The entries travel with the count, so the token
                                                 // that pays the sum also clears the journal for
                                                 // both.
                                                 std::ranges::move(journalEntries,
                                                                   std::back_inserter(existing->journalEntries));
                                                 journalEntries.clear();
                                                 // Its reward now belongs to the other token, so a
                                                 // late `PayNow` on this one must do nothing.
                                                 paid = true;
                                                 GetObject().Destroy();
                                                 return;
                                               }
                                               Pop();
                                               // Following starts only after landing, as `Update`
                                               // would otherwise pull against the flight. From then
                                               // on the token keeps up with its slot when the row
                                               // is laid out again.
                                               startFollow = true;
                                             }});
}

void RewardItemAnimUI::PayNow() {
  // Several paths can reach this for one token, such as the first coin landing, the end of the
  // burst and `PayAll`; the flag lets only the first of them pay.
  if (std::exchange(paid, true)) return;
  switch (rewardType) {
    case RewardType::Coin:
      Player().AddTicket(rewarCount, "");
      break;
    case RewardType::Jetpack:
      Player().AddBooster(ItemID::JETPACK, rewarCount);
      break;
    case RewardType::Sort:
      Player().AddBooster(ItemID::SORT, rewarCount);
      break;
    case RewardType::Shuffle:
      Player().AddBooster(ItemID::SHUFFLE, rewarCount);
      break;
    default:
      break;
  }
  // The entries go before the save below, so the added reward and the cleared journal are written
  // together. Left in place, an entry would still stand for a reward already paid.
  for (const int entry : std::exchange(journalEntries, {})) GrantJournal::Instance()->Remove(entry);
  Player().Save(/*force=*/true);
}

void RewardItemAnimUI::DoClaimed(Object& playButton, Object& coinBar) {
  if (std::exchange(claimed, true)) return;
  // The slot must let go of the token, or `Update` would drag it back during its flight to the
  // button.
  startFollow = false;
  if (rewardType == RewardType::Coin) {
    StartRoutine(CoinBurst(coinBar));
    return;
  }
  if (rewardType != RewardType::Jetpack && rewardType != RewardType::Sort && rewardType != RewardType::Shuffle) return;
  Fly(playButton.Position(), 1, 0.5f, {this, [this] {
                                         PayNow();
                                         GetObject().Destroy();
                                       }});
}

// Bursts the token into coins that fly to the bar. The token itself shrinks to nothing but stays
// alive, because the coins' callbacks use it.
Routine RewardItemAnimUI::CoinBurst(Ref<Object> coinBar) {
  const Vec3 from = Position();
  const std::vector<Vec2> points = Utils::GeneratePositionsAroundCenter(Vec2(from), 1, kBurstCoins);
  Tween().Scale(0, 0.25f);
  // Shared by the callbacks of all the coins, so that whichever lands first triggers the payment.
  auto first = std::make_shared<bool>(true);
  for (const Vec2& point : points) {
    // Checked for each coin, since the controller or the bar may go away while the routine waits.
    // The payment after the loop still happens.
    if (!controller || !coinBar) break;
    Object& coin = controller->SpawnCoinUI();
    coin.SetPosition(from);
    coin.SetLocalScale(0.7f);
    coin.SetActive(true);
    const Vec3 end = coinBar->Position();
    Tween(coin)
        .Sequence()
        .Append(Tween(coin).Move({point.x, point.y, from.z}, 0.2f))
        .Append(Tween(coin).Scale(1, 0.2f))
        .AppendInterval(0.25f)
        .Append(Tween(coin).Move(end, 0.5f).Ease(Ease::InBack))
        .AppendCallback([this, first, &coin] {
          if (std::exchange(*first, false)) PayNow();
          MessageBus::Annouce(Message(MessageBusType::PLAY_EFFECT_TICKET));
          coin.SetActive(false);
        });
    co_await Seconds(0.05f);
  }
  // A coin's steps add up to 0.2 + 0.2 + 0.25 + 0.5 = 1.15 seconds. The last coin starts 0.05 +
  // 1.2 = 1.25 seconds before the token is destroyed, so its callback still finds the token.
  co_await Seconds(1.2f);
  // Pays if no coin got as far as landing; otherwise the flag in `PayNow` makes this a no-op.
  PayNow();
  GetObject().Destroy();
}

// Creates a token at the reward icon and sends it to the row. While a token of the same kind waits
// there unclaimed, the new one flies into it and takes no slot: Coin x5 joined by Coin x10 ends as
// one x15.
void RewardItemAnimUIController::AddRewardAnim(RewardType type, const std::string& sprite, int count,
                                               int journalEntry) {
  RewardItemAnimUI& token = tokenTemplate(GetObject());
  // An entry of 0 means that the reward has no place in the journal.
  if (journalEntry) token.journalEntries.push_back(journalEntry);
  token.controller = *this;
  token.GetObject().SetPosition(RewardIconTrans->Position());
  token.rewardType = type;
  token.RewardIcon->SetSprite(sprite);
  token.SetRewardCount(count);
  Ref<RewardItemAnimUI> first;
  for (const Ref<RewardItemAnimUI>& listed : listItemUI) {
    if (listed.Get() != &token && listed && listed->rewardType == type) {
      first = listed;
      break;
    }
  }
  // Tokens that were claimed stay listed until the next reset, so a new one of that kind takes a slot of its own.
  const bool merged = std::ranges::any_of(
      listItemUI, [&](const Ref<RewardItemAnimUI>& listed) { return listed && listed->rewardType == type; });
  if (merged && first && !first->IsPaid() && !first->IsClaimed()) {
    Log("----> already have reward type this: {}", EnumName(type));
    token.DoFly(first->GetObject(), first);
    return;
  }
  Log("----> new reward type this: {}", EnumName(type));
  Object& slot = rewardAlignmentl->AddChild();
  // Listed before the flight begins, so `PayAll` and `ResetAll` reach the token while it is still
  // in the air.
  listItemUI.push_back(token);
  token.DoFly(slot, nullptr);
}

// Counts tokens that are claimed but still flying, as their reward is not paid yet.
// `PayWaitingRewards` needs this wider test, while the claim button uses `HasUnclaimedReward` so
// that it does not return for tokens already on their way.
bool RewardItemAnimUIController::HasWaitingReward() const {
  return std::ranges::any_of(listItemUI, [](const Ref<RewardItemAnimUI>& token) { return token && !token->IsPaid(); });
}

bool RewardItemAnimUIController::HasUnclaimedReward() const {
  return std::ranges::any_of(
      listItemUI, [](const Ref<RewardItemAnimUI>& token) { return token && !token->IsPaid() && !token->IsClaimed(); });
}

void RewardItemAnimUIController::DoClaimAllReward() {
  // Walks a copy, so a change to the list during a claim cannot upset the loop.
  for (const Ref<RewardItemAnimUI>& token : std::vector(listItemUI)) {
    if (token && !token->IsPaid()) token->DoClaimed(*ButtonPlayTrans, *CoinBarTrans);
  }
}

void RewardItemAnimUIController::PayAll() {
  for (const Ref<RewardItemAnimUI>& token : listItemUI) {
    if (token) token->PayNow();
  }
}

// Destroys the tokens without paying them, so whoever calls this has to run `PayAll` first if
// rewards still wait, as `PayWaitingRewards` does.
void RewardItemAnimUIController::ResetAll() {
  for (const Ref<RewardItemAnimUI>& token : listItemUI) {
    if (token) token->GetObject().Destroy();
  }
  listItemUI.clear();
  rewardAlignmentl->ResetAll();
}

// Reuses a coin that has landed, or makes a new one. The coin comes back inactive, and the caller
// must activate it before asking for another, or it would get the same one again.
Object& RewardItemAnimUIController::SpawnCoinUI() {
  for (const Ref<Object>& coin : listCointUI) {
    if (coin && !coin->ActiveSelf()) return *coin;
  }
  Object& coin = GetObject().AddChild("Coin");
  coin.Add<Image>("icons/coin");
  RectTransform::Of(coin).SetSize({90, 90});
  coin.SetActive(false);
  listCointUI.push_back(coin);
  return coin;
}

void RewardTrailEventUI::Start() {
  // Must be stored before `Init`, which puts the badge back to this place after a claim has moved
  // it onto the event icon.
  badgeHome = FrangmentIcon->GetObject().LocalPosition();
  RewardTrailUpdateTimeSO::AddListener(this, &RewardTrailEventUI::UpdateTime);
  RewardTrailReloadEventSO::AddListener(this, &RewardTrailEventUI::Init);
  Init();
}

void RewardTrailEventUI::OnDestroy() {
  // The two events outlive this widget, so it has to leave them or they would call a destroyed
  // object.
  RewardTrailUpdateTimeSO::RemoveListener({this, &RewardTrailEventUI::UpdateTime});
  RewardTrailReloadEventSO::RemoveListener({this, &RewardTrailEventUI::Init});
}

// Rewards earned but not yet claimed are not lost with the home screen, nor when the game is put away.
void RewardTrailEventUI::OnEnable() {
  World::Current().OnPause.Add(this, [this](bool paused) {
    if (paused) PayWaitingRewards();
  });
}

void RewardTrailEventUI::OnDisable() {
  World::Current().OnPause.Remove(this);
  PayWaitingRewards();
}

void RewardTrailEventUI::PayWaitingRewards() {
  // At shutdown the player service may be gone before this widget is disabled.
  if (!UserDataService::IsInstanceValid()) return;
  if (!rewardItemAnimUIController || !rewardItemAnimUIController->HasWaitingReward()) return;
  rewardItemAnimUIController->PayAll();
  rewardItemAnimUIController->ResetAll();
  ClaimRewardButton->SetActive(false);
  UserDataService::Instance()->Save(/*force=*/true);
}

void RewardTrailEventUI::ShowProgress(int current, int require) {
  ProgressTXT->SetText(fmt::format("{0}/{1}", current, require));
  RewardProgress->SetMaxValue(1);
  // The bar runs from 0 to 1 whatever the step needs, so 7 of 10 sets it to 0.7. A need of 0 shows
  // an empty bar and avoids the division.
  RewardProgress->SetValue(require > 0 ? float(current) / float(require) : 0.f);
}

void RewardTrailEventUI::OutOfContent(bool outOfContent) {
  WaitNextConTentTrans->SetActive(outOfContent);
  Bar->SetActive(!outOfContent);
}

void RewardTrailEventUI::Init() {
  OutOfContent(false);
  BG_ClaimFragment->SetActive(false);
  ClaimFragmentButton->SetActive(false);
  // Tokens can outlast a rebuild, so the button follows what is still unclaimed instead of being
  // hidden like the other claim parts.
  ClaimRewardButton->SetActive(rewardItemAnimUIController->HasUnclaimedReward());
  FrangmentIcon->GetObject().SetLocalScale(0);
  FragmentCountTXT->GetObject().SetLocalScale(1);
  RewardIcon->GetObject().SetLocalScale(1);
  TapToClaimTrans->SetActive(false);
  isPlayingAnim = false;
  currentEventData = Trail().CurrentEvent();
  currentRewardData =
      currentEventData ? currentEventData->GetRewardTrailUnlockInOrder(Player().CurrentRewardOrder()) : nullptr;
  // Without an event, without a step for the player's order or with the ladder finished, the
  // widget shows only the notice that waits for more content.
  if (!currentEventData || !currentRewardData || Player().IsClaimAllReward()) {
    OutOfContent(true);
    return;
  }
  FrangmentIcon->GetObject().SetLocalPosition(badgeHome);
  RewardProgress->SetValue(0);
  RewardIcon->SetSprite(RewardSprite(currentRewardData->RewardType));
  const std::string sprite = EventSprite(*currentEventData);
  EventIcon->SetSprite(sprite);
  EventIcon->SetColor(EventTint(currentEventData->EventColor));
  FrangmentIcon->SetSprite(sprite);
  FrangmentIcon->SetColor(EventIcon->GetColor());
  if (Trail().IsUpdateFragment()) {
    // Shows the state before the new pieces, so that the claim can animate them: with 12 on
    // record, 5 of them new, and a step of 10 the bar starts at 7/10.
    ShowProgress(RewardTrailEventManager::FragmentsBeforeAdd(Player().CurrentFragment(), Player().LastFragmentAdd,
                                                             currentRewardData->FragmentRequire),
                 currentRewardData->FragmentRequire);
    isPlayingAnim = true;
    ShowClaim();
    return;
  }
  ShowProgress(Player().CurrentFragment(), currentRewardData->FragmentRequire);
  // Reached only when no pieces wait to be claimed, so the popup does not cover the claim.
  if (GameService::Instance()->IsNeedShowEvent()) OnEventClicked();
}

void RewardTrailEventUI::OnEventClicked() {
  if (Trail().IsIneEvent()) GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_RewardTrailEventPopupHandler);
}

void RewardTrailEventUI::CheckNewEvent() { Trail().Init(); }

void RewardTrailEventUI::ResetAll() { rewardItemAnimUIController->ResetAll(); }

void RewardTrailEventUI::PlayFragmentParticle() {
  if (!FragmentParticle) return;
  FragmentParticle->Clear();
  FragmentParticle->Play();
}

void RewardTrailEventUI::ShowClaim() {
  Log("---> show claim fragment");
  BG_ClaimFragment->SetActive(true);
  totalFragmentClaim = Trail().FrangmentColleted();
  FragmentCountTXT->SetText(fmt::format("x{0}", totalFragmentClaim));
  isMultiReward = IsMultiReward();
  Object& badge = FrangmentIcon->GetObject();
  // The claim button appears at the end of this sequence, so a tap cannot arrive while the screen
  // transition or the badge's growth is running.
  Tween(badge)
      .Sequence()
      .AppendInterval(2 * GameService::delayForTransition)
      .Append(Tween(badge).Scale(2, 0.25f).Ease(Ease::Linear))
      .AppendCallback([this] {
        TapToClaimTrans->SetActive(true);
        TapToClaimTrans->SetLocalScale(0);
        Tween(*TapToClaimTrans).Scale(1, 0.25f).Ease(Ease::OutBack);
        ClaimFragmentButton->SetActive(true);
      });
}

void RewardTrailEventUI::OnClaimFragmentClicked() {
  // Once a tap is taken, the button is switched off below, so a second tap ends here and the claim
  // is not decided twice.
  if (!ClaimFragmentButton->ActiveSelf()) return;
  Log("---> claim fragment clicked ");
  // Decided and saved before any animation, so a game closed halfway loses the show but not the
  // progress; the rewards wait in the journal.
  DecideClaim();
  TapToClaimTrans->SetActive(false);
  FragmentCountTXT->GetObject().SetLocalScale(0);
  ClaimFragmentButton->SetActive(false);
  Object& badge = FrangmentIcon->GetObject();
  Tween(badge).Move(EventIcon->Position(), 1).Ease(Ease::InBack);
  Tween(badge).Scale(1, 1).Ease(Ease::InBack).OnComplete([this] {
    PlayFragmentParticle();
    FrangmentIcon->GetObject().SetLocalScale(0);
    ProgressStep({this, &RewardTrailEventUI::NextStep});
  });
}

void RewardTrailEventUI::DecideClaim() {
  UserDataService& player = Player();
  // Copied before `DecideSteps` writes the player's fragments.
  const int lastAdd = player.LastFragmentAdd;
  claim = {};
  shownSteps = 0;
  // Cleared at once, so a rebuild during the animation does not offer the same pieces again.
  Trail().SetUpdateFragment(false);
  if (!currentEventData) return;
  claim = Trail().DecideSteps(*currentEventData, lastAdd);
  // This one save writes the moved record and the new journal entries together, as `DecideSteps`
  // leaves saving to its caller.
  player.Save(/*force=*/true);
}

// The bar fills each step that the claim filled, in turn, then the one it stopped in.
void RewardTrailEventUI::ProgressStep(Callback next) {
  isEnough = shownSteps < claim.progress.completed.size();
  fragmentRequire = currentRewardData->FragmentRequire;
  // A claim that held 7 and gained 5 against steps of 10 and 20 runs twice: first from 7 to 10 of
  // 10, then from 0 to 2 of 20. Only the first pass starts from `claim.before`.
  currentFragment = isEnough ? fragmentRequire : claim.progress.fragment;
  fragmentBeforeAdd = float(shownSteps == 0 ? claim.before : 0);
  currentProcess = std::min(fragmentRequire, currentFragment);
  Object& icon = RewardIcon->GetObject();
  Tween(icon).Scale(1, 0.225f).Delay(0.1f).Ease(Ease::OutBack);
  Tween()
      .Value(fragmentBeforeAdd, float(currentProcess), sliderAnimDuration,
             [this](float value) {
               fragmentBeforeAdd = value;
               ShowProgress(int(value), fragmentRequire);
             })
      .Delay(0.1f)
      .Ease(Ease::Linear)
      .OnComplete([this, next = std::move(next)] {
        // The running value is cut to a whole number on its way, so the final count is set exactly
        // here.
        ShowProgress(currentProcess, fragmentRequire);
        if (isEnough) {
          RewardIcon->GetObject().SetLocalScale(0);
          Log("---> claim : {}", EnumName(currentRewardData->RewardType));
        }
        next();
      });
}

// Runs after each fill of the bar. A filled step hands its reward to a token and the bar moves on
// to the next step; a step that was only partly filled ends the claim.
void RewardTrailEventUI::NextStep() {
  if (!isEnough) {
    EndClaim();
    return;
  }
  RewardProgress->SetValue(0);
  // Uses the finished step and its journal entry, so it must stay ahead of the lines that advance
  // `shownSteps` and `currentRewardData`.
  rewardItemAnimUIController->AddRewardAnim(currentRewardData->RewardType, RewardIcon->Sprite(),
                                            currentRewardData->RewardValue, claim.entries[shownSteps]);
  ++shownSteps;
  currentRewardData = currentEventData->GetRewardTrailUnlockInOrder(currentRewardData->Order + 1);
  // The step just filled was the last of the ladder, so there is nothing left for the bar to show.
  if (!currentRewardData) {
    Log("---> no more reward");
    EndClaim();
    OutOfContent(true);
    return;
  }
  RewardIcon->SetSprite(RewardSprite(currentRewardData->RewardType));
  // Goes on while filled steps remain to be shown or pieces are left over for the step the trail
  // stopped in.
  if (shownSteps < claim.progress.completed.size() || claim.progress.fragment > 0) {
    ProgressStep({this, &RewardTrailEventUI::NextStep});
    return;
  }
  // A step filled exactly: the next one starts empty.
  RewardIcon->GetObject().SetLocalScale(1);
  ShowProgress(0, currentRewardData->FragmentRequire);
  EndClaim();
}

void RewardTrailEventUI::EndClaim() {
  isPlayingAnim = false;
  Trail().SetUpdateFragment(false);
  // The claim button comes back only now, with the tokens of this claim in the row.
  ClaimRewardButton->SetActive(rewardItemAnimUIController->HasUnclaimedReward());
  BG_ClaimFragment->SetActive(false);
}

bool RewardTrailEventUI::IsMultiReward() {
  const std::vector<int> require = currentEventData->FragmentRequires();
  const int current = Player().CurrentRewardOrder();
  // On the last step at most one reward can be earned, so the answer is no without counting.
  if (current >= int(require.size())) return false;
  // The steps that the new pieces alone would fill.
  numberRewardPassed = int(FillOrders(require, current, 0, totalFragmentClaim).completed.size());
  Log("---> multy reward: {}", numberRewardPassed);
  // With the player on the first of two steps of 10 and 20, 35 new pieces fill both and the answer
  // is yes; 15 fill only the first.
  return numberRewardPassed > 1;
}

void RewardTrailEventUI::OnClaimRewardClicked() {
  Log("---> claim reward clicked ");
  ClaimRewardButton->SetActive(false);
  BG_ClaimFragment->SetActive(false);
  // Marks the tokens as claimed right away, so the rebuild that `Init` sets off below finds
  // nothing unclaimed and keeps the button hidden while they fly.
  rewardItemAnimUIController->DoClaimAllReward();
  Trail().Init();
}

void RewardTrailEventUI::UpdateTime(std::chrono::seconds remaining) {
  const bool running = !Player().IsClaimAllReward() && Player().IsRewardTrailEventStart();
  // The text is kept in the static even when the label is inactive, so the latest countdown can be
  // read without it.
  eventCountDown = running ? Utils::TransferTime(remaining) : "-d -h -m";
  if (EndEventTimerTxt && EndEventTimerTxt->IsActiveAndEnabled()) EndEventTimerTxt->SetText(eventCountDown);
}
