#pragma once

#include "framework/shell/MobileSaveDatas.hpp"

#include <string>
#include <string_view>

namespace glisk {

/// The record kept in the save file. Nothing reaches the disk except through save().
class VeskaMobileSavedDatas : public MobileSaveDatas
{
public:
    /// The unset value of the texts.
    static constexpr const char* VALUE_UNDEFINED = "none";
    static constexpr const char* VALUE_UPDATE = "none";

    using MobileSaveDatas::MobileSaveDatas;

    /// A file of another storage version counts as a new install, and nothing of it is used.
    bool isNewInstall() const { return m_newInstall; }
    void registerNewInstall() { m_newInstall = false; }
    /// Whether the file was written by another version of the application.
    bool isNewUpdate() const { return m_newUpdate; }

    /// Forgets the Facebook user and their answer about publishing.
    void logout();
    /// `time` is the server's, in seconds.
    void authorizePublishFB(bool granted, int time);
    /// 0 when the player was never asked.
    int timeAskPublishFB() const;
    bool mustAuthorizePushNotifs() const { return !m_askedNotifs; }

    void save() override;

    std::string id_facebook = VALUE_UNDEFINED;
    /// The saved statistics, whose root is <metas>; null for none.
    Ref<XmlDocument> metas;
    /// The check value of the statistics.
    std::string secure = VALUE_UNDEFINED;
    bool refuseRate = false;
    bool hasRate = false;
    int nbSessionGame = 0;

protected:
    void construct() override;

private:
    void load();

    std::string m_publishFB = VALUE_UNDEFINED;
    std::string m_timeAskPublishFB = VALUE_UNDEFINED;
    bool m_askedNotifs = false;
    bool m_newInstall = false;
    bool m_newUpdate = false;
};

} // namespace glisk
