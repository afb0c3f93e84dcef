/*
 * Screen ids are positions in listHandler, and Find turns an id with no handler into null. Popups
 * opened through ShowGUIQueue take turns: the open one is noted in popupQueueShowed, later ones
 * wait in popupQueues with their parameters, and HideGUIQueue brings up the next. Update hands the
 * back key to at most one view, picked from the sorted list that VisibleScreens builds.
 */
#include "framework/screens/gui_manager.h"

#include <algorithm>

using namespace engine;

namespace GFramework::GUI {

void GUIManagerBase::SetHandler(int index, GUIHandlerBase& handler) {
  // Growing to index + 1 leaves empty entries for the ids skipped over; Find reports them as null,
  // just like an id past the end.
  if (index >= int(listHandler.size())) listHandler.resize(index + 1);
  listHandler[index] = handler;
}

GUIHandlerBase* GUIManagerBase::Find(int index) const {
  return index >= 0 && index < int(listHandler.size()) ? listHandler[index].Get() : nullptr;
}

void GUIManagerBase::ShowGUI(int index, const GUIParameter& parameter) {
  if (auto* handler = Find(index)) handler->Show(parameter);
}

// Brings up no waiting popup; that is left to HideGUIQueue.
void GUIManagerBase::HideGUI(int index) {
  if (const auto shown = std::ranges::find(popupQueueShowed, index); shown != popupQueueShowed.end()) {
    popupQueueShowed.erase(shown);
  }
  if (auto* handler = Find(index)) handler->Hide();
}

void GUIManagerBase::ShowGUIQueue(int index, const GUIParameter& parameter) {
  if (!Find(index)) return;
  // A queued popup that closed itself some other way must not hold up every later one.
  std::erase_if(popupQueueShowed, [this](int shown) { return !IsOpen(shown); });
  // With popup 3 open, a request for 5 waits here until HideGUIQueue(3) takes it out.
  if (!popupQueueShowed.empty()) return popupQueues.push_back({index, parameter});
  popupQueueShowed.push_back(index);
  ShowGUI(index, parameter);
}

void GUIManagerBase::HideGUIQueue(int index) {
  HideGUI(index);
  if (popupQueues.empty()) return;
  // Moved out before pop_front destroys the entry, and off the queue before Show runs, so a call
  // back into the queue does not meet it again.
  const PopupQueueData next = std::move(popupQueues.front());
  popupQueues.pop_front();
  popupQueueShowed.push_back(next.Index);
  // It follows the one that closed, however that was closed.
  if (auto* handler = Find(next.Index)) handler->Show(next.Datas, /*byItself=*/true);
}

void GUIManagerBase::CloseAll(const std::vector<int>& listExceptIndex) {
  // Emptied before the first Hide, so a HideGUIQueue call made in answer to a closing screen finds
  // nothing to bring up.
  popupQueues.clear();
  popupQueueShowed.clear();
  for (int index = 0; index < int(listHandler.size()); ++index) {
    if (IsOpen(index) && std::ranges::count(listExceptIndex, index) == 0) Find(index)->Hide();
  }
}

bool GUIManagerBase::IsShowed(int index) const { return Find(index) && Find(index)->IsShowed(); }
bool GUIManagerBase::IsOpen(int index) const { return Find(index) && Find(index)->IsOpen(); }
// The first test keeps an id without a handler from matching a view whose handler is null.
bool GUIManagerBase::IsGUI(int index, const GUIBase& view) const { return Find(index) && view.handler == Find(index); }

bool GUIManagerBase::HasGUIShowed() const {
  return std::ranges::any_of(listHandler, [](const auto& handler) { return handler && handler->IsShowed(); });
}

std::vector<Ref<GUIHandlerBase>> GUIManagerBase::VisibleScreens() const {
  std::vector<Ref<GUIHandlerBase>> visible;
  for (const auto& handler : listHandler) {
    if (handler && (handler->IsOpen() || handler->Status() == GUIStatus::Hiding)) visible.push_back(handler);
  }
  // Stable, so screens of equal order stay in id order: ids 1, 2, 3 with orders 5, 0, 5 come out
  // as 2, 1, 3.
  std::ranges::stable_sort(visible, {}, [](const auto& handler) { return handler->settings.sortingOrder; });
  return visible;
}

// A popup that is still zooming in already covers those beneath it, so the key must not reach them.
GUIHandlerBase* GUIManagerBase::TopForBackKey() const {
  GUIHandlerBase* top = nullptr;
  for (const auto& handler : VisibleScreens()) {
    // The list runs from bottom to top, so the last match wins. Screens that are Hiding are in the
    // list but fail IsOpen.
    if (handler->IsOpen() && handler->settings.processBackKey) top = handler.Get();
  }
  return top;
}

bool GUIManagerBase::IsGUIOnTop(std::string_view guiName) const {
  const GUIHandlerBase* top = TopForBackKey();
  if (!top || !top->IsShowed() || top->guiName != guiName) return false;
  Log("--layer gui on top : {}", top->settings.sortingOrder);
  return true;
}

// The top screen is chosen once, before any closes, so that one press never closes two.
void GUIManagerBase::Update() {
  if (!World::Current().input.backPressed) return;
  if (isCoveredByOverlay && isCoveredByOverlay()) return;
  const GUIHandlerBase* top = TopForBackKey();
  // Given the top's own name, IsGUIOnTop comes down to asking whether it is fully Showed; a press
  // during its opening transition is dropped.
  if (top && IsGUIOnTop(top->guiName)) top->GetGUI()->OnBackKeyAndroid();
}

}  // namespace GFramework::GUI
