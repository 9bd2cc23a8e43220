/*
 * Keeps the save document in memory beside the record built from it, and writes each new document
 * to storage. Loading uses the stored document, or else writes and uses the template. initialise()
 * comes first, since it supplies the function that builds the record.
 */
#include "framework/shell/MobileSaveMgr.hpp"

#include "framework/loader/VornLoader.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8"?>)";

bool isRefusal(const Value& answer)
{
    // The answer may be text, a number or a boolean; anything else than these three goes ahead
    // with the reset.
    return answer == "0" || answer == 0 || answer == false;
}

} // namespace

MobileSaveMgr& MobileSaveMgr::getInstance()
{
    return runtime().state<MobileSaveMgr>();
}

void MobileSaveMgr::initialise(RecordClass recordClass)
{
    m_saveFileClass = std::move(recordClass);
    retrieveSavedDatas();
}

void MobileSaveMgr::retrieveSavedDatas()
{
    Ref<XmlDocument> saved;
    try {
        saved = readFromFile();
    } catch (const Error& error) {
        // After an error `saved` stays null, so the template takes over below. The old file is
        // dealt with first because the template is written under the same name.
        runtime().state<Storage>().setAside(SAVE_FILE, error.what());
    }
    if (saved)
        m_saveXML = saved;
    else
        saveDatas(templateSaveFile());
    m_savedDatas = m_saveFileClass(m_saveXML);
}

void MobileSaveMgr::saveDatas(Ref<XmlDocument> document)
{
    m_saveXML = std::move(document);
    writeToFile(*m_saveXML);
}

void MobileSaveMgr::resetSavedDatas(const Value& answer)
{
    if (isRefusal(answer))
        return;
    if (!m_saveFileClass)
        throw Error("MobileSaveMgr::resetSavedDatas: call initialise() first");
    saveDatas(templateSaveFile());
    m_savedDatas = m_saveFileClass(m_saveXML);
    // Sent last, so listeners already find the new record.
    dispatchEvent(MobileSaveEvent(MobileSaveEvent::DATAS_RESET));
}

Ref<XmlDocument> MobileSaveMgr::readFromFile()
{
    const auto text = runtime().state<Storage>().read(SAVE_FILE);
    // Null when nothing is stored, which leads to the template.
    return text ? XmlDocument::parse(*text) : nullptr;
}

void MobileSaveMgr::writeToFile(const XmlDocument& document)
{
    runtime().state<Storage>().write(SAVE_FILE, fmt::format("{}\n{}", DECLARATION, document.toString()));
}

Ref<XmlDocument> MobileSaveMgr::templateSaveFile()
{
    const auto registered = VornLoader::getXml("saveTemplate.xml");
    return registered ? registered : make<XmlDocument>();
}

} // namespace glisk
