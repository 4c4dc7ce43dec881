#pragma once

#include "assets/rules/compiler/sources.h"
#include "core/scenario/text_sizes.h"

#include <array>

namespace rules_compiler {

inline constexpr Range kPercent{0, 100};
inline constexpr Range kAmount{0, 1000};
inline constexpr Range kPositive{1, 1000};

/// Copies the values of one entry into the fields of its record. A key that is left out leaves its field as it is.
class Fields {
public:
    using Words = std::span<const std::string_view>;

    explicit Fields(const Value& entry) : m_entry(entry) {}

    const Value& operator[](std::string_view key) const { return m_entry[key]; }
    const Value& entry() const { return m_entry; }

    /// The record's name, and the key of its encyclopedia page: "TECH" and "Iron Working" give "TECH_Iron_Working".
    template <class Record>
    void nameAndKey(Record& record, std::string_view prefix, std::size_t nameSize = core::kNameSize) const
    {
        record.name = m_entry["name"].text(nameSize);
        record.lorecodexKey = keyFor(prefix);
    }

    void number(std::string_view key, int& field, Range range) const;
    /// A list with one number for each of the fields.
    void numbers(std::string_view key, std::initializer_list<int*> fields, Range range) const;
    bool isSet(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key, std::size_t fieldSize) const;

    template <class Enum>
    void choice(std::string_view key, Enum& field, Words words) const
    {
        if (const Value* word = m_entry.find(key))
            field = static_cast<Enum>(word->choice(words));
    }

    /// Adds to the flags that are set already.
    template <class Enum>
    void flags(std::string_view key, base::Flags<Enum>& field, Words words) const
    {
        for (const Value& word : m_entry.listAt(key))
            field.set(static_cast<Enum>(1U << word.choice(words)));
    }

    template <class Index>
    void reference(std::string_view key, Index& field, const Catalogue& catalogue) const
    {
        if (const Value* name = m_entry.find(key))
            field = static_cast<Index>(catalogue.indexOf(*name));
    }

    template <std::size_t N>
    void references(std::string_view key, std::array<int, N>& field, const Catalogue& catalogue) const
    {
        if (!m_entry.find(key))
            return;
        field.fill(core::kNone);
        auto slot = field.begin();
        for (const Value& name : m_entry.listAt(key, N))
            *slot++ = catalogue.indexOf(name);
    }

private:
    std::string keyFor(std::string_view prefix) const;

    const Value& m_entry;
};

void readGeneral(const Sources& sources, core::RuleSet& rules);
void readGround(const Sources& sources, core::RuleSet& rules);
void readTechs(const Sources& sources, core::RuleSet& rules);
void readBuildings(const Sources& sources, core::RuleSet& rules);
void readUnits(const Sources& sources, core::RuleSet& rules);
void readPeoples(const Sources& sources, core::RuleSet& rules);

/// Makes one record of each entry with `read(Fields, Record&)`.
template <class Record>
void readEach(const Catalogue& catalogue, std::vector<Record>& records, auto read)
{
    for (const Value& entry : catalogue)
        read(Fields(entry), records.emplace_back());
}

/// The same with `read(Fields, Sources, Record&)`, for records that refer to others.
template <class Record>
void readEach(const Catalogue& catalogue, std::vector<Record>& records, const Sources& sources, auto read)
{
    readEach(catalogue, records, [&](const Fields& in, Record& record) { read(in, sources, record); });
}

} // namespace rules_compiler
