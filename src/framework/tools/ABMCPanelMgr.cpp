/*
 * Connects the application with the authoring panel and turns the XML of state containers into the
 * table that StateMgr uses. load() either shows the panel's library or makes a ready manager at
 * once, depending on debugGenerateBMC. initialize() registers the description classes, reads the
 * states and stores a callback, which runs when the manager is ready. All of this lives in one
 * PanelState held by the runtime, so the static methods work without an instance.
 */
#include "framework/tools/ABMCPanelMgr.hpp"

#include "framework/loader/VornLoaderEvent.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/DescriptionHolder.hpp"
#include "framework/utils/StateMgr.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/LoaderView.hpp"
#include "runtime/library/Class.hpp"

#include <algorithm>

namespace glisk {

namespace {

constexpr int PANEL_WIDTH = 300;

struct PanelState
{
    PanelSettings settings;
    Ref<ABMCPanelMgr> current;
    ABMCPanelMgr::Callback initCallBack;
    Value initCallBackParams;
    bool ready = false;
    bool xmlStatesLoaded = false;
};

PanelState& state()
{
    return runtime().state<PanelState>();
}

/// Nothing for a state that is to be left out.
std::optional<StateDescription> readState(pugi::xml_node element, std::string_view containerClass)
{
    if (element.child("ignore"))
        return std::nullopt;
    StateDescription description{element.attribute("class").value(), element.attribute("index").value()};
    // Reads the first child of that name; a missing one gives an empty text and is accepted. A
    // second one makes the state ambiguous, so it is logged and the state is left out.
    const auto read = [&](const char* name, std::string& text) {
        text = element.child_value(name);
        if (!element.child(name).next_sibling(name))
            return true;
        Log::warning(
            "ERROR : ABMCPanelMgr::onStateXMLDescriptionListLoaded : + d'une {} pour le stateContainer "
            "{} state {} - {}",
            name, containerClass, element.attribute("name").value(), description.myclass);
        return false;
    };
    // The second read is skipped when the first fails, so a state logs one warning at most.
    if (read("transform.matrix", description.transform_matrix) &&
        read("transform.colorTransform", description.transform_colorTransform))
        return description;
    return std::nullopt;
}

} // namespace

PanelSettings& ABMCPanelMgr::settings()
{
    return state().settings;
}

Ref<ABMCPanelMgr> ABMCPanelMgr::getInstance()
{
    return state().current;
}

Ref<LoaderView> ABMCPanelMgr::load(Sprite* container, const std::string& rootSWFName, const std::string& path,
                                   const std::string& fileName)
{
    const int mode = Config::fields().debugGenerateBMC;
    Log::trace("ABMCPanelMgr.load : loads ? {}", mode);
    auto& exceptions = settings().swfLoadingExceptionList;
    // The application's own library joins the exceptions once, however often load() is called.
    if (std::ranges::find(exceptions, rootSWFName) == exceptions.end())
        exceptions.push_back(rootSWFName);

    auto view = make<LoaderView>();
    if (mode != AUTHORING_MODE) {
        // The instance is made for its effect: construct() records it as the current manager and
        // sets the ready flag, which lets initialize() run its callback at once.
        make<ABMCPanelMgr>();
        return view;
    }

    Log::trace("ABMCPanelMgr.load : loading starts");
    if (container) {
        container->addChild(view);
        // A container that is not yet on a stage is placed by the runtime's stage instead.
        const Stage& stage = container->stage() ? *container->stage() : runtime().stage();
        Log::trace("ABMCPanelMgr.load {} {}", stage.toString(), stage.stageWidth());
        // Leaves the panel's width free at the right edge: a stage 1000 wide puts the view at 700.
        view->setX(stage.stageWidth() - PANEL_WIDTH);
    }
    view->load(path + fileName);
    view->setMouseEnabled(false);
    return view;
}

void ABMCPanelMgr::initialize(const Class* bmcDescClass, const Class* statesDescClass, Callback callback,
                              Value params)
{
    settings().as_Bmc_Class = bmcDescClass;
    settings().as_States_Class = statesDescClass;
    if (bmcDescClass)
        bmcDescClass->create();
    // Reading ends with a callback check of its own. The new callback is stored after that, so it
    // runs once, through the last call here, when all is registered.
    if (statesDescClass)
        loadStateXMLDescriptions();
    state().initCallBack = std::move(callback);
    state().initCallBackParams = std::move(params);
    callInitCallBackIfReady();
}

void ABMCPanelMgr::construct()
{
    Object::construct();
    state().current = ref(this);
    setReady(m_ready);
    Log::trace("new ABMCPanelMgr [object ABMCPanelMgr]");
}

void ABMCPanelMgr::setReady(bool ready)
{
    // Changing the flag does not itself run a waiting callback; that takes a later call of
    // callInitCallBackIfReady() or callInitCallBack().
    state().ready = ready;
}

void ABMCPanelMgr::loadStateXMLDescriptions()
{
    Log::trace("ABMCPanelMgr.loadStateXMLDescriptions");
    // States are read once for the life of the runtime's state. A repeated request keeps the table
    // and merely checks for a waiting callback.
    if (state().xmlStatesLoaded) {
        Log::warning("ERROR : ABMCPanelMgr.loadStateXMLDescriptions : xml déja chargé, on ne recharge pas.");
        return callInitCallBackIfReady();
    }
    // The instance is not kept; it has to be created before the XML is fetched from
    // AStateContainersXML.
    if (const Class* holder = settings().as_States_Class)
        holder->create();
    onStateXMLDescriptionListLoaded();
}

void ABMCPanelMgr::onStateXMLDescriptionListLoaded()
{
    state().xmlStatesLoaded = true;
    StateMgr::DescriptionList table;
    int entries = 0;
    int kept = 0;
    for (const pugi::xml_node container : AStateContainersXML::getXML().root().children(xml_States_Node)) {
        ++entries;
        const std::string containerClass = container.attribute("class").value();
        StateMgr::Descriptions states;
        for (const pugi::xml_node element : container.children(xml_State_Node)) {
            // States are keyed by name, so a later one with the same name replaces the earlier.
            // Ignored and ambiguous states leave no entry.
            if (auto description = readState(element, containerClass))
                states[element.attribute("name").value()] = std::move(*description);
        }
        // A container whose states were all left out gets no entry. It still counts in the first
        // number of the trace: three containers with one fully ignored are logged as 3 and 2.
        if (!states.empty()) {
            table[containerClass] = std::move(states);
            ++kept;
        }
    }
    // The table is built aside and moved in whole, replacing what StateMgr held before.
    StateMgr::xmlDescriptionList() = std::move(table);
    Log::trace("ABMCPanelMgr::onStateXMLDescriptionListLoaded. Descriptions ready for use ({} entrées, {} "
               "(UI)StateContainers sans les ignorés).",
               entries, kept);
    callInitCallBackIfReady();
}

void ABMCPanelMgr::onStatesFileLoaded(const Event& event)
{
    // The listener serves one load and takes itself off before the states are read.
    event.target()->removeEventListener(VornLoaderEvent::END, {this, &ABMCPanelMgr::onStatesFileLoaded});
    onStateXMLDescriptionListLoaded();
}

void ABMCPanelMgr::callInitCallBack()
{
    // Both are emptied before the call, so the callback runs once, and one that calls initialize()
    // again can store a new callback without losing it.
    const Callback callback = std::exchange(state().initCallBack, {});
    const Value params = std::exchange(state().initCallBackParams, {});
    if (callback)
        callback(params.toBool() ? params : Value());
}

void ABMCPanelMgr::callInitCallBackIfReady()
{
    if (state().ready)
        callInitCallBack();
}

} // namespace glisk
