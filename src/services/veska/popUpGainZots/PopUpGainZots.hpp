#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Announces zots that were won. VeskaMessageGains.hpp has one subclass for each occasion:
///
///     veska.addVeskaPopUp(PopUpGainZots::create<VeskaMessageGainRecruit>({50, friendUid}));
class PopUpGainZots : public PopUpContentNx
{
public:
    struct Datas
    {
        double value = 0;
        /// The friend's uid, or the id of the page or application.
        std::string target = {};
        /// The game whose page was liked, or "Tarvik" for the maker's page.
        std::string game = {};
    };

    /// Makes it at the game's centre.
    template <class T>
    static Ref<T> create(Datas datas)
    {
        return as<T>(createSymbol(T::SYMBOL, std::move(datas)));
    }

    void ready(const Event* event = nullptr) override;

    Datas datas;

private:
    static Ref<PopUpGainZots> createSymbol(std::string_view symbol, Datas datas);
};

} // namespace glisk
