#pragma once

#include "framework/event/FontManagerEvent.hpp"
#include "framework/templates/VornComponent.hpp"

namespace glisk {

class TextField;
class XmlDocument;

/// Loads font packs in the version that serves the current language, and registers their fonts.
///
/// The description names each pack's versions and fonts:
///
///     <packs><menu>
///       <files><file name="_latin" languages="en,fr"/></files>
///       <fonts><font>Title</font></fonts>
///     </menu></packs>
///
/// That version is the library "menu_latin.symbols", which holds
/// `<font class="menu_latin.Title" name="_Title_bold" src="..."/>`.
/// A file that fails is logged and left out, and the events come all the same.
class FontManager : public VornComponent
{
public:
    /// The last one made; null when there is none.
    static Ref<FontManager> getInstance();

    /// Both end with FontManagerEvent::LOAD_COMPLETE, possibly inside the call.
    void addPacks(std::vector<std::string> packs);
    void majLoadedPacks();

    /// Puts "_" in front of the field's font name, once.
    void setUseFontManager(TextField& field);

    /// What the root timeline does at `_nframe` once the description is read: "Stop", "Play" or "null".
    std::string _todo = "Stop";
    std::string _nframe;
    std::string _config = "fonts.xml";
    /// The folder key of the packs.
    std::string _tagpath = "fonts";

protected:
    void construct() override;
    void setParameter(std::string_view name, const Value& value) override;
    void init() override;
    virtual void onReady();

private:
    void readDescription();
    std::string getPackVersion(const std::string& pack) const;
    void registerPack(const std::string& pack, const std::string& version);

    Ref<XmlDocument> m_description;
};

} // namespace glisk
