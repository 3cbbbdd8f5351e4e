/*
 * Decodes a skin image once, takes its size from it and paints it unscaled; on a clickable panel,
 * releasing the mouse has the platform open the product's welcome address.
 */
#include "ui/ImagePanel.h"

#include "ui/ControlEditor.h"
#include "ui/ControlHost.h"
#include "ui/Platform.h"
#include "ui/WebLinks.h"

namespace qn
{

ImagePanel::ImagePanel (ControlHost& editor, const SkinImage& picture, bool opaque,
                        bool isClickable)
    : Control (editor.getControlEditor())
    , owner (editor)
    , image (picture.decode())
    , clickable (isClickable)
{
    setSize (image.getWidth(), image.getHeight());
    setOpaque (opaque);
}

// The placed parts are members, so they are destroyed before the Component base whose children
// they are.
ImagePanel::~ImagePanel() = default;

void ImagePanel::paint (juce::Graphics& g)
{
    if (image.isValid() && !g.getClipBounds().isEmpty())
        g.drawImageTransformed (image, juce::AffineTransform());
}

void ImagePanel::mouseUp (const juce::MouseEvent&)
{
    if (clickable)
        owner.getPlatform().openInBrowser (
            juce::URL (makeWelcomeAddress (owner.getResources().product)));
}

} // namespace qn
