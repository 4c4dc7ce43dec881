// The reader of a popup's section; data/text/README.md describes the format.
#include "base/text.h"
#include "engine/engine.h"
#include "engine/popups/popup.h"

namespace engine {
namespace {

// Applies after substitution, so a short line with a long substituted text is cut as well.
constexpr std::size_t kLongestExpandedLine = 239;

enum class Directive {
    ListWidth,
    ListHeight,
    X,
    Y,
    Columns,
    Caption,
    CheckBox,
    EditBox,
    ListBox,
    Active,
    Text,
    ItemList,
    ItemIndex,
    Button,
    Wave,
    Volume,
    Pitch,
    Fade,
    Pan,
    Sprite,
    Ignored,
};

/// The first that a line begins with counts.
constexpr std::pair<std::string_view, Directive> kDirectives[] = {
    {"xs", Directive::ListWidth},
    {"ys", Directive::ListHeight},
    {"x ", Directive::X},
    {"y ", Directive::Y},
    {"col ", Directive::Columns},
    {"caption", Directive::Caption},
    {"checkbox", Directive::CheckBox},
    {"editbox", Directive::EditBox},
    {"listbox", Directive::ListBox},
    {"active", Directive::Active},
    {"text", Directive::Text},
    {"itemlist", Directive::ItemList},
    {"itemindex", Directive::ItemIndex},
    {"button", Directive::Button},
    {"extra", Directive::Ignored},
    {"wave", Directive::Wave},
    {"vol", Directive::Volume},
    {"pitch", Directive::Pitch},
    {"fade", Directive::Fade},
    {"pan", Directive::Pan},
    {"sprite", Directive::Sprite},
    {"comment", Directive::Ignored},
    {"#", Directive::Ignored},
};

} // namespace

// Compares beginnings only and ignores case, so a section key such as "Textures" counts as a
// directive. Words that only handleDirective() knows are not found here.
bool isPopupDirective(std::string_view text)
{
    return std::any_of(std::begin(kDirectives), std::end(kDirectives),
                       [&](const auto& entry) { return base::startsWithIgnoreCase(text, entry.first); });
}

// Feeds a section's lines into the popup one at a time. Plain lines become body text until an
// empty line or "#itemlist" switches to choices, and "#text" switches back. It holds references to
// the popup and the options, so both have to outlive it, as they do in load().
class Popup::ScriptReader {
public:
    ScriptReader(Popup& popup, const PopupOptions& options) : m_popup(popup), m_options(options) {}

    /// False when the line is the start of another section.
    bool readLine(std::string_view line)
    {
        if (line.empty()) {
            m_readsChoices = true;
            return true;
        }
        // The expanded text can turn out empty although the line was not, which is why the "#" is
        // cut off with a bounded start below: substr() throws when the start lies beyond the end.
        const std::string text = m_popup.engine().substitutions().expandText(line).substr(0, kLongestExpandedLine);
        // Judged before the expansion, so that a name which the player has typed cannot be a directive.
        if (line.starts_with('#'))
            return readDirective(std::string_view(text).substr(std::min<std::size_t>(text.size(), 1)));

        if (!m_readsChoices)
            m_popup.addTextLine(text);
        else if (m_popup.has(PopupFlag::EditFields))
            addField(text);
        else
            list().addItem(text, std::exchange(m_nextValue, std::nullopt).value_or(list().itemCount()));
        return true;
    }

private:
    ListControl& list() { return m_popup.m_list; }

    bool readDirective(std::string_view text)
    {
        for (const auto& [word, directive] : kDirectives) {
            if (base::startsWithIgnoreCase(text, word)) {
                apply(directive, base::trim(text.substr(word.size())));
                return true;
            }
        }
        // When the popup does not know the word either, the false result marks the line as the
        // start of the next section and load() stops there.
        return m_popup.handleDirective(text);
    }

    void apply(Directive directive, std::string_view argument)
    {
        const int number = base::leadingInt(argument);
        switch (directive) {
        case Directive::ListWidth:
            // With an owner, layout() derives the list's size from the frame.
            if (!m_popup.owner())
                m_popup.setListWidth(number);
            break;
        case Directive::ListHeight:
            if (!m_popup.owner())
                m_popup.setListHeight(number);
            break;
        case Directive::X: m_popup.setPosition({number, kKeepPosition}); break;
        case Directive::Y: m_popup.setPosition({kKeepPosition, number}); break;
        case Directive::Columns: list().style().requestedColumns = number; break;
        case Directive::Caption: m_popup.setCaption(argument); break;
        case Directive::CheckBox: setList(ListKind::Check, PopupFlag::CheckBoxes, number); break;
        case Directive::EditBox: setList(ListKind::Edit, PopupFlag::EditFields, 0); break;
        case Directive::ListBox: setList(ListKind::Text, PopupFlag::ListBox, number); break;
        // load() has put the initial item here before reading, so the script's value wins. For
        // edit fields layout() takes it as a maximum length.
        case Directive::Active: m_popup.m_content.activeItem = number; break;
        case Directive::Text: m_readsChoices = false; break;
        case Directive::ItemList: m_readsChoices = true; break;
        // Counts for the next choice alone; others get their place in the list. Given 7 before the
        // first of three items, they carry 7, 1 and 2.
        case Directive::ItemIndex: m_nextValue = number; break;
        case Directive::Button: m_popup.addButton(argument); break;
        case Directive::Wave: setWave(argument); break;
        case Directive::Volume: setSoundValue(&PopupSound::volume, argument); break;
        case Directive::Pitch: setSoundValue(&PopupSound::pitch, argument); break;
        case Directive::Fade: setSoundValue(&PopupSound::fade, argument); break;
        case Directive::Pan: setSoundValue(&PopupSound::pan, argument); break;
        case Directive::Sprite: setPicture(base::PathResolver::confined(argument)); break;
        case Directive::Ignored: break;
        }
    }

    void setList(ListKind kind, PopupFlag flag, int maximumRows)
    {
        list().setKind(kind);
        m_popup.addFlags(flag);
        if (maximumRows != 0)
            list().style().maximumVisibleRows = maximumRows;
    }

    void addField(std::string_view label)
    {
        // Fields beyond the limit are dropped without ending the section. The first one prefers
        // the caller's text to its slot, the others start from their slots, and a positive initial
        // item serves as the maximum length.
        const int index = list().editList().itemCount();
        if (index >= EditListView::kMostFields)
            return;
        const std::string_view slotText = m_popup.engine().substitutions().textSlot(index).text;
        list().editList().addField(label, index == 0 ? m_options.editText.value_or(slotText) : slotText,
                                   m_options.initialItem > 0 ? m_options.initialItem : EditBox::kDefaultMaxLength);
    }

    /// A leading "2" means the closing sound, and is taken off the argument.
    PopupSound& soundOf(std::string_view& argument)
    {
        // The argument is changed for the caller: "2 80" selects the closing sound and leaves "80"
        // to be read.
        if (!argument.starts_with('2'))
            return m_popup.m_style.openingSound;
        argument = base::trim(argument.substr(1));
        return m_popup.m_style.closingSound;
    }

    void setWave(std::string_view argument)
    {
        // Has to come before the test below, which looks at the first character left after a "2":
        // a digit there makes it a sound number, anything else a file name.
        PopupSound& sound = soundOf(argument);
        if (!argument.empty() && isDigit(argument.front()))
            sound.number = base::leadingInt(argument);
        else
            sound.file = argument;
    }

    void setSoundValue(int PopupSound::*field, std::string_view argument)
    {
        PopupSound& sound = soundOf(argument);
        sound.*field = base::leadingInt(argument);
    }

    /// Only the size is read now, from the language's own picture if there is one; the picture comes when it is drawn.
    void setPicture(std::string_view file)
    {
        Size size;
        // When the size cannot be read, the popup keeps the picture it had.
        if (readPcxSize(m_popup.engine(), file, size) != Status::Ok)
            return;
        m_popup.m_scriptPicture.setFile(file, size);
        m_popup.setPicture(&m_popup.m_scriptPicture);
    }

    Popup& m_popup;
    const PopupOptions& m_options;
    bool m_readsChoices = false;
    std::optional<int> m_nextValue;
};

Status Popup::load(std::string_view key, const PopupOptions& options)
{
    if (key.empty())
        return Status::BadArgument;
    // Appending skips begin() and so builds on what the popup already holds, but it drops the
    // owner unless KeepOwner is given.
    if (options.flags.has(PopupFlag::Append)) {
        addFlags(options.flags);
        setListKindFromFlags();
        if (!options.flags.has(PopupFlag::KeepOwner))
            forgetOwner();
    } else {
        begin(options.flags);
    }
    setName(key);
    if (options.host)
        m_content.host = options.host;
    m_content.activeItem = options.initialItem;
    if (options.editText)
        m_list.editList().setDefaultText(*options.editText, 0);

    SectionTextFile script(engine());
    // Looks the section up by name(), so setName() has to come first. The popup has already been
    // changed by now, even if the section is not found.
    if (!script.openSection(options.file.empty() ? engine().shared<PopupDefaults>().scriptFile : options.file, name()))
        return Status::Failed;
    ScriptReader reader(*this, options);
    // Success means reaching a line that starts another section. When the lines run out first, the
    // result is Failed, with everything read so far still in the popup.
    while (const std::optional<std::string_view> line = script.nextLine())
        if (!reader.readLine(*line))
            return Status::Ok;
    return Status::Failed;
}

} // namespace engine
