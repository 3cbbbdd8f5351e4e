// The queries and addresses of the pages the editor opens in the browser.
#pragma once

#include "ui/EditorResources.h"

namespace qn
{

// product, version and system of the product, escaped and joined by "&", without a leading "?".
juce::String makeSiteQuery (const ProductInfo& product);
// The welcome page's query: the same keys, values and order as the site query.
juce::String makeWelcomeQuery (const ProductInfo& product);
// The web application's welcome page with that query.
juce::String makeWelcomeAddress (const ProductInfo& product);
// The web application's update page for this version (the product in its short form "tw").
juce::String makeUpdateAddress (const ProductInfo& product);

} // namespace qn
