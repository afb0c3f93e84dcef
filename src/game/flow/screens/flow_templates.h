// The looks of the screens of the game's flow.
#pragma once

// Declares one builder per screen over forward declarations, so a caller needs no screen's full
// header. BuildMainScreen is defined in main_screen_template.cpp, the others in
// flow_templates.cpp.
class BannerAdsBackGround;
class LoadingAds_Screen;
class LoadingGame_Screen;
class Main_Screen;
class MessagePopup;
class Settings_Popup;
class Transition_Screen;

void BuildLoadingGameScreen(LoadingGame_Screen& screen);
void BuildMainScreen(Main_Screen& screen);
void BuildTransitionScreen(Transition_Screen& screen);
void BuildSettingsPopup(Settings_Popup& screen);
void BuildLoadingAdsScreen(LoadingAds_Screen& screen);
void BuildBannerAdsBackGround(BannerAdsBackGround& screen);
void BuildMessagePopup(MessagePopup& screen);
