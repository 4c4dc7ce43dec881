#pragma once

#include "assets/rules/compiler/compiler.h"
#include "assets/rules/compiler/source.h"

#include <map>

namespace rules_compiler {

/// The entries of one kind, such as every `[[tech]]`, in the order of their records.
class Catalogue {
public:
    /// Fails when the file has too few or too many, or two with one name.
    Catalogue(const Value& file, std::string_view kind, Range count);

    /// The index of the entry that a value names.
    int indexOf(const Value& name) const;
    const Value& operator[](int index) const { return m_entries[index]; }
    std::size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::string_view m_kind;
    std::span<const Value> m_entries;
    std::map<std::string, int> m_indexes;
};

/// All the sources, parsed, so that any record can refer to any other by name.
class Sources {
    std::vector<Value> m_files;

public:
    explicit Sources(const SourceReader& read);
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;

    void checkAllRead() const;

    const Value& general;
    Catalogue difficulties;
    Catalogue eras;
    Catalogue worldSizes;
    Catalogue experienceLevels;
    Catalogue citizens;
    Catalogue cultureLevels;
    Catalogue missions;
    Catalogue terrains;
    Catalogue jobs;
    Catalogue goods;
    Catalogue techs;
    Catalogue buildings;
    Catalogue units;
    Catalogue governments;
    Catalogue nations;
};

} // namespace rules_compiler
