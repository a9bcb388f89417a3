#pragma once
// Keeps started routines and resumes them when their wait is over. The world has
// two: one for component routines (bound to their component) and one for tasks
// (bound to nothing, advanced only while the app is in the foreground).
// Entries are visited by index, so routines may start or stop others while being
// resumed; stopped entries are compacted at the end of the frame.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    struct Clock {
        std::int64_t frame = 0;
        std::int64_t scaledMicros = 0;
        std::int64_t realMicros = 0;
    };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; an empty id if it already ended.
    Coroutine Start(Routine routine, const Component* owner = nullptr);
    void Stop(Coroutine routine);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(Coroutine routine) const;

    void SetClock(const Clock& now) { clock = now; }
    const Clock& now() const { return clock; }
    // Routine phase: next-frame and timed waits that are due.
    void ResumeDue();
    // End-of-frame phase.
    void ResumeEndOfFrame();
    // Drops stopped entries (end of frame only, never while resuming).
    void Compact();

    // Routines still waiting.
    std::size_t activeCount() const { return liveCount; }

    // The nearest wake-up among the waiting routines.
    struct NextWake {
        bool nextFrame = false;                 // some routine wants the very next frame
        std::int64_t scaledMicros = INT64_MAX;  // remaining scaled time of the nearest timed wait
        std::int64_t realMicros = INT64_MAX;    // remaining real time of the nearest real wait
    };
    NextWake FindNextWake() const;

private:
    struct Entry {
        Routine::CoroHandle root;
        const Component* owner = nullptr;
        std::uint64_t id = 0;
        WaitKind kind = WaitKind::NextFrame;
        std::int64_t notBeforeFrame = 0;
        std::int64_t dueMicros = 0;
        bool stopped = false;
        bool running = false;  // on the call stack (routines may start routines)
    };

    // Which owners may have routines: a bit per owner (by a hash of its
    // address) kept from Start until Compact works the set out again. A
    // destroyed object's components, most of which never started a routine,
    // are then answered without a walk over every entry.
    static constexpr std::size_t kOwnerFilterBits = 1024;
    static std::size_t OwnerSlot(const Component* owner);
    bool MayOwn(const Component* owner) const {
        const std::size_t slot = OwnerSlot(owner);
        return ((ownerFilter[slot / 64] >> (slot % 64)) & 1u) != 0;
    }
    void NoteOwner(const Component* owner) {
        const std::size_t slot = OwnerSlot(owner);
        ownerFilter[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }

    void Step(std::size_t index);
    void Arm(Entry& entry);
    void Kill(Entry& entry);
    bool IsDue(const Entry& entry) const;
    Entry* FindEntry(std::uint64_t id);

    std::vector<Entry> entries;
    std::array<std::uint64_t, kOwnerFilterBits / 64> ownerFilter{};
    Clock clock;
    std::uint64_t nextId = 1;
    int runningDepth = 0;
    std::size_t liveCount = 0;
    bool inEndOfFrame = false;
};

}  // namespace engine
