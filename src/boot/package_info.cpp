/*
 * Reads the package's own description, and the larger file table only when it is asked for.
 */
#include "boot/package_info.h"

#include "tool/json_view.h"

namespace moru {

ArchiveInfo ArchiveInfo::read(const JsonView& json)
{
    const auto size = json.get<std::int64_t>("size");
    // Zero and negative sizes are refused here, so later code may compare the size as an unsigned
    // number. A missing name merely becomes empty.
    if (size <= 0)
        json["size"].fail("expected a size in bytes");
    return {json.getOr<std::string>("name", ""), size, readMd5(json["md5"])};
}

PackageInfo PackageInfo::load(const std::filesystem::path& resourceRoot)
{
    const auto document = JsonDocument::fromFile(resourceRoot / "package/info.json");
    const JsonView json = document.root();
    return {json.get<std::string>("version"), json.getOptional<ArchiveInfo>("extend_info"),
            json.getOptional<ArchiveInfo>("exp_info"), resourceRoot / "package/files.json"};
}

FileTable PackageInfo::loadFileTable() const
{
    return readFileTable(JsonDocument::fromFile(fileTablePath).root());
}

} // namespace moru
