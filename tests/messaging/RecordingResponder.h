// A responder for the messaging tests that logs every event it receives.
#pragma once

#include "messaging/EventResponder.h"

#include <thread>
#include <vector>

namespace qntest
{

struct Received
{
    int who;
    int id;
    int type;
    int value;
    juce::String text;
    std::thread::id thread;
};

// Several responders may share one log, so that the order across them shows.
class RecordingResponder : public qn::EventResponder
{
public:
    RecordingResponder (std::vector<Received>& sharedLog, int name)
        : log (sharedLog)
        , who (name)
    {
    }

    void respond (const qn::Event& event) override
    {
        log.push_back ({who, event.id, event.type, event.getValue(), event.getText(),
                        std::this_thread::get_id()});
    }

    std::vector<Received>& log;
    const int who;
};

inline std::vector<int> idsOf (const std::vector<Received>& log)
{
    std::vector<int> ids;
    for (const auto& r : log)
        ids.push_back (r.id);
    return ids;
}

} // namespace qntest
