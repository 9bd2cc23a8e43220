/*
 * Makes the reels' pictures in small steps: first each figure, then the table of gains with the
 * sharp strip, then one blurred strip at a time. makeNext() does one step and works out which from
 * the sizes of m_mapBmp and m_strips, so no separate progress is kept. The getters call finish()
 * first, so they can be used at any moment, at the cost of doing all the remaining work at once.
 */
#include "services/veska/slotmachine/SlotMachineGains.hpp"

#include "framework/effects/RasterizeMgr.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/slotmachine/SlotMachineModuleSlotUnlock.hpp"

#include <algorithm>

namespace glisk {

namespace {

// The keys must differ: makeNext() takes the number of pictures made as the index of the next
// entry, and a repeated key would keep it from advancing.
constexpr std::pair<std::string_view, std::string_view> MAP_GAINS_ASSETS[] = {
    {"zots1", "SlotMachine_interS_Figure_1"},
    {"zots2", "SlotMachine_interS_Figure_2"},
    {"zots3", "SlotMachine_interS_Figure_3"},
    {"zots10", "SlotMachine_interS_Figure_10"},
    {"zots100", "SlotMachine_interS_Figure_100"},
    {SlotMachineGains::START_NORMAL, "SlotMachine_interS_Figure_StartNormal"},
    {SlotMachineGains::START_JOCKER, "SlotMachine_interS_Figure_StartJocker"}};

using Reel = SlotMachineModuleSlotUnlock;

/// The sharp strip, and one for each step of the blur up to the fastest spin.
constexpr std::size_t STRIP_COUNT = 1 + Reel::SPEED_MAX / Reel::OFFSET;
/// How much smaller a blurred strip is across and down than the sharp one. At full size the ten of them took
/// 10 MiB while the machine was open.
constexpr int BLURRED_SHRINK = 2;

} // namespace

Ref<Bitmap> SlotMachineGains::display(Ref<BitmapData> picture)
{
    auto bitmap = make<Bitmap>(std::move(picture), PixelSnapping::Never, true);
    bitmap->setScale(1.0 / RESOLUTION);
    return bitmap;
}

// With a sharp strip of 100 by 700 pixels and a blurred one of 50 by 350, the scales are 100 / 2 /
// 100 = 0.5 and 100 / 2 / 50 = 1, so both cover 50 by 350 units.
void SlotMachineGains::show(Bitmap& bitmap, const Strips& strips, std::size_t index)
{
    const BitmapData& sharp = *strips.front();
    const Ref<BitmapData>& strip = strips.at(index);
    bitmap.setBitmapData(strip);
    bitmap.setScaleX(double(sharp.width()) / RESOLUTION / strip->width());
    bitmap.setScaleY(double(sharp.height()) / RESOLUTION / strip->height());
    bitmap.setSmoothing(index > 0);
}

SlotMachineGains::SlotMachineGains(Ref<XmlDocument> winAndUse) : m_winAndUse(std::move(winAndUse)) {}

bool SlotMachineGains::makeNext()
{
    if (m_mapBmp.size() < std::size(MAP_GAINS_ASSETS)) {
        const auto& [key, symbol] = MAP_GAINS_ASSETS[m_mapBmp.size()];
        drawFigure(key, symbol);
    } else if (m_strips.empty()) {
        // The gains have to be read before the sharp strip, which is built from their list, and
        // after the figures, since a gain without a picture is dropped.
        readGains();
        m_strips.push_back(sharpStrip());
    } else if (m_strips.size() < STRIP_COUNT) {
        blurNextStrip();
    }
    return m_strips.size() < STRIP_COUNT;
}

void SlotMachineGains::finish()
{
    while (makeNext()) {
    }
}

const SlotMachineGains::Gain* SlotMachineGains::find(std::string_view id)
{
    finish();
    const auto found = m_mapGains.find(id);
    return found != m_mapGains.end() ? &found->second : nullptr;
}

const Ref<BitmapData>& SlotMachineGains::picture(std::string_view key)
{
    finish();
    return m_mapBmp.at(std::string(key));
}

const SlotMachineGains::Strips& SlotMachineGains::strips()
{
    finish();
    return m_strips;
}

void SlotMachineGains::drawFigure(std::string_view key, std::string_view symbol)
{
    const auto figure = runtime().classes().create<Sprite>(symbol);
    // Enlarged before it is drawn with its own transform, so that a figure 40 units wide gives
    // about 80 pixels.
    figure->setScale(RESOLUTION);
    const auto drawn = RasterizeMgr(figure).getDisplayBmp(
        {.bestQuality = true, .transparent = true, .smooth = true, .useInstanceTransform = true});
    m_mapBmp.emplace(key, drawn->bitmapData());
}

void SlotMachineGains::readGains()
{
    const pugi::xml_node gains = catalogue::rootOf(m_winAndUse).child("vars").child("slotmachine");
    for (const pugi::xml_node gain : catalogue::children(gains)) {
        // The position is the length of the list before the id is added. Skipped and repeated ids
        // use up none, so that positions match the strip; of a repeated id the first value stays.
        const std::string id = gain.name();
        if (!m_mapBmp.contains(id))
            Log::warning("The slot machine has no picture for the gain \"{}\"", id);
        else if (m_mapGains.emplace(id, Gain{int(m_listGains.size()), catalogue::intOf(gain.child("value"))})
                     .second)
            m_listGains.push_back(id);
    }
}

Ref<BitmapData> SlotMachineGains::sharpStrip() const
{
    const auto column = make<Sprite>();
    for (const std::string& id : m_listGains) {
        const auto bitmap = make<Bitmap>(m_mapBmp.at(id));
        // The column's height before the picture is added is where the last one ends: pictures 100
        // pixels high go to 0, 100 and 200.
        bitmap->setY(column->height());
        column->addChild(bitmap);
    }
    return RasterizeMgr(column).getDisplayBmp({.bestQuality = true, .transparent = true})->bitmapData();
}

void SlotMachineGains::blurNextStrip()
{
    // Each blurred strip starts from the sharp one, so that blurs do not add up.
    const BitmapData& sharp = *m_strips.front();
    // Halving one pixel in whole numbers would give an empty bitmap, hence the minimum of 1.
    const auto strip = make<BitmapData>(std::max(1, sharp.width() / BLURRED_SHRINK),
                                        std::max(1, sharp.height() / BLURRED_SHRINK), true, 0);
    strip->draw(
        sharp,
        Matrix::scaling(double(strip->width()) / sharp.width(), double(strip->height()) / sharp.height()),
        true);
    // The number of strips so far is the step of the blur. It is counted in the small strip's
    // pixels: the first one gets OFFSET * 2 / 2, the second twice that. Only the vertical is
    // blurred, the way the reel moves.
    const double blur = double(m_strips.size()) * Reel::OFFSET * RESOLUTION / BLURRED_SHRINK;
    strip->applyFilter(BlurFilter{0, blur, 1});
    m_strips.push_back(strip);
}

} // namespace glisk
