/*
 * Holds the ramps and tricks of each level, along with two pieces of shared state: the ramp
 * classes found so far and the trick count. Both sit in the runtime's state, so every caller
 * reaches the same ones. The table itself is constant.
 */
#include "game/lvld/Rampes.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

struct RampesState
{
    int nbFig = 0;
    std::array<const Class*, Rampes::NB_TYPES> classes{};
};

} // namespace

// One line per level, with three ramps of a type and its tricks: the first level opens with type 3
// and tricks 0, 0, 0, 3, 4.
const std::array<Rampes::Level, Rampes::NB_LEVELS> Rampes::ramps{{
    {{{3, {0, 0, 0, 3, 4}}, {2, {2, 1, 4, 3, 2}}, {3, {0, 2, 1, 4, 3}}}},
    {{{2, {1, 3, 2, 4, 1}}, {3, {4, 5, 3, 1, 2}}, {1, {0, 2, 4, 3, 5}}}},
    {{{3, {5, 7, 6, 4, 3}}, {2, {6, 4, 1, 5, 3}}, {1, {1, 3, 5, 4, 2}}}},
    {{{3, {3, 5, 6, 1, 2}}, {2, {4, 2, 7, 5, 4}}, {2, {2, 5, 4, 1, 6}}}},
    {{{2, {0, 3, 7, 5, 6}}, {3, {4, 1, 2, 5, 7}}, {3, {0, 2, 5, 6, 3}}}},
    {{{3, {1, 5, 6, 2, 8}}, {2, {4, 2, 7, 1, 5}}, {3, {0, 1, 8, 3, 6}}}},
    {{{3, {5, 7, 3, 2, 1}}, {1, {0, 1, 2, 8, 4}}, {2, {6, 5, 4, 9, 2}}}},
    {{{2, {1, 3, 5, 7, 9}}, {3, {2, 4, 0, 8, 1}}, {3, {8, 6, 4, 2, 1}}}},
    {{{2, {3, 2, 4, 5, 7}}, {1, {1, 4, 0, 2, 5}}, {3, {7, 9, 3, 4, 1}}}},
    {{{3, {8, 7, 6, 5, 4}}, {2, {6, 5, 9, 2, 3}}, {1, {5, 0, 3, 4, 6}}}},
    {{{3, {2, 5, 4, 3, 1}}, {2, {8, 1, 7, 2, 9}}, {2, {6, 8, 2, 4, 1}}}},
    {{{2, {1, 6, 7, 9, 2}}, {3, {9, 1, 3, 5, 2}}, {1, {1, 4, 0, 3, 7}}}},
    {{{3, {2, 7, 3, 1, 4}}, {2, {1, 5, 2, 3, 4}}, {2, {7, 1, 6, 5, 8}}}},
    {{{2, {4, 3, 2, 7, 9}}, {2, {1, 5, 2, 3, 7}}, {2, {2, 1, 5, 7, 1}}}},
    {{{1, {9, 2, 3, 0, 7}}, {2, {1, 4, 5, 7, 3}}, {2, {2, 4, 6, 8, 0}}}},
}};

const Class& Rampes::getClass(int type)
{
    // Type 3 uses slot 2, and at() throws for a type outside 1 to 3. The reference lets the lookup
    // below fill the slot for later calls.
    const Class*& found = runtime().state<RampesState>().classes.at(type - 1);
    if (!found)
        found = &runtime().classes().get("com.vorn.rizudazez.lvld.idRampe" + std::to_string(type));
    return *found;
}

int& Rampes::nbFig()
{
    return runtime().state<RampesState>().nbFig;
}

} // namespace glisk
