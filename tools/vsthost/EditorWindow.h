// A hosted plug-in's editor, made through JUCE's hosting, in a top-level window on the desktop, as
// a host shows a plug-in's window, and the keys that reach that window rather than the plug-in.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace vsthost
{

class EditorWindow
{
public:
    // Makes the plug-in's editor and shows it in a new window; null when the plug-in has no
    // editor. The plug-in opens its own window inside ours at once and paints it as the message
    // loop runs. [message]
    static std::unique_ptr<EditorWindow> open (juce::AudioPluginInstance& plugin);

    // Closes the editor, then the window. [message]
    ~EditorWindow();

    // The editor's size, and the native window that holds it with the editor's top-left in it.
    juce::Rectangle<int> editorBounds() const { return editor->getLocalBounds(); }
    void* nativeWindow() const { return window->getWindowHandle(); }
    juce::Point<int> editorOrigin() const;

    // The keys that reached the host's window since the last call, as JUCE describes them
    // ("space", "ctrl + S"): those the plug-in's editor left to the host. [message]
    juce::StringArray takeHostKeys();

private:
    explicit EditorWindow (std::unique_ptr<juce::AudioProcessorEditor>);

    // Sees every key that no part of the host's window used, the plug-in's window's host
    // component included.
    struct HostKeys final : juce::KeyListener
    {
        bool keyPressed (const juce::KeyPress& key, juce::Component*) override
        {
            pressed.add (key.getTextDescription());
            return true;
        }
        juce::StringArray pressed;
    };
    HostKeys hostKeys;

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<juce::DocumentWindow> window;
};

} // namespace vsthost
