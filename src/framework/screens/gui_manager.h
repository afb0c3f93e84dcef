// Opens and closes screens by id, keeps the one queue of popups that must not overlap, and routes the back key.
#pragma once

#include <deque>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "framework/screens/gui_name.h"
#include "framework/singleton.h"

namespace GFramework::GUI {

class GUIManagerBase : public SingletonMono<GUIManagerBase> {
 public:
  template <class View>
  void AddScreen(int index, void (*build)(View&), GUISettings settings) {
    SetHandler(index, GetObject().Add<GUIHandler<View>>(build, std::move(settings)));
  }

  // An id without a handler is ignored.
  void ShowGUI(int index, const GUIParameter& parameter = {});
  void HideGUI(int index);
  // Shows the popup now, or when those queued before it have been closed with HideGUIQueue.
  void ShowGUIQueue(int index, const GUIParameter& parameter = {});
  void HideGUIQueue(int index);
  // Empties the queue too.
  void CloseAll(const std::vector<int>& listExceptIndex = {});
  void CloseAll(int exceptIndex) { CloseAll(std::vector{exceptIndex}); }

  bool IsShowed(int index) const;
  // Showing or Showed.
  bool IsOpen(int index) const;
  bool HasGUIShowed() const;
  bool IsGUI(int index, const GUIBase& view) const;
  bool IsGUIOnTop(std::string_view guiName) const;

  template <class Handler = GUIHandlerBase>
  Handler* GetHandler(int index) const {
    return dynamic_cast<Handler*>(Find(index));
  }
  template <class View>
  View* GetGUI(int index) const {
    return Find(index) ? Find(index)->GetGUI<View>() : nullptr;
  }
  // The screens that are on display, closing ones included, from bottom to top.
  std::vector<engine::Ref<GUIHandlerBase>> VisibleScreens() const;

  void Update() override;

  // True while something that is no screen, such as an advert, covers them all: the back key is its own then.
  std::function<bool()> isCoveredByOverlay;

 private:
  struct PopupQueueData {
    int Index = 0;
    GUIParameter Datas;
  };

  void SetHandler(int index, GUIHandlerBase& handler);
  GUIHandlerBase* Find(int index) const;
  GUIHandlerBase* TopForBackKey() const;

  std::vector<engine::Ref<GUIHandlerBase>> listHandler;
  std::deque<PopupQueueData> popupQueues;
  std::vector<int> popupQueueShowed;
};

using GUIManager = GUIManagerBase;

}  // namespace GFramework::GUI

using GFramework::GUI::GUIManagerBase;
