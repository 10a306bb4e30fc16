/// Which language the player reads: the stored choice, or else the device's as far as the channel allows.
#pragma once

#include "host/platform.h"

#include <string>
#include <string_view>
#include <variant>

namespace moru {

class LangData {
public:
    LangData(host::Platform& platform, std::string channelId) : _platform(platform), _channelId(std::move(channelId)) {}

    static bool starts(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    /// Whether the code can name a folder of its own.
    static bool isSafeCode(std::string_view code);

    /// The language code for a device locale such as "de_AT".
    std::string parseLang(std::string_view locale) const;
    std::string getDefaultLanguage() const;
    /// Also becomes DEFAULT_LANGUAGE.
    std::string getLanguage();
    /// The version of the installed pack of that language, or "".
    std::string getLanguageVersion();

    /// Unset, a code, or a position in the list of `Language::getLanguageInCfg`.
    std::variant<std::monostate, std::string, int> DEFAULT_LANGUAGE;

private:
    std::string defaultCode() const;

    host::Platform& _platform;
    std::string _channelId;
};

} // namespace moru
