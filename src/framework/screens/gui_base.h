// The view of a screen or popup: its content and its logic. A GUIHandlerBase creates, shows and hides it.
#pragma once

#include <any>

#include "framework/prelude.h"

namespace GFramework::GUI {

class GUIHandlerBase;

// The screen's own `Data` record, or nothing.
using GUIParameter = std::any;

class GUIBase : public engine::Component {
 public:
  // An override calls TakeData, sets the screen up, and ends with this one.
  virtual bool Show(const GUIParameter& parameter);
  // A view closes itself with this. When others close it, it is called at the end of the transition.
  virtual void Hide();

  virtual void OnBeginShowing() {}
  virtual void OnEndShowing() {}
  virtual void OnBeginHidding() {}
  virtual void OnEndHidding() {}
  // The back key was pressed while this screen was the top one.
  virtual void OnBackKeyAndroid() {}

  void AddActionToAllButton(const engine::Callback& action);
  // Fits the canvas to the height of a screen that is wider than 9:16, and to the width of any other.
  void CheckScale();

  engine::Ref<GUIHandlerBase> handler;
  bool isCheckScale = true;

 protected:
  // Without a parameter the last data stay; a parameter of another type clears them.
  template <class Data>
  static void TakeData(const GUIParameter& parameter, Data& data) {
    if (!parameter.has_value()) return;
    const Data* given = std::any_cast<Data>(&parameter);
    data = given ? *given : Data{};
  }

 private:
  friend class GUIHandlerBase;

  // The hide under way was started by the view itself.
  bool selfHide = false;
};

}  // namespace GFramework::GUI

using GFramework::GUI::GUIBase;
using GFramework::GUI::GUIParameter;
