// The editor toolkit's test bench: a recording platform, a skin of small in-memory PNGs with
// frame markers, a fake editor, hand-built mouse events and pixel probes.
#pragma once

#include "messaging/EventDispatcher.h"
#include "messaging/EventResponder.h"
#include "ui/AudioControl.h"
#include "ui/ControlEditor.h"
#include "ui/ControlHost.h"
#include "ui/EditorLookAndFeel.h"
#include "ui/Platform.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace juce
{
// JUCE's own step of its dispatch loop (runDispatchLoopUntil is compiled out with modal loops).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace uitest
{

// Records what the controls ask of the desktop; the pointer, the display, the modifiers and the
// clock are whatever the test sets.
class FakePlatform : public qn::Platform
{
public:
    void hidePointer (juce::Component&) override { ++hides; }
    void restorePointer (juce::Component&) override { ++restores; }
    juce::Point<int> getPointerPosition() const override { return pointer; }
    void warpPointer (juce::Point<int> screenPosition) override
    {
        warps.push_back (screenPosition);
        pointer = screenPosition;
    }
    std::optional<juce::Rectangle<int>> getDisplayArea (juce::Point<int>) const override
    {
        return display;
    }
    juce::ModifierKeys getRealtimeModifiers() const override { return modifiers; }
    void releaseStaleMouseButtons (juce::Component&) override { ++staleReleases; }
    void noteHostKeyboard (juce::Component&) override { ++hostKeyboardNotes; }
    void returnKeyboardToHost (juce::Component&) override { ++keyboardReturns; }
    void passKeyToHost (juce::Component&, const juce::KeyPress& key) override
    {
        keysPassed.push_back (key);
    }
    juce::uint32 getMillisecondCounter() const override { return clock; }
    bool openInBrowser (const juce::URL& address) override
    {
        opened.push_back (address.toString (true));
        return true;
    }

    int hides = 0;
    int restores = 0;
    int staleReleases = 0;
    int hostKeyboardNotes = 0;
    int keyboardReturns = 0;
    std::vector<juce::KeyPress> keysPassed;
    std::vector<juce::Point<int>> warps;
    std::vector<juce::String> opened;
    juce::Point<int> pointer{400, 300};
    std::optional<juce::Rectangle<int>> display = juce::Rectangle<int> (0, 0, 1280, 1024);
    juce::ModifierKeys modifiers{juce::ModifierKeys::leftButtonModifier};
    juce::uint32 clock = 1000;
};

// The marker colour of frame i of a strip: distinct for every frame, opaque.
inline juce::Colour frameMarker (int i)
{
    return juce::Colour ((juce::uint8) (i & 0xff), (juce::uint8) (255 - (i & 0xff)),
                         (juce::uint8) (0x40 + (i >> 8) * 0x40));
}

// PNG bytes of a strip of `frames` frames of width x frameHeight, each filled with its marker.
inline juce::MemoryBlock makeStripPng (int width, int frameHeight, int frames)
{
    juce::Image image (juce::Image::ARGB, width, frameHeight * frames, true);
    {
        juce::Graphics g (image);
        for (int i = 0; i < frames; ++i)
        {
            g.setColour (frameMarker (i));
            g.fillRect (0, i * frameHeight, width, frameHeight);
        }
    }
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

// A skin with every image of the inventory at its size, frames marked, made once per test
// program.
class TestSkin
{
public:
    static const TestSkin& get()
    {
        static const TestSkin skin;
        return skin;
    }

    qn::Skin skin;

private:
    TestSkin()
    {
        for (int id = 0; id < qn::skinImageCount; ++id)
        {
            const auto& layout = qn::skinLayout (qn::SkinImageId (id));
            blocks.push_back (makeStripPng (layout.width, layout.frameHeight, layout.frames));
            skin[qn::SkinImageId (id)] = {blocks.back().getData(), (int) blocks.back().getSize()};
        }
    }

    std::deque<juce::MemoryBlock> blocks;
};

inline qn::Palette testPalette()
{
    return {juce::Colour (0xffdcdcdcu), juce::Colour (0xff505050u), juce::Colour (0xff505051u),
            juce::Colour (0xffaaaaaau), juce::Colour (0xffaaaaabu), juce::Colour (0xffe6e6e6u),
            juce::Colour (0xff9f632bu)};
}

// The product's own: the toolkit's tests probe its pixels.
inline qn::LookColours testLookColours()
{
    return {juce::Colour (0xb3000000u), juce::Colour (0xe66e6e6eu), juce::Colour (0xe6000000u),
            juce::Colour (0xff000000u), juce::Colour (0xff181818u), juce::Colour (0xfffafafau),
            juce::Colour (0xff000000u), juce::Colour (0xe6111111u), juce::Colour (0xcc0a0a0au),
            juce::Colour (0xe6737373u), juce::Colour (0xff878787u)};
}

inline qn::ProductInfo testProductInfo()
{
    qn::ProductInfo info;
    info.name = "Tidewheel";
    info.version = "1.0.9";
    info.title = "Tidewheel 1.0.9";
    info.system = "linux";
    info.makerSiteName = "maker.example";
    info.makerSiteAddress = "https://maker.example";
    info.partnerSiteName = "partner.example";
    info.partnerSiteAddress = "https://partner.example";
    info.webAppAddress = "https://maker.example/web_app.py";
    info.selectionMoveHelp = "Move the selection.";
    info.selectionResizeHelp = "Resize the selection.";
    info.waveEditorLogoHelp = "Wave editing help.";
    return info;
}

// Logs every event of the ids it was subscribed to.
class EventLog : public qn::EventResponder
{
public:
    struct Entry
    {
        int id = 0;
        int type = 0;
        int value = 0;
        int address = 0;
        bool addressed = false;
        juce::String text{};
        juce::Component* component = nullptr;
        int placement = 0;
        int controller = 0;
        int controllerValue = 0;
        int parameter = 0;
    };

    EventLog (qn::EventDispatcher& dispatcher, std::initializer_list<int> ids)
    {
        setDispatcher (&dispatcher);
        for (const int id : ids)
            subscribe (id);
    }

    void respond (const qn::Event& e) override
    {
        entries.push_back ({e.id, e.type, e.getValue(), e.getAddress(), e.isAddressed(),
                            e.getText(), e.getComponent(), e.getPlacement().getFlags(),
                            e.getController(), e.getControllerValue(), e.getParameter()});
    }

    std::vector<int> ids() const
    {
        std::vector<int> result;
        for (const auto& e : entries)
            result.push_back (e.id);
        return result;
    }

    std::vector<Entry> entries;
};

// The editor base as the controls see it: a queued dispatcher linked to a synchronous
// "processor" one, a value cache, a registry, and a record of every call.
class FakeControlHost : public qn::ControlHost
{
public:
    struct ParameterCall
    {
        enum Kind
        {
            setStep,
            setValue,
            begin,
            end
        } kind;
        int index;
        float value;

        bool operator== (const ParameterCall& o) const
        {
            return kind == o.kind && index == o.index && value == o.value;
        }
    };

    struct Question
    {
        juce::String title;
        juce::String message;
        std::unique_ptr<qn::Event> okEvent;
        std::unique_ptr<qn::Event> cancelEvent;
        bool yesNo;
    };

    FakeControlHost()
        : processorDispatcher (false)
        , controlEditor (&processorDispatcher)
        , lookAndFeel (resources)
    {
        // The tests deliver by calling tick(), never by waiting.
        controlEditor.getDispatcher()->stopTimer();
    }

    qn::ControlEditor& getControlEditor() override { return controlEditor; }
    const qn::EditorResources& getResources() const override { return resources; }
    qn::Platform& getPlatform() override { return platform; }
    qn::EditorLookAndFeel& getEditorLookAndFeel() override { return lookAndFeel; }
    qn::ButtonStates* getButtonStates() override { return buttonStates; }

    void setParameterStep (int index, int step) override
    {
        calls.push_back ({ParameterCall::setStep, index, (float) step});
        cache[index] = {true, step, 0.0f};
        for (auto* control : controls[index])
            control->parameterStepChanged (index, step);
    }
    void setParameterValue (int index, float value) override
    {
        calls.push_back ({ParameterCall::setValue, index, value});
        cache[index] = {false, 0, value};
        for (auto* control : controls[index])
            control->parameterValueChanged (index, value);
    }
    void beginParameterGesture (int index) override
    {
        calls.push_back ({ParameterCall::begin, index, 0.0f});
    }
    void endParameterGesture (int index) override
    {
        calls.push_back ({ParameterCall::end, index, 0.0f});
    }

    qn::ParameterCacheEntry getCachedParameter (int index) const override
    {
        const auto found = cache.find (index);
        return found != cache.end() ? found->second : qn::ParameterCacheEntry{};
    }
    float getProcessorValue (int index) const override
    {
        const auto found = processorValues.find (index);
        return found != processorValues.end() ? found->second : 0.0f;
    }

    void addControl (int index, qn::AudioControl* control) override
    {
        auto& list = controls[index];
        if (std::find (list.begin(), list.end(), control) == list.end())
            list.push_back (control);
    }

    void removeControl (qn::AudioControl* control) override
    {
        for (auto& [index, list] : controls)
            list.erase (std::remove (list.begin(), list.end(), control), list.end());
    }

    void addScrollingText (qn::ScrollableText* text) override { scrollingTexts.push_back (text); }
    void removeScrollingText (qn::ScrollableText* text) override
    {
        scrollingTexts.erase (std::remove (scrollingTexts.begin(), scrollingTexts.end(), text),
                              scrollingTexts.end());
    }

    void showOkCancelDialog (const juce::String& title, const juce::String& message,
                             std::unique_ptr<qn::Event> okEvent,
                             std::unique_ptr<qn::Event> cancelEvent, bool yesNo) override
    {
        questions.push_back ({title, message, std::move (okEvent), std::move (cancelEvent), yesNo});
    }

    void claimKeyboard (juce::Component& part) override { keyboardClaims.push_back (&part); }
    void releaseKeyboard (juce::Component& part) override { keyboardReleases.push_back (&part); }
    bool isMidiLearnMode() const override { return midiLearnMode; }
    juce::Component* getMidiLearnTarget() const override { return midiLearnTarget; }

    // One tick of the editor's queued dispatcher.
    void tick() { controlEditor.getDispatcher()->timerCallback(); }
    qn::EventDispatcher& editorDispatcher() { return *controlEditor.getDispatcher(); }

    qn::EditorResources resources{testPalette(), testLookColours(), TestSkin::get().skin,
                                  testProductInfo()};
    FakePlatform platform;
    qn::EventDispatcher processorDispatcher;
    qn::ControlEditor controlEditor;
    qn::EditorLookAndFeel lookAndFeel;
    qn::ButtonStates* buttonStates = nullptr;

    std::vector<ParameterCall> calls;
    std::map<int, qn::ParameterCacheEntry> cache;
    std::map<int, float> processorValues;
    std::map<int, std::vector<qn::AudioControl*>> controls;
    std::vector<qn::ScrollableText*> scrollingTexts;
    std::vector<Question> questions;
    bool midiLearnMode = false;
    juce::Component* midiLearnTarget = nullptr;
    std::vector<juce::Component*> keyboardClaims;
    std::vector<juce::Component*> keyboardReleases;
};

// Runs JUCE's pending messages (asynchronous button clicks, repaints) until none is left.
inline void dispatchPendingMessages()
{
    for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

// Clicks a button the way JUCE does for a command message, with the given modifiers held.
inline void click (juce::Button& button, juce::ModifierKeys mods = {})
{
    const auto saved = juce::ModifierKeys::currentModifiers;
    juce::ModifierKeys::currentModifiers = mods;
    button.triggerClick();
    dispatchPendingMessages();
    juce::ModifierKeys::currentModifiers = saved;
}

// A mouse event on the component at a screen point, pressed at another screen point.
inline juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<int> screen,
                                    juce::ModifierKeys mods = {},
                                    std::optional<juce::Point<int>> downScreen = {})
{
    const auto local = component.getLocalPoint (nullptr, screen).toFloat();
    const auto down = component.getLocalPoint (nullptr, downScreen.value_or (screen)).toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (
        juce::Desktop::getInstance().getMainMouseSource(), local, mods,
        juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
        juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
        juce::MouseInputSource::defaultTiltY, &component, &component, now, down, now, 1,
        downScreen.has_value() && *downScreen != screen);
}

// A mouse event at a point local to the component.
inline juce::MouseEvent mouseAt (juce::Component& component, juce::Point<int> local,
                                 juce::ModifierKeys mods = {})
{
    return mouseEvent (component, component.localPointToGlobal (local), mods);
}

// The component painted into an image of its own size.
inline juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

inline juce::uint32 argb (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getARGB();
}

// Whether a painted pixel is the colour, allowing the one step that premultiplied alpha costs.
inline bool isNear (juce::Colour actual, juce::Colour expected, int tolerance = 1)
{
    return std::abs (actual.getAlpha() - expected.getAlpha()) <= tolerance &&
           std::abs (actual.getRed() - expected.getRed()) <= tolerance &&
           std::abs (actual.getGreen() - expected.getGreen()) <= tolerance &&
           std::abs (actual.getBlue() - expected.getBlue()) <= tolerance;
}

// The base of the toolkit's GUI tests: one fake editor per test.
class UiTest : public testing::Test
{
protected:
    FakeControlHost host;
};

} // namespace uitest
