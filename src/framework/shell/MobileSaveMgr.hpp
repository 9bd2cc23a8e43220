#pragma once

#include "framework/shell/MobileSaveDatas.hpp"
#include "runtime/core/Value.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

class MobileSaveEvent : public Event
{
public:
    static constexpr EventType DATAS_RESET = "MobileSaveEvent.DATAS_RESET";

    using Event::Event;
};

/// Keeps the save file and the record that is read from it.
class MobileSaveMgr : public EventDispatcher
{
public:
    using RecordClass = std::function<Ref<MobileSaveDatas>(Ref<XmlDocument>)>;

    /// In the data folder.
    static constexpr std::string_view SAVE_FILE = "userData/savedData.xml";

    static MobileSaveMgr& getInstance();

    /// Reads or creates the file and builds the record. A file that cannot be used is set aside, and the
    /// start counts as a new install.
    void initialise(RecordClass recordClass);

    template <class Record>
    void initialise()
    {
        initialise([](Ref<XmlDocument> document) { return make<Record>(std::move(document)); });
    }

    /// Null before initialise().
    const Ref<MobileSaveDatas>& getSavedDatas() const { return m_savedDatas; }
    /// Writes the document; the record stays the same object. The frame does not wait for the disk: see
    /// Storage::write().
    void saveDatas(Ref<XmlDocument> document);
    /// Starts again from the template and sends DATAS_RESET, unless the answer is 0 or "0".
    void resetSavedDatas(const Value& answer = {});

protected:
    /// Null when there is no file. Throws Error for one that is unreadable or malformed.
    virtual Ref<XmlDocument> readFromFile();
    virtual void writeToFile(const XmlDocument& document);
    /// The document registered as "saveTemplate.xml", else the empty one.
    virtual Ref<XmlDocument> templateSaveFile();

private:
    void retrieveSavedDatas();

    Ref<MobileSaveDatas> m_savedDatas;
    RecordClass m_saveFileClass;
    Ref<XmlDocument> m_saveXML;
};

} // namespace glisk
