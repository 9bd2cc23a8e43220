#pragma once

#include "services/veska/popUpGainZots/PopUpGainZotsInterS.hpp"
#include "services/viral/FacebookPictureWatch.hpp"

namespace glisk {

class Bitmap;
class BitmapData;
class FacebookGraphProfileApi;
class FacebookGraphUser;
class FacebookMgrEvent;
class Timer;

/// A gain with the picture of whoever it came from. The exit is disabled while the picture is awaited.
class PopUpGainZotsWithPictureInterS : public PopUpGainZotsInterS
{
public:
    /// Milliseconds after which the player may leave without the picture. It is still shown if it comes.
    static constexpr int PICTURE_PATIENCE = 2000;

    /// The picture, made small enough for the container's box "mcSize" but never larger than it is.
    static Ref<Bitmap> getResizedBmp(const Ref<BitmapData>& picture, const Sprite& container);

    using PopUpGainZotsInterS::initialize;
    void initialize(const PopUpGainZots::Datas& datas) override;
    void setPicture(const Ref<BitmapData>& picture);
    void destroyState() override;

    Child<UIStateContener> mcPicture{this, "mcPicture"};

protected:
    virtual void askPicture(const PopUpGainZots::Datas& datas) = 0;
    /// Keeps the event's record, and answers the address of its picture; empty when it has none.
    virtual std::string takeProfile(const FacebookMgrEvent& event) = 0;

private:
    void onReadyPicture(const FacebookMgrEvent& event);
    void endWait();

    Ref<Timer> m_patience;
    Ref<FacebookPictureWatch> m_pictureWatch;
};

/// The gain came from a friend.
class PopUpGainZotsWithPictureFriendInterS : public PopUpGainZotsWithPictureInterS
{
public:
    Ref<FacebookGraphUser> profile;

protected:
    void askPicture(const PopUpGainZots::Datas& datas) override;
    std::string takeProfile(const FacebookMgrEvent& event) override;
};

/// The gain came from a page or an application.
class PopUpGainZotsWithPictureApiInterS : public PopUpGainZotsWithPictureInterS
{
public:
    Ref<FacebookGraphProfileApi> profile;

protected:
    void askPicture(const PopUpGainZots::Datas& datas) override;
    std::string takeProfile(const FacebookMgrEvent& event) override;
};

} // namespace glisk
