/*
 * Splits a batch into records with a usable picture address, which queue in m_remaining, and
 * records without one, which are announced at once. A single loader then fetches the queued files,
 * and its events are matched to the queue from the front, so queue and loader must keep the same
 * order. A record leaves the queue either loaded or with its address emptied, and the end of the
 * batch is announced once the queue is empty.
 */
#include "services/viral/FacebookPictureBatch.hpp"

#include "framework/loader/VornLoader.hpp"
#include "services/viral/FacebookGraphProfileApi.hpp"

namespace glisk {

void FacebookPictureBatch::start()
{
    if (const auto* users = std::get_if<FacebookUsers>(&m_batch)) {
        for (const auto& [uid, user] : *users)
            add(user, user->pic_square ? &*user->pic_square : nullptr);
    } else if (const auto* api = std::get_if<Ref<FacebookGraphProfileApi>>(&m_batch)) {
        add(*api, (*api)->isPage ? &(*api)->pic_square : &(*api)->logo_url);
    }
    loadPictures();
}

void FacebookPictureBatch::add(FacebookMgrEvent::Datas record, std::string* address)
{
    // The result is written back into the record, so its readers see the same address that the
    // loader gets.
    if (address)
        *address = usablePicture(*address);
    if (address && !address->empty())
        m_remaining.push_back({std::move(record), address});
    else
        announce(FacebookMgrEvent::ON_READY_PICTURE, std::move(record));
}

void FacebookPictureBatch::loadPictures()
{
    const auto loader = make<VornLoader>(false);
    loader->skipFailedFiles();
    for (const Picture& picture : m_remaining)
        loader->addImageFile(*picture.address);
    // The listeners are added before load(), which may finish inside the call.
    loader->addEventListener(VornLoaderEvent::CURRENT_COMPLETE,
                             {this, &FacebookPictureBatch::onPictureLoaded});
    loader->addEventListener(VornLoaderEvent::ERROR, {this, &FacebookPictureBatch::onPictureFailed});
    loader->addEventListener(VornLoaderEvent::COMPLETE, {this, &FacebookPictureBatch::onAllLoaded});
    loader->load();
}

// With A, B and C queued, an event for C finishes A and B as failed and then C as loaded. An event
// that matches no queued address finishes the whole queue as failed.
void FacebookPictureBatch::onPictureLoaded(const VornLoaderEvent& event)
{
    // A loader that is told not to stop at a failure leaves the file out without a word.
    while (!m_remaining.empty() && VornLoader::getIdUrl(*m_remaining.front().address) != event.description)
        finishFirst(false);
    if (!m_remaining.empty())
        finishFirst(true);
}

void FacebookPictureBatch::onPictureFailed()
{
    if (!m_remaining.empty())
        finishFirst(false);
}

void FacebookPictureBatch::onAllLoaded()
{
    // Files left out after the last loaded one have no later event to reveal them, so they are
    // finished as failed here.
    while (!m_remaining.empty())
        finishFirst(false);
    announce(FacebookMgrEvent::ON_GET_PICTURES, m_batch);
}

void FacebookPictureBatch::finishFirst(bool loaded)
{
    // The entry leaves the queue before the announcement, so the queue is up to date when
    // listeners run.
    const Picture picture = std::move(m_remaining.front());
    m_remaining.pop_front();
    if (!loaded)
        picture.address->clear();
    announce(FacebookMgrEvent::ON_READY_PICTURE, picture.record);
}

void FacebookPictureBatch::announce(EventType type, FacebookMgrEvent::Datas datas)
{
    // After silence() the lock fails and the event is dropped, while the queue is still worked
    // off.
    if (const auto client = m_client.lock())
        client->dispatchEvent(FacebookMgrEvent(type, std::move(datas)));
}

} // namespace glisk
