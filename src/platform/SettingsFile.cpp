/*
 * Keeps settings in a dictionary in memory, which is read once at construction and written out
 * whole by flush(). Changes made by setBool() reach the disk only through flush(). There is always
 * a dictionary to work on, even when the file gave none.
 */
#include "platform/SettingsFile.h"

#include "platform/WholeFile.h"

#include <cstdlib>
#include <utility>

namespace platform {

std::filesystem::path SettingsFile::usersPath()
{
    // A relative value counts as unset, so an XDG_CONFIG_HOME of "conf" falls through to HOME.
    const auto absoluteFolder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && value[0] == '/' ? value : nullptr;
    };
    const std::filesystem::path file = "tessaloo/settings.plist";
    if (const char* folder = absoluteFolder("XDG_CONFIG_HOME"))
        return folder / file;
    if (const char* home = absoluteFolder("HOME"))
        return home / (".config" / file);
    return {};
}

SettingsFile::SettingsFile(std::filesystem::path path, engine::Log& log)
    : path_(std::move(path)), log_(log), values_(parseDictionary(readWholeFile(path_).value_or("")))
{
    if (!values_)
        values_.reset(plist_new_dict());
}

// A missing key and a value of another type both read as false.
bool SettingsFile::getBool(const std::string& key) const
{
    plist_t node = plist_dict_get_item(values_.get(), key.c_str());
    return plist_get_node_type(node) == PLIST_BOOLEAN && plist_bool_val_is_true(node) != 0;
}

void SettingsFile::setBool(const std::string& key, bool value)
{
    // The dictionary takes over the new node, so it is not freed here.
    plist_dict_set_item(values_.get(), key.c_str(), plist_new_bool(value ? 1 : 0));
}

void SettingsFile::flush()
{
    if (path_.empty())
        return;

    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(values_.get(), &text, &length);
    const Owned<char, std::free> xml(text);

    // The flag is touched only after a failure, so repeated failures warn just once.
    if ((!xml || !replaceWholeFile(path_, {xml.get(), length})) && !std::exchange(warned_, true))
        log_.warning("cannot write " + path_.string() + ", so settings last only for this run");
}

} // namespace platform
