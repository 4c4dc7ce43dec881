#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is removed, with all that it holds, at the end of the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }
    /// The path of something inside it.
    std::string operator/(std::string_view name) const { return m_path + '/' + std::string(name); }

    /// Writes a file inside it, creating its folders, and returns the file's path.
    std::string write(std::string_view name, std::string_view contents) const;
    /// The contents of a file inside it; empty when there is none.
    std::string read(std::string_view name) const;

private:
    std::string m_path;
};

} // namespace test
