#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/shop/VeskaShopModuleDatas.hpp"

namespace glisk {

/// Which section of the browser edition is open, and what the host page's focus does to it:
/// `runtime().state<VeskaSections>()`.
class VeskaSections : public Object
{
public:
    /// What tells one kind of section from another.
    struct Kind
    {
        /// The analytics page.
        std::string_view page;
        /// The host page's functions that hear of it; empty for a section that the page knows nothing of.
        std::string_view onOpen;
        std::string_view onClose;

        bool isKnownToPage() const { return !onOpen.empty(); }
        bool operator==(const Kind&) const = default;
    };

    static constexpr Kind SHOP{"/shop", "onShopModuleOpen", "onShopModuleClose"};
    static constexpr Kind GIFTS{"/gifts", "onGiftsModuleOpen", "onGiftsModuleClose"};
    static constexpr Kind EARN_MORE{"/earnmore", "onEarnMoreModuleOpen", "onEarnMoreClose"};
    static constexpr Kind CASH{"/cash", "onCashModuleOpen", "onCashClose"};
    static constexpr Kind SLOT_MACHINE{"/slotmachine", "", ""};
    static constexpr Kind VIDEO_OFFER{"/offers_video", "", ""};

    /// Makes a section that is ready to be shown. It must also be a VeskaSectionModule.
    using Factory = std::function<Ref<PopUpContentNx>()>;

    /// Shows a section, unless one of that kind is open. For a kind that the page knows, the open one is
    /// first asked to close. One that stays is covered, and is the open one again when the new one has
    /// closed.
    void open(const Kind& kind, const Factory& create);
    /// The shop opens in that state once, when the page has closed the next section.
    void saveShopStatus(VeskaShopModuleDatas datas) { m_shopSavedStateDatas = std::move(datas); }

    /// The open section; null when there is none, or it is not a T.
    template <class T>
    Ref<T> current() const
    {
        return as<T>(sectionModule());
    }

    void openGame();
    void closeGame();

private:
    struct Section
    {
        Ref<PopUpContentNx> module;
        Kind kind;
    };

    Ref<PopUpContentNx> sectionModule() const;
    void makeRoom();
    void onSectionClosed(const Event& event);
    void forget(const EventDispatcher* closed);
    bool holdsGame() const;
    void returnToGame(const Kind& closed);

    /// The open one is last.
    std::vector<Section> m_sections;
    std::optional<VeskaShopModuleDatas> m_shopSavedStateDatas;
};

} // namespace glisk
