#include "platform/ui/CDC.h"

void CDC::LPtoDP(CPoint* points, int count) const
{
    if (points == nullptr)
        return;
    const CDCState& state = State();
    for (int i = 0; i < count; ++i)
        points[i] = state.ToDevice(points[i]);
}

void CDC::LPtoDP(CRect* rect) const
{
    if (rect != nullptr)
        *rect = State().ToDevice(*rect);
}

void CDC::DPtoLP(CPoint* points, int count) const
{
    if (points == nullptr)
        return;
    const CDCState& state = State();
    for (int i = 0; i < count; ++i)
        points[i] = state.ToLogical(points[i]);
}

void CDC::DPtoLP(CRect* rect) const
{
    if (rect != nullptr)
        *rect = State().ToLogical(*rect);
}
