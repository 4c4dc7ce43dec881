#pragma once

#include "engine/text/numbers.h"
#include "engine/text/section_text_file.h"
#include "engine/text/string_pool.h"
#include "engine/text/text_document.h"

namespace engine {

/// The reader of sectioned text files that callers share, and the pool for the texts that they keep.
/// Whoever pumps messages between two lines needs a `SectionTextFile` of its own.
class TextFiles {
public:
    explicit TextFiles(Engine& engine) : m_reader(engine) {}

    bool openTextSection(std::string_view file, std::string_view section)
    {
        return m_reader.openSection(file, section);
    }
    void closeTextSection() { m_reader.close(); }

    std::optional<std::string_view> nextTextLine() { return m_reader.nextLine(); }
    std::string_view nextTextField() { return m_reader.nextField(); }
    int nextTextNumber() { return parseNumber(nextTextField()); }
    int nextTextBinary() { return parseBinary(nextTextField()); }

    /// At the end of the file, an empty text.
    std::string_view nextTextLinePooled() { return m_pool.append(nextTextLine().value_or("")); }
    std::string_view nextTextFieldPooled() { return m_pool.append(nextTextField()); }

    StringPool& pool() { return m_pool; }
    TextDocumentCache& documents() { return m_documents; }

private:
    TextDocumentCache m_documents;
    SectionTextFile m_reader;
    StringPool m_pool;
};

} // namespace engine
