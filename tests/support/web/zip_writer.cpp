/*
 * Builds an archive with libzip as a file in a temporary folder and returns its bytes.
 */
#include "support/web/zip_writer.h"

#include "support/temp_dir.h"
#include "tool/resources.h"

#include <sys/stat.h>
#include <zip.h>

namespace moru::test {

std::string zipOf(const Files& files, const std::set<std::string>& links)
{
    const TempDir folder;
    const auto file = folder.path() / "archive.zip";
    auto* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        // The 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
        // content must stay unchanged until then.
        auto* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        // The Unix file mode sits in the upper 16 bits of the attributes.
        if (links.contains(name))
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, unsigned{S_IFLNK} << 16U);
    }
    zip_close(archive);
    return resources::readFile(file).value();
}

} // namespace moru::test
