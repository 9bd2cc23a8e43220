/*
 * Keeps each bitmap registered in the viewer list of the pixel buffer it shows, from construction
 * through a change of buffer to destruction, and invalidates it when the buffer or a drawing
 * option differs.
 */
#include "runtime/display/Bitmap.hpp"

namespace glisk {

Bitmap::Bitmap(Ref<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : m_data(std::move(data)), m_snapping(snapping), m_smoothing(smoothing)
{
    if (m_data)
        m_data->m_viewers.push_back(this);
}

Bitmap::~Bitmap()
{
    if (m_data)
        std::erase(m_data->m_viewers, this);
}

void Bitmap::setBitmapData(Ref<BitmapData> data)
{
    if (data == m_data)
        return;
    // Leaves the old buffer's list before m_data is overwritten, since that assignment may drop
    // the last reference to the buffer.
    if (m_data)
        std::erase(m_data->m_viewers, this);
    m_data = std::move(data);
    if (m_data)
        m_data->m_viewers.push_back(this);
    invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping)
{
    if (std::exchange(m_snapping, snapping) != snapping)
        invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (std::exchange(m_smoothing, smoothing) != smoothing)
        invalidate();
}

Rect Bitmap::contentBounds(const Matrix& matrix) const
{
    return matrix.apply(m_data ? m_data->rect() : Rect{});
}

} // namespace glisk
