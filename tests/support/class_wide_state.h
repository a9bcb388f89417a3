#pragma once
// The class-wide state of the game's folders as a fresh process has it. A
// test process runs many games, scenes or controllers one after another, and
// each must start as a binary run starts. One reset per folder, each naming
// every class-wide field of its folder that a run changes; ResetGame runs
// them all. (FloatingMessage's count of live messages and the boughs' launch
// generation are left alone: they count objects and boards, not state.)

#include "economy/coin_roll.h"
#include "economy/dot_indicate.h"
#include "economy/shop_manager.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "services/admob_inittilizer.h"
#include "services/app_lovin_initializer.h"
#include "services/audio_manager.h"
#include "services/crashlytics_init.h"
#include "services/dont_destroy_services.h"
#include "services/log_event_manager.h"
#include "services/rate_manager.h"
#include "services/wait_for_inters.h"
#include "ui/ui_manager.h"

namespace test_support {

inline void ResetModel() {
    model::LevelRefs::Reset();
}

inline void ResetPlay() {
    play::LoadLevel::instance = nullptr;
    play::GameManager::instance = nullptr;
    play::BoughController::currentDesBough.reset();
    play::BirdController::numBirdFlying = 0;
}

inline void ResetEconomy() {
    economy::ShopManager::instance = nullptr;
    economy::ShopManager::currentBoughItem.Reset();
    economy::ShopManager::currentThemeItem.Reset();
    // Each roll shows its first amount until it has picked one.
    economy::RandomDoubleCoin::instance = nullptr;
    economy::RandomDoubleCoin::doubleCoin = economy::RandomDoubleCoin::kAmounts[0];
    economy::RandomCoin::instance = nullptr;
    economy::RandomCoin::doubleCoin = economy::RandomCoin::kAmounts[0];
    economy::DotIndicate::numDot = 0;
}

inline void ResetUi() {
    ui::UIManager::instance = nullptr;
}

inline void ResetServices() {
    services::AppLovinInitializer::instance = nullptr;
    services::AdmobInittilizer::instance = nullptr;
    services::AudioManager::instance = nullptr;
    services::LogEventManager::instance = nullptr;
    services::WaitForInters::instance = nullptr;
    services::DontDestroyServices::instance = nullptr;
    services::RateManager::rate = nullptr;
    services::CrashlyticsInit::ResetForTests();
}

inline void ResetGame() {
    ResetModel();
    ResetPlay();
    ResetEconomy();
    ResetUi();
    ResetServices();
}

}  // namespace test_support
