#pragma once

#include "base/flags.h"
#include "core/io/tag.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

/// The description of a rules page as a table: which fields of a record it shows, how, and within which limits.

namespace editor {

enum class FieldKind {
    Integer,     ///< A number within `minimum`..`maximum`.
    Reference,   ///< An index of `section`'s records, -1 for "None".
    Choice,      ///< An index of `choices`.
    Check,       ///< 0 or 1.
    Flags,       ///< One check box for each of `choices`, with its bit in `bits`.
    RecordFlags, ///< One check box for each record of `section`: bit i for record i.
    Text,        ///< At most `maximum` characters.
    Lines,       ///< At most `maximum` characters a line and `lineCount` lines, none empty.
    Colour,      ///< One of the unit palettes.
    Table,       ///< A number within `minimum`..`maximum` for each record of `section` and each of `choices`.
};

/// Access to one field of a record that the page does not know the type of.
struct Field {
    FieldKind kind = FieldKind::Integer;
    QString label;
    QString group; ///< The box that holds it.
    int minimum = 0;
    int maximum = 0;
    int lineCount = 0;
    core::Tag section = "NULL";
    QStringList choices;
    QStringList extraNames;         ///< After a reference's records: values count, count + 1...
    bool offersNone = true;         ///< A reference whose first entry is "None", for -1.
    bool showsResourceIcon = false; ///< A number that picks a resource's picture, shown beside it.
    QString unit;                   ///< Shown after a number, such as "%".
    bool decidesOthers = false;     ///< Other fields apply or not by its value, so a choice in it is stored at once.
    /// For a reference to the page's own records that links them into chains: what is said of a record linked to
    /// itself (%1 the record) and of a link that would close a loop (%1 the record, %2 the chosen one, %3 the record
    /// that links back to the first, %4 the record again). Empty for other fields.
    QString selfLinkText;
    QString loopLinkText;
    std::vector<std::uint32_t> bits;
    /// When it is false for a record, the field is disabled and keeps its value.
    std::function<bool(const void*)> applies;

    std::function<std::int64_t(const void*)> getNumber;
    std::function<void(void*, std::int64_t)> setNumber;
    std::function<std::string(const void*)> getText;
    std::function<void(void*, const std::string&)> setText;
    std::function<std::vector<std::string>(const void*)> getLines;
    std::function<void(void*, const std::vector<std::string>&)> setLines;
    std::function<bool(const void*, int)> getBit;
    std::function<void(void*, int, bool)> setBit;
    std::function<int(const void*, int row, int column)> getCell;
    std::function<void(void*, int row, int column, int value)> setCell;
};

/// How many entries stand before the first record in a combo box.
inline int noneEntries(const Field& field)
{
    return field.kind == FieldKind::Reference && field.offersNone ? 1 : 0;
}

namespace detail {

template <class Value>
std::int64_t toNumber(const Value& value)
{
    if constexpr (std::is_same_v<Value, bool>)
        return value ? 1 : 0;
    else if constexpr (std::is_enum_v<Value>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_integral_v<Value>)
        return static_cast<std::int64_t>(value);
    else
        return static_cast<std::int64_t>(value.bits());
}

template <class Value>
void fromNumber(Value& value, std::int64_t number)
{
    if constexpr (std::is_same_v<Value, bool>)
        value = number != 0;
    else if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>)
        value = static_cast<Value>(number);
    else
        value = Value::fromBits(static_cast<decltype(value.bits())>(number));
}

} // namespace detail

/// Adds the fields of records of type `Record` to a table, each with a function that gives the field's place.
template <class Record>
class FieldTable {
public:
    explicit FieldTable(std::vector<Field>& fields) : m_fields(fields) {}

    FieldTable& group(const QString& name)
    {
        m_group = name;
        return *this;
    }

    template <class Access>
    FieldTable& integer(const QString& label, Access access, int minimum, int maximum)
    {
        Field& field = numeric(FieldKind::Integer, label, access);
        field.minimum = minimum;
        field.maximum = maximum;
        return *this;
    }

    template <class Access>
    FieldTable& reference(const QString& label, core::Tag section, Access access, QStringList extraNames = {})
    {
        Field& field = numeric(FieldKind::Reference, label, access);
        field.section = section;
        field.extraNames = std::move(extraNames);
        return *this;
    }

    /// A reference that always names a record.
    template <class Access>
    FieldTable& requiredReference(const QString& label, core::Tag section, Access access)
    {
        reference(label, section, access);
        m_fields.back().offersNone = false;
        return *this;
    }

    template <class Access>
    FieldTable& choice(const QString& label, QStringList choices, Access access)
    {
        numeric(FieldKind::Choice, label, access).choices = std::move(choices);
        return *this;
    }

    template <class Access>
    FieldTable& colour(const QString& label, Access access)
    {
        numeric(FieldKind::Colour, label, access);
        return *this;
    }

    template <class Access>
    FieldTable& check(const QString& label, Access access)
    {
        numeric(FieldKind::Check, label, access);
        return *this;
    }

    /// `names` and `bits` side by side.
    template <class Access>
    FieldTable& flags(const QString& label, QStringList names, std::vector<std::uint32_t> bits, Access access)
    {
        Field& field = numeric(FieldKind::Flags, label, access);
        field.choices = std::move(names);
        field.bits = std::move(bits);
        return *this;
    }

    /// Bits 1, 2, 4... for the names in order.
    template <class Access>
    FieldTable& flags(const QString& label, QStringList names, Access access)
    {
        std::vector<std::uint32_t> bits;
        for (qsizetype index = 0; index < names.size(); ++index)
            bits.push_back(1U << index);
        return flags(label, std::move(names), std::move(bits), access);
    }

    /// Bit i of the number is record i of `section`.
    template <class Access>
    FieldTable& recordFlags(const QString& label, core::Tag section, Access access)
    {
        return recordFlags(
            label, section,
            [access](const Record& record, int index) {
                return (detail::toNumber(access(const_cast<Record&>(record))) >> index & 1) != 0;
            },
            [access](Record& record, int index, bool on) {
                auto& value = access(record);
                const std::int64_t bit = std::int64_t{1} << index;
                detail::fromNumber(value, on ? detail::toNumber(value) | bit : detail::toNumber(value) & ~bit);
            });
    }

    FieldTable& recordFlags(const QString& label, core::Tag section, std::function<bool(const Record&, int)> get,
                            std::function<void(Record&, int, bool)> set)
    {
        Field& field = add(FieldKind::RecordFlags, label);
        field.section = section;
        field.getBit = [get](const void* record, int index) { return get(*cast(record), index); };
        field.setBit = [set](void* record, int index, bool on) { set(*cast(record), index, on); };
        return *this;
    }

    /// A choice that the record holds in its own way.
    FieldTable& choice(const QString& label, QStringList choices, std::function<int(const Record&)> get,
                       std::function<void(Record&, int)> set)
    {
        Field& field = add(FieldKind::Choice, label);
        field.choices = std::move(choices);
        field.getNumber = [get](const void* record) { return std::int64_t{get(*cast(record))}; };
        field.setNumber = [set](void* record, std::int64_t value) { set(*cast(record), static_cast<int>(value)); };
        return *this;
    }

    /// Lines that the record holds in its own way.
    FieldTable& lines(const QString& label, std::size_t size, int lineCount,
                      std::function<std::vector<std::string>(const Record&)> get,
                      std::function<void(Record&, const std::vector<std::string>&)> set)
    {
        Field& field = add(FieldKind::Lines, label);
        field.maximum = static_cast<int>(size) - 1;
        field.lineCount = lineCount;
        field.getLines = [get](const void* record) { return get(*cast(record)); };
        field.setLines = [set](void* record, const std::vector<std::string>& texts) { set(*cast(record), texts); };
        return *this;
    }

    template <class Access>
    FieldTable& text(const QString& label, Access access, std::size_t size)
    {
        Field& field = add(FieldKind::Text, label);
        field.maximum = static_cast<int>(size) - 1;
        field.getText = [access](const void* record) { return access(*const_cast<Record*>(cast(record))); };
        field.setText = [access](void* record, const std::string& text) { access(*cast(record)) = text; };
        return *this;
    }

    /// `Access` gives a container of texts that `assign` can fill.
    template <class Access>
    FieldTable& lines(const QString& label, Access access, std::size_t size, int lineCount)
    {
        Field& field = add(FieldKind::Lines, label);
        field.maximum = static_cast<int>(size) - 1;
        field.lineCount = lineCount;
        field.getLines = [access](const void* record) {
            const auto& texts = access(*const_cast<Record*>(cast(record)));
            return std::vector<std::string>(texts.begin(), texts.end());
        };
        field.setLines = [access](void* record, const std::vector<std::string>& texts) {
            auto& stored = access(*cast(record));
            if constexpr (requires { stored.assign(texts.begin(), texts.end()); })
                stored.assign(texts.begin(), texts.end());
            else
                std::copy_n(texts.begin(), std::min(texts.size(), stored.size()), stored.begin());
        };
        return *this;
    }

    /// A row for each record of `section`, a column for each of `columns`. Rows that the record lacks read as 0.
    FieldTable& table(const QString& label, core::Tag section, QStringList columns, int minimum, int maximum,
                      std::function<int(const Record&, int row, int column)> get,
                      std::function<void(Record&, int row, int column, int value)> set)
    {
        Field& field = add(FieldKind::Table, label);
        field.section = section;
        field.choices = std::move(columns);
        field.minimum = minimum;
        field.maximum = maximum;
        field.getCell = [get](const void* record, int row, int column) { return get(*cast(record), row, column); };
        field.setCell = [set](void* record, int row, int column, int value) { set(*cast(record), row, column, value); };
        return *this;
    }

    /// The last field added shows the resource picture of its number.
    FieldTable& withResourceIcon()
    {
        m_fields.back().showsResourceIcon = true;
        return *this;
    }

    /// The last field added links records of its own section, and no record may be linked back to itself.
    FieldTable& refusingLoops(const QString& selfLinkText, const QString& loopLinkText)
    {
        m_fields.back().selfLinkText = selfLinkText;
        m_fields.back().loopLinkText = loopLinkText;
        return *this;
    }

    /// The last field added is a number of this unit, shown after it.
    FieldTable& inUnit(const QString& unit)
    {
        m_fields.back().unit = unit;
        return *this;
    }

    /// Whether other fields apply follows the last field added: a choice in it is stored at once.
    FieldTable& decidingOthers()
    {
        m_fields.back().decidesOthers = true;
        return *this;
    }

    /// The last field added applies only where the test is true.
    FieldTable& onlyWhere(std::function<bool(const Record&)> test)
    {
        m_fields.back().applies = [test](const void* record) { return test(*static_cast<const Record*>(record)); };
        return *this;
    }

private:
    static Record* cast(void* record) { return static_cast<Record*>(record); }
    static const Record* cast(const void* record) { return static_cast<const Record*>(record); }

    Field& add(FieldKind kind, const QString& label)
    {
        Field& field = m_fields.emplace_back();
        field.kind = kind;
        field.label = label;
        field.group = m_group;
        return field;
    }

    template <class Access>
    Field& numeric(FieldKind kind, const QString& label, Access access)
    {
        Field& field = add(kind, label);
        field.getNumber = [access](const void* record) {
            return detail::toNumber(access(*const_cast<Record*>(cast(record))));
        };
        field.setNumber = [access](void* record, std::int64_t number) {
            detail::fromNumber(access(*cast(record)), number);
        };
        return field;
    }

    std::vector<Field>& m_fields;
    QString m_group;
};

/// A field of a record by its member.
template <auto Member>
constexpr auto at = [](auto& record) -> auto&
{
    return record.*Member;
};

} // namespace editor
