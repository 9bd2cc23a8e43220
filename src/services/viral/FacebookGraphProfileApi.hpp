#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

/// A page or an application of the social network, with its picture.
class FacebookGraphProfileApi : public EventDispatcher
{
public:
    explicit FacebookGraphProfileApi(bool page) : isPage(page) {}

    void setIdApi(std::string id) { (isPage ? page_id : app_id) = std::move(id); }
    const std::string& getIdApi() const { return isPage ? page_id : app_id; }
    const std::string& getNameApi() const { return isPage ? name : display_name; }
    /// Empty when it has none.
    const std::string& getImage() const { return isPage ? pic_square : logo_url; }

    /// Takes the network's own fields from a row of an answer; any other is traced and skipped.
    void load(const Value& row);
    /// Asks for its row, and sends FacebookMgrEvent::COMPLETE whatever comes of that.
    void loadInfos();

    const bool isPage;

    // Of an application.
    std::string app_id;
    std::string logo_url;
    std::string display_name;

    // Of a page.
    std::string page_id;
    std::string name;
    std::string pic_square;
};

} // namespace glisk
