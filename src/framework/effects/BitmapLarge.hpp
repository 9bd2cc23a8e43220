#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Child.hpp"

namespace glisk {

/// A container too large for one bitmap. On reaching the stage it replaces its content by tiles, drawn
/// through its window "mcDraw" once for its class. The tiles show in one instance at a time, the latest.
class BitmapLarge : public Sprite
{
public:
    static constexpr int MAX_SIZE = 2880;
    static constexpr std::int64_t NO_BUDGET = -1;

    /// Draws, or goes on drawing, the tiles of a class until `maxSize` pixels are spent. `idDisplayList`, by
    /// default `classId`, must have the form "a.b::C". Returns the bits drawn so far, or 0 when the tiles
    /// were finished before. A class that is missing or no BitmapLarge is logged.
    static std::int64_t generate(const std::string& classId, const ClassScope* domain = nullptr,
                                 const std::string& idDisplayList = {}, std::int64_t maxSize = NO_BUDGET);
    static bool isGenerated(const std::string& classId);
    /// Whether a drawing is under way, which a further generate() would go on with.
    static bool isGenerating(const std::string& classId);
    /// The bits of all finished tiles.
    static std::int64_t getTotalSize();

    /// The bits that this instance has drawn.
    std::int64_t getSize() const { return m_size; }
    virtual void generateBitmaps(std::int64_t maxSize = NO_BUDGET);

    Child<DisplayObject> mcDraw{this, "mcDraw"};

protected:
    void construct() override;
    virtual std::string getMapName() const;
    virtual void initAdded();
    virtual void addBmp();

private:
    void drawTile(const Rect& tile);

    std::vector<Ref<Bitmap>> m_generatingBitmaps;
    /// Set while a drawing is under way.
    std::optional<Rect> m_generatingZone;
    std::int64_t m_size = 0;
};

} // namespace glisk
