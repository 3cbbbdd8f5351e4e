/*
 * Runs one piece of work either on the message thread or on the caller's, never on both. The
 * caller and the posted message share a state under a lock, and whichever moves it on from
 * `posted` first gets the work. The caller then either waits for the result or does the work
 * itself.
 */
#include "product/MessageThreadHandover.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace qn
{

namespace
{

// Shared by the caller and the posted message, which may run long after the caller has
// withdrawn the work and gone on.
struct Handover
{
    // Goes from posted to taken to done, or from posted to withdrawn.
    enum class State
    {
        posted,
        taken,
        done,
        withdrawn
    };

    std::mutex lock;
    std::condition_variable changed;
    State state = State::posted;
    std::function<std::intptr_t()> work;
    std::intptr_t result = 0;
};

} // namespace

std::intptr_t MessageThreadHandover::run (std::function<std::intptr_t()> work,
                                          std::chrono::milliseconds limit)
{
    auto handover = std::make_shared<Handover>();
    handover->work = std::move (work);

    const bool posted = juce::MessageManager::callAsync (
        [handover]
        {
            {
                const std::lock_guard<std::mutex> held (handover->lock);
                if (handover->state != Handover::State::posted)
                    return;
                handover->state = Handover::State::taken;
            }
            // Runs unlocked: wait_for needs the lock to return, so holding it here would stretch
            // the caller's time limit.
            const auto result = handover->work();
            {
                const std::lock_guard<std::mutex> held (handover->lock);
                handover->result = result;
                handover->state = Handover::State::done;
            }
            handover->changed.notify_all();
        });

    std::unique_lock<std::mutex> held (handover->lock);
    if (posted)
    {
        handover->changed.wait_for (held, limit,
                                    [&] { return handover->state != Handover::State::posted; });
        if (handover->state != Handover::State::posted)
        {
            // The limit covers only the start. Work taken after 100 ms that ends after 500 is
            // waited for in full, even with a limit of 300.
            handover->changed.wait (held, [&] { return handover->state == Handover::State::done; });
            return handover->result;
        }
    }
    // Set under the lock, so a message that arrives late sees it and returns without running the
    // work.
    handover->state = Handover::State::withdrawn;
    held.unlock();
    return handover->work();
}

} // namespace qn
