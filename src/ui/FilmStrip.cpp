/*
 * Works out how tall a strip's frames are and which one shows a value.
 */
#include "ui/FilmStrip.h"

#include <algorithm>

namespace qn
{

int FilmStrip::frameHeight (int stripHeight, int frames) noexcept
{
    return frames > 0 ? std::max (0, stripHeight) / frames : 0;
}

int FilmStrip::frameForValue (float value, int frames) noexcept
{
    // Written as a negation so that NaN also gives frame 0.
    if (frames <= 1 || !(value > 0.0f))
        return 0;
    const int frame = (int) ((double) value * (double) (frames - 1));
    return std::min (frame, frames - 1);
}

} // namespace qn
