/*
 * Tracks the mouse to draw a hover picture and, on release, makes the splash visible again.
 */
#include "ui/SplashClickArea.h"

#include "ui/Splash.h"

namespace qn
{

SplashClickArea::SplashClickArea (ControlEditor& owner, Splash& overlay, const juce::Image& hover)
    : Control (owner)
    , splash (&overlay)
    , hoverImage (hover)
{
    setSize (hoverImage.getWidth(), hoverImage.getHeight());
}

void SplashClickArea::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void SplashClickArea::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void SplashClickArea::mouseUp (const juce::MouseEvent&)
{
    // The safe pointer turns null when the splash is deleted, so a release after that does
    // nothing.
    if (splash != nullptr)
        splash->setVisible (true);
}

void SplashClickArea::paint (juce::Graphics& g)
{
    if (hovered && hoverImage.isValid())
        g.drawImageAt (hoverImage, 0, 0);
}

} // namespace qn
