#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/events/ErrorEvent.hpp"

namespace glisk {

class Transfer;
struct Response;

/// Shows a picture (PNG or JPEG) or a symbol library's root clip, loaded by address. Each load ends on a
/// later frame with Event::COMPLETE or ErrorEvent::IO_ERROR, and keeps the view alive until then. A new
/// load first unloads the view.
class LoaderView : public Sprite
{
public:
    /// A library goes into `scope`, by default the application's.
    void load(std::string address, Ref<ClassScope> scope = nullptr);
    /// For an address from outside: anything but a picture is a failure.
    void loadImage(std::string address);

    /// Abandons the load in progress, if any; no event follows.
    void close();
    /// Closes, and lets go of the content. A library's classes stay in their scope.
    void unload();

    /// A Bitmap or a MovieClip, which is also the only child; null until it is loaded.
    const Ref<DisplayObject>& content() const { return m_content; }
    /// The scope given to load(); null after loadImage().
    const Ref<ClassScope>& scope() const { return m_scope; }
    const std::string& address() const { return m_address; }
    std::size_t bytesLoaded() const;
    std::size_t bytesTotal() const;

private:
    void start(std::string address, Ref<ClassScope> scope);
    void onResponse(const Response& response);
    Ref<DisplayObject> decode(std::string_view bytes) const;

    Ref<DisplayObject> m_content;
    Ref<ClassScope> m_scope;
    Ref<Transfer> m_transfer;
    std::string m_address;
};

} // namespace glisk
