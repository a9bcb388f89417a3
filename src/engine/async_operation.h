#pragma once
// A background scene load. It becomes ready (progress 0.9) at the end of the frame
// it was asked in; it activates (progress 1, isDone) at the end of the first frame
// after that in which allowSceneActivation is true. Loads activate in the order
// asked. A direct LoadScene of the same scene also completes it.

namespace engine {

class SceneManager;

class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
