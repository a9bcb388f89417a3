#include "engine/routine_scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/prefetch.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries) {
        if (!e.stopped) e.root.destroy();
    }
}

Coroutine RoutineScheduler::Start(Routine routine, const Component* owner) {
    Routine::CoroHandle h = routine.Release();
    if (!h) return {};
    h.promise().leaf = h;
    Entry entry;
    entry.root = h;
    entry.owner = owner;
    entry.id = nextId++;
    if (owner != nullptr) NoteOwner(owner);
    entries.push_back(entry);
    ++liveCount;
    const std::uint64_t id = entry.id;
    Step(entries.size() - 1);
    return IsRunning(Coroutine{id}) ? Coroutine{id} : Coroutine{};
}

void RoutineScheduler::Step(std::size_t index) {
    // The root's frame outlives this call (a running entry is never destroyed
    // under it), so its promise stays put while the vector may move.
    Routine::promise_type& root = entries[index].root.promise();
    entries[index].running = true;
    ++runningDepth;
    do {
        root.handOver = false;
        root.leaf.resume();
    } while (root.handOver);
    --runningDepth;
    // The vector may have grown while the routine ran: index again.
    Entry& entry = entries[index];
    entry.running = false;
    if (entry.stopped) {
        // Stopped from inside itself: its frame could only go once it had suspended.
        entry.root.destroy();
    } else if (entry.root.done()) {
        Kill(entry);
    } else {
        Arm(entry);
    }
}

void RoutineScheduler::Arm(Entry& entry) {
    const WaitRequest wait = entry.root.promise().wait;
    entry.root.promise().wait = WaitRequest{};
    entry.kind = wait.kind;
    entry.notBeforeFrame = clock.frame + 1;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            break;
        case WaitKind::ScaledTime:
            entry.dueMicros = clock.scaledMicros + wait.micros;
            break;
        case WaitKind::Realtime:
            entry.dueMicros = clock.realMicros + wait.micros;
            break;
        case WaitKind::EndOfFrame:
            // Asked for during the end-of-frame phase itself: this frame is over.
            entry.notBeforeFrame = inEndOfFrame ? clock.frame + 1 : clock.frame;
            break;
    }
}

void RoutineScheduler::Kill(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    --liveCount;
    // A running entry (this one, or one that started the routine now running) is
    // destroyed by its Step once it suspends; destroying it here would pull the
    // frame from under its own call stack.
    if (!entry.running) entry.root.destroy();
}

bool RoutineScheduler::IsDue(const Entry& e) const {
    if (e.stopped || clock.frame < e.notBeforeFrame) return false;
    // A dying object's routines wait for the end of the frame, which ends them.
    if (e.owner != nullptr && e.owner->isPendingDestroy()) return false;
    switch (e.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledTime:
            return clock.scaledMicros >= e.dueMicros;
        case WaitKind::Realtime:
            return clock.realMicros >= e.dueMicros;
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass already ran up to their first wait.
    const std::size_t count = entries.size();
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const Entry& ahead = entries[i + kAhead];
            if (!ahead.stopped) {
                Prefetch(ahead.root.address(), 2);
                if (ahead.owner != nullptr) Prefetch(ahead.owner);
            }
        }
        if (IsDue(entries[i])) Step(i);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    inEndOfFrame = true;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        // Stopped first: a stopped entry's owner may already be gone.
        if (e.stopped || e.kind != WaitKind::EndOfFrame || clock.frame < e.notBeforeFrame) continue;
        if (e.owner == nullptr || !e.owner->isPendingDestroy()) {
            Step(i);
        }
    }
    inEndOfFrame = false;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) {
    for (Entry& e : entries) {
        if (e.id == id) return e.stopped ? nullptr : &e;
    }
    return nullptr;
}

void RoutineScheduler::Stop(Coroutine routine) {
    if (routine.id == 0) return;
    if (Entry* e = FindEntry(routine.id)) Kill(*e);
}

std::size_t RoutineScheduler::OwnerSlot(const Component* owner) {
    // Fibonacci hashing: the high bits of the product mix all address bits.
    const std::uint64_t h =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner)) * 0x9E3779B97F4A7C15ull;
    static_assert(kOwnerFilterBits == std::size_t{1} << 10);
    return static_cast<std::size_t>(h >> 54);  // the top 10 bits
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (owner == nullptr || !MayOwn(owner)) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].stopped && entries[i].owner == owner) Kill(entries[i]);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < entries.size(); ++i) Kill(entries[i]);
}

bool RoutineScheduler::IsRunning(Coroutine routine) const {
    if (routine.id == 0) return false;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.id == routine.id && !e.stopped; });
}

RoutineScheduler::NextWake RoutineScheduler::FindNextWake() const {
    NextWake wake;
    for (const Entry& e : entries) {
        if (e.stopped) continue;
        switch (e.kind) {
            case WaitKind::NextFrame:
            case WaitKind::EndOfFrame:
                wake.nextFrame = true;
                break;
            case WaitKind::ScaledTime:
                wake.scaledMicros = std::min(wake.scaledMicros, e.dueMicros - clock.scaledMicros);
                break;
            case WaitKind::Realtime:
                wake.realMicros = std::min(wake.realMicros, e.dueMicros - clock.realMicros);
                break;
        }
    }
    return wake;
}

void RoutineScheduler::Compact() {
    if (runningDepth > 0) return;
    if (std::erase_if(entries, [](const Entry& e) { return e.stopped; }) == 0) return;
    ownerFilter.fill(0);
    for (const Entry& e : entries) {
        if (e.owner != nullptr) NoteOwner(e.owner);
    }
}

}  // namespace engine
