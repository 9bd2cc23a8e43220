// The side of StateMgr that reads, writes and traces description documents.

#include "framework/utils/StateMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/text/RichText.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

/// Keeps a mistyped index from allocating a huge table.
constexpr int MAX_DESCRIBED_INDEX = 9999;

/// Nothing unless the text is exactly N finite numbers.
template <std::size_t N>
std::optional<std::array<double, N>> splitNumbers(std::string_view joined)
{
    // Splits on the bar and checks the count first, because the array below has room for exactly N
    // numbers and a longer list would be written past its end.
    const auto pieces = text::split(joined, "|");
    if (pieces.size() != N)
        return std::nullopt;
    std::array<double, N> numbers{};
    std::ranges::transform(pieces, numbers.begin(), parseNumber);
    // One NaN or infinity rejects the whole list, so a transform is taken complete or not at all.
    if (!std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }))
        return std::nullopt;
    return numbers;
}

/// The identity when the text is empty, and nothing when it is malformed.
template <class Transform, std::size_t N>
std::optional<Transform> parseTransform(std::string_view joined)
{
    if (joined.empty())
        return Transform{};
    const auto numbers = splitNumbers<N>(joined);
    if (!numbers)
        return std::nullopt;
    // Spreads the array into a braced initializer, so the order of the numbers in the text must be
    // the order of the members of Transform.
    return std::apply([](auto... number) { return Transform{number...}; }, *numbers);
}

std::string joinNumbers(std::initializer_list<double> numbers)
{
    std::vector<std::string> pieces;
    for (const double number : numbers)
        pieces.push_back(numberToString(number));
    return text::join(pieces, "|");
}

// Writes the six numbers in the order and with the separator that parseTransform() reads, so the
// two must change together.
std::string toText(const Matrix& m)
{
    return joinNumbers({m.a, m.b, m.c, m.d, m.tx, m.ty});
}

// The four multipliers come before the four offsets, which is again the order that
// parseTransform() expects.
std::string toText(const ColorTransform& c)
{
    return joinNumbers({c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                        c.greenOffset, c.blueOffset, c.alphaOffset});
}

template <class Transform>
std::string transformElement(std::string_view name, const Transform& transform)
{
    // The identity yields no element at all. That loses nothing, since parseTransform() turns an
    // empty text back into the identity.
    return transform == Transform{} ? "" : fmt::format("\t\t\t<{0}>{1}</{0}>\n", name, toText(transform));
}

std::string ignoreElement(std::string_view reason)
{
    return fmt::format("\t\t\t<ignore reason=\"{}\"/>\n", reason);
}

std::string escapeAttribute(std::string_view value)
{
    // Quotes are replaced last. In the other order, escapeMarkup() would escape the ampersand of
    // the entity that stands for the quote.
    return text::replaceAll(escapeMarkup(value), "\"", "&quot;");
}

} // namespace

StateMgr::DescriptionList& StateMgr::xmlDescriptionList()
{
    return runtime().state<DescriptionList>();
}

const StateMgr::Descriptions* StateMgr::descriptions() const
{
    // The pointer leads into the shared map, so it holds as long as this class's entry is not
    // erased.
    const auto found = xmlDescriptionList().find(m_containerClass);
    return found != xmlDescriptionList().end() ? &found->second : nullptr;
}

void StateMgr::recordDescribedStates()
{
    if (!hasXMLDescription())
        return;
    // The map yields the states sorted by name. If two entries both ask for index 2, the one whose
    // name sorts first is recorded and the other fails the contains() test and is left out with a
    // warning.
    for (const auto& [name, entry] : *descriptions()) {
        const Class* lookClass = runtime().classes().find(entry.myclass);
        const int index = toInt(parseNumber(entry.index));
        const auto matrix = parseTransform<Matrix, 6>(entry.transform_matrix);
        const auto color = parseTransform<ColorTransform, 8>(entry.transform_colorTransform);
        // Each test guards record(): the class must be known, both transforms must parse, and the
        // index must lie in 0 to 9999 and still be free. A failure drops this entry alone and the
        // loop goes on.
        if (lookClass && matrix && color && index >= 0 && index <= MAX_DESCRIBED_INDEX && !contains(index)) {
            // The filters are left out of the initializer, so a described state has none.
            record({index, name, lookClass->shared_from_this(), *matrix, *color});
        } else {
            Log::warning(
                "StateMgr: left out the described state \"{}\" of {}: check its class, index and transforms",
                name, m_containerClass);
        }
    }
}

std::string StateMgr::getXMLDescription() const
{
    std::string xml;
    // The position in the table is the state's index, and gaps are null. With states at 0 and 3,
    // the slots 1 and 2 are skipped here.
    for (const auto& state : m_byIndex) {
        if (!state)
            continue;
        std::string content;
        if (state->lookClass->isGenerated()) {
            // Collects the reasons why the state can't be described. Both can apply, and then both
            // elements are written.
            content += ignoreElement("Classe virtuelle, impossible de récupérer la classe de l'état, "
                                     "veuillez exporter dans le fla.");
        }
        if (!state->filters.empty())
            content += ignoreElement("Il y a un filtre sur l'état, on ignore");
        // Transforms are written just for a state without such a reason, so an element holds
        // either reasons or transforms.
        if (content.empty()) {
            content = transformElement("transform.colorTransform", state->color) +
                      transformElement("transform.matrix", state->matrix);
        }
        xml += fmt::format("\t\t<state class=\"{}\" name=\"{}\" index=\"{}\">\n{}\t\t</state>\n",
                           escapeAttribute(state->lookClass->name()), escapeAttribute(state->name),
                           state->index, content);
    }
    return xml;
}

void StateMgr::traceXMLDescription(std::string_view className)
{
    const DescriptionList& list = xmlDescriptionList();
    const auto found = list.find(className);
    if (found == list.end()) {
        // An empty list means that no document supplied descriptions, which gets a message of its
        // own, apart from a class that the list lacks.
        if (list.empty())
            Log::trace("StateMgr::traceXmlDescription no xml description loaded");
        else
            Log::trace("StateMgr::traceXmlDescription no description for {}", className);
        return;
    }

    const auto traceField = [](std::string_view key, const std::string& value) {
        if (!value.empty())
            Log::trace("\t\t{} : {}", key, value);
    };
    Log::trace("State Container : {}", className);
    for (const auto& [name, entry] : found->second) {
        Log::trace("\tState : {}", name);
        traceField("myclass", entry.myclass);
        traceField("index", entry.index);
        traceField("transform_matrix", entry.transform_matrix);
        traceField("transform_colorTransform", entry.transform_colorTransform);
    }
}

void StateMgr::traceAllXMLDescriptions()
{
    // The empty name serves to reach the message about an empty list. The loop below then has
    // nothing to visit.
    if (xmlDescriptionList().empty())
        traceXMLDescription({});
    for (const auto& [className, states] : xmlDescriptionList())
        traceXMLDescription(className);
}

void StateMgr::traceStateMgr() const
{
    // The container is held weakly and may be gone by now, while its class name was stored as a
    // string and can still be traced.
    const auto container = m_container.lock();
    Log::trace("StateMgr::traceStateMgr {} {}", container ? container->toString() : "null", m_containerClass);
    for (const auto& state : m_byIndex) {
        if (!state)
            continue;
        // Tells whether either transform differs from the identity. It is printed after "t?", and
        // the number of filters after "f?".
        const bool transformed = state->matrix != Matrix{} || state->color != ColorTransform{};
        Log::trace("State.traceState {} - {} - {} - t?{} - f?{} - tm?{} - tct?{}", state->index, state->name,
                   state->lookClass->name(), transformed, state->filters.size(), toText(state->matrix),
                   toText(state->color));
    }
}

} // namespace glisk
