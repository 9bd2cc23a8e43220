#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

class KeyValueStore;

/// Base of a named key-value store whose values sit under dotted paths. The store is emptied when the
/// setting `versionSo` differs from the one it was made with.
class ALocalUser : public EventDispatcher
{
public:
    /// Without `flush` the value is written on deactivation or exit.
    virtual void updateProp(std::string_view label, Value value, std::string_view path = {},
                            bool flush = false);
    virtual Value getProp(std::string_view label, std::string_view path = {});

protected:
    void construct() override;

    virtual void init();
    virtual void resetSo();
    virtual void createSo();
    /// The map at the path, made on the way. The empty path is the map under the root's empty key.
    virtual Value& getPath(std::string_view path);
    /// The store's name. Must be overridden.
    virtual std::string getNameSO() const;

    Ref<KeyValueStore> conf_so;
};

} // namespace glisk
