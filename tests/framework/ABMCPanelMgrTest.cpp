/*
 * Checks how ABMCPanelMgr turns a description holder's XML into the state table of StateMgr, when
 * it runs its callbacks, and how it loads the authoring panel. Small holder classes supply the
 * XML, and holder registers them with the running runtime so that initialize can be given a Class.
 * The tests then read the results from the log, the table and the recorded callbacks.
 */
#include "framework/tools/ABMCPanelMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/DescriptionHolder.hpp"
#include "framework/utils/StateMgr.hpp"
#include "runtime/io/LoaderView.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using ABMCPanelMgrTest = RuntimeTest;

class States : public AStateContainersXML
{
public:
    States()
    {
        // Just one state is fit for the table: the first container's state is marked with ignore,
        // and "twice" repeats its colour transform.
        setDescription(R"(<StateContainers>
          <stateContainer class="Ignored"><state name="a"><ignore/></state></stateContainer>
          <stateContainer class="Box">
            <state name="open" class="Lid" index="2"><transform.matrix>1|0|0|1|5|6</transform.matrix></state>
            <state name="twice"><transform.colorTransform/><transform.colorTransform/></state>
          </stateContainer>
        </StateContainers>)");
    }
};

class Malformed : public AStateContainersXML
{
public:
    // The text ends before the container and the root are closed, so it cannot be parsed.
    Malformed() { setDescription(R"(<StateContainers><stateContainer class="Box"><state name="a"/>)"); }
};

template <class Holder>
const Class* holder()
{
    // The type's own name serves as the key, so different holders do not collide in the class
    // registry.
    return &runtime().classes().define<Holder>(typeid(Holder).name());
}

TEST_F(ABMCPanelMgrTest, ReadsTheStatesOnce)
{
    ABMCPanelMgr::initialize(nullptr, holder<States>());
    EXPECT_TRUE(log.contains("(2 entrées, 1 (UI)StateContainers"));
    EXPECT_TRUE(log.contains("+ d'une transform.colorTransform pour le stateContainer Box state twice"));
    // The malformed holder makes it plain that the second call reads nothing: the table checked
    // below still comes from the first.
    ABMCPanelMgr::initialize(nullptr, holder<Malformed>());
    EXPECT_TRUE(log.contains("xml déja chargé"));

    const auto& table = StateMgr::xmlDescriptionList();
    ASSERT_EQ(table.size(), 1U);
    ASSERT_EQ(table.at("Box").size(), 1U);
    const StateDescription& open = table.at("Box").at("open");
    EXPECT_EQ(open.myclass + open.index + ' ' + open.transform_matrix, "Lid2 1|0|0|1|5|6");
}

TEST_F(ABMCPanelMgrTest, AMalformedDescriptionCountsAsEmptyAndTheCallbackStillRuns)
{
    std::vector<Value> calls;
    // A callback may be kept after initialize returns, so the vector it captures by reference has
    // to outlive the last call.
    const auto record = [&](const Value& params) { calls.push_back(params); };
    ABMCPanelMgr::initialize(nullptr, nullptr, record, "no manager yet");
    ABMCPanelMgr::initialize(nullptr, nullptr, record, "pending");
    ABMCPanelMgr::load(nullptr, "root.symbols");
    // Neither a call without a holder nor load runs the callback.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ABMCPanelMgr::settings().swfLoadingExceptionList.size(), 6U);

    ABMCPanelMgr::initialize(nullptr, holder<Malformed>(), record, 0);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("malformed"));
    EXPECT_TRUE(StateMgr::xmlDescriptionList().empty());
    // The third call delivers "pending" first and then its own parameter, where the 0 compares
    // equal to an empty Value. The parameter of the first call never arrives.
    EXPECT_TRUE(calls == (std::vector<Value>{"pending", Value()}));
}

TEST_F(ABMCPanelMgrTest, TheAuthoringModeLoadsThePanelAsALibrary)
{
    Config::fields().debugGenerateBMC = 1;
    // The asset has to be in place before load, under the folder passed as its last argument.
    runtime().assets().put("tools/BMCPanel.symbols", R"(<library><symbol class="Panel"/></library>)");
    const auto view = ABMCPanelMgr::load(&stage(), "game.symbols", "tools/");
    // The panel's class is looked up after a few steps, which let the load finish.
    step(3);
    EXPECT_EQ(view->x(), 500);
    EXPECT_NE(runtime().classes().find("Panel"), nullptr);
    EXPECT_EQ(ABMCPanelMgr::getInstance(), nullptr);
}

} // namespace
} // namespace glisk
