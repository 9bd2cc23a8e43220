/*
 * Cuts a sprite too large for one picture into tiles and shares them by class. Tiles can be drawn
 * ahead through generate(), a budget's worth a call, or in one go when an instance reaches the
 * stage. An instance that is still drawing is held in generatingList together with the tiles it
 * has. Once the last is done they move to displayList, from where addBmp() puts them in place of
 * an instance's content.
 */
#include "framework/effects/BitmapLarge.hpp"

#include "framework/effects/RasterizeMgr.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

namespace {

struct LargeBitmaps
{
    std::map<std::string, std::vector<Ref<Bitmap>>> displayList;
    std::map<std::string, Ref<BitmapLarge>> generatingList;
};

LargeBitmaps& shared()
{
    return runtime().state<LargeBitmaps>();
}

std::int64_t pixelsOf(const Bitmap& tile)
{
    return std::int64_t{tile.bitmapData()->width()} * tile.bitmapData()->height();
}

/// Column by column, each from the top.
std::vector<Rect> tilesOf(const Rect& zone)
{
    constexpr double SIDE = BitmapLarge::MAX_SIZE;
    std::vector<Rect> tiles;
    // A zone at (-10, 0) of 3000 by 2900 gives (-10, 0) with 2880 by 2880, (-10, 2880) with 2880
    // by 20, (2870, 0) with 120 by 2880 and (2870, 2880) with 120 by 20. generateBitmaps() resumes
    // by index into this list, so the order must be the same on each call.
    for (double x = 0; x < zone.width; x += SIDE) {
        for (double y = 0; y < zone.height; y += SIDE)
            tiles.push_back(
                {zone.x + x, zone.y + y, std::min(SIDE, zone.width - x), std::min(SIDE, zone.height - y)});
    }
    return tiles;
}

} // namespace

std::int64_t BitmapLarge::generate(const std::string& classId, const ClassScope* domain,
                                   const std::string& idDisplayList, std::int64_t maxSize)
{
    const std::string& id = idDisplayList.empty() ? classId : idDisplayList;
    if (isGenerated(id))
        return 0;

    Ref<BitmapLarge> instance;
    if (isGenerating(id))
        instance = shared().generatingList[id];
    else if (const Class* found = (domain ? *domain : runtime().classes()).find(classId))
        instance = as<BitmapLarge>(found->create());
    if (!instance) {
        Log::error("BitmapLarge.generate {}: no such BitmapLarge class", classId);
        return 0;
    }
    instance->generateBitmaps(maxSize);
    Log::trace("BitmapLarge.generate {} fini ? {}", id, isGenerated(id));
    return instance->getSize();
}

bool BitmapLarge::isGenerated(const std::string& classId)
{
    return shared().displayList.contains(classId);
}

bool BitmapLarge::isGenerating(const std::string& classId)
{
    return shared().generatingList.contains(classId);
}

std::int64_t BitmapLarge::getTotalSize()
{
    std::int64_t pixels = 0;
    for (const auto& [id, tiles] : shared().displayList) {
        for (const auto& tile : tiles)
            pixels += pixelsOf(*tile);
    }
    return pixels * RasterizedInfos::BITS_PER_PIXEL;
}

void BitmapLarge::construct()
{
    Sprite::construct();
    addEventListener(Event::ADDED_TO_STAGE, {this, &BitmapLarge::initAdded});
}

std::string BitmapLarge::getMapName() const
{
    return UtilsMovieClip::convertToID(className());
}

void BitmapLarge::initAdded()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &BitmapLarge::initAdded});
    // Draws without a budget, even if another instance is partway through the same class. That one
    // is dropped from generatingList when the finished tiles are filed.
    if (!isGenerated(getMapName()))
        generateBitmaps();
    addBmp();
}

void BitmapLarge::generateBitmaps(std::int64_t maxSize)
{
    // Erasing the entry from generatingList may drop the last other reference, and
    // m_generatingZone is still reset after that.
    const auto self = ref(this);
    if (!m_generatingZone) {
        removeEventListener(Event::ADDED_TO_STAGE, {this, &BitmapLarge::initAdded});
        m_size = 0;
        // With nothing to draw, the id enters neither list, which is how a caller can tell this
        // from a drawing under way.
        if (localBounds().isEmpty())
            return;
        m_generatingZone = RasterizeMgr::grownByFilters(*this, localBounds());
    }

    const std::vector<Rect> tiles = tilesOf(*m_generatingZone);
    std::int64_t spent = 0;
    // The budget is tested before each tile, so the last one may overrun it. With 7680000 pixels
    // to spend, a tile of 2880 by 2880 takes 8294400, so one such tile is drawn a call.
    while (m_generatingBitmaps.size() < tiles.size() && (maxSize == NO_BUDGET || spent < maxSize)) {
        drawTile(tiles[m_generatingBitmaps.size()]);
        spent += pixelsOf(*m_generatingBitmaps.back());
    }

    if (m_generatingBitmaps.size() < tiles.size()) {
        shared().generatingList[getMapName()] = self;
        return;
    }
    shared().displayList[getMapName()] = std::exchange(m_generatingBitmaps, {});
    shared().generatingList.erase(getMapName());
    m_generatingZone.reset();
}

void BitmapLarge::drawTile(const Rect& tile)
{
    // The zone is given outright, so that tiles meet exactly whatever shape the window was drawn in.
    mcDraw->setVisible(false);
    mcDraw->setPosition({tile.x, tile.y});
    mcDraw->setWidth(tile.width);
    mcDraw->setHeight(tile.height);
    const RasterizedInfos record =
        RasterizeMgr(ref(this), tile).convertFrameInBmp({.bestQuality = true, .transparent = true});
    m_size += static_cast<std::int64_t>(record.size);
    m_generatingBitmaps.push_back(make<Bitmap>(record.bmp, record.snap, record.smooth));
    m_generatingBitmaps.back()->setPosition({-record.x, -record.y});
}

void BitmapLarge::addBmp()
{
    const std::string key = getMapName();
    if (!isGenerated(key))
        return Log::error("ERROR : BitmapLarge.addBmp {} : pas de bitmaps généré (taille 0 ?)", key);
    // Copied, so that the loop does not depend on the map while children are removed and added.
    const auto tiles = shared().displayList[key];
    Log::trace("BitmapLarge.addBmp de {} bitmaps pour {}", tiles.size(), key);
    removeChildren();
    for (const auto& tile : tiles)
        addChild(tile);
}

} // namespace glisk
