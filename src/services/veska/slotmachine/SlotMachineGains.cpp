#include "services/veska/slotmachine/SlotMachineGains.hpp"

#include "framework/effects/RasterizeMgr.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/slotmachine/SlotMachineModuleSlotUnlock.hpp"

namespace glisk {

namespace {

constexpr std::pair<std::string_view, std::string_view> MAP_GAINS_ASSETS[] = {
    {"zots1", "SlotMachine_interS_Figure_1"},
    {"zots2", "SlotMachine_interS_Figure_2"},
    {"zots3", "SlotMachine_interS_Figure_3"},
    {"zots10", "SlotMachine_interS_Figure_10"},
    {"zots100", "SlotMachine_interS_Figure_100"},
    {SlotMachineGains::START_NORMAL, "SlotMachine_interS_Figure_StartNormal"},
    {SlotMachineGains::START_JOCKER, "SlotMachine_interS_Figure_StartJocker"}};

} // namespace

Ref<Bitmap> SlotMachineGains::display(Ref<BitmapData> picture)
{
    auto bitmap = make<Bitmap>(std::move(picture), PixelSnapping::Never, true);
    bitmap->setScale(1.0 / RESOLUTION);
    return bitmap;
}

SlotMachineGains::SlotMachineGains(const Ref<XmlDocument>& winAndUse)
{
    generateBmps();
    readGains(winAndUse);
    m_strips = getSlotOnlyGains();
}

const SlotMachineGains::Gain* SlotMachineGains::find(std::string_view id) const
{
    const auto found = m_mapGains.find(id);
    return found != m_mapGains.end() ? &found->second : nullptr;
}

void SlotMachineGains::generateBmps()
{
    for (const auto& [key, symbol] : MAP_GAINS_ASSETS) {
        const auto figure = runtime().classes().create<Sprite>(symbol);
        figure->setScale(RESOLUTION);
        const auto drawn = RasterizeMgr(figure).getDisplayBmp(
            {.bestQuality = true, .transparent = true, .smooth = true, .useInstanceTransform = true});
        m_mapBmp.emplace(key, drawn->bitmapData());
    }
}

void SlotMachineGains::readGains(const Ref<XmlDocument>& winAndUse)
{
    const pugi::xml_node gains = catalogue::rootOf(winAndUse).child("vars").child("slotmachine");
    for (const pugi::xml_node gain : catalogue::children(gains)) {
        const std::string id = gain.name();
        if (!m_mapBmp.contains(id))
            Log::warning("The slot machine has no picture for the gain \"{}\"", id);
        else if (m_mapGains.emplace(id, Gain{int(m_listGains.size()), catalogue::intOf(gain.child("value"))})
                     .second)
            m_listGains.push_back(id);
    }
}

SlotMachineGains::Strips SlotMachineGains::getSlotOnlyGains() const
{
    const auto column = make<Sprite>();
    for (const std::string& id : m_listGains) {
        const auto bitmap = make<Bitmap>(picture(id));
        bitmap->setY(column->height());
        column->addChild(bitmap);
    }
    const Ref<BitmapData> sharp =
        RasterizeMgr(column).getDisplayBmp({.bestQuality = true, .transparent = true})->bitmapData();

    using Reel = SlotMachineModuleSlotUnlock;
    Strips strips{sharp};
    for (int blur = Reel::OFFSET; blur <= Reel::SPEED_MAX; blur += Reel::OFFSET)
        strips.emplace_back(sharp->clone())->applyFilter(BlurFilter{0, double(blur * RESOLUTION), 1});
    return strips;
}

} // namespace glisk
