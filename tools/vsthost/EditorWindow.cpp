#include "EditorWindow.h"

// After JUCE's headers: Xlib's macros (KeyPress, None, Bool) would break them.
#include <X11/Xlib.h>

namespace vsthost
{
namespace
{

int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

std::unique_ptr<EditorWindow> EditorWindow::open (juce::AudioPluginInstance& plugin)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!plugin.hasEditor())
        return nullptr;
    // Xlib's default handler ends the process on the first error, and JUCE puts its own in place
    // only in its applications, not in a host like this one or in a plug-in; under a bare X
    // server JUCE's window-manager properties give such errors (BadAtom). Hosts keep them from
    // ending the process, for themselves and the plug-ins they load.
    XSetErrorHandler (ignoreXError);
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.createEditorIfNeeded());
    if (editor == nullptr)
        return nullptr;
    return std::unique_ptr<EditorWindow> (new EditorWindow (std::move (editor)));
}

EditorWindow::EditorWindow (std::unique_ptr<juce::AudioProcessorEditor> e)
    : editor (std::move (e))
{
    // No buttons and the native title bar: under a bare X server the window is the editor alone.
    window = std::make_unique<juce::DocumentWindow> (editor->getAudioProcessor()->getName(),
                                                     juce::Colours::black, 0, false);
    window->setUsingNativeTitleBar (true);
    window->setResizable (false, false);
    window->setContentNonOwned (editor.get(), true);
    window->addKeyListener (&hostKeys);
    window->setTopLeftPosition (40, 40);
    window->addToDesktop();
    window->setVisible (true);
    window->toFront (true);
}

EditorWindow::~EditorWindow()
{
    window->removeKeyListener (&hostKeys);
    window->clearContentComponent();
    editor.reset();
    window.reset();
}

juce::StringArray EditorWindow::takeHostKeys()
{
    auto taken = hostKeys.pressed;
    hostKeys.pressed.clear();
    return taken;
}

juce::Point<int> EditorWindow::editorOrigin() const
{
    return window->getLocalPoint (editor.get(), juce::Point<int>());
}

} // namespace vsthost
