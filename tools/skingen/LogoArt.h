// The two logo buttons: the maker's mark and the partner's, each two frames, normal and mouse
// over, with the sites' display names set in them.
#pragma once

#include "SkinFont.h"

namespace qn::skingen
{

class LogoArt
{
public:
    explicit LogoArt (const SkinFont& font);

    juce::Image makerLogo() const;
    juce::Image partnerLogo() const;

private:
    const SkinFont& font;
};

} // namespace qn::skingen
