// Events: small copyable values with a type code and an id, read through one set of accessors.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include "messaging/EventIds.h"

namespace juce
{
class Component;
}

namespace qn
{

// Type codes of the four kinds of event.
enum EventType
{
    eventTypeAction = 1,
    eventTypeInt = 2,
    eventTypeMidiLearn = 3,
    eventTypeString = 4
};

// The base of every event. A consumer reads any kind through these accessors; fields a kind
// lacks answer neutral defaults.
class Event
{
public:
    Event (int typeCode, int eventId) noexcept
        : type (typeCode)
        , id (eventId)
    {
    }
    Event (const Event&) = default;
    Event& operator= (const Event&) = default;
    virtual ~Event() = default;

    virtual int getValue() const { return 0; }
    virtual bool isAddressed() const { return false; }
    virtual int getAddress() const { return 0; }
    virtual juce::String getText() const { return {}; }
    virtual juce::Component* getComponent() const { return nullptr; }
    virtual juce::Justification getPlacement() const { return juce::Justification (1); }
    virtual int getController() const { return 0; }
    virtual int getControllerValue() const { return 0; }
    virtual int getParameter() const { return 0; }

    int type;
    int id;
};

// An event that carries nothing but its id.
class ActionEvent : public Event
{
public:
    ActionEvent() noexcept
        : ActionEvent (evNone)
    {
    }
    explicit ActionEvent (int eventId) noexcept
        : Event (eventTypeAction, eventId)
    {
    }
    ActionEvent (const ActionEvent&) = default;
    ActionEvent& operator= (const ActionEvent&) = default;
};

// An event with an int value; when `addressed` is set it is meant for the receiver whose own id
// equals `address`.
class IntEvent : public Event
{
public:
    IntEvent() noexcept
        : IntEvent (evNone, 0)
    {
    }
    IntEvent (int eventId, int eventValue, int eventAddress = 0, bool isForOne = false) noexcept
        : Event (eventTypeInt, eventId)
        , value (eventValue)
        , address (eventAddress)
        , addressed (isForOne)
    {
    }
    IntEvent (const IntEvent&) = default;
    IntEvent& operator= (const IntEvent&) = default;

    int getValue() const override { return value; }
    bool isAddressed() const override { return addressed; }
    int getAddress() const override { return address; }

    int value;
    int address;
    bool addressed;
};

// An event of the MIDI-learn chain: the control concerned (not owned), where its learn display
// sits, the controller, its value and the parameter index.
class MidiLearnEvent : public Event
{
public:
    MidiLearnEvent() noexcept
        : MidiLearnEvent (evNone, nullptr, juce::Justification::top, -1, -1, -1)
    {
    }
    MidiLearnEvent (int eventId, juce::Component* learnComponent,
                    juce::Justification learnPlacement, int learnController,
                    int learnControllerValue, int learnParameter) noexcept
        : Event (eventTypeMidiLearn, eventId)
        , component (learnComponent)
        , placement (learnPlacement)
        , controller (learnController)
        , controllerValue (learnControllerValue)
        , parameter (learnParameter)
    {
    }
    MidiLearnEvent (const MidiLearnEvent&) = default;
    MidiLearnEvent& operator= (const MidiLearnEvent&) = default;

    juce::Component* getComponent() const override { return component; }
    juce::Justification getPlacement() const override { return placement; }
    int getController() const override { return controller; }
    int getControllerValue() const override { return controllerValue; }
    int getParameter() const override { return parameter; }

    juce::Component* component;
    juce::Justification placement;
    int controller;
    int controllerValue;
    int parameter;
};

// An event with a text; copies share the reference-counted string.
class StringEvent : public Event
{
public:
    StringEvent() noexcept
        : Event (eventTypeString, evNone)
    {
    }
    StringEvent (int eventId, const juce::String& eventText)
        : Event (eventTypeString, eventId)
        , text (eventText)
    {
    }
    StringEvent (const StringEvent&) = default;
    StringEvent& operator= (const StringEvent&) = default;

    juce::String getText() const override { return text; }

    juce::String text;
};

} // namespace qn
