#pragma once

#include "runtime/display/Bitmap.hpp"

namespace glisk {

/// The bitmap in which a BitmapMovieClip shows its frames.
class VornBitmap : public Bitmap
{
public:
    using Bitmap::Bitmap;
};

} // namespace glisk
