#pragma once

#include "framework/gui/PopUpContentNx.hpp"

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

    /// Shows a section, unless one of that kind is open. For a kind that the page knows, any other is first
    /// asked to close, and forgotten whatever it answers.
    void open(const Kind& kind, const Factory& create);
    /// `reopen` runs once, when the page has closed the next section.
    void saveShopStatus(std::function<void()> reopen) { m_reopenShop = std::move(reopen); }

    /// The open section; null when there is none, or it is not a T.
    template <class T>
    Ref<T> current() const
    {
        return as<T>(m_sectionModule);
    }

    void openGame();
    void closeGame();

private:
    void onSectionClosed(const Event& event);
    void returnToGame(const Kind& closed);

    Ref<PopUpContentNx> m_sectionModule;
    Kind m_kind;
    std::function<void()> m_reopenShop;
};

} // namespace glisk
