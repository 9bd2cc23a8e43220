#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/VeskaSectionModule.hpp"

namespace glisk {

/// A section that opens one dialog at a time over itself. Until that has closed, the host page's banner is
/// locked and the section neither takes the pointer nor agrees to close.
class VeskaSection : public PopUpContentNx, public VeskaSectionModule
{
public:
    bool askClose() override;

protected:
    /// Takes the dialog that the facade has just shown.
    void waitFor(const Ref<PopUpContentNx>& dialog);
    virtual void onDialogClosed();

    /// The open dialog; null when there is none, or it is not a T.
    template <class T = PopUpContentNx>
    Ref<T> dialog() const
    {
        return as<T>(m_dialog);
    }

private:
    Ref<PopUpContentNx> m_dialog;
};

} // namespace glisk
