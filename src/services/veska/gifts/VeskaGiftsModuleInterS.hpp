#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/VeskaGiftsModuleDatas.hpp"

namespace glisk {

/// The first gifts of the list, in the places `btnGift0`...
class VeskaGiftsModuleInterS : public PopUpContentInterS
{
public:
    static constexpr std::size_t MAX_GIFTS_BY_PAGE = 6;

    using PopUpContentInterS::initialize;
    void initialize(const VeskaGiftsModuleDatas& datas);
    /// Asks the host page, which closes the section by giving the focus back.
    void close(const Event* event = nullptr) override;
};

} // namespace glisk
