/*
 * Spreads the drawing of bitmap clips and large bitmaps over frames and reports how far it has
 * come. load() turns class names into queue entries and installs generating() as the frame
 * handler. That method draws from the front of the queue until the frame's budget is used, sends
 * progress, and hands over to onEmptyStack() at the end. The pictures stay with the bitmap
 * classes; the generator holds the queue and its counters. One shared instance lives in the
 * runtime's state from the first get() until destroy().
 */
#include "framework/effects/BitmapGenerator.hpp"

#include "framework/effects/BitmapLarge.hpp"
#include "framework/effects/BitmapMovieClipScaled.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/ABMCPanelMgr.hpp"
#include "framework/tools/DescriptionHolder.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

namespace {

constexpr double SCALED_CLIP_SCALE = 1.25;
constexpr int BITS_PER_UNIT = 1000;

struct CurrentGenerator
{
    Ref<BitmapGenerator> generator;
};

Ref<BitmapGenerator>& current()
{
    return runtime().state<CurrentGenerator>().generator;
}

// Takes thousands of bits: 16000 of them are 16,000,000 bits, or 2,000,000 bytes, and give 2.
double megabytes(std::int64_t thousandsOfBits)
{
    return roundHalfUp(static_cast<double>(thousandsOfBits) / 8000);
}

} // namespace

Ref<BitmapGenerator> BitmapGenerator::get(const std::vector<std::string>& domainFiles, int size)
{
    if (!current())
        current() = make<BitmapGenerator>();
    current()->addDomainFiles(domainFiles);
    if (size > 0)
        current()->setMaxSize(size);
    return current();
}

void BitmapGenerator::construct()
{
    VornSprite::construct();
    if (BitmapMovieClip::needXMLDescriptionList())
        loadXMLDescriptionList();
}

void BitmapGenerator::onXMLDescriptionListLoaded(const Event* event)
{
    if (event)
        event->target()->removeEventListener(VornLoaderEvent::END,
                                             {this, &BitmapGenerator::onXMLDescriptionListLoaded});
    const XmlDocument& document = ABitmapMovieClipsXML::getXML();
    BitmapMovieClip::setXmlDescriptionList(BitmapMovieClipDescription::readList(document));
    const auto elements = document.root().children(ABMCPanelMgr::xmlBMCNode);
    Log::trace("BitmapGenerator::onXMLDescriptionListLoaded. Descriptions ready for use ({} BMCs).",
               std::distance(elements.begin(), elements.end()));
}

void BitmapGenerator::addDomainFiles(const std::vector<std::string>& files)
{
    m_tabDomainIds.insert(files.begin(), files.end());
}

void BitmapGenerator::load(const std::vector<BitmapGroup>& datas, const std::vector<BitmapGroup>& largeDatas,
                           const std::vector<BitmapGroup>& scaleDatas)
{
    loadType(datas);
    loadType(largeDatas, Type::BitmapLarge);
    loadType(scaleDatas, Type::BitmapScaled);
    // Entries left from an earlier load() stay queued and are counted again here, so progress
    // starts from 0 over the whole queue.
    m_totalSize = static_cast<int>(m_genStack.size());
    m_totalSizeGeneratedKB = m_totalSizeGeneratedKBLarge = 0;
    if (m_genStack.empty())
        onEmptyStack();
    else
        setOnEF({this, &BitmapGenerator::generating});
}

void BitmapGenerator::loadType(const std::vector<BitmapGroup>& datas, Type type)
{
    for (const BitmapGroup& group : datas) {
        auto domain = group.file.empty() ? nullptr : VornLoader::getApplicationDomain(group.file);
        if (!domain)
            domain = ref(&runtime().classes());
        for (const std::string& clip : group.clips) {
            if (domain->find(clip))
                m_genStack.push_back({domain, clip, type});
            else
                Log::error("BitmapGenerator Error = no valid domain for {}", clip);
        }
    }
}

void BitmapGenerator::generating()
{
    std::int64_t sum = 0;
    while (!m_genStack.empty()) {
        // Taken off first: an entry that throws is dropped.
        const Entry entry = std::move(m_genStack.front());
        m_genStack.pop_front();
        // Starts at 0 rather than empty: if generate() throws, the assignment is skipped and the
        // entry counts as done with no bits. An empty value would put it back and repeat the
        // failure each frame.
        std::optional<std::int64_t> bits = 0;
        runHandler("BitmapGenerator", [&] { bits = generate(entry); });
        if (!bits)
            m_genStack.push_front(entry);
        sum += bits.value_or(0);
        // Tested after drawing, so a single entry may exceed the budget. With a budget of 100,
        // entries of 60, 70 and 10 bits leave the last one for the next frame, as 60 + 70 = 130.
        if (!bits || sum >= m_maxSizePerFrame)
            break;
    }
    m_totalSizeGeneratedKB += sum / BITS_PER_UNIT;

    const ProgressEvent progress(ProgressEvent::PROGRESS, getLoadedSize(), m_totalSize);
    GUIDispatcher::getInstance().dispatchEvent(progress);
    dispatchEvent(progress);
    // A listener may have destroyed the generator, or queued more.
    if (m_genStack.empty() && m_totalSize > 0) {
        // Both destroy() and a load() that queues nothing leave m_totalSize at 0. So a listener
        // that called the first gets no COMPLETE, and one that called the second gets it from
        // load() and not again from here.
        traceTotals();
        onEmptyStack();
    }
}

std::optional<std::int64_t> BitmapGenerator::generate(const Entry& entry)
{
    switch (entry.type) {
    case Type::BitmapMovieClip:
        return BitmapMovieClip::generate(entry.clip, entry.domain.get(), {}, nullptr, true);
    case Type::BitmapScaled:
        return BitmapMovieClipScaled::generateScaled(entry.clip, SCALED_CLIP_SCALE, SCALED_CLIP_SCALE,
                                                     entry.domain.get());
    case Type::BitmapLarge:
        return generateLarge(entry);
    }
    throw Error("ERROR : BitmapGenerator Error ::generating : unknown type {}", static_cast<int>(entry.type));
}

std::optional<std::int64_t> BitmapGenerator::generateLarge(const Entry& entry)
{
    // BitmapLarge files its tiles under the converted class name, so the status checks below need
    // this form of the id.
    const std::string id = UtilsMovieClip::convertToID(entry.clip);
    const std::int64_t bits = BitmapLarge::generate(entry.clip, entry.domain.get(), id, m_maxSizePerFrame);
    if (BitmapLarge::isGenerated(id)) {
        // The size returned covers all frames spent on this bitmap, not just the last step, so the
        // total is raised once, when the tiles are complete.
        m_totalSizeGeneratedKBLarge += bits / BITS_PER_UNIT;
        return bits;
    }
    // A budget of 0 lets no tile be drawn, so waiting would never end. Such an entry falls through
    // and is dropped, as is one whose class has empty bounds.
    if (BitmapLarge::isGenerating(id) && m_maxSizePerFrame > 0)
        return std::nullopt;
    Log::error("BitmapGenerator: {} can never be finished and is dropped", entry.clip);
    return 0;
}

void BitmapGenerator::traceTotals() const
{
    if (Config::fields().debug) {
        const std::int64_t clips = BitmapMovieClip::getTotalSize() / BITS_PER_UNIT;
        const std::int64_t large = BitmapLarge::getTotalSize() / BITS_PER_UNIT;
        Log::trace(
            "Total des Bitmap générés par ce load taille {} Mo (dont BMC : {} et BitmapLarges : {} Mo).",
            megabytes(m_totalSizeGeneratedKB),
            megabytes(m_totalSizeGeneratedKB - m_totalSizeGeneratedKBLarge),
            megabytes(m_totalSizeGeneratedKBLarge));
        Log::trace("Total des Bitmap en mémoire taille {} Mo (dont BMC : {} et BitmapLarges : {} Mo).",
                   megabytes(clips + large), megabytes(clips), megabytes(large));
    }
    if (Config::fields().debugGenerateBMC == ABMCPanelMgr::AUTHORING_MODE)
        Log::trace("Gain possible par bounds (au max) {} Mo",
                   megabytes(RasterizedInfos::debugGainBoundsSize() / BITS_PER_UNIT));
}

void BitmapGenerator::onEmptyStack()
{
    // The frame handler goes first: a COMPLETE listener may call load(), which installs it again,
    // and clearing it afterwards would stall that new queue.
    setOnEF({});
    dispatchEvent(BitmapGeneratorEvent(BitmapGeneratorEvent::COMPLETE));
}

Ref<ClassScope> BitmapGenerator::getValidDomain(std::string_view className) const
{
    // The set is sorted, so libraries are searched in the order of their names, not in the order
    // they were added.
    for (const std::string& file : m_tabDomainIds) {
        if (auto domain = VornLoader::getApplicationDomain(file); domain && domain->find(className))
            return domain;
    }
    return runtime().classes().find(className) ? ref(&runtime().classes()) : nullptr;
}

void BitmapGenerator::destroy()
{
    m_genStack.clear();
    m_totalSize = 0;
    setOnEF({});
    BitmapMovieClip::flush();
    // A listener may call this from inside generating(), which goes on to read members, so the
    // reference is passed to retainForFrame() and not dropped at once.
    if (current().get() == this)
        retainForFrame(std::exchange(current(), nullptr));
}

} // namespace glisk
