/*
 * Stands in for the game around an achievements manager: the host records what the manager asks of
 * it, and the fixture feeds it a small description with known thresholds. The host belongs to the
 * fixture and not to the manager, so a test can start a second manager on what the first one
 * saved. startLocal() must come before stat() or isWon(), as both go through the manager.
 */
#pragma once

#include "framework/system/Config.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {

/// Keeps the save record, and notes all else that it is asked.
class NotingHost : public MetasHost
{
public:
    SavedMetas load() override { return saved; }
    void save(const SavedMetas& metas) override { saved = metas; }
    void trackEvent(const std::string& action, const std::string& label, int value) override
    {
        notes.push_back(fmt::format("track {} {} {}", action, label, value));
    }
    void creditReward(int zots) override { notes.push_back(fmt::format("credit {}", zots)); }
    // Toasts have a list of their own, so their order among the noted calls is not kept.
    void showToast(const Ref<VeskaAchievement>& medal) override { toasts.push_back(medal->id()); }
    void updateProfile(const std::string&, const Value&) override { ++profileUpdates; }
    void automaticUse(const std::string& id) override { notes.push_back("use " + id); }
    void updateRecords(Value records, std::function<void()> done) override
    {
        sent.push_back(std::move(records));
        // The callback is held and not run, so the test decides when the records count as
        // delivered. A second update before that replaces it, while `sent` keeps both records.
        answer = std::move(done);
    }

    SavedMetas saved;
    std::vector<std::string> notes;
    std::vector<std::string> toasts;
    int profileUpdates = 0;
    std::vector<Value> sent;
    std::function<void()> answer;
};

class MetasTest : public RuntimeTest
{
protected:
    using Lines = std::vector<std::string>;

    void prepare() override { Config::set("secureKey", "key"); }

    static Ref<XmlDocument> description()
    {
        // BOTH needs two stats at once, and NEVER rests on a stat that the list does not declare.
        return XmlDocument::parse(R"(<metas>
          <stats>
            <stat><id>tricks</id><type>ADD</type></stat>
            <stat><id>scores</id><type>ADD</type></stat>
            <stat><id>highscore</id><type>MAX</type><tracking>true</tracking></stat>
            <stat><id>seen</id><type>MAP</type></stat>
            <stat><id>games_no_publish</id><type>ADD</type></stat>
            <stat><id>games_no_offers</id><type>ADD</type></stat>
          </stats>
          <achievements>
            <achievement><id>BEST</id><google_id>gBest</google_id><zots>5 coins</zots><attachment>P</attachment>
              <conditions><stat name="highscore" value="500"/></conditions></achievement>
            <achievement><id>MANY</id><google_id>gMany</google_id><progress>true</progress>
              <conditions><stat name="tricks" value="200"/></conditions></achievement>
            <achievement><id>BOTH</id><google_id>gBoth</google_id>
              <conditions><stat name="seen" value="4" unique="true"/><stat name="scores" value="1000"/></conditions>
            </achievement>
            <achievement><id>NEVER</id><conditions><stat name="undeclared" value="1"/></conditions></achievement>
          </achievements></metas>)");
    }

    /// Starts a manager on what the last one saved.
    void startLocal()
    {
        // The notes, toasts and saved record stay in the host, so a further start acts like a new
        // session.
        metas = make<MetasMgr>(host);
        metas->initializeVeskaLocale(*description());
    }

    int stat(std::string_view id) const { return metas->getStat(id)->getSumValue(); }
    bool isWon(const std::string& id) const { return metas->getAchievements().at(id)->isWon(); }
    std::string savedText(const char* id) const { return host->saved.metas->root().child_value(id); }

    static Lines takeCalls()
    {
        Lines lines;
        for (const OutsideCall& each : runtime().outside().takeCalls())
            lines.push_back(each.call + json::encode(each.args));
        return lines;
    }

    std::shared_ptr<NotingHost> host = std::make_shared<NotingHost>();
    Ref<MetasMgr> metas;
};

} // namespace glisk
