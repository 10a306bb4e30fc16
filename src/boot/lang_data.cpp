/*
 * Finds the language code to use: a stored choice comes first, then on phones with language packs
 * the device's locale, and otherwise the default. parseLang() maps a locale to a code by its
 * prefix and then checks it against the channel's list. getLanguage() writes its result to
 * DEFAULT_LANGUAGE, which defaultCode() reads, so one call affects later fallbacks.
 */
#include "boot/lang_data.h"

#include "boot/update_root.h"
#include "host/storage/files.h"
#include "tool/settings.h"

#include <algorithm>
#include <vector>

namespace moru {
namespace {

struct LocaleRule {
    std::string_view prefix;
    std::string_view code;
};

const std::vector<LocaleRule> localeRules = {
    {"zh_Hans", "zh-CN"}, {"zh-Hans", "zh-CN"}, {"zh_Hant", "zh-TW"}, {"zh-Hant", "zh-TW"}, {"en", "en-ESA"},
    {"de", "de-DE"},      {"fr", "fr-FR"},      {"pt", "pt-BR"},      {"es", "es-ES"},      {"ru", "ru-RU"},
    {"it", "it-IT"},      {"ar", "ar-AR"},      {"zh-CN", "zh-CN"},   {"zh-TW", "zh-TW"},
};

using Codes = std::vector<std::string_view>;

const Codes overseasCodes = {"en-ESA", "de-DE", "fr-FR", "ru-RU", "es-ES", "pt-BR", "it-IT", "ar-AR", "zh-CN", "zh-TW"};

/// The codes that a channel may use. One that is not listed may use any.
const std::map<std::string_view, Codes> LANG_SETTING = {
    {"pwopp_15000version_", overseasCodes}, {"pwopp_15001version_", overseasCodes},
    {"pwopp_15002version_", overseasCodes}, {"pwopp_25000version_", overseasCodes},
    {"pwopp_25001version_", overseasCodes}, {"pwopp_25002version_", overseasCodes},
};

} // namespace

bool LangData::isSafeCode(std::string_view code)
{
    // A slash is refused although a relative path may have one: the code has to be a single path
    // component.
    return host::isPlainRelativePath(code) && code.find('/') == std::string_view::npos;
}

std::string LangData::parseLang(std::string_view locale) const
{
    // The first matching prefix decides: "zh-Hans-CN" gives "zh-CN" and "en-GB" gives "en-ESA". A
    // locale without a rule, such as "ja-JP", is kept as its own code.
    const auto rule = std::ranges::find_if(localeRules, [&](const auto& each) { return starts(locale, each.prefix); });
    const auto code = rule != localeRules.end() ? rule->code : locale;
    const auto allowed = LANG_SETTING.find(_channelId);
    // A listed channel swaps a code outside its list, such as "ja-JP", for the default, which is
    // not itself checked against the list.
    if (allowed != LANG_SETTING.end() && std::ranges::count(allowed->second, code) == 0)
        return defaultCode();
    return std::string(code);
}

std::string LangData::getDefaultLanguage() const
{
    const auto kind = _platform.device().platform();
    const bool isPhone = kind == host::DevicePlatform::Ios || kind == host::DevicePlatform::Android;
    return isPhone && settings().gIsLangPack == true ? parseLang(_platform.device().language()) : defaultCode();
}

std::string LangData::getLanguage()
{
    // The fallback is an argument, so it is worked out on each call, even if a language is stored.
    auto code = _platform.keyValues().getString(update_key::LANG, getDefaultLanguage());
    DEFAULT_LANGUAGE = code;
    return code;
}

std::string LangData::getLanguageVersion()
{
    return _platform.keyValues().getString(update_key::langVersion(getLanguage()));
}

std::string LangData::defaultCode() const
{
    // The variant may hold something other than text, and the result is then an empty code.
    const auto* code = std::get_if<std::string>(&DEFAULT_LANGUAGE);
    return code ? *code : "";
}

} // namespace moru
