/*
 * Implements the board's outward ports without any real screen, advert or sound. Each fake is also
 * an engine component, so a test can attach it to a scene object. Commands are appended to public
 * lists or counted, and queries answer from public fields. A test sets those fields beforehand and
 * reads the lists and counters afterwards; setters with a matching query write the field that the
 * query returns.
 */
#pragma once
// Collaborators of the board that record what they are asked: the screens
// controller, the advert controller, analytics, audio and the victory roll.

#include <string>
#include <vector>

#include "engine/component.h"
#include "play/ads_port.h"
#include "play/analytics_port.h"
#include "play/audio_port.h"
#include "play/screens_port.h"
#include "play/victory_roll_port.h"

namespace play::testing {

class FakeScreens : public engine::Component, public ScreensPort {
public:
    std::vector<bool> helpButtonStates;
    std::vector<bool> darkThemes;
    std::vector<std::string> noMoreMove;
    std::vector<int> shopOrders;
    int rateShown = 0;
    bool popup = false;
    // What levelShowRate() answers until SetLevelShowRate or the test changes it.
    int showRateLevel = 1000;
    // What timeShowRate() returns. ShowRate() raises rateShown and leaves this alone, so a test
    // that needs the two to agree must set it.
    int shownRates = 0;
    bool clicked = false;
    bool fromRate = false;
    bool autoRate = false;
    int networkErrors = 0;
    int noInternetShown = 0;

    void SetHelpButtonState(bool enabled) override { helpButtonStates.push_back(enabled); }
    void SetDarkTheme(bool dark) override { darkThemes.push_back(dark); }
    bool PopupShowing() const override { return popup; }
    // The view is copied into a string, so the record outlives the caller's text.
    void ShowNoMoreMove(std::string_view message) override { noMoreMove.emplace_back(message); }
    void ShowRate() override { ++rateShown; }
    void SetShopButtonSortingOrder(int order) override { shopOrders.push_back(order); }
    int levelShowRate() const override { return showRateLevel; }
    void SetLevelShowRate(int level) override { showRateLevel = level; }
    int timeShowRate() const override { return shownRates; }
    bool rateClicked() const override { return clicked; }
    void SetRateClicked(bool value) override { clicked = value; }
    void ShowNetworkError() override { ++networkErrors; }
    void NoInternet() override { ++noInternetShown; }
    bool outFromRate() const override { return fromRate; }
    void SetOutFromRate(bool value) override { fromRate = value; }
    bool rateAuto() const override { return autoRate; }
    void SetRateAuto(bool value) override { autoRate = value; }

    // Only the latest request counts; before the first request the answer is false.
    bool HelpButtonsOn() const { return !helpButtonStates.empty() && helpButtonStates.back(); }
};

class FakeAds : public engine::Component, public AdsPort {
public:
    // By default an interstitial is ready and adverts are not turned off; showing one changes
    // neither.
    bool ready = true;
    bool adFree = false;
    int interstitials = 0;
    std::vector<bool> banners;

    void ShowBanner(bool show) override { banners.push_back(show); }
    void ShowInterstitial() override { ++interstitials; }
    bool InterstitialReady() const override { return ready; }
    bool noAds() const override { return adFree; }
};

class FakeAnalytics : public engine::Component, public AnalyticsPort {
public:
    std::vector<std::string> events;
    void TrackEvent(std::string_view name) override { events.emplace_back(name); }
};

class FakeAudio : public engine::Component, public AudioPort {
public:
    std::vector<std::string> clips;
    int vibration = 1;
    void PlayClip(std::string_view name) override { clips.emplace_back(name); }
    int vibrate() const override { return vibration; }
};

class FakeRoll : public engine::Component, public VictoryRollPort {
public:
    int rolls = 0;
    void StartRandom() override { ++rolls; }
};

}  // namespace play::testing
