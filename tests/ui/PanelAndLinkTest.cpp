// Drop targets, image panels, the splash overlay, and the web queries.
#include "UiTestSupport.h"

#include "ui/DragAndDropClient.h"
#include "ui/ImagePanel.h"
#include "ui/Splash.h"
#include "ui/SplashClickArea.h"
#include "ui/WebLinks.h"

namespace
{

using uitest::EventLog;
using uitest::frameMarker;
using uitest::mouseAt;

// Builds drag details with an integer description, no source component and a position at the
// origin. The description is the value that a drop posts.
juce::DragAndDropTarget::SourceDetails dragOf (int description)
{
    return {juce::var (description), nullptr, {}};
}

// Members are destroyed in reverse order: the log first, then the client, then the component it
// may be attached to, and last the host with the dispatcher they use. Keep the component declared
// before the client.
class DropTest : public uitest::UiTest
{
protected:
    juce::Component component;
    qn::DragAndDropClient client{host.getControlEditor()};
    EventLog log{host.editorDispatcher(), {qn::evDragDropped}};
};

TEST_F (DropTest, ADropOnAnAttachedClientPostsOneAddressedIntEvent)
{
    // The second argument becomes the address of the posted event, while the value comes from the
    // drag: here address 3 and value 7.
    client.attach (&component, 3);
    EXPECT_TRUE (client.isInterestedInDragSource (dragOf (7)));
    client.itemDragEnter (dragOf (7));
    EXPECT_TRUE (client.isDragOver());
    client.itemDropped (dragOf (7));
    EXPECT_FALSE (client.isDragOver());
    // The drag-over state changes at once, but the posted event reaches the log only when the
    // queued dispatcher ticks.
    host.tick();

    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].type, qn::eventTypeInt);
    EXPECT_EQ (log.entries[0].value, 7);
    EXPECT_EQ (log.entries[0].address, 3);
    EXPECT_TRUE (log.entries[0].addressed);
}

TEST_F (DropTest, AClientNeverAttachedIgnoresDragsAndDrops)
{
    EXPECT_FALSE (client.isInterestedInDragSource (dragOf (7)));
    // Enter and drop are called directly although the client has declined the drag, so each has to
    // check for itself that the client is attached.
    client.itemDragEnter (dragOf (7));
    EXPECT_FALSE (client.isDragOver());
    client.itemDropped (dragOf (7));
    host.tick();
    // The tick before this check is needed: without it the log would be empty even if the drop had
    // posted something.
    EXPECT_TRUE (log.entries.empty());
}

TEST_F (DropTest, HoverEventsSwitchTheHighlightAndASecondAttachLeavesOneHandler)
{
    client.attach (&component, 3);
    client.attach (&component, 4); // the first handler leaves the dispatcher before it goes
    auto& poster = host.getControlEditor();
    poster.postAction (qn::evDragHoverOn);
    // The highlight follows events, so each change needs its own tick before it can be read.
    host.tick();
    EXPECT_TRUE (client.isHighlighted());
    poster.postAction (qn::evDragHoverOff);
    host.tick();
    EXPECT_FALSE (client.isHighlighted());

    client.itemDropped (dragOf (1));
    host.tick();
    // One entry with address 4 shows that the second attach replaced the first: the address 3 is
    // gone and the drop is not posted twice.
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].address, 4);
}

class PanelTest : public uitest::UiTest
{
};

TEST_F (PanelTest, APanelTakesItsImageSizeWhereverItIsAndPaintsTheImage)
{
    // The first flag makes the panel opaque and the second makes it clickable.
    qn::ImagePanel panel (host, host.resources.skin[qn::skinBackground], true, false);
    panel.setTopLeftPosition (30, 40);
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (30, 40, 600, 308));
    EXPECT_TRUE (panel.isOpaque());
    // This is the last pixel of a 600 by 308 image, so the marker here shows that the image
    // reaches the far corner of the panel.
    EXPECT_EQ (uitest::snapshot (panel).getPixelAt (599, 307), frameMarker (0));
}

TEST_F (PanelTest, ATransparentPanelLetsWhatIsBehindShowThrough)
{
    // A panel of one transparent and one opaque half.
    juce::Image half (juce::Image::ARGB, 20, 10, true);
    // The image starts out fully transparent; only columns 10 to 19 are filled with white.
    half.clear ({10, 0, 10, 10}, juce::Colours::white);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (half, out);
    // The panel is given a pointer into this block, so the block is kept in a variable that
    // outlives the panel.
    const auto block = out.getMemoryBlock();

    struct Back : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::red); }
    } back;
    back.setSize (20, 10);
    // The panel must not be declared opaque here: JUCE may skip painting what lies behind an
    // opaque child, and the red would then be missing.
    qn::ImagePanel panel (host, {block.getData(), (int) block.getSize()}, false, false);
    back.addAndMakeVisible (panel);

    const auto image = uitest::snapshot (back);
    // Column 2 lies in the transparent half and shows the parent's red; column 15 lies in the
    // white half.
    EXPECT_EQ (image.getPixelAt (2, 5), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (15, 5), juce::Colours::white);
}

TEST_F (PanelTest, AnUndecodableImageGivesAnEmptyPanel)
{
    const char junk[] = "none";
    // Bytes that are not an image leave the panel at 0 by 0 and must not make the constructor
    // fail.
    qn::ImagePanel panel (host, {junk, (int) sizeof (junk)}, true, false);
    EXPECT_EQ (panel.getWidth(), 0);
    EXPECT_EQ (panel.getHeight(), 0);
}

TEST_F (PanelTest, OnlyAClickablePanelOpensTheWelcomePageOnEveryRelease)
{
    qn::ImagePanel still (host, host.resources.skin[qn::skinBackground], true, false);
    still.mouseUp (mouseAt (still, {5, 5}));
    EXPECT_TRUE (host.platform.opened.empty());

    qn::ImagePanel clickable (host, host.resources.skin[qn::skinBackground], true, true);
    clickable.mouseUp (mouseAt (clickable, {5, 5}));
    // The right button counts as well, and a second release opens the page again, hence two
    // addresses below. The fake platform only records them and starts no browser.
    clickable.mouseUp (mouseAt (clickable, {5, 5}, juce::ModifierKeys::rightButtonModifier));
    ASSERT_EQ (host.platform.opened.size(), 2u);
    // The welcome page's name comes first, followed by the query that makeWelcomeQuery builds.
    EXPECT_EQ (host.platform.opened[0],
               "https://maker.example/web_app.py?page_name=welcome&product=Tidewheel&version=1.0.9"
               "&system=linux");
}

TEST_F (PanelTest, APanelDeletesTheComponentsPlacedOnIt)
{
    // A SafePointer turns null when its component is deleted, so it can be read after the panel
    // has gone without touching freed memory.
    juce::Component::SafePointer<juce::Component> child;
    {
        qn::ImagePanel panel (host, host.resources.skin[qn::skinBackground], true, false);
        // place takes ownership through the unique_ptr and returns a plain pointer, which is valid
        // only as long as the panel lives.
        auto* placed = panel.place (std::make_unique<juce::Component>());
        child = placed;
        EXPECT_TRUE (placed->isVisible());
        EXPECT_EQ (placed->getParentComponent(), &panel);
    }
    EXPECT_EQ (child, nullptr);
}

// The editor keeps the parts it lays on its panels; the panel going first must not delete them.
TEST_F (PanelTest, APartItsOwnerOnlyAddsOutlivesThePanel)
{
    auto part = std::make_unique<juce::Component>();
    {
        qn::ImagePanel panel (host, host.resources.skin[qn::skinBackground], true, false);
        // Passing a reference leaves ownership with the caller, unlike place; the dying panel only
        // detaches the part.
        panel.addAndMakeVisible (*part);
    }
    EXPECT_EQ (part->getParentComponent(), nullptr);
    // Freeing the part here would be a second delete if the panel had already deleted it.
    part.reset();
}

TEST_F (PanelTest, TheSplashHidesOnAReleaseAndTheClickAreaShowsItAgain)
{
    qn::Splash splash (host);
    EXPECT_EQ (splash.getBounds(), juce::Rectangle<int> (0, 0, 600, 308));
    EXPECT_FALSE (splash.isOpaque());
    splash.setVisible (true);
    splash.mouseUp (mouseAt (splash, {5, 5}));
    EXPECT_FALSE (splash.isVisible());
    // The splash is as large as the background panel, but a release on it must only hide it and
    // not open the welcome page.
    EXPECT_TRUE (host.platform.opened.empty());

    // The area is given the splash by reference and is declared after it, so it is destroyed
    // first.
    qn::SplashClickArea area (host.getControlEditor(), splash,
                              host.resources.skin[qn::skinMakerLogo].decode());
    area.mouseUp (mouseAt (area, {1, 1}));
    // No tick comes before this check, so the release has to show the splash directly and not
    // through a queued event.
    EXPECT_TRUE (splash.isVisible());
}

TEST_F (PanelTest, TheClickAreaDrawsItsHoverImageOnlyUnderTheMouse)
{
    qn::Splash splash (host);
    qn::SplashClickArea area (host.getControlEditor(), splash,
                              host.resources.skin[qn::skinTick].decode());
    // The area takes its size from the hover image, although it draws that image only while the
    // mouse is over it.
    EXPECT_EQ (area.getBounds(), juce::Rectangle<int> (0, 0, 10, 10));
    EXPECT_EQ (uitest::snapshot (area).getPixelAt (5, 5).getAlpha(), 0);
    area.mouseEnter (mouseAt (area, {5, 5}));
    EXPECT_EQ (uitest::snapshot (area).getPixelAt (5, 5), frameMarker (0));
    area.mouseExit (mouseAt (area, {50, 50}));
    EXPECT_EQ (uitest::snapshot (area).getPixelAt (5, 5).getAlpha(), 0);

    qn::SplashClickArea blank (host.getControlEditor(), splash, {});
    // An area without an image has no size of its own; it gets one by hand so that the snapshot
    // has a pixel to probe while hovered.
    blank.setSize (10, 10);
    blank.mouseEnter (mouseAt (blank, {5, 5}));
    EXPECT_EQ (uitest::snapshot (blank).getPixelAt (5, 5).getAlpha(), 0);
}

TEST_F (PanelTest, ASplashLinkIsUnderlinedInTheHighlightColourAndFitsItsText)
{
    qn::Splash splash (host);
    // The splash keeps the link as its child and returns a reference, which must not be used after
    // the splash is gone.
    auto& link = splash.addLink ("Read the manual", "https://maker.example/manual", 40, 250);
    EXPECT_EQ (link.getParentComponent(), &splash);
    EXPECT_EQ (link.getY(), 250);
    EXPECT_EQ (link.getX(), 40);
    EXPECT_EQ (link.getHeight(), 20);
    // The width depends on the font at hand, so only a lower bound is checked; the height is fixed
    // at 20.
    EXPECT_GT (link.getWidth(), 20);
    EXPECT_EQ (link.findColour (juce::HyperlinkButton::textColourId),
               host.resources.palette.highlight);
    EXPECT_EQ (link.getURL().toString (false), "https://maker.example/manual");
}

TEST (WebLinksTest, QueriesNameProductVersionAndSystemWithoutALeadingMark)
{
    auto info = uitest::testProductInfo();
    EXPECT_EQ (qn::makeSiteQuery (info), "product=Tidewheel&version=1.0.9&system=linux");
    EXPECT_EQ (qn::makeWelcomeQuery (info), qn::makeSiteQuery (info));
    // The update address names the product as tw instead of by its full name and leaves the system
    // out.
    EXPECT_EQ (qn::makeUpdateAddress (info),
               "https://maker.example/web_app.py?page_name=update&product=tw&version=1.0.9");

    // A raw ampersand would end the product value and start a new parameter, so it has to become
    // %26, and the space %20.
    info.name = "Tide & Wheel";
    EXPECT_EQ (qn::makeSiteQuery (info), "product=Tide%20%26%20Wheel&version=1.0.9&system=linux");
}

} // namespace
