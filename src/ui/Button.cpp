/*
 * Cuts one film strip into the pictures of a button and joins the button to the event system in
 * both directions. The kind decides which frames serve which state, and one frame gives the size.
 * Click messages leave through clicked as a single post; respond takes toggle and enable events in
 * and changes the button without notification, so an incoming toggle is not posted back.
 */
#include "ui/Button.h"

#include <array>

namespace qn
{

namespace
{

std::unique_ptr<juce::Drawable> frameOf (const juce::Image& strip, int frame, int height)
{
    auto drawable = std::make_unique<juce::DrawableImage>();
    // Frames are stacked downwards: with a height of 30, frame 2 starts at row 60.
    drawable->setImage (strip.getClippedImage ({0, frame * height, strip.getWidth(), height}));
    return drawable;
}

} // namespace

Button::Button (ControlEditor& owner, const SkinImage& stripImage, int id, ButtonKind buttonKind)
    : juce::DrawableButton ("qn::Button", juce::DrawableButton::ImageRaw)
    , Control (owner)
    , eventId (id)
    , kind (buttonKind)
{
    const auto strip = stripImage.decode();
    const int frames = FilmStrip::framesOfKind (kind);
    const int height = FilmStrip::frameHeight (strip.getHeight(), frames);
    const int width = height > 0 ? strip.getWidth() : 0;

    // Frames by state: normal, over, down, normal-on, over-on; -1 where the kind has none.
    std::array<int, 5> frameOfState{};
    // A state left at -1 passes a null image, and JUCE then falls back to another state's picture;
    // each kind therefore has a normal frame.
    switch (kind)
    {
        case buttonKindPressed:
            frameOfState = {0, 1, 2, -1, -1};
            break;
        case buttonKindToggle:
            frameOfState = {0, -1, -1, 1, -1};
            break;
        case buttonKindToggleHover:
            frameOfState = {0, 1, -1, 2, 3};
            break;
        default:
            frameOfState = {0, 1, -1, -1, -1};
            break;
    }

    // An undecodable strip gives no images: a 0 x 0 button that draws nothing.
    if (width > 0)
    {
        std::array<std::unique_ptr<juce::Drawable>, 5> images;
        for (size_t state = 0; state < images.size(); ++state)
            if (frameOfState[state] >= 0)
                images[state] = frameOf (strip, frameOfState[state], height);
        // JUCE copies the drawables, so the array may go out of scope here. The null is the
        // disabled image; respond dims or hides the button instead.
        setImages (images[0].get(), images[1].get(), images[2].get(), nullptr, images[3].get(),
                   images[4].get());
    }

    if (isToggleKind (kind))
        setClickingTogglesState (true);

    setColour (juce::DrawableButton::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
    setSize (width, height);
}

Button& Button::setValues (int newValue, int newShiftValue)
{
    value = newValue;
    // setValues (5) posts 5 with or without Shift; setValues (5, 7) posts 7 with Shift.
    shiftValue = newShiftValue == -1 ? newValue : newShiftValue;
    return *this;
}

bool Button::isToggleKind (ButtonKind buttonKind) noexcept
{
    return buttonKind == buttonKindToggle || buttonKind == buttonKindToggleHover;
}

void Button::clicked (const juce::ModifierKeys& modifiers)
{
    if (eventId == evNone)
        return;

    // JUCE flips a toggling button before this call, so off here means the user clicked a lit
    // button.
    if (stayOn && !getToggleState())
    {
        // Switching back on sends a click message of its own, which posts once.
        setToggleState (true, juce::sendNotification);
        return;
    }

    // A value of -1 is left out only when there is no address; with address 3 it is posted as -1.
    const int chosen = modifiers.isShiftDown() ? shiftValue : value;
    if (chosen == -1 && address == -1)
        postAction (eventId);
    else if (address == -1)
        postInt (eventId, chosen);
    else
        postIntTo (eventId, chosen, address);
}

void Button::respond (const Event& event)
{
    const bool isInt = event.type == eventTypeInt;
    if (event.id == toggleOnEventId || event.id == toggleOffEventId)
    {
        // Buttons sharing a toggle id are told apart by their unshifted value; an event that is
        // not an int skips the test.
        if (isInt && event.getValue() != value)
            return;
        setToggleState (event.id == toggleOnEventId, juce::dontSendNotification);
        return;
    }

    if (event.id != enableEventId && event.id != disableEventId)
        return;
    // Enabling compares the int with the address, unlike toggling above.
    if (isInt && event.getValue() != address)
        return;

    const bool on = event.id == enableEventId;
    setTipEnabled (on);
    if (hideWhenDisabled)
        setVisible (on);
    else
    {
        setEnabled (on);
        setAlpha (on ? 1.0f : disabledAlpha);
    }
}

} // namespace qn
