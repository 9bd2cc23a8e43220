/*
 * Looks up, measures, lists and frees the pictures that bitmap clips share during a run. The state
 * is one Shared object held by the runtime: displayList has the records, and baseMapId the base
 * class names that markDrawn adds once a drawing is complete. The flush functions all go through
 * flushByIndex, which destroys the pictures and drops the id from both maps, while filed options
 * and the XML description list stay.
 */
#include "framework/effects/BitmapMovieClipShared.hpp"

#include "framework/system/Config.hpp"
#include "framework/tools/ABMCPanelMgr.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/library/Symbol.hpp"

namespace glisk {

namespace {

constexpr double BITS_PER_KILOBYTE = 8 * 1024;
// Sizes are counted in bits, so this limit is 2000 * 8192 = 16,384,000 bits; a picture set of
// exactly that size still counts as lite.
constexpr double BIG_KILOBYTES = 2000;

} // namespace

void BitmapMovieClip::Shared::markDrawn(const std::string& id, const DisplayObject& source)
{
    const Symbol* symbol = source.getClass() ? source.getClass()->symbol() : nullptr;
    // A source without a class or symbol is filed with an empty base name, which no non-empty
    // prefix matches.
    baseMapId[id] = symbol ? UtilsMovieClip::convertToID(symbol->base().name()) : "";
    if (Config::fields().debug)
        Log::trace("bmc.generated {} - size : {:.2f} Mo.", id,
                   static_cast<double>(getSize(id)) / BITS_PER_KILOBYTE / 1024);
}

bool BitmapMovieClip::Shared::hasBaseIn(std::string_view id, std::string_view prefix) const
{
    const auto found = baseMapId.find(id);
    return found != baseMapId.end() && found->second.starts_with(prefix);
}

std::vector<std::string> BitmapMovieClip::Shared::ids() const
{
    // Returns copies of the keys, which lets the flush functions erase entries while they loop.
    std::vector<std::string> all;
    for (const auto& [id, frames] : displayList)
        all.push_back(id);
    return all;
}

BitmapMovieClip::Shared& BitmapMovieClip::shared()
{
    return runtime().state<Shared>();
}

const BitmapMovieClip::Registry& BitmapMovieClip::getRegisteredBMCDescriptions()
{
    return shared().displayList;
}

const BitmapMovieClip::Frames* BitmapMovieClip::framesOf(std::string_view id)
{
    // The pointer holds until the id is flushed. An id whose drawing is under way has an empty
    // list, not null.
    const auto found = shared().displayList.find(id);
    return found != shared().displayList.end() ? &found->second : nullptr;
}

Ref<RasterizedInfos> BitmapMovieClip::recordOf(std::string_view id, int frame)
{
    const Frames* frames = framesOf(id);
    // Frames count from 1. Null stands for an unknown id, a frame out of range or a frame that no
    // label covers.
    return frames && frame >= 1 && frame <= std::ssize(*frames) ? (*frames)[frame - 1] : nullptr;
}

std::int64_t BitmapMovieClip::getSize(std::string_view idDisplayList)
{
    std::int64_t bits = 0;
    if (const Frames* frames = framesOf(idDisplayList)) {
        // A shared record turns up once for each frame it serves, so its size is split among them:
        // a record that serves 3 frames adds a third three times.
        for (const auto& record : *frames)
            bits += record ? static_cast<std::int64_t>(record->size / std::max(record->nbFramesUsed, 1)) : 0;
    }
    return bits;
}

std::int64_t BitmapMovieClip::getTotalSize()
{
    std::int64_t bits = 0;
    for (const std::string& id : shared().ids())
        bits += getSize(id);
    return bits;
}

void BitmapMovieClip::traceRegisteredBMC()
{
    std::map<std::string, double> big;
    double liteTotal = 0;
    double bigTotal = 0;
    for (const std::string& id : shared().ids()) {
        const double kilobytes = static_cast<double>(getSize(id)) / BITS_PER_KILOBYTE;
        // Lite entries are traced as they are met; big ones are held back and listed together
        // after the loop.
        if (kilobytes > BIG_KILOBYTES) {
            big[id] = kilobytes;
            bigTotal += kilobytes;
        } else {
            Log::trace(",\"{}\" size = {}", id, kilobytes);
            liteTotal += kilobytes;
        }
    }
    Log::trace("------- BIG bitmap (size > 2Mo) --------");
    for (const auto& [id, kilobytes] : big)
        Log::trace(",\"{}\" /!/! BIG size = {}/!/!\\", id, kilobytes);
    Log::trace("---------------------");
    Log::trace("total size all lite = {}", liteTotal);
    Log::trace("total size all big = {}", bigTotal);
    Log::trace("total size all bitmap = {}", liteTotal + bigTotal);
    Log::trace("---------------------");
}

void BitmapMovieClip::flush()
{
    Log::trace("BitmapMovieClip::flush::");
    for (const std::string& id : shared().ids())
        flushByIndex(id);
}

// Takes its own copy of the id, which stays valid for the second erase even if the caller passed a
// key of the first map.
void BitmapMovieClip::flushByIndex(std::string id)
{
    if (Config::fields().debug)
        Log::trace("BitmapMovieClip::flushByIndex::{}", id);
    if (const Frames* frames = framesOf(id)) {
        // A record shared by 3 frames is met 3 times here, so destroy() has to bear repeated
        // calls.
        for (const auto& record : *frames) {
            if (record)
                record->destroy();
        }
    }
    shared().displayList.erase(id);
    shared().baseMapId.erase(id);
}

void BitmapMovieClip::flushByBaseClassNamespace(std::string_view prefix)
{
    Log::trace("BitmapMovieClip::flushByBaseClassNamespace::{}", prefix);
    for (const std::string& id : shared().ids()) {
        if (shared().hasBaseIn(id, prefix))
            flushByIndex(id);
    }
}

void BitmapMovieClip::flushByNamespace(std::string_view prefix, bool baseClassToo)
{
    Log::trace("BitmapMovieClip::flushByNamespace::{}", prefix);
    for (const std::string& id : shared().ids()) {
        // The id is tested first; the base class counts just for ids that don't match by
        // themselves.
        if (id.starts_with(prefix)) {
            flushByIndex(id);
        } else if (baseClassToo && shared().hasBaseIn(id, prefix)) {
            if (Config::fields().debug)
                Log::trace("BitmapMovieClip::flushByNamespace par la baseClass {}", shared().baseMapId[id]);
            flushByIndex(id);
        }
    }
}

bool BitmapMovieClip::needXMLDescriptionList()
{
    // A list that was set but is empty counts as present, so it is not asked for again.
    return Config::fields().debugGenerateBMC == ABMCPanelMgr::DESCRIBED_MODE &&
           !shared().xmlDescriptionList && ABMCPanelMgr::settings().as_Bmc_Class;
}

void BitmapMovieClip::setXmlDescriptionList(BitmapMovieClipDescription::List list)
{
    shared().xmlDescriptionList = std::move(list);
}

void BitmapMovieClip::setOptions(BitmapMovieClipOptions options, const std::string& id)
{
    // The key is copied out before the move, which may empty bmcClassName. Options filed earlier
    // under the key are replaced as a whole.
    const std::string key = id.empty() ? options.bmcClassName : id;
    shared().optionsMap[key] = std::move(options);
}

} // namespace glisk
