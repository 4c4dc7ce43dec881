// Builds the game's text files from data/text; see the README there.
#include "assets/kit/family.h"
#include "base/text.h"
#include "rules/ports/label.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSources = "data/text";
constexpr std::string_view kLabelList = "data/text/labels.txt";
constexpr std::string_view kLabelHeader = "src/rules/ports/label.h";
/// The game's reader breaks a longer line in two.
constexpr std::size_t kLongestLine = 510;

struct Line {
    std::string place; ///< "file:line"
    std::string text;  ///< Windows-1252

    // Throws with the place in front of the message, so that whoever edits the texts is led to the
    // faulty line.
    void require(bool condition, std::string_view otherwise) const
    {
        if (!condition)
            throw std::runtime_error(fmt::format("{}: {}", place, otherwise));
    }
};

/// The lines of a source, without its remarks.
std::vector<Line> readLines(const kit::Workshop& workshop, std::string_view source)
{
    const base::Bytes bytes = workshop.readSource(source);
    std::string_view contents = base::asText(bytes);
    // Otherwise the newline that ends the last line would yield one more, empty line. Only one is
    // dropped, so blank lines before it are kept.
    if (contents.ends_with('\n'))
        contents.remove_suffix(1);

    std::vector<Line> lines;
    int number = 0;
    for (const std::string_view utf8 : base::split(contents, '\n')) {
        const std::optional<std::string> text = base::fromUtf8Exactly(utf8);
        // The number also counts remarks, so places agree with an editor. A line that fails to
        // convert gets an empty text here, since the place must exist before the next check can
        // report it.
        Line line{fmt::format("{}:{}", source, ++number), text.value_or("")};
        line.require(text.has_value(), "a character that Windows-1252 lacks");
        // Measured after conversion, at one byte per character and without the line end. Remarks
        // are checked too, as they are dropped only below.
        line.require(line.text.size() <= kLongestLine, "the line is too long");
        if (!line.text.starts_with("##"))
            lines.push_back(std::move(line));
    }
    return lines;
}

/// The names of the enumeration `rules::Label`, by number.
std::map<int, std::string> labelNames(const kit::Workshop& workshop)
{
    // Finds only enumerators that stand indented on a line of their own with an explicit number
    // and a comma, as in "    Name = 12,".
    const std::regex enumerator(R"(^\s+(\w+) = (\d+),)");
    std::map<int, std::string> names;
    for (const Line& line : readLines(workshop, kLabelHeader)) {
        if (std::smatch match; std::regex_search(line.text, match, enumerator))
            line.require(names.emplace(std::stoi(match[2]), match[1]).second, "this label has a name already");
    }
    return names;
}

/// The section that holds label n on its line n.
std::string labelSection(const kit::Workshop& workshop)
{
    // At most one space after the colon is skipped; more would belong to the wording. The wording
    // may be empty.
    const std::regex entry(R"((\d+) (\w+): ?(.*))");
    // Each entry takes its name out of this map, so what remains at the end has no wording.
    std::map<int, std::string> unworded = labelNames(workshop);
    std::vector<std::string> labels(rules::kLabelCount);
    for (const Line& line : readLines(workshop, kLabelList)) {
        if (line.text.empty())
            continue;
        std::smatch match;
        line.require(std::regex_match(line.text, match, entry), "expected \"number Name: wording\"");
        const int number = std::stoi(match[1]);
        // A number that is unknown or was taken before gives an empty handle, which must be tested
        // before mapped() is called. The bound on the number protects the index into `labels`
        // below.
        const auto name = unworded.extract(number);
        line.require(name && name.mapped() == match[2] && number < rules::kLabelCount,
                     "given twice, or not so named in rules::Label");
        labels[number] = match[3];
    }
    for (const auto& [number, name] : unworded)
        throw std::runtime_error(fmt::format("{}: no wording for {} {}", kLabelList, number, name));

    std::string section = "#labels\r\n";
    for (const std::string& label : labels)
        section += label + "\r\n";
    return section;
}

/// Joins sources, and refuses a section that two of them define.
std::string joinSources(const kit::Workshop& workshop, const std::set<std::string>& sources)
{
    const std::regex sectionHeading("#[A-Z][A-Z0-9_]+");
    std::map<std::string, std::string> sourceOfSection;
    std::string file;
    for (const std::string& source : sources) {
        if (source == kLabelList) {
            file += labelSection(workshop);
            continue;
        }
        for (const Line& line : readLines(workshop, source)) {
            if (std::regex_match(line.text, sectionHeading)) {
                // emplace leaves an existing entry alone, so this is the source that had the
                // heading first. A repeat within one source passes, and so do headings with small
                // letters, which the pattern does not match.
                const std::string& first = sourceOfSection.emplace(line.text, source).first->second;
                line.require(first == source, "this section is also in " + first);
            }
            file += line.text + "\r\n";
        }
    }
    return file;
}

void makeTexts(const kit::Workshop& workshop)
{
    const fs::path root = fs::path(workshop.sourceFolder) / kSources;
    std::map<std::string, std::set<std::string>> sourcesByFile;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // The first part of the relative path, without its extension, names the output: both
        // "a.txt" and "a/b.txt" go into Text/a.txt. The sets sort the sources, so the result does
        // not depend on the order in which the folder is read.
        const fs::path source = entry.path().lexically_relative(root);
        if (source.extension() == ".txt")
            sourcesByFile[source.begin()->stem()].insert(kSources / source);
    }
    for (const auto& [name, sources] : sourcesByFile) {
        // The engine looks for its own texts beside the program's data, not among the game's.
        const std::string file = fmt::format("{}{}.txt", name == "zindle" ? "" : "Text/", name);
        // The whole text is joined before the write begins, so a faulty source stops the run
        // before its file is touched.
        workshop.write(file, base::asBytes(joinSources(workshop, sources)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Builds the game's text files", {{"texts", makeTexts}});
}
