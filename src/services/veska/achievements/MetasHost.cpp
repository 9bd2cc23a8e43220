#include "services/veska/achievements/MetasHost.hpp"

namespace glisk {
namespace {

// JOIN(medals): forward to VeskaLoader (medals is doing this)
class FacadeHost final : public MetasHost
{
public:
    SavedMetas load() override { return {}; }
    void save(const SavedMetas&) override {}
    void trackEvent(const std::string&, const std::string&, int) override {}
    void creditReward(int) override {}
    void showToast(const Ref<VeskaAchievement>&) override {}
    void updateProfile(const std::string&, const Value&) override {}
    void automaticUse(const std::string&) override {}
    void updateRecords(Value, std::function<void()>) override {}
};

} // namespace

std::shared_ptr<MetasHost> MetasHost::ofFacade()
{
    return std::make_shared<FacadeHost>();
}

} // namespace glisk
