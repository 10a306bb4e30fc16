/// The language code of this run, and the translations of its strings table.
#pragma once

#include "boot/lang_data.h"

#include <map>
#include <optional>

namespace moru {

class Language {
public:
    /// Resolves the code once: a change of language takes effect with the next start.
    Language(host::Platform& platform, std::string channelId);

    void set_language(std::string code) { _code = std::move(code); }
    const std::string& get_language() const { return _code; }
    std::string getLanguageInCfg() const;

    /// The source text itself when the table has nothing for it.
    std::string translate(std::string_view source);

    LangData& data() { return _data; }

private:
    using Strings = std::map<std::string, std::string, std::less<>>;

    std::optional<Strings> loadStrings() const;

    std::filesystem::path _packFolder;
    LangData _data;
    std::string _code;
    std::optional<Strings> _strings;
};

} // namespace moru
