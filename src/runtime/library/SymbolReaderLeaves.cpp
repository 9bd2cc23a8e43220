// The children that hold no others: shapes, images and text fields.
#include "runtime/library/SymbolReader.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/library/Markup.hpp"
#include "runtime/library/PlainSvg.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {
namespace {

// Masks off the alpha byte where a color is kept without it.
constexpr std::uint32_t RGB = 0xFFFFFF;
constexpr double LARGEST_TEXT = 500;

std::string_view readAsset(const Element& element)
{
    const auto bytes = runtime().assets().find(element.required("src"));
    if (!bytes)
        element.fail(fmt::format("there is no asset \"{}\"", element.string("src")));
    return *bytes;
}

// The four numbers are taken as x, y, width and height, and exactly four are required.
Rect readBox(const Element& element, std::string_view name)
{
    const auto box = element.numbers(name, 4, 4);
    return {box[0], box[1], box[2], box[3]};
}

// Takes the size from the first viewBox found in the text, without parsing the file as XML.
Ref<const Drawing> readSvgFile(const Element& shape)
{
    const std::string_view svg = readAsset(shape);
    constexpr std::string_view VIEW_BOX = "viewBox=";
    const auto at = svg.find(VIEW_BOX);
    if (at == svg.npos)
        shape.fail(fmt::format("{} has no viewBox", shape.string("src")));
    // The extra 1 skips the opening quote, and the minimum keeps substr from throwing when the
    // file ends right there. For viewBox="0 0 40 20" the value then runs up to the closing quote.
    const auto value = svg.substr(std::min(at + VIEW_BOX.size() + 1, svg.size()));

    // A stand-alone element lets readBox parse the value as it does any attribute, with the
    // shape's source and offset so that errors point to the shape.
    Element root{.tag = shape.tag, .source = shape.source, .offset = shape.offset};
    root.attributes.emplace_back("viewBox", value.substr(0, value.find_first_of("\"'")));
    return Drawing::svgAsset(svg, readBox(root, "viewBox"), shape.string("src"));
}

/// The document that a shape's own SVG elements make; empty when it has none.
std::string inlineSvg(Element shape)
{
    // Works on a copy of the shape, so the keys that animate it can be dropped from the drawing
    // while readTracks still finds them in the original.
    std::erase_if(shape.children, [](const Element& child) { return child.isKey(); });
    if (shape.children.empty())
        return {};
    const Rect box = readBox(shape, "box");
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}">{}</svg>)",
        box.x, box.y, box.width, box.height, shape.innerXml());
}

std::function<Ref<DisplayObject>()> readImage(const Element& element)
{
    // The pixels are decoded once, while reading, and shared by all bitmaps that the factory
    // makes.
    const auto pixels = BitmapData::decode(readAsset(element));
    // The attributes give the size to show, which becomes a scale: an image 200 pixels wide with a
    // width of 100 is scaled by 0.5. Without them the scale is 1.
    const Point scale{element.number("width", pixels->width()) / pixels->width(),
                      element.number("height", pixels->height()) / pixels->height()};
    return [pixels, scale] {
        auto bitmap = make<Bitmap>(pixels, PixelSnapping::Auto, true);
        bitmap->setMatrix(Matrix::scaling(scale.x, scale.y));
        return bitmap;
    };
}

/// The text element with the attributes of its styles behind its own.
Element withStyles(Element element, const Markup& markup)
{
    constexpr int LONGEST_CHAIN = 16;
    std::string name = element.string("style");
    // Follows based-on from the nearest style to the farthest, adding attributes in that order.
    // After 16 styles the lookup is skipped, so a circle ends in the same error as an unknown
    // name.
    for (int length = 0; !name.empty(); ++length) {
        const Written* written = length < LONGEST_CHAIN ? markup.findStyle(name) : nullptr;
        if (!written)
            element.fail(fmt::format("there is no style \"{}\", or it is based on itself", name));
        const Element style = Markup::head(*written);
        element.attributes.insert(element.attributes.end(), style.attributes.begin(), style.attributes.end());
        name = style.string("based-on");
    }
    return element;
}

/// The place of the attribute's value among the choices; the first when it is not given.
template <class Enum>
Enum readChoice(const Element& element, std::string_view name, const std::vector<std::string>& choices)
{
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Without the attribute the first choice is taken at once. The position is cast to the
        // enum, so the choices must be listed in the order of its values.
        if (!element.has(name) || element.string(name) == choices[i])
            return static_cast<Enum>(i);
    }
    element.fail(fmt::format("\"{}\" is one of {}", name, text::join(choices, ", ")));
}

TextFormat readFormat(const Element& element)
{
    constexpr int LIGHTEST_BOLD = 600;
    TextFormat format;
    if (element.has("font"))
        format.font = element.string("font");
    format.size = element.number("size", format.size);
    const int weight = element.integer("weight", format.boldWeight);
    format.bold = weight >= LIGHTEST_BOLD;
    // A weight under 600 only switches bold off and leaves boldWeight at its default: 700 gives
    // bold at 700, while 500 gives plain text.
    format.boldWeight = format.bold ? weight : format.boldWeight;
    format.italic = element.flag("italic");
    format.align = readChoice<TextAlign>(element, "align", {"left", "center", "right", "justify"});
    format.leading = element.number("leading");
    format.letterSpacing = element.number("letterSpacing");
    if (element.has("color"))
        format.color = element.color("color").first & RGB;
    if (element.has("outline")) {
        const auto [argb, width] = element.color("outline", 1);
        format.outlineColor = argb & RGB;
        format.outlineWidth = width[0];
    }
    if (element.has("shadow")) {
        // Unlike the text and outline colors, the shadow keeps its alpha.
        const auto [argb, offset] = element.color("shadow", 2);
        format.shadowArgb = argb;
        format.shadowX = offset[0];
        format.shadowY = offset[1];
    }
    // One check covers both, since the larger of the two is compared.
    if (std::max(format.size, format.outlineWidth) > LARGEST_TEXT)
        element.fail(fmt::format("a text's size and outline are at most {}", LARGEST_TEXT));
    return format;
}

} // namespace

// Chooses the first that applies: an image, a drawing from a file or from inline SVG, a plain
// colored rectangle, or an area without a drawing.
void SymbolReader::readShape(const Element& element, Placement& placement)
{
    if (element.tag == "image") {
        placement.create = readImage(element);
        return;
    }
    if (m_scope.m_markup->isForeign())
        requirePlainSvg(element);

    // The key is the file's name or the whole generated document. The document includes the box,
    // so equal figures in different boxes are different drawings.
    const std::string key = element.has("src") ? element.string("src") : inlineSvg(element);
    // A color only matters for a shape that has neither a file nor SVG elements.
    if (key.empty() && element.has("color")) {
        placement.create = [block =
                                Drawing::rectangle(readBox(element, "box"), element.color("color").first)] {
            return make<Shape>(block);
        };
        return;
    }
    if (key.empty()) {
        placement.create = [area = readBox(element, "box")] { return make<Shape>(area); };
        return;
    }

    // A new key gets an empty entry first. If the drawing then fails with an Error, the entry
    // stays empty and the next shape with that key tries again.
    Ref<const Drawing>& drawing = m_scope.m_markup->drawings[key];
    if (!drawing)
        drawing =
            element.has("src") ? readSvgFile(element) : Drawing::svg(key, readBox(element, "box"), m_origin);
    placement.drawing = drawing;
    // The capture copies the Ref itself, although drawing is a reference into the map, so the
    // factory holds a share of its own.
    placement.create = [drawing] { return make<Shape>(drawing); };
}

// All attributes are read here and captured, styles included, so a faulty one fails while the
// symbol is read and not when a field is made.
SymbolReader::Factory SymbolReader::readText(const Element& element)
{
    const Element styled = withStyles(element, *m_scope.m_markup);
    return
        [format = readFormat(styled), size = Point{styled.number("width", 100), styled.number("height", 24)},
         content = std::string(text::trim(styled.innerText())), html = styled.flag("html"),
         wrap = styled.flag("wrap"), multiline = styled.flag("multiline"), input = styled.flag("input"),
         maxChars = styled.integer("maxChars", 0),
         autoSize = readChoice<AutoSize>(styled, "autoSize", {"none", "left", "center", "right"})] {
            auto field = make<TextField>(size.x, size.y, format);
            // Wrapping turns on multiline as well, even where the markup does not ask for it.
            field->setMultiline(multiline || wrap);
            field->setWordWrap(wrap);
            field->setInput(input);
            field->setMaxChars(maxChars);
            html ? field->setHtmlText(content) : field->setText(content);
            field->setAutoSize(autoSize);
            return field;
        };
}

} // namespace glisk
