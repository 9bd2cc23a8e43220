#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/viral/FacebookMgrEvent.hpp"

#include <deque>

namespace glisk {

class VornLoaderEvent;

/// Loads the pictures of some records into the registry. The client sends ON_READY_PICTURE for each record
/// and then ON_GET_PICTURES. A picture that fails counts as no picture.
class FacebookPictureBatch : public Object
{
public:
    /// `batch` holds FacebookUsers or one page record.
    FacebookPictureBatch(const Ref<EventDispatcher>& client, FacebookMgrEvent::Datas batch)
        : m_client(client), m_batch(std::move(batch))
    {}

    /// May end inside the call.
    void start();
    /// Nothing more is announced, though the files go on loading.
    void silence() { m_client.reset(); }

private:
    struct Picture
    {
        FacebookMgrEvent::Datas record;
        /// A field of the record.
        std::string* address;
    };

    void add(FacebookMgrEvent::Datas record, std::string* address);
    void loadPictures();
    void onPictureLoaded(const VornLoaderEvent& event);
    void onPictureFailed();
    void onAllLoaded();
    void finishFirst(bool loaded);
    void announce(EventType type, FacebookMgrEvent::Datas datas);

    Weak<EventDispatcher> m_client;
    FacebookMgrEvent::Datas m_batch;
    /// In the loader's order.
    std::deque<Picture> m_remaining;
};

} // namespace glisk
