/*
 * Scrolls a text larger than its view by counting an offset down per tick and clamping it only for
 * drawing, so the excess at either end shows as a pause. Call restart after each layout, because
 * step and the draw methods use the size it stores.
 */
#include "ui/TextScroll.h"

#include <algorithm>

namespace qn
{

void TextScroll::restart (int textSize, int viewWidth, int viewHeight)
{
    if (singleLine)
    {
        lineWidth = textSize;
        overflows = lineWidth > viewWidth;
    }
    else
    {
        textHeight = textSize;
        overflows = textHeight > viewHeight;
    }
    offset = 100;
    verticalOffset = 20.0f;
}

bool TextScroll::step (int viewWidth, int viewHeight)
{
    if (!overflows)
        return false;

    if (singleLine)
    {
        offset -= 3;
        if (-offset > lineWidth - viewWidth + 150)
            offset = 100;
    }
    else
    {
        verticalOffset -= 0.5f;
        if (-verticalOffset > (float) (textHeight - viewHeight + 30))
            verticalOffset = 20.0f;
    }
    return true;
}

int TextScroll::drawX (int viewWidth) const
{
    // Offsets from 100 down to 1 draw at 0, a rest of 33 ticks.
    return std::max (std::min (offset, 0), std::min (viewWidth - lineWidth, 0));
}

int TextScroll::drawY (int viewHeight) const
{
    return std::max (std::min ((int) verticalOffset, 0), std::min (viewHeight - textHeight, 0));
}

} // namespace qn
