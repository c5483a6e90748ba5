/*
 * Reads a particle definition from a property list and checks it value by value. The lookup in
 * parseParticleFile pairs a node with its key, and a Value then tests type and range and converts
 * it. The first value that fails throws BadFile with its key, so a half-filled definition is never
 * returned. A missing key needs no case of its own, because its null node has none of the accepted
 * types.
 */
#include "platform/ParticleFile.h"

#include "platform/AssetFolder.h"
#include "platform/PropertyList.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

using Range = engine::ParticleDefinition::Range;

/// One value of the file, with the key to blame if it is not what is asked for.
class Value {
public:
    Value(plist_t node, const char* key) : node_(node), key_(key) {}

    [[nodiscard]] float number(Range allowed) const
    {
        // Any comparison with NaN is false, so a node that is neither real nor integer fails the
        // range test below.
        double value = NAN;
        if (plist_get_node_type(node_) == PLIST_REAL) {
            plist_get_real_val(node_, &value);
        } else if (plist_get_node_type(node_) == PLIST_UINT) {
            std::uint64_t bits = 0;
            plist_get_uint_val(node_, &bits);
            // A negative integer arrives as its unsigned bit pattern, and the signed cast brings
            // back, say, -90.
            value = static_cast<double>(static_cast<std::int64_t>(bits));
        }
        require(value >= allowed.low && value <= allowed.high);
        return static_cast<float>(value);
    }

    // The range is tested before the fraction is cut off. With 1 to 64 allowed, 0.5 and 64.5 are
    // refused and 3.7 becomes 3.
    [[nodiscard]] int wholeNumber(Range allowed) const { return static_cast<int>(number(allowed)); }

    [[nodiscard]] Range range(Range allowed) const
    {
        const std::vector<Value> ends = items();
        require(ends.size() == 2);
        return {ends[0].number(allowed), ends[1].number(allowed)};
    }

    /// A definition may name a file of the package, and no other.
    [[nodiscard]] std::string fileName() const
    {
        std::string name = text();
        require(!name.empty() && name.find('/') == std::string::npos);
        return name;
    }

    [[nodiscard]] std::vector<engine::Colour> colours() const
    {
        std::vector<engine::Colour> colours;
        for (const Value& item : items())
            colours.push_back(item.colour());
        require(!colours.empty());
        return colours;
    }

private:
    [[nodiscard]] std::string text() const
    {
        require(plist_get_node_type(node_) == PLIST_STRING);
        return plist_get_string_ptr(node_, nullptr);
    }

    /// Written as #rrggbb.
    [[nodiscard]] engine::Colour colour() const
    {
        const std::string code = text();
        const char* end = code.data() + code.size();
        std::uint32_t rgb = 0;
        // The length comes first, so the characters read after it exist. The parse must reach the
        // end, which refuses #12g456.
        require(code.size() == 7 && code[0] == '#' && std::from_chars(&code[1], end, rgb, 16).ptr == end);
        // The narrowing casts keep the lowest byte: #ff8000 gives 255, then 0xff80 cut to 128,
        // then 0.
        return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
                static_cast<std::uint8_t>(rgb)};
    }

    [[nodiscard]] std::vector<Value> items() const
    {
        require(plist_get_node_type(node_) == PLIST_ARRAY);
        std::vector<Value> items;
        // Elements carry the key of their list, so a bad one is reported under a name that can be
        // found in the file.
        for (std::uint32_t index = 0; index < plist_array_get_size(node_); ++index)
            items.emplace_back(plist_array_get_item(node_, index), key_);
        return items;
    }

    void require(bool sound) const
    {
        if (!sound)
            throw BadFile(std::string("'") + key_ + "' is missing or out of range");
    }

    // Borrowed from the property list, which must outlive the Value and frees the node itself.
    plist_t node_;
    const char* key_;
};

} // namespace

engine::ParticleDefinition parseParticleFile(const std::string& xml)
{
    const PropertyList root = parseDictionary(xml);
    if (!root)
        throw BadFile("it is not a property list");
    // The root lives until the function returns, and the definition takes copies, so nothing in it
    // points into the list.
    const auto at = [&](const char* key) { return Value(plist_dict_get_item(root.get(), key), key); };

    engine::ParticleDefinition burst;
    burst.image = at("image").fileName();
    burst.cells = at("cells").wholeNumber({1, 64});
    burst.count = at("count").wholeNumber({1, 2000});
    burst.colours = at("colours").colours();
    burst.delay = at("delay").range({0, 60});
    // The lower bound keeps a lifetime above zero, as it does for drag below, while delay and
    // speed may be zero.
    burst.lifetime = at("lifetime").range({0.01F, 60});
    burst.direction = at("direction").range({-360, 360});
    burst.speed = at("speed").range({0, 10000});
    burst.size = at("size").range({1, 512});
    burst.spin = at("spin").range({-3600, 3600});
    burst.tumble = at("tumble").range({-3600, 3600});
    burst.gravity = at("gravity").number({-10000, 10000});
    burst.drag = at("drag").number({0.05F, 50});
    return burst;
}

} // namespace platform
