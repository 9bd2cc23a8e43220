#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

class XmlDocument;

/// Base of the record kept in the save file.
class MobileSaveDatas : public Object
{
public:
    /// The empty document stands for a new install.
    explicit MobileSaveDatas(Ref<XmlDocument> document) : currentSaveFile(std::move(document)) {}

    /// An override builds a new document and hands it to MobileSaveMgr::saveDatas().
    virtual void save() {}

protected:
    Ref<XmlDocument> currentSaveFile;
};

} // namespace glisk
