// A title and a message, for warnings and notices.
#pragma once

#include "framework/screens/gui_base.h"

namespace engine {
class Label;
}

class MessagePopup : public GUIBase {
 public:
  struct Data {
    std::string TitleId;
    std::string MessageId;
    // Carried for the callers; the popup closes only when asked.
    bool AutoClose = true;
    engine::Callback OnCloseAction;
    // With one, the popup has a button that runs it. That button leaves the popup open.
    engine::Callback OnOkAction;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  void OnCloseClicked();
  void OnOkClicked() { data.OnOkAction(); }

  engine::Ref<engine::Label> Title;
  engine::Ref<engine::Label> Message;
  engine::Ref<engine::Object> okButton;

 private:
  Data data;
};
