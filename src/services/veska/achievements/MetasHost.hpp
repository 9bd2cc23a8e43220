#pragma once

#include "services/veska/achievements/SavedMetas.hpp"

namespace glisk {

/// What MetasMgr asks of the other services.
class MetasHost
{
public:
    /// The one that goes through VeskaLoader.
    static std::shared_ptr<MetasHost> ofFacade();

    virtual ~MetasHost() = default;

    virtual SavedMetas load() = 0;
    virtual void save(const SavedMetas& saved) = 0;

    virtual void trackEvent(const std::string& action, const std::string& label, int value) = 0;
    virtual void creditReward(int zots) = 0;
    virtual void showToast(const Ref<VeskaAchievement>& achievement) = 0;

    /// Both do nothing while there is no profile.
    virtual void updateProfile(const std::string& statId, const Value& value) = 0;
    virtual void automaticUse(const std::string& statId) = 0;
    /// Calls `done` on success and on failure.
    virtual void updateRecords(Value records, std::function<void()> done) = 0;
};

} // namespace glisk
