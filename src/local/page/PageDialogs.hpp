#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glisk {

/// What one of the host page's dialogs shows. Its texts are in the device's language, and shown literally.
struct PageDialog
{
    std::string_view symbol;
    std::string_view title;
    /// What it is about: the pack and its price, the gift, the link.
    std::string subject;
    std::string message;
    /// The caption of "pageAccept"; empty when there is nothing to accept.
    std::string_view accept;
};

namespace pageDialogs {

PageDialog payment(int quantity, const std::string& price);
PageDialog offer();
PageDialog video();
PageDialog like(bool gamePage, const std::string& message);
PageDialog share(const std::string& link);
PageDialog invite(const std::string& message);
PageDialog gift(const std::string& title, const std::vector<std::string>& friendNames);

/// The caption of "pageCancel", and the line at the foot of every dialog.
std::string_view cancelCaption();
std::string_view notice();

} // namespace pageDialogs

} // namespace glisk
