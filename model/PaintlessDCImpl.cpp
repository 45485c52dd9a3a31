/*
 * Gives the paintless context its fixed square size, in pixels and in millimetres, and marks it
 * ready as soon as it is made.
 */
#include "model/PaintlessDCImpl.h"

namespace
{
constexpr int kSide = 1000;
// kSide pixels at 96 an inch.
constexpr int kSideMM = 265;
}

PaintlessDCImpl::PaintlessDCImpl(wxDC* owner) : wxDCImpl(owner)
{
    m_ok = true;
}

void PaintlessDCImpl::DoGetSize(int* w, int* h) const
{
    if (w)
        *w = kSide;
    if (h)
        *h = kSide;
}

void PaintlessDCImpl::DoGetSizeMM(int* w, int* h) const
{
    if (w)
        *w = kSideMM;
    if (h)
        *h = kSideMM;
}
