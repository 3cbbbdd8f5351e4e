// The web links' settings, all in one place: the display names and addresses of the maker's and
// the partner's web sites, the maker's web application, and the platform name their queries send.
#pragma once

#include <juce_core/juce_core.h>

namespace qn::webSettings
{

// Reserved example addresses until the sites exist.
inline constexpr const char* makerSiteName = "Larkmoor Audio";
inline constexpr const char* makerSiteAddress = "https://example.com";
inline constexpr const char* partnerSiteName = "Pinewell Studio";
inline constexpr const char* partnerSiteAddress = "https://example.com/partner";

// The maker's web application, which serves the update and welcome pages.
inline juce::String webAppAddress()
{
    return juce::String (makerSiteAddress) + "/web_app.py";
}

// The platform this build runs on, so an update page offers the matching download.
#if JUCE_WINDOWS
inline constexpr const char* system = "win";
#elif JUCE_MAC
inline constexpr const char* system = "mac";
#elif JUCE_LINUX
inline constexpr const char* system = "linux";
#else
#error "No name for this platform in the web queries"
#endif

} // namespace qn::webSettings
