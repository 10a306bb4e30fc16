/// Switches the language and keeps its pack of texts current.
#pragma once

#include "boot/archive_installer.h"
#include "boot/lang_data.h"

#include <vector>

namespace moru {

/// The current pack of one language.
struct LangPack {
    ArchiveInfo archive;
    std::string version;

    static LangPack read(const JsonView& json);
};

using LangConfig = std::map<std::string, LangPack>;

struct LangPatchConfig {
    /// The pack versions that count as current.
    std::vector<std::string> version_list;
};

/// The server's configuration must have been fetched. Every failure ends in an alert.
class LangMgr {
public:
    LangMgr(UpdateContext& context, LangData& data);

    /// Once the player confirms, stores the code and exits, so that the next start uses it.
    void change(const std::string& lang);

    void download(ByteProgress progress, Continuation done);
    void doDownload(const LangConfig& langConfig, ByteProgress progress, Continuation done);

    void getConfig(std::function<void(const LangConfig&)> cb);
    void getPatchConfig(const std::string& lang, std::function<void(const LangPatchConfig&)> cb);
    const LangPatchConfig& patchConfig() const { return _patchConfig; }

private:
    void recordCurrent(const std::string& lang, const std::string& version);

    UpdateContext& _context;
    LangData& _data;
    UpdateHttp _http;
    ArchiveInstaller _installer;
    LangPatchConfig _patchConfig;
};

} // namespace moru
