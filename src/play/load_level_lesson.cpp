// LoadLevel: a lesson played again from "How to play". The lesson's board
// is loaded as level `lesson` in memory only: the hands, markers and free
// boosters of that level come with it, while the saved level, the wallet and
// the counters stay as they are (a game closed meanwhile starts at the
// player's own level). Its win destroys the board with a cheer and puts the
// player's level back; nothing is saved or paid, and no level event is
// logged for either load, as neither is a new play of a level.

#include <string>

#include "engine/game_object.h"
#include "play/audio_port.h"
#include "play/game_manager.h"
#include "play/lessons.h"
#include "play/load_level.h"
#include "play/screens_port.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace play {

namespace {

// The lesson state a fresh scene has: the undo lesson's hand comes again.
void FreshLessons(GameManager* manager) {
    if (manager == nullptr) return;
    manager->firstMove = true;
    manager->SetDoneTutor(false);
}

}  // namespace

void LoadLevel::ReplayLesson(int lesson) {
    if (lesson < 1 || lesson > kLessonLevels || IsReloading()) return;
    lessonReplay = lesson;
    FreshLessons(gameManager);
    currentLevel = lesson;
    LoadLevelData(lesson, true);
}

void LoadLevel::EndLessonReplay() {
    if (lessonReplay == 0 || IsReloading()) return;
    lessonReplay = 0;
    FreshLessons(gameManager);
    currentLevel = LessonReturnLevel();
    LoadLevelData(currentLevel, true);
}

int LoadLevel::LessonReturnLevel() {
    return state::Read(Prefs(), state::Keys::currentLevel);
}

std::string LoadLevel::LevelLabelText(int levelID) const {
    return (lessonReplay != 0 ? "LESSON " : "LEVEL ") + std::to_string(levelID);
}

void LoadLevel::LessonReplayWon() {
    const int lesson = lessonReplay;
    if (AudioPort* audio = Audio()) audio->PlayClip("victory");
    DestroyAllBird();
    DestroyHand();
    view::PlayParticles(particleLeft);
    view::PlayParticles(particleRight);
    view::PlayParticles(particleTop);
    EndLessonReplay();
    if (ScreensPort* screens = Screens()) {
        screens->ShowNoMoreMove("Lesson " + std::to_string(lesson) + " done!");
    }
}

}  // namespace play
