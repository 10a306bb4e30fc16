/*
 * Settles the language code at construction and loads its strings table at the first translation.
 * Whatever goes wrong with the table, the caller still gets a text to show.
 */
#include "boot/language.h"

#include "boot/update_root.h"
#include "tool/json_view.h"
#include "tool/logger.h"
#include "tool/resources.h"

namespace moru {

Language::Language(host::Platform& platform, std::string channelId)
    : _packFolder(UpdateRoot::under(platform.getWritablePath()) / "lang"), _data(platform, std::move(channelId)),
      _code(_data.getLanguage())
{}

// A stored code wins; position 2 gives "zh-HK", and any other position or an unset value gives
// "zh-CN".
std::string Language::getLanguageInCfg() const
{
    if (const auto* code = std::get_if<std::string>(&_data.DEFAULT_LANGUAGE))
        return *code;
    const auto* position = std::get_if<int>(&_data.DEFAULT_LANGUAGE);
    return position && *position == 2 ? "zh-HK" : "zh-CN";
}

std::string Language::translate(std::string_view source)
{
    // A failed load leaves the member empty, so the next call tries again.
    if (!_strings)
        _strings = loadStrings();
    if (!_strings) {
        gLogger::info("strings_table is nil");
        return std::string(source);
    }
    const auto entry = _strings->find(source);
    return entry == _strings->end() || entry->second.empty() ? std::string(source) : entry->second;
}

std::optional<Language::Strings> Language::loadStrings() const
{
    if (!LangData::isSafeCode(_code))
        return std::nullopt;
    // The downloaded pack comes before the packaged table. A pack file that is read but does not
    // parse yields no table at all.
    auto text = resources::readFile(_packFolder / _code / "strings.json");
    if (!text)
        text = resources::read("data/strings-" + _code + ".json");
    try {
        return text ? std::optional(JsonDocument("strings of " + _code, *text).root().as<Strings>()) : std::nullopt;
    } catch (const DataError& error) {
        gLogger::error(error.what());
        return std::nullopt;
    }
}

} // namespace moru
