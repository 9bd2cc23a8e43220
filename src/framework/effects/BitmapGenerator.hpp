#pragma once

#include "framework/event/BitmapGeneratorEvent.hpp"
#include "framework/templates/VornSprite.hpp"
#include "runtime/events/ProgressEvent.hpp"

#include <deque>
#include <set>

namespace glisk {

/// Classes to draw ahead of their use.
struct BitmapGroup
{
    /// The loaded library that holds them. When it is empty or not loaded, the application's scope does.
    std::string file;
    std::vector<std::string> clips;
};

/// The queue that draws bitmap clips and large bitmaps while the preloader runs, a budget's worth a frame.
///
/// After each frame of work it sends ProgressEvent::PROGRESS, counting entries, on the event bus and then
/// on itself. BitmapGeneratorEvent::COMPLETE follows when the queue is empty, which is inside load() when
/// nothing was queued. An entry that cannot be drawn is logged and dropped.
class BitmapGenerator : public VornSprite
{
public:
    /// Counts bits for clips, and pixels for the tiles of a large bitmap.
    static constexpr int DEF_MAX_SIZE_PERFRAME = 7'680'000;

    /// Makes the generator on first use. The files join those that getValidDomain() searches, and a size
    /// above 0 becomes the budget.
    static Ref<BitmapGenerator> get(const std::vector<std::string>& domainFiles = {}, int size = 0);
    static Ref<BitmapGenerator> getInstance(const std::vector<std::string>& domainFiles = {}, int size = 0)
    {
        return get(domainFiles, size);
    }

    void setMaxSize(int size) { m_maxSizePerFrame = size; }
    /// Queues BitmapMovieClip, then BitmapLarge, then BitmapMovieClipScaled classes, and starts the work.
    void load(const std::vector<BitmapGroup>& datas, const std::vector<BitmapGroup>& largeDatas = {},
              const std::vector<BitmapGroup>& scaleDatas = {});
    /// The first of its libraries that holds the class, else the application's scope if that does.
    Ref<ClassScope> getValidDomain(std::string_view className) const;
    /// Drops the queue, with no event, and frees every drawn bitmap clip. The next get() makes a new one.
    void destroy();

protected:
    enum class Type
    {
        BitmapMovieClip,
        BitmapLarge,
        BitmapScaled
    };

    void construct() override;
    void loadXMLDescriptionList() { onXMLDescriptionListLoaded(); }
    /// Also serves as a listener for a file loader's "end".
    void onXMLDescriptionListLoaded(const Event* event = nullptr);
    void addDomainFiles(const std::vector<std::string>& files);
    void loadType(const std::vector<BitmapGroup>& datas, Type type = Type::BitmapMovieClip);
    void generating();
    /// The entries done since the latest load().
    int getLoadedSize() const { return m_totalSize - static_cast<int>(m_genStack.size()); }
    void onEmptyStack();

private:
    struct Entry
    {
        Ref<ClassScope> domain;
        std::string clip;
        Type type;
    };

    /// The bits drawn, or nothing while the entry needs another frame.
    std::optional<std::int64_t> generate(const Entry& entry);
    std::optional<std::int64_t> generateLarge(const Entry& entry);
    void traceTotals() const;

    std::set<std::string> m_tabDomainIds;
    int m_maxSizePerFrame = DEF_MAX_SIZE_PERFRAME;
    int m_totalSize = 0;
    /// In thousands of bits.
    std::int64_t m_totalSizeGeneratedKB = 0;
    std::int64_t m_totalSizeGeneratedKBLarge = 0;
    std::deque<Entry> m_genStack;
};

} // namespace glisk
