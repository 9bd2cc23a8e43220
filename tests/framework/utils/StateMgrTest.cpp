/*
 * Tests the manager that turns the classed children of a container into numbered states and shows
 * one at a time. Each test describes a Box, lets the manager take it over and then switches by
 * index, name, class or chance. Index 0 belongs to the topmost child and is shown at the start.
 * The checks look at the container's children, the shown sprite and the reported description.
 */
#include "framework/utils/StateMgr.hpp"
#include "framework/gui/GuiTest.hpp"
#include "framework/templates/PersistantState.hpp"
#include "framework/utils/StateEvent.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

namespace {

// Kept in the runtime's state, as the sprites that add to it are created by the manager and not by
// the test.
struct Releases
{
    int whileAttached = 0;
};

class Persistent : public Sprite, public PersistantState
{
public:
    // Counts only a call that comes while the sprite still has a parent, which makes the order of
    // release and removal visible.
    void destroyState() override { runtime().state<Releases>().whileAttached += parent() ? 1 : 0; }
};

class StateMgrTest : public GuiTest
{
protected:
    Ref<StateMgr> manage(std::string_view children)
    {
        runtime().classes().define<Persistent>("Persistent");
        loadSymbols(fmt::format(R"(<symbol class="A"/><symbol class="B"/><symbol class="C"/>
                                   <symbol class="Box">{}</symbol>)",
                                children));
        box = show("Box");
        return make<StateMgr>(*box);
    }

    // Lists the children from the bottom up, each followed by a space, the last one included.
    std::string childNames() const
    {
        std::string names;
        for (const auto& child : box->children())
            names += child->name() + " ";
        return names;
    }

    Ref<Sprite> box;
};

TEST_F(StateMgrTest, TakesOnlyClassedContainersAndShowsFreshCopiesOfThem)
{
    const auto states =
        manage(R"(<clip name="b" class="B" x="7" scale="2" alpha="0.5" blur="2 2" visible="false"/>
                                  <clip name="a" class="A"/>
                                  <shape name="shape" box="0 0 9 9"/><clip name="plain"/>
                                  <look name="guide" base="Invisible"/>)");
    EXPECT_EQ(states->length(), 2);
    // The originals of a and b are gone, and a fresh a stands on top. The shape, the plain clip
    // and the invisible guide are no states and stay in place.
    EXPECT_EQ(childNames(), "shape plain guide a ");

    states->addOnChangeListener({nullptr, [&](const StateEvent& event) { note(event.curState->name()); }});
    EXPECT_TRUE(states->setState(1));
    const auto look = states->state();
    EXPECT_EQ(look->matrix(), (Matrix{2, 0, 0, 2, 7, 0}));
    EXPECT_EQ(look->alpha(), 0.5);
    EXPECT_EQ(look->filters().size(), 1U);
    // The look takes over matrix, alpha and filter from the original, but not its hidden state.
    EXPECT_TRUE(look->visible());

    // Asking for the shown state by name or class is no change, so it returns false and stays out
    // of the journal.
    EXPECT_FALSE(states->setState("b"));
    EXPECT_FALSE(states->setState(runtime().classes().find("B")));
    // Drops the shown look, so the same state can be set again and comes as a new sprite.
    states->flush();
    EXPECT_TRUE(states->setState("b"));
    EXPECT_NE(states->state(), look);
    EXPECT_TRUE(states->setState(runtime().classes().find("A")));
    EXPECT_EQ(states->getStateSprite("b")->parent(), nullptr);
    EXPECT_EQ(takeJournal(), "b b a");
    EXPECT_EQ(childNames(), "shape plain guide a ");
}

TEST_F(StateMgrTest, AStateThatDoesNotExistLeavesTheShownLookAlone)
{
    const auto states = manage(R"(<clip name="a" class="A"/>)");
    const auto look = states->state();
    for (const StateMgr::Key& key :
         std::vector<StateMgr::Key>{"nope", 1, -2, runtime().classes().find("B")}) {
        EXPECT_FALSE(states->contains(key));
        EXPECT_FALSE(states->setState(key));
    }
    EXPECT_EQ(states->state(), look);
    EXPECT_EQ(look->parent(), box.get());
    EXPECT_TRUE(log.contains("has no state nope"));
}

TEST_F(StateMgrTest, OfTwoNamesakesTheLowerTakesTheUppersIndex)
{
    const auto states =
        manage(R"(<clip name="x" class="C"/><clip name="y" class="B"/><clip name="x" class="A"/>)");
    EXPECT_EQ(states->length(), 2);
    // The upper x, of class A, held index 0. The lower one, of class C, takes that place, so two
    // states remain, yet class A is still found.
    EXPECT_EQ(states->state()->className(), "C");
    EXPECT_TRUE(states->contains(runtime().classes().find("A")));
}

TEST_F(StateMgrTest, ChanceRoundsToTheNearestIndex)
{
    const auto states = manage("<look/><look/><look/>");
    // The chance is multiplied by the highest index, 2, and halves go up: 0.25 gives 0.5 and so 1,
    // while 0.24 gives 0.48 and so 0.
    for (const auto& [chance, index] : {std::pair{0.25, 1}, {0.24, 0}, {0.75, 2}, {0.74, 1}}) {
        runtime().random().force({chance});
        states->setState(StateMgr::RANDOM);
        EXPECT_EQ(states->index(), index) << chance;
    }
}

TEST_F(StateMgrTest, APersistentLookIsReleasedBeforeItIsDetached)
{
    const auto states = manage(R"(<look name="b"/><look name="a" base="Persistent"/>)");
    // The first release is that of the original, before its copy is shown.
    EXPECT_EQ(runtime().state<Releases>().whileAttached, 1);
    states->setState("b");
    EXPECT_EQ(runtime().state<Releases>().whileAttached, 2);
}

TEST_F(StateMgrTest, ChildrenFillTheGapsOfADescriptionAndBadEntriesAreLeftOut)
{
    // Has to be filled before the manager is made. The last three entries are refused with a
    // warning each: an unknown class, an index far out of range and a matrix with two values.
    StateMgr::xmlDescriptionList()["Box"] = {{"far", {"C", "3", "1|0|0|1|5.5|6", "1|1|1|0.25|0|0|0|0"}},
                                             {"near", {"B", "1"}},
                                             {"unknown", {"Nothing", "2"}},
                                             {"huge", {"B", "2000000000"}},
                                             {"torn", {"B", "4", "1|0"}}};
    const auto states = manage(R"(<clip name="a" class="A" blur="2 2" x="4"/>)");
    EXPECT_EQ(log.lines(Log::Level::Warning).size(), 3U);
    // The highest index is 3, which makes four places: the child fills 0, the entries hold 1 and
    // 3, and 2 stays empty.
    EXPECT_EQ(states->length(), 4);
    EXPECT_FALSE(states->contains(2));
    EXPECT_EQ(states->getStateSprite("far")->x(), 5.5);
    // The filter on a replaces its transforms with an ignore note, so x = 4 is not written.
    // Unchanged transforms are left out, as for near.
    EXPECT_EQ(states->getXMLDescription(),
              "\t\t<state class=\"A\" name=\"a\" index=\"0\">\n"
              "\t\t\t<ignore reason=\"Il y a un filtre sur l'état, on ignore\"/>\n"
              "\t\t</state>\n"
              "\t\t<state class=\"B\" name=\"near\" index=\"1\">\n"
              "\t\t</state>\n"
              "\t\t<state class=\"C\" name=\"far\" index=\"3\">\n"
              "\t\t\t<transform.colorTransform>1|1|1|0.25|0|0|0|0</transform.colorTransform>\n"
              "\t\t\t<transform.matrix>1|0|0|1|5.5|6</transform.matrix>\n"
              "\t\t</state>\n");
}

} // namespace

} // namespace glisk
