#pragma once

#include "services/viral/FacebookLocalisationInterpreter.hpp"

namespace glisk {

class FacebookMgrVeska;

/// The services' tags, as "conf/interpretVeska.xml" names them. A context is a map with the fields that its
/// tag reads; a tag whose field, player or profile is missing yields the empty text.
class VeskaLocalisationInterpreter : public FacebookLocalisationInterpreter
{
public:
    static constexpr const char* TAG_TABLE = "conf/interpretVeska.xml";

    explicit VeskaLocalisationInterpreter(std::string gameName) : m_gameName(std::move(gameName)) {}

    std::string getPlayerName() const;
    std::string getPlayerScore() const;
    std::string getPlayerBestScore() const { return getPlayerScore(); }
    std::string getGameName() const { return m_gameName; }
    std::string getFanPageName() const;
    std::string getLang() const;
    std::string getAppFBId() const;
    std::string getStreamVersion() const;
    std::string getPoints() const;
    std::string getUnique() const;
    std::string getRatingStore() const;
    std::string getAppUrl(const Value& context = {}) const;
    std::string getBottomHeader() { return doInterpret("IDS_VESKA_PUBLISH_TEXT_BOTTOM"); }

    std::string getOtherGameName(const Value& context) const { return context["gamename"].toString(); }
    std::string getAchievementTitle(const Value& context) const { return context["title"].toString(); }
    std::string getGiftName(const Value& context) const { return context["title"].toString(); }
    /// The fraction "sales_front" in percent.
    std::string getSales(const Value& context) const;

protected:
    void construct() override;
    std::string getPathDefTagXml() const override { return TAG_TABLE; }

    std::string getFacebookUserName(const Value& context) const { return context["first_name"].toString(); }
    FacebookMgrVeska& getFacebookMgr() const;

private:
    template <class Getter>
    void define(const std::string& name, Getter getter, Yield yield = Yield::OwnText);

    std::string m_gameName;
    std::string m_appStore;
    std::string m_googlePlay;
};

} // namespace glisk
