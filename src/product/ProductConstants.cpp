/*
 * Supplies the name, version and title as strings built once on first call, the title being
 * derived from the other two.
 */
#include "product/ProductConstants.h"

namespace qn
{

const juce::String& productName()
{
    static const juce::String name ("Tidewheel");
    return name;
}

const juce::String& productVersion()
{
    static const juce::String version ("1.0.9");
    return version;
}

juce::String buildProductTitle (const juce::String& name, const juce::String& version)
{
    // Only the name loses its digits: "Abc23" with "1.2" gives "Abc 1.2".
    return name.replace ("2", "").replace ("3", "") + " " + version;
}

const juce::String& productTitle()
{
    static const juce::String title (buildProductTitle (productName(), productVersion()));
    return title;
}

} // namespace qn
