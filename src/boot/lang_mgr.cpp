/*
 * Runs a language change in two parts. The switch only stores the new code and quits. The download
 * then works through callbacks: it asks which pack versions count as current, stops if the
 * installed one is among them, and otherwise fetches the pack list and hands one archive to the
 * installer. Exceptions thrown inside the guarded blocks are left to the update context.
 */
#include "boot/lang_mgr.h"

#include "boot/update_url_mgr.h"
#include "host/device/sys_strings.h"
#include "tool/json_view.h"
#include "tool/language.h"
#include "tool/settings.h"

#include <algorithm>

namespace moru {
namespace {

// The code becomes part of URLs, a file name and record keys, so it is checked before it is stored
// or used for a download. A bad one throws, hence the calls from inside a guard.
std::string checked(std::string lang)
{
    if (!LangData::isSafeCode(lang))
        throw DataError('"' + lang + "\" is not a language code");
    return lang;
}

} // namespace

LangPack LangPack::read(const JsonView& json)
{
    return {json.as<ArchiveInfo>(), json.get<std::string>("version")};
}

LangMgr::LangMgr(UpdateContext& context, LangData& data)
    : _context(context), _data(data), _http(context), _installer(context)
{}

void LangMgr::change(const std::string& lang)
{
    if (_context.root.text(update_key::LANG) == lang)
        return;
    // The answer comes after this method has returned, so the code is captured by value. The index
    // follows the button list below: 0 is CANCEL, 1 is OK.
    const auto onAnswer = [&context = _context, lang](std::size_t button) {
        constexpr std::size_t CONFIRM = 1;
        if (button != CONFIRM)
            return;
        context.guard([&] {
            context.root.setText(update_key::LANG, checked(lang));
            context.shell.exitGame();
        });
    };
    _context.platform.alerts().showAlert({T("切换语言"),
                                          T("切换语言将会退出游戏，请重进游戏完成切换。"),
                                          {host::sys_strings("CANCEL"), host::sys_strings("OK")},
                                          onAnswer});
}

void LangMgr::download(ByteProgress progress, Continuation done)
{
    _context.guard([&] {
        const auto lang = checked(_data.getLanguage());
        _context.root.setText(update_key::LANG, lang);
        getPatchConfig(lang, [this, progress, done](const LangPatchConfig& patch) {
            // Without an installed pack the version is "", which matches only if the server lists
            // an empty text.
            if (std::ranges::count(patch.version_list, _data.getLanguageVersion()) > 0)
                return done();
            getConfig([this, progress, done](const LangConfig& config) { doDownload(config, progress, done); });
        });
    });
}

void LangMgr::doDownload(const LangConfig& langConfig, ByteProgress progress, Continuation done)
{
    _context.guard([&] {
        UpdateRoot& root = _context.root;
        const auto lang = checked(_data.getLanguage());
        // The default language needs no download when its texts come with the package. A set
        // extracting flag overrides that: an unpacking that was cut off may have left files in
        // "lang/", so the pack is installed in full.
        const bool isPackaged = settings().gIsLangPack == false && lang == _data.getDefaultLanguage();
        if (isPackaged && !root.flag(update_key::LANG_EXTRACTING)) {
            recordCurrent(lang, settings().gLangVersion);
            return done();
        }

        const auto pack = langConfig.find(lang);
        if (pack == langConfig.end())
            throw DataError("the server has no pack for " + lang);
        // The server's word is all there is of the size, so it is held to the bound of any file it sends.
        if (static_cast<std::uint64_t>(pack->second.archive.size) > MAX_FILE_BYTES)
            throw DataError(T("the pack for %s is said to have %d bytes, more than the %d a file may have", lang,
                              pack->second.archive.size, MAX_FILE_BYTES));
        // The version is copied because the configuration passed by getConfig is a temporary that
        // is gone once its callback returns.
        const auto recordInstalled = [this, lang, version = pack->second.version] {
            _context.root.setFlag(update_key::HAS_LANG_PACK, true);
            recordCurrent(lang, version);
        };
        _installer.install({
            .url = update_url_mgr::getLangPackURL(_context.config, lang, pack->second.version),
            .info = pack->second.archive,
            .file = T("tmp_lang/%s.%s.zip", lang, root.package().version),
            .destination = "lang/",
            .extractingKey = update_key::LANG_EXTRACTING,
            .onProgress = std::move(progress),
            .recordInstalled = recordInstalled,
            .done = std::move(done),
        });
    });
}

void LangMgr::getConfig(std::function<void(const LangConfig&)> cb)
{
    const auto url = update_url_mgr::getLangConfigURL(_context.config, _context.platform.device().time());
    _http.getConfigData(
        url, [cb](const JsonView& json) { cb(json.as<LangConfig>()); }, _http.errorAlertOn(url));
}

void LangMgr::getPatchConfig(const std::string& lang, std::function<void(const LangPatchConfig&)> cb)
{
    const auto url = update_url_mgr::getLangPatchConfigURL(_context.config, lang, _context.platform.device().time());
    const auto onConfig = [this, cb](const JsonView& json) {
        // Kept in a member, so the reference given to the callback stays valid until the next
        // answer replaces it.
        _patchConfig = {json.get<std::vector<std::string>>("version_list")};
        cb(_patchConfig);
    };
    _http.getConfigData(url, onConfig, _http.errorAlertOn(url));
}

void LangMgr::recordCurrent(const std::string& lang, const std::string& version)
{
    // Reached both for packaged texts and after an installation. The version key is separate for
    // each language, so recording one leaves the others' versions alone.
    _context.root.setFlag(update_key::IS_FIRST_LAUNCH, false);
    _context.root.setText(update_key::langVersion(lang), version);
}

} // namespace moru
