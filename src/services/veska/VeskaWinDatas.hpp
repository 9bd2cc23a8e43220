#pragma once

#include <string>
#include <string_view>

namespace glisk {

/// One win to announce.
class VeskaWinDatas
{
public:
    static constexpr std::string_view TYPE_ZOTS = "VeskaWinDatas.TYPE_ZOTS";
    static constexpr std::string_view TYPE_CASH = "VeskaWinDatas.TYPE_CASH";
    static constexpr std::string_view TYPE_XP_POINTS = "VeskaWinDatas.TYPE_XP_POINTS";
    static constexpr std::string_view TYPE_XP_LEVEL = "VeskaWinDatas.TYPE_XP_LEVEL";
    static constexpr std::string_view TYPE_ENERGY = "VeskaWinDatas.TYPE_ENERGY";
    /// An item, whose id is the thumb.
    static constexpr std::string_view TYPE_GENERIC = "VeskaWinDatas.TYPE_GENERIC";

    VeskaWinDatas(std::string_view type, int value, std::string thumb = {})
        : m_type(type), m_value(value), m_thumb(std::move(thumb))
    {}

    const std::string& type() const { return m_type; }
    int value() const { return m_value; }
    /// The name of a picture under "pathShopThumb".
    const std::string& thumb() const { return m_thumb; }

private:
    std::string m_type;
    int m_value;
    std::string m_thumb;
};

} // namespace glisk
