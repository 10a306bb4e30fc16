/*
 * Downloads archives from a local site, unpacks them into the data folder and compares requests,
 * stored keys and the resulting tree. The first fixture offers one archive in two roles, as the
 * extension that an update fetches and as the expansion that is fetched by itself; the second does
 * the same for language packs. Each fetch begins with a restart, so what passes from one to the
 * next is what lies on the disk and on the site. Tests prepare that state, let the site misbehave
 * where needed, start again and read the outcome.
 */
#include "boot/lang_mgr.h"
#include "boot/language.h"
#include "host/storage/md5.h"
#include "tool/resources.h"
#include "update/update_fixture.h"

namespace moru::test {
namespace {

namespace fs = std::filesystem;

struct Archives : UpdateFixture {
    // content and archive are declared at the end of the struct but are initialised before this
    // body runs, so offer() can use them. content has to stay above archive, which is built from
    // it.
    Archives()
    {
        site.announce("1.0.0", R"("gIsExtendZip": true)");
        offer(archive);
    }

    /// Makes it both the extension archive and the expansion.
    void offer(const std::string& bytes)
    {
        setPackage(T(R"("version": "1.0.0", "extend_info": {%s}, "exp_info": {%s})",
                     site.publishArchive("zips/extend.zip", bytes),
                     site.publishArchive("zips/expansion.1.0.0.zip", bytes)));
    }

    std::vector<std::string> takeRanges()
    {
        std::vector<std::string> ranges;
        // Every zip request is kept in order, so comparing the whole list also proves that no
        // other zip was asked for. Taking the requests empties the site's record, and the next
        // call reports later ones alone.
        for (const auto& request : site.takeRequests())
            if (request.path.ends_with(".zip"))
                ranges.push_back(request.range);
        return ranges;
    }

    std::string fetchExpansion()
    {
        // The URL is set after the restart because that replaces the client and its configuration.
        // outcome() has to run before the return, while the Expansion is still alive.
        restart();
        client->context.config.extendZipURL = site.url("/zips");
        Expansion expansion(client->context);
        expansion.download([this](auto present, auto total) { lastProgress = {present, total}; }, done());
        return outcome();
    }

    const Files content = {{"big/one.png", "one"}, {"big/two.png", "two"}};
    const std::string archive = zipOf(content);
    std::pair<std::int64_t, std::int64_t> lastProgress;
};

TEST_F(Archives, ACutDownloadResumesPastErrorPagesAndIsFetchedOnce)
{
    disturb("extend.zip", {.cutAt = 100});
    EXPECT_EQ(restartAndUpdate(), alert("T_01", "NE_03", 18));
    // The body of an error page must not reach the partial file. Had the 4 bytes of "busy" been
    // appended to the first 100, the next range would begin at 104 instead of 100.
    disturb("extend.zip", {.status = 503, .body = "busy"});
    EXPECT_EQ(restartAndUpdate(), alert("T_01", "NE_02", 503, "extend.zip"));
    site.setPolicy({});
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(client->progress, testing::Each(1.0)) << "the first 100 bytes count as present";
    EXPECT_EQ(restartAndUpdate(), "done");

    // Four starts but three requests: the last start finds the archive installed and asks for
    // none.
    EXPECT_THAT(takeRanges(), ElementsAre("bytes=0-", "bytes=100-", "bytes=100-"));
    EXPECT_EQ(readTree(root), content);
}

TEST_F(Archives, TheExtensionComesBackWithTheFolderAndNotForTheServer)
{
    site.publish("1.1.0", {{"a", "A"}}, R"("gIsExtendZip": true)");
    ASSERT_EQ(restartAndUpdate(), "done");
    site.files().write("other/extend.zip", zipOf({{"other.png", "other"}}));
    site.announce("1.1.0", T(R"("gIsExtendZip": true, "extendZipURL": "%s")", site.url("/other")));
    // Drops the requests made so far, so that the next check sees the coming start alone.
    takeRanges();
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(takeRanges(), IsEmpty()) << "the server named another archive";

    // Both ways of discarding the folder: a newer package, and a folder of the older layout.
    site.announce("2.0.0", R"("gIsExtendZip": true)");
    const std::function<void()> discards[] = {
        [this] {
            setPackage(
                T(R"("version": "2.0.0", "extend_info": {%s})", site.publishArchive("zips/extend.zip", archive)));
        },
        [this] { dir.write(root / "version.json", ""); },
    };
    for (const auto& discard : discards) {
        discard();
        EXPECT_EQ(restartAndUpdate(), "done");
        EXPECT_THAT(takeRanges(), ElementsAre("bytes=0-"));
        // An exact match also shows that the folder was emptied first, since the file "a" brought
        // by 1.1.0 is not in it.
        EXPECT_EQ(readTree(root), content);
        EXPECT_TRUE(stored().getBool("HasDownloadExtendZip"));
    }
}

TEST_F(Archives, AServerThatIgnoresTheRangeStartsTheFileAgain)
{
    // The server answers with the whole file although bytes from 100 on were asked for. Appending
    // that answer would leave the first 100 bytes in the file twice.
    dir.write(root / "tmp/extend.zip", archive.substr(0, 100));
    disturb("extend.zip", {.ignoresRange = true});
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_EQ(readTree(root), content);
}

TEST_F(Archives, AWrongDownloadIsDeletedSoThatTheNextStartSucceeds)
{
    // These 17 bytes are not the archive's start, and with status 416 the server adds nothing to
    // them, so the md5 check fails. If the file stayed, the next start would resume after the
    // wrong bytes and fail again.
    dir.write(root / "tmp/extend.zip", "not its beginning");
    disturb("extend.zip", {.status = 416});
    EXPECT_EQ(restartAndUpdate(), failure);
    EXPECT_TRUE(log.contains("md5 error"));
    site.setPolicy({});
    EXPECT_EQ(restartAndUpdate(), "done");
}

TEST_F(Archives, AServerCannotSendMoreThanThePackageDescribes)
{
    // The size comes with the app package; a server that sends more is cut off there, and nothing is unpacked.
    const std::string longer = archive + std::string(std::size_t{1} << 20U, 'x');
    // Written straight to the site rather than through offer(), so the package goes on describing
    // the shorter archive while the server sends 1 MiB more.
    site.files().write("zips/extend.zip", longer);
    site.files().write("zips/expansion.1.0.0.zip", longer);
    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[this] { return restartAndUpdate(); }, "tmp/extend.zip"},
        {[this] { return fetchExpansion(); }, "tmp_exp/expansion.1.0.0.zip"},
    };
    for (const auto& [fetch, file] : cases) {
        fs::remove_all(root);
        // Marks where this case's log lines begin; otherwise the message of the first case would
        // also satisfy the second.
        const auto earlier = static_cast<std::ptrdiff_t>(log.lines().size());
        EXPECT_EQ(fetch(), failure) << file;
        EXPECT_THAT(
            std::vector(log.lines().begin() + earlier, log.lines().end()),
            testing::Contains(testing::HasSubstr(fmt::format("larger than the {} bytes allowed", archive.size()))))
            << file;
        EXPECT_THAT(readTree(root), ElementsAre(testing::Pair(file, testing::SizeIs(testing::Le(archive.size())))))
            << "its partial file alone, and no longer than described";
    }
}

TEST_F(Archives, OneThatCannotBeUnpackedIsNotRecordedAndWritesNothing)
{
    fs::create_directories(root);
    fs::create_symlink(dir.path() / "data", root / "link");
    // One is no zip at all; the others name a path above the folder, a path through the existing
    // link, the update's own table, and a path below an entry "out" whose content is "..". Three
    // of them also hold a harmless entry "0", which must not be written either.
    for (const auto& hostile :
         {std::string("no archive"), zipOf({{"0", ""}, {"../evil", ""}}), zipOf({{"0", ""}, {"link/evil", ""}}),
          zipOf({{"0", ""}, {"updateInfo.zip", ""}}), zipOf({{"out", ".."}, {"out/evil", ""}}, {"out"})}) {
        offer(hostile);
        EXPECT_EQ(restartAndUpdate(), failure);
        EXPECT_EQ(fetchExpansion(), failure);
        // A key set here would make a later start take the archive for installed, or for one whose
        // unpacking was interrupted.
        for (const char* key : {"HasDownloadExtendZip", "expansion", "expansionExtracting"})
            EXPECT_FALSE(stored().getBool(key)) << key;
        EXPECT_THAT(readTree(root), IsEmpty());
        EXPECT_FALSE(fs::exists(dir.path() / "data/evil"));
    }
}

TEST_F(Archives, APartialFileWithAnotherNameIsFetchedAnewAndThatNameLeftAlone)
{
    const auto outside = dir.write("outside", archive.substr(0, 100));
    fs::create_directories(root / "tmp");
    // Both names now lead to the same bytes, so resuming in place would also lengthen the file
    // outside. The download therefore starts at 0 in a new file, and the outside one keeps its 100
    // bytes.
    fs::create_hard_link(outside, root / "tmp/extend.zip");

    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(takeRanges(), ElementsAre("bytes=0-"));
    EXPECT_EQ(resources::readFile(outside), archive.substr(0, 100));
    EXPECT_EQ(readTree(root), content);
}

TEST_F(Archives, TheExpansionResumesAtTheRealSizeOfItsFile)
{
    dir.write(root / "tmp_exp/expansion.1.0.0.zip", archive.substr(0, 50));
    // Disagrees with the 50 bytes on the disk on purpose. Resuming at 80 would leave a gap of 30
    // bytes, so the range has to follow the file.
    stored().setInteger("expansionProgress", 80);

    EXPECT_EQ(fetchExpansion(), "done");
    EXPECT_EQ(lastProgress, std::pair(std::ssize(archive), std::ssize(archive)));
    EXPECT_EQ(stored().getInteger("expansionProgress"), 0);
    EXPECT_EQ(fetchExpansion(), "done");
    // Two fetches, one request: the second finds the expansion recorded as installed.
    EXPECT_THAT(takeRanges(), ElementsAre("bytes=50-"));
    EXPECT_EQ(readTree(root), content);
}

TEST_F(Archives, AnInterruptedUnpackingIsRedoneWithoutADownload)
{
    dir.write(root / "tmp_exp/expansion.1.0.0.zip", archive);
    dir.write(root / "big/one.png.partial", "o");
    // With this key set and the archive complete, unpacking starts over. The leftover .partial
    // file must be gone afterwards, as the tree is compared exactly.
    stored().setBool("expansionExtracting", true);

    EXPECT_EQ(fetchExpansion(), "done");
    EXPECT_THAT(lastProgress, testing::Pair(1, 1));
    EXPECT_THAT(takeRanges(), IsEmpty());
    EXPECT_FALSE(stored().getBool("expansionExtracting"));
    EXPECT_EQ(readTree(root), content);
}

struct Languages : UpdateFixture {
    Languages()
    {
        // The second string has an empty translation, for which the test below expects the
        // untranslated text.
        const auto pack = zipOf({{"de-DE/strings.json", R"({"设置": "Einstellungen", "商店": ""})"}});
        site.files().write("lang/config.json",
                           T(R"({"de-DE": {%s, "version": "7"}})", site.publishArchive("lang/de-DE/7.zip", pack)));
        site.files().write("lang/de-DE/patch.json", R"({"version_list": ["6", "7"]})");
    }

    std::string fetchPack(const std::string& lang)
    {
        restart();
        stored().setString("lang", lang);
        // Belongs to the client that restart() has just made, so it is set anew for each fetch.
        client->context.config.updateURL = site.url();
        LangData data(client->platform, "internal");
        LangMgr manager(client->context, data);
        manager.download([](auto, auto) {}, done());
        return outcome();
    }
};

TEST_F(Languages, APackIsInstalledOnceAndTranslates)
{
    EXPECT_EQ(Language(client->platform, "internal").translate("设置"), "设置");
    EXPECT_TRUE(log.contains("strings_table is nil"));

    stored().setBool("langExtracting", true); // Left by another language's pack.
    EXPECT_EQ(fetchPack("de-DE"), "done");
    EXPECT_EQ(stored().getString("de-DE_version"), "7");
    EXPECT_TRUE(stored().getBool("hasLangPack"));
    // Read with a default of true, so false proves that the key was written.
    EXPECT_FALSE(stored().getBool("isFistLaunch", true));
    EXPECT_FALSE(stored().getBool("langExtracting"));

    Language language(client->platform, "internal");
    EXPECT_EQ(language.translate("设置"), "Einstellungen");
    EXPECT_EQ(language.translate("商店"), "商店");

    site.takeRequests();
    // The installed version matches the configured one, so a single request settles it; a pack
    // that has to be examined already takes two before its download.
    EXPECT_EQ(fetchPack("de-DE"), "done");
    EXPECT_EQ(site.takeRequests().size(), 1U);
}

TEST_F(Languages, APackIsHeldToTheBoundOfAnyFileWhateverTheServerSays)
{
    site.files().write("lang/de-DE/8.zip", "PK");
    // The md5 fits the 2 bytes served, so the announced size alone is the reason for refusing.
    // That happens before the pack is asked for.
    site.files().write("lang/config.json",
                       T(R"({"de-DE": {"size": 1000000000000, "md5": "%s", "version": "8"}})", host::md5("PK")));
    site.takeRequests();

    EXPECT_EQ(fetchPack("de-DE"), failure);
    EXPECT_TRUE(log.contains("the pack for de-DE is said to have 1000000000000 bytes"));
    EXPECT_EQ(site.takeRequests().size(), 2U) << "its two configurations alone";
    EXPECT_THAT(readTree(root), IsEmpty());
}

TEST_F(Languages, ThePackagedLanguageNeedsNoPack)
{
    settings().read(JsonDocument("settings", R"({"gIsLangPack": false, "gLangVersion": "3"})").root());
    EXPECT_EQ(fetchPack("de-DE"), "done");
    // The version comes from the settings, not from the server, whose configuration says 7.
    EXPECT_EQ(stored().getString("de-DE_version"), "3");
    EXPECT_THAT(readTree(root), IsEmpty());
}

TEST_F(Languages, ACodeThatIsAPathIsRefused)
{
    // The code becomes part of paths and addresses, so one with a separator, or an empty one, is
    // turned down before any request is made.
    for (const char* code : {"../../x", "/x", "a/b", ""})
        EXPECT_EQ(fetchPack(code), failure) << code;
    EXPECT_THAT(site.takeRequests(), IsEmpty());
}

TEST_F(Languages, SwitchingNeedsConfirmation)
{
    LangData data(client->platform, "internal");
    LangMgr manager(client->context, data);
    // Button 0 has to come first: it leaves the language as it was, while button 1 stores it and
    // exits, after which the same choice raises no alert.
    for (const std::size_t button : {0, 1}) {
        manager.change("fr-FR");
        client->platform.alerts().answer(button);
        EXPECT_EQ(stored().getString("lang"), button == 1 ? "fr-FR" : "");
        EXPECT_EQ(client->hasExited, button == 1);
    }
    manager.change("fr-FR");
    EXPECT_EQ(client->platform.alerts().current(), nullptr);
}

TEST_F(Languages, LocalesMapToCodesThatTheChannelAllows)
{
    LangData open(client->platform, "internal");
    LangData restricted(client->platform, "pwopp_15001version_");
    restricted.DEFAULT_LANGUAGE = "it-IT";
    // Each row holds a locale, its code, and the code under the restricted channel. Hyphen and
    // underscore are both understood, and de_AT falls to de-DE by its language. The channel
    // refuses zh-HK, which turns into the default set above, it-IT.
    const std::array<std::string, 3> cases[] = {{"zh-Hans-CN", "zh-CN", "zh-CN"},
                                                {"zh_Hant", "zh-TW", "zh-TW"},
                                                {"en-US", "en-ESA", "en-ESA"},
                                                {"de_AT", "de-DE", "de-DE"},
                                                {"zh-HK", "zh-HK", "it-IT"}};
    for (const auto& [locale, code, restrictedCode] : cases) {
        EXPECT_EQ(open.parseLang(locale), code);
        EXPECT_EQ(restricted.parseLang(locale), restrictedCode);
    }

    settings().gIsLangPack = true;
    client->device.locale = "pt_PT";
    EXPECT_EQ(Language(client->platform, "internal").get_language(), "") << "only phones follow the device";
    client->device.kind = host::DevicePlatform::Android;
    Language language(client->platform, "internal");
    EXPECT_EQ(language.getLanguageInCfg(), "pt-BR");
    // A numeric default wins over the device: the locale is still pt_PT, yet the result changes
    // from pt-BR to zh-HK.
    language.data().DEFAULT_LANGUAGE = 2;
    EXPECT_EQ(language.getLanguageInCfg(), "zh-HK");
}

} // namespace
} // namespace moru::test
