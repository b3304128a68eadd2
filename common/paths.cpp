/*
 * Builds paths as plain text and queries the file system through error codes, so a failed query
 * reads as false instead of throwing.
 */
#include "common/paths.h"

#include <filesystem>
#include <system_error>

std::string JoinPath(std::string_view a, std::string_view b)
{
    if (a.empty())
        return std::string(b);
    std::string out(a);
    if (out.back() != '/')
        out.push_back('/');
    // "a/" and "//b" give "a/b"; an empty b still leaves the closing slash.
    while (!b.empty() && b.front() == '/')
        b.remove_prefix(1);
    out.append(b);
    return out;
}

std::string SafeFileName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f)
            out.push_back('_');
        else
            out.push_back(c);
    }
    // An empty name gives npos too; the length is otherwise kept, so ".." becomes "__".
    if (out.find_first_not_of('.') == std::string::npos)
        out = std::string(out.size() ? out.size() : 1, '_');
    return out;
}

bool FileExists(const std::string &path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string &path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool MakeDirectories(const std::string &path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories returns false for a folder that already existed, so the folder itself is
    // tested.
    return DirectoryExists(path);
}
