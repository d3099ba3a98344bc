// The start folder rule and the seeding of the user's folder from the installed tables.
#include "app/start_folder_rule.h"

#include <system_error>
#include <unistd.h>

namespace ritora {

namespace fs = std::filesystem;

namespace {

std::string failure(const fs::path& path, const std::error_code& ec) {
    return path.string() + ": " + ec.message();
}

bool present(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Copies the installed folder under a temporary name and renames it into place, so that an
// interrupted copy never leaves a half-filled folder that a later start would take as seeded.
std::string seed(const fs::path& from, const fs::path& to) {
    const fs::path partial =
        to.parent_path() / ("." + to.filename().string() + ".seeding-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(partial, ec);
    fs::copy(from, partial, fs::copy_options::recursive, ec);
    if (!ec) {
        // The installed files may be read-only; the user's copies are edited in place.
        for (auto it = fs::recursive_directory_iterator(partial, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    }
    if (!ec)
        fs::permissions(partial, fs::perms::owner_all, fs::perm_options::add, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        return failure(to, ec);
    }
    fs::rename(partial, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        // Another start seeded it first: theirs stands.
        if (!present(to))
            return failure(to, ec);
    }
    return {};
}

} // namespace

StartFolderChoice chooseStartFolder(const StartFolderPlaces& places) {
    std::error_code ec;
    if (fs::is_directory(places.current / "data", ec))
        return {places.current, {}};
    if (places.user.empty())
        return {{},
                "the user's data folder: " +
                    std::make_error_code(std::errc::no_such_file_or_directory).message()};

    fs::create_directories(places.user, ec);
    if (ec)
        return {{}, failure(places.user, ec)};
    if (!present(places.user / "data")) {
        const fs::path tables = places.installed / "data";
        if (!fs::is_directory(tables, ec))
            return {{}, failure(tables, std::make_error_code(std::errc::no_such_file_or_directory))};
        if (std::string error = seed(tables, places.user / "data"); !error.empty())
            return {{}, error};
    }
    if (!present(places.user / "help") && fs::is_directory(places.installed / "help", ec))
        if (std::string error = seed(places.installed / "help", places.user / "help"); !error.empty())
            return {{}, error};
    return {places.user, {}};
}

fs::path installedShareFolder(const fs::path& executable) {
    return (executable.parent_path().parent_path() / "share" / "ritora").lexically_normal();
}

} // namespace ritora
