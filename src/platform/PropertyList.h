#pragma once

#include "platform/Sdl.h"

#include <plist/plist.h>

#include <string>

namespace platform {

using PropertyList = Owned<void, plist_free>;

/// The dictionary at the root of an XML property list. Null if the text is anything else.
[[nodiscard]] inline PropertyList parseDictionary(const std::string& xml)
{
    // The library recurses once for each level of nesting, so a huge file could overflow the stack.
    constexpr std::size_t longestText = 16384;
    if (xml.size() > longestText)
        return nullptr;

    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    PropertyList list(root);
    return plist_get_node_type(root) == PLIST_DICT ? std::move(list) : nullptr;
}

} // namespace platform
