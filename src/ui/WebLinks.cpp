/*
 * Builds query strings from the product's details and appends them to the web application's
 * address. The welcome address reuses the site query, so a parameter added there reaches both.
 */
#include "ui/WebLinks.h"

namespace qn
{

juce::String makeSiteQuery (const ProductInfo& product)
{
    const auto url = juce::URL()
                         .withParameter ("product", product.name)
                         .withParameter ("version", product.version)
                         .withParameter ("system", product.system);
    // An empty URL with parameters prints as "?product=...", so dropping one character leaves the
    // bare query.
    return url.toString (true).substring (1);
}

juce::String makeWelcomeQuery (const ProductInfo& product)
{
    return makeSiteQuery (product);
}

juce::String makeWelcomeAddress (const ProductInfo& product)
{
    return product.webAppAddress + "?page_name=welcome&" + makeWelcomeQuery (product);
}

juce::String makeUpdateAddress (const ProductInfo& product)
{
    return product.webAppAddress + "?page_name=update&product=tw&version=" + product.version;
}

} // namespace qn
