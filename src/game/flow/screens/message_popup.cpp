/*
 * Fills the popup from the data passed to Show and routes its buttons to the callbacks carried
 * there.
 */
#include "game/flow/screens/message_popup.h"

#include "engine/ui/label.h"

bool MessagePopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  Title->SetText(data.TitleId);
  Message->SetText(data.MessageId);
  okButton->SetActive(bool(data.OnOkAction));
  return GUIBase::Show(parameter);
}

void MessagePopup::OnCloseClicked() {
  // Taken out of the data before it runs, so a second close cannot run it again.
  std::exchange(data.OnCloseAction, nullptr)();
  Hide();
}
