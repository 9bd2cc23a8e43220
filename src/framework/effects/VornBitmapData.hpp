#pragma once

#include "runtime/graphics/BitmapData.hpp"

namespace glisk {

/// The pixel buffer that a RasterizeMgr makes unless it is told otherwise.
class VornBitmapData : public BitmapData
{
public:
    using BitmapData::BitmapData;
};

} // namespace glisk
