/*
 * Fetches bytes through a Transfer and shows what they decode to as the view's child. Both load
 * methods go through start(), which unloads the view, notes the address and scope, and binds
 * onResponse() as the callback. A null m_scope marks a load that accepts pictures only, and
 * decode() relies on that.
 */
#include "runtime/io/LoaderView.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/io/Transfer.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

bool isPicture(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

void stopAll(DisplayObject& object)
{
    // The recursion goes through plain sprites as well, so clips nested inside them are stopped
    // too.
    if (auto* clip = dynamic_cast<MovieClip*>(&object))
        clip->stop();
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : container->children())
            stopAll(*child);
    }
}

} // namespace

void LoaderView::load(std::string address, Ref<ClassScope> scope)
{
    // A null scope is replaced here, which leaves null in m_scope to mean loadImage().
    start(std::move(address), scope ? std::move(scope) : ref(&runtime().classes()));
}

void LoaderView::loadImage(std::string address)
{
    start(std::move(address), nullptr);
}

void LoaderView::start(std::string address, Ref<ClassScope> scope)
{
    unload();
    m_address = std::move(address);
    m_scope = std::move(scope);
    // The bound reference keeps the view alive for as long as the transfer holds its callback.
    m_transfer = Transfer::start({m_address}, std::bind_front(&LoaderView::onResponse, ref(this)));
}

void LoaderView::close()
{
    if (!m_transfer || !m_transfer->isRunning())
        return;
    // close() destroys the callback and the reference in it, which may be the last one to this
    // view, so another is handed over first.
    retainForFrame(ref(this));
    m_transfer->close();
}

void LoaderView::unload()
{
    close();
    m_transfer.reset();
    if (const auto content = std::exchange(m_content, nullptr)) {
        stopAll(*content);
        removeChild(*content);
    }
}

std::size_t LoaderView::bytesLoaded() const
{
    return m_transfer ? m_transfer->bytesLoaded() : 0;
}

std::size_t LoaderView::bytesTotal() const
{
    return m_transfer ? m_transfer->bytesTotal() : 0;
}

void LoaderView::onResponse(const Response& response)
{
    std::string error = response.error;
    try {
        if (response.ok())
            m_content = decode(response.body);
    } catch (const std::exception& failure) {
        // m_content stays null when decoding throws, so this message goes out in the error event
        // below.
        error = failure.what();
    }
    if (!m_content) {
        dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, error));
        return;
    }
    addChild(m_content);
    dispatchEvent(Event(Event::COMPLETE));
}

Ref<DisplayObject> LoaderView::decode(std::string_view bytes) const
{
    // Without a scope even bytes that are no picture go to the bitmap decoder, so they fail there
    // and are never loaded as a library.
    if (!m_scope || isPicture(bytes))
        return make<Bitmap>(BitmapData::decode(bytes), PixelSnapping::Auto, true);
    return m_scope->loadLibrary(bytes, url::forLog(m_address));
}

} // namespace glisk
