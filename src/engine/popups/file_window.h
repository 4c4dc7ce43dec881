#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_widget.h"

namespace engine {

enum class PopupFlag : std::uint32_t;

/// Where a file window puts its controls in the parent.
struct FileWindowLayout {
    WidgetFlags listFlags{WidgetFlag::Transparent, WidgetFlag::ProvidedScrollBars, WidgetFlag::Child};
    Rect list{};
    Rect nameField{};
    Rect okButton{};
    Rect cancelButton{};
    /// Off, the owner fills `FileWindow::icons`.
    bool defaultIcons = false;
};

/// The values of the list's items.
enum class FileEntryKind { Folder, File, ParentFolder };

/// A file browser inside a widget of the caller's, which passes its commands to `onButton` and its list's choices to
/// `onItemChosen`.
///
/// Paths are UTF-8 and take either slash. A relative folder shows what the user and the data folder hold together,
/// and a file saved there goes to the user folder.
class FileWindow {
public:
    static constexpr std::size_t kMostFilters = 4;
    static constexpr std::size_t kLongestPath = 260;
    /// For `onButton`, beside `kCommandOk` and `kCommandCancel`.
    static constexpr int kCommandFolderUp = 3;

    struct Icons {
        Sprite folder;
        Sprite file;
        Sprite parentFolder;
    };

    explicit FileWindow(Engine& engine);

    /// Resets the window and makes its controls. Their look, the filters and the path are set afterwards.
    Status create(Widget& parent, const FileWindowLayout& layout);
    /// Also parts it from its parent.
    void reset();
    void loadDefaultIcons();

    /// With its dot, as in ".SAV". `Failed` for a fifth, `BadArgument` beyond four characters.
    Status addExtension(std::string_view extension);
    /// The folder to start in and the name to propose.
    Status setPath(std::string_view path);
    Status setFolder(std::string_view folder);

    /// Each runs the parent modally, hides it, and answers the file's path on this system; nothing when cancelled.
    std::optional<std::string> openForSave() { return open(Purpose::Saving); }
    std::optional<std::string> openForLoad() { return open(Purpose::Loading); }

    void onButton(int id);
    void onItemChosen() { accept(); }

    /// Shows a folder, given from the one shown. False, and that one stays, when there is no such folder.
    bool listFolder(std::string_view path);
    const std::string& currentFolder() const { return m_folder; }
    bool rejectsExtension(std::string_view fileName) const;

    ListWidget& list() { return m_list; }
    EditBox& nameField() { return m_nameField; }
    PushButton& okButton() { return m_okButton; }
    PushButton& cancelButton() { return m_cancelButton; }
    Icons& icons() { return m_icons; }

private:
    enum class Purpose { Saving, Loading };

    /// A name in a folder.
    struct Place {
        std::string folder;
        std::string name;
    };

    std::optional<std::string> open(Purpose purpose);
    void proposePresetName();
    void showEntries();
    void drawFileEntryIcon(FileEntryKind kind, const Rect& row);

    std::optional<std::string> findFolder(std::string_view path) const;
    std::string spelledOut(std::string_view shown) const;
    Place placeOf(std::string_view typed) const;
    std::optional<std::string> findFile(std::string_view typed) const;
    std::string withExtension(std::string_view typed) const;

    void accept();
    void acceptFile(const std::string& typed);
    void finish(std::optional<std::string> path);
    int ask(std::string_view key, base::Flags<PopupFlag> flags);

    Engine& m_engine;
    WidgetRef<> m_parent;
    FileWindowLayout m_layout;
    std::vector<std::string> m_filters;
    std::string m_startFolder;
    std::string m_presetName;
    /// A name for the path resolver: empty for its root.
    std::string m_folder;
    Purpose m_purpose = Purpose::Loading;
    std::optional<std::string> m_result;

    Icons m_icons;
    PushButton m_okButton;
    PushButton m_cancelButton;
    EditBox m_nameField;
    ListWidget m_list;
};

/// Checks that the engine's text file is there, as the engine does at its start.
Status loadFileWindowTexts(Engine& engine);

} // namespace engine
