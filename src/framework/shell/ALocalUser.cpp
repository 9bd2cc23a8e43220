/*
 * Keeps user data in a key-value store that is stamped with a version. construct() opens it
 * through init(), which clears it when the configured version no longer matches; updateProp() and
 * getProp() then find values along a dotted path. A derived class supplies the store's name.
 */
#include "framework/shell/ALocalUser.hpp"

#include "framework/system/Config.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/KeyValueStore.hpp"

namespace glisk {

void ALocalUser::construct()
{
    EventDispatcher::construct();
    init();
}

void ALocalUser::init()
{
    conf_so = KeyValueStore::open(getNameSO());
    const std::string stored = conf_so->data()["version"].toString();
    const std::string& wanted = Config::fields().versionSo;
    // Stored "3" and wanted "4" clears everything; an empty wanted version keeps the data whatever
    // its stamp.
    if (stored.empty())
        createSo();
    else if (!wanted.empty() && wanted != stored)
        resetSo();
}

void ALocalUser::resetSo()
{
    Log::trace("LocalUser.resetSo");
    conf_so->clear();
    createSo();
}

void ALocalUser::createSo()
{
    Log::trace("LocalUser.createSo");
    conf_so->data().set("version", Config::fields().versionSo);
}

void ALocalUser::updateProp(std::string_view label, Value value, std::string_view path, bool flush)
{
    getPath(path).set(label, std::move(value));
    if (flush)
        conf_so->flush();
}

Value ALocalUser::getProp(std::string_view label, std::string_view path)
{
    return getPath(path)[label];
}

Value& ALocalUser::getPath(std::string_view path)
{
    Value* place = &conf_so->data();
    for (const std::string& segment : text::split(path, ".")) {
        place = &place->slot(segment);
        // A value on the way that counts as false is replaced by an empty map, so even getProp()
        // can change the store.
        if (!place->toBool())
            *place = Value::map();
    }
    return *place;
}

std::string ALocalUser::getNameSO() const
{
    Log::error("ERROR :: ALocalUser::getNameSO::MUST BE OVERRIDE");
    return "ALocalUser::ERROR";
}

} // namespace glisk
