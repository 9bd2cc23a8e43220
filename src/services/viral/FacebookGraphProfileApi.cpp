/*
 * Fills a page or application record from one query row and then reports completion. The query's
 * callback and the early exit share one ending, so listeners get the same event either way.
 */
#include "services/viral/FacebookGraphProfileApi.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {

void FacebookGraphProfileApi::load(const Value& row)
{
    for (const auto& [field, value] : row.entries()) {
        if (field == "app_id")
            app_id = value.toString();
        else if (field == "logo_url")
            logo_url = usablePicture(value.toString());
        else if (field == "display_name")
            display_name = value.toString();
        else if (field == "page_id")
            page_id = value.toString();
        else if (field == "name")
            name = value.toString();
        else if (field == "pic_square")
            pic_square = usablePicture(value.toString());
        else
            Log::trace("FacebookGraphApi::error please add the property::{}", field);
    }
}

void FacebookGraphProfileApi::loadInfos()
{
    // The captured reference keeps this record alive until the answer comes.
    const auto finish = [self = ref(this)](const Value& rows, const std::string&) {
        self->load(rows.item(0));
        self->dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::COMPLETE));
    };
    // The id is pasted into the query text, so one that is not all digits is never sent. COMPLETE
    // then goes out before loadInfos() returns, and listeners must already be attached.
    if (!text::isDigits(getIdApi())) {
        finish({}, {});
        return;
    }
    const char* query = isPage ? "SELECT page_id, pic_square, name FROM page WHERE page_id = "
                               : "SELECT app_id, logo_url, display_name FROM application WHERE app_id = ";
    FacebookMgrVeska::getInstance().fqlQuery(query + getIdApi(), finish);
}

} // namespace glisk
