/*
 * Restores the player's saved state from an XML file and writes it back as a new document. Two
 * version marks decide what survives: another versionSo skips the loading altogether, while
 * another version loads everything and then clears two flags. load() and save() have to agree on
 * element names and nesting.
 */
#include "services/veska/VeskaMobileSavedDatas.hpp"

#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

// Only text that parses to 1 counts as true, which is the form writeFlag() produces; the word
// "true" would not.
bool readFlag(pugi::xml_node parent, const char* name)
{
    return parseNumber(parent.child_value(name)) == 1;
}

void writeText(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).text().set(text.c_str());
}

void writeFlag(pugi::xml_node parent, const char* name, bool flag)
{
    writeText(parent, name, flag ? "1" : "0");
}

} // namespace

void VeskaMobileSavedDatas::construct()
{
    MobileSaveDatas::construct();
    const pugi::xml_node file = currentSaveFile->root();
    m_newInstall = file.child_value("versionSo") != Config::fields().versionSo;
    // Nothing is loaded for a new install, so the members keep their initial values and the update
    // test is not reached.
    if (m_newInstall)
        return;
    load();
    m_newUpdate = file.child_value("version") != Config::fields().version;
    // Comes after load(), which would otherwise bring the old values back. refuseRate is left
    // alone, so a refusal outlasts an update.
    if (m_newUpdate)
        hasRate = m_askedNotifs = false;
}

void VeskaMobileSavedDatas::load()
{
    const pugi::xml_node file = currentSaveFile->root();
    id_facebook = file.child_value("id_facebook");
    m_publishFB = file.child_value("publishFB");
    m_timeAskPublishFB = file.child_value("timeAskPublishFB");
    secure = file.child_value("secure");
    m_askedNotifs = readFlag(file, "askedNotifs");

    const pugi::xml_node userData = file.child("userData");
    nbSessionGame = toInt(parseNumber(userData.child_value("nbSessionGame")));
    refuseRate = readFlag(userData, "refuseRate");
    hasRate = readFlag(userData, "hasRate");

    if (const pugi::xml_node saved = file.child("metas"))
        metas = XmlDocument::copyOf(saved);
}

// Forgets the account and its publishing choice, but keeps `secure`, the counters and the metas.
// The file changes only at the next save().
void VeskaMobileSavedDatas::logout()
{
    id_facebook = m_publishFB = m_timeAskPublishFB = VALUE_UNDEFINED;
}

void VeskaMobileSavedDatas::authorizePublishFB(bool granted, int time)
{
    // Kept as the words "true" and "false", unlike the 1 and 0 of the flags, so readFlag() does
    // not suit this field.
    m_publishFB = granted ? "true" : "false";
    m_timeAskPublishFB = std::to_string(time);
}

int VeskaMobileSavedDatas::timeAskPublishFB() const
{
    return toInt(parseNumber(m_timeAskPublishFB));
}

void VeskaMobileSavedDatas::save()
{
    const auto document = make<XmlDocument>();
    pugi::xml_node file = document->setRoot("savedDatas");
    writeText(file, "version", Config::fields().version);
    writeText(file, "versionSo", Config::fields().versionSo);
    writeText(file, "id_facebook", id_facebook);
    writeText(file, "publishFB", m_publishFB);
    writeText(file, "timeAskPublishFB", m_timeAskPublishFB);
    writeText(file, "secure", secure);
    writeFlag(file, "askedNotifs", m_askedNotifs);

    const pugi::xml_node userData = file.append_child("userData");
    writeText(userData, "nbSessionGame", std::to_string(nbSessionGame));
    writeFlag(userData, "refuseRate", refuseRate);
    writeFlag(userData, "hasRate", hasRate);

    // Without metas the element is left out, and load() then leaves its member untouched.
    if (metas)
        file.append_copy(metas->root());
    MobileSaveMgr::getInstance().saveDatas(document);
}

} // namespace glisk
