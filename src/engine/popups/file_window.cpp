/*
 * Lets the user browse folders and pick a file inside a widget that the caller owns. `open` lists
 * the start folder, proposes a name and runs the parent modally; meanwhile buttons and list
 * choices lead to `accept`, which either enters a folder or hands the name to `acceptFile`.
 * `finish` stores the answer and ends the modal run, after which `open` returns it. Folders are
 * kept in `m_folder` as names for the path resolver, and lookups start from there. Names are UTF-8
 * inside and converted for the list and the name field, so typed text is turned back before it is
 * used.
 */
#include "engine/popups/file_window.h"

#include "base/files.h"
#include "base/math.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/engine_sheet.h"
#include "engine/popups/popup.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

constexpr std::string_view kEngineTexts = "zindle.txt";
constexpr std::string_view kParentFolder = "..";
// Checked for new names only; a file that already exists may be overwritten whatever its name
// holds.
constexpr std::string_view kIllegalCharacters = "\\\"/[]:;=";
constexpr std::size_t kLongestFilter = 4;

/// `path` as seen from `folder`, with forward slashes and without "." and "..", but for those that climb out of a
/// relative folder's root.
std::string joined(std::string_view folder, std::string_view path)
{
    // Backslashes must go first, since the path class need not take them for separators. From
    // "save/old", "..\new" gives "save/new"; from "save", ".." gives ".", which becomes the empty
    // name of the root. An absolute `path` replaces `folder` altogether.
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    std::string result = (std::filesystem::path(folder) / slashed).lexically_normal();
    if (result.size() > 1 && result.ends_with('/'))
        result.pop_back();
    return result == "." ? std::string() : result;
}

} // namespace

FileWindow::FileWindow(Engine& engine)
    : m_engine(engine), m_okButton(engine), m_cancelButton(engine), m_nameField(engine), m_list(engine)
{}

void FileWindow::reset()
{
    // The shown folder, the purpose and the result are left alone, as `open` sets them afresh.
    m_okButton.initState();
    m_cancelButton.initState();
    m_nameField.reset();
    m_list.reset();
    m_filters.clear();
    m_startFolder.clear();
    m_presetName.clear();
    m_icons = {};
    m_parent = {};
}

Status FileWindow::create(Widget& parent, const FileWindowLayout& layout)
{
    reset();
    m_parent = &parent;
    m_layout = layout;
    // Has to come before the list's indent is worked out from the file icon's width.
    if (layout.defaultIcons)
        loadDefaultIcons();

    Status status = m_nameField.create(layout.nameField, parent);
    if (status == Status::Ok)
        status = m_okButton.setup({}, kCommandOk, layout.okButton, parent);
    if (status == Status::Ok)
        status = m_cancelButton.setup({}, kCommandCancel, layout.cancelButton, parent);
    if (status != Status::Ok)
        return status;

    m_nameField.setMaxLength(kLongestPath);
    m_nameField.show();
    const PopupStyle& popups = m_engine.shared<PopupDefaults>().style;
    m_okButton.setIcons(popups.okPictures);
    m_cancelButton.setIcons(popups.cancelPictures);
    m_list.setupInRect(layout.list);
    // One and a half icon widths leave room for the picture: 24 pixels for an icon of 16.
    m_list.style().textIndent = m_icons.file.width() * 3 / 2;
    m_list.onRowDecorate = [this](ListWidget&, int kind, int, const Rect& row) {
        drawFileEntryIcon(static_cast<FileEntryKind>(kind), row);
    };
    return Status::Ok;
}

void FileWindow::loadDefaultIcons()
{
    Canvas picture(m_engine);
    picture.loadPcx(kEnginePicture);
    const auto cut = [&](Sprite& icon, const Rect& area) {
        // A blank sprite of the same size keeps the indent and the centring right when the picture
        // is not available.
        if (icon.cutFromCanvas(picture, area) != Status::Ok)
            icon.createSized(area.size());
    };
    cut(m_icons.folder, sheet::kFolderIcon);
    cut(m_icons.file, sheet::kFileIcon);
    cut(m_icons.parentFolder, sheet::kParentFolderIcon);
}

void FileWindow::drawFileEntryIcon(FileEntryKind kind, const Rect& row)
{
    const Sprite& folder = kind == FileEntryKind::ParentFolder ? m_icons.parentFolder : m_icons.folder;
    const Sprite& icon = kind == FileEntryKind::File ? m_icons.file : folder;
    m_engine.graphics().setDrawScale({});
    // The inset comes from the folder icon for every kind, so that the icons line up; the height
    // is each icon's own. In a row of 20, an icon of 16 starts 2 pixels down.
    icon.draw(m_list.canvas(), {row.left + m_icons.folder.width() / 4, row.top + (row.height() - icon.height()) / 2});
}

Status FileWindow::addExtension(std::string_view extension)
{
    if (m_filters.size() >= kMostFilters)
        return Status::Failed;
    if (extension.size() > kLongestFilter)
        return Status::BadArgument;
    // The order counts: the first filter completes a proposed name, and the last one a typed name
    // that matches no file.
    m_filters.emplace_back(extension);
    return Status::Ok;
}

bool FileWindow::rejectsExtension(std::string_view fileName) const
{
    const auto matches = [&](std::string_view filter) {
        return base::equalsIgnoreCase(base::extensionOf(fileName), filter);
    };
    return !m_filters.empty() && std::ranges::none_of(m_filters, matches);
}

Status FileWindow::setPath(std::string_view path)
{
    if (path.size() > kLongestPath)
        return Status::BadArgument;
    // "saves/one.sav" splits into the folder "saves/" and the name "one.sav". An empty path clears
    // the name but keeps the start folder.
    m_presetName = base::fileNameOf(path);
    if (!path.empty())
        m_startFolder = path.substr(0, path.size() - m_presetName.size());
    return Status::Ok;
}

Status FileWindow::setFolder(std::string_view folder)
{
    if (folder.size() > kLongestPath)
        return Status::BadArgument;
    m_startFolder = folder;
    return Status::Ok;
}

std::optional<std::string> FileWindow::open(Purpose purpose)
{
    if (!m_parent)
        return std::nullopt;
    m_purpose = purpose;
    m_result.reset();
    // Cleared so that the start folder is resolved from the root and not from the folder shown
    // last time. If it does not exist, the root is what gets listed.
    m_folder.clear();
    listFolder(m_startFolder);
    // Must follow the listing, which fills the rows searched here and may put ".." in the name
    // field.
    proposePresetName();

    m_parent->runModal();
    // The parent may have been parted from the window during the modal run.
    if (m_parent)
        m_parent->hide();
    // A cancelled window opens next time where this one did.
    if (m_result)
        m_startFolder = m_folder;
    return m_result;
}

void FileWindow::proposePresetName()
{
    if (m_presetName.empty())
        return;
    if (base::extensionOf(m_presetName).empty()) {
        m_presetName += m_filters.empty() ? std::string() : m_filters.front();
    } else if (m_filters.empty() || rejectsExtension(m_presetName)) {
        // Forgotten for good, so later openings do not propose it either.
        m_presetName.clear();
        return;
    }

    const std::string shown = base::fromUtf8(m_presetName);
    const int index = m_list.findText(shown);
    if (index >= 0)
        m_list.select(index);
    // When loading, a name is proposed only if the list has it; when saving, it may be new.
    if (index >= 0 || m_purpose == Purpose::Saving)
        m_nameField.setText(index >= 0 ? m_list.selectedText() : shown);
}

/// The name of an existing folder for the path resolver.
std::optional<std::string> FileWindow::findFolder(std::string_view path) const
{
    const base::PathResolver& paths = m_engine.paths();
    std::string folder = joined(m_folder, path);
    // A path that climbs out of the root is taken from the user folder. If that is
    // "/home/me/game", going up from the root leads to "/home/me", and browsing goes on with
    // absolute paths.
    if (folder == kParentFolder || folder.starts_with("../"))
        folder = joined(paths.userFolder(), folder);

    const std::optional<std::string> found = paths.find(folder);
    std::error_code error;
    // Answers the resolver's name, not the path on the disk, so that a relative folder still shows
    // the user and data folders together. The error code keeps an unreadable path from throwing.
    return found && std::filesystem::is_directory(*found, error) ? std::optional(folder) : std::nullopt;
}

bool FileWindow::listFolder(std::string_view path)
{
    const std::optional<std::string> folder = findFolder(path);
    m_folder = folder.value_or(m_folder);
    showEntries();
    return folder.has_value();
}

void FileWindow::showEntries()
{
    if (!m_parent)
        return;
    m_list.removeAll();
    m_list.model().selectedIndex = 0;
    // Even the resolver's root has a parent, as `findFolder` can climb out of it. With ".." in the
    // name field, OK goes up a folder.
    if (m_folder != "/") {
        m_list.addItem(kParentFolder, base::toInt(FileEntryKind::ParentFolder));
        m_nameField.setText(kParentFolder);
    }
    const std::vector<base::PathResolver::Entry> entries = m_engine.paths().list(m_folder);
    // Two passes put the folders before the files. The filters apply to files alone.
    for (const auto& [name, isFolder] : entries)
        if (isFolder)
            m_list.addItem(base::fromUtf8(name), base::toInt(FileEntryKind::Folder));
    for (const auto& [name, isFolder] : entries)
        if (!isFolder && !rejectsExtension(name))
            m_list.addItem(base::fromUtf8(name), base::toInt(FileEntryKind::File));

    if (m_list.isCreated())
        m_list.refresh();
    else
        m_list.create(*m_parent.get(), m_layout.list.topLeft(), m_layout.listFlags);
    m_list.show();
}

void FileWindow::onButton(int id)
{
    if (id == kCommandOk)
        accept();
    else if (id == kCommandCancel)
        finish(std::nullopt);
    else if (id == kCommandFolderUp)
        listFolder(kParentFolder);
}

void FileWindow::finish(std::optional<std::string> path)
{
    // Stored before the modal run ends, because `open` reads it right after.
    m_result = std::move(path);
    if (m_parent)
        m_parent->endModal();
}

/// The name on the disk for what the name field shows, which cannot spell every character.
std::string FileWindow::spelledOut(std::string_view shown) const
{
    // Compares what each name looks like once converted. If two names look the same, the first one
    // listed wins.
    for (const base::PathResolver::Entry& entry : m_engine.paths().list(m_folder))
        if (base::fromUtf8(entry.name) == shown)
            return entry.name;
    return base::toUtf8(shown);
}

/// Where a folder that does not exist is typed, all of the text is the name.
FileWindow::Place FileWindow::placeOf(std::string_view typed) const
{
    const std::string_view name = base::fileNameOf(typed);
    // With "save" shown, "old/a.sav" becomes "a.sav" in "save/old" if that folder exists.
    // Otherwise the slash stays in the name, and `acceptFile` refuses it as a new file.
    if (const std::optional<std::string> folder = findFolder(typed.substr(0, typed.size() - name.size())))
        return {*folder, std::string(name)};
    return {m_folder, std::string(typed)};
}

/// The path of an existing file.
std::optional<std::string> FileWindow::findFile(std::string_view typed) const
{
    const Place place = placeOf(typed);
    const std::optional<std::string> found = m_engine.paths().find(joined(place.folder, place.name));
    std::error_code error;
    return found && !std::filesystem::is_directory(*found, error) ? found : std::nullopt;
}

/// A name without an extension gets the first filter with which it exists, or else the last.
std::string FileWindow::withExtension(std::string_view typed) const
{
    std::string name(typed);
    // Any dot in the last part counts, so "v1.2" is left as it is.
    if (base::fileNameOf(typed).find('.') != std::string_view::npos)
        return name;
    for (const std::string& filter : m_filters) {
        name = std::string(typed) + filter;
        // With the filters ".SAV" and ".OLD", "game" becomes "game.SAV" if that file exists,
        // otherwise "game.OLD".
        if (findFile(name))
            break;
    }
    return name;
}

void FileWindow::accept()
{
    if (!m_parent)
        return;
    m_nameField.selectAll();
    // Noted before the questions and listings below, which can move the focus.
    const bool wasTyping = m_nameField.hasFocus();
    const std::string typed = spelledOut(base::trim(m_nameField.text()));
    if (typed.empty()) {
        ask("FILEWIN_ILLEGALCHAR", PopupFlag::NoButtonCaptions);
        return;
    }

    const std::string fileName = withExtension(typed);
    // A file goes before a folder: where both "game.SAV" and a folder "game" exist, typing "game"
    // picks the file.
    if (!findFile(fileName) && findFolder(typed))
        listFolder(typed);
    else
        acceptFile(fileName);
    if (m_parent)
        m_parent->focusChild(wasTyping ? static_cast<Widget&>(m_nameField) : m_list);
}

void FileWindow::acceptFile(const std::string& typed)
{
    const Place place = placeOf(typed);
    const std::optional<std::string> existing = findFile(typed);
    const auto askAboutFile = [&](std::string_view key, PopupFlags flags) {
        m_engine.substitutions().setSubstitutionText(0, base::fromUtf8(typed));
        return ask(key, flags | PopupFlag::NoButtonCaptions);
    };

    // A missing file brings a message and leaves the window open for another try.
    if (m_purpose == Purpose::Loading) {
        if (existing)
            finish(existing);
        else
            askAboutFile("FILEWIN_LOAD", {});
        return;
    }
    // The answer is this path and not `existing`, which may lie in the data folder while saving
    // goes to the user folder.
    const std::optional<std::string> target = m_engine.paths().pathForWriting(joined(place.folder, place.name));
    if (!target || (!existing && place.name.find_first_of(kIllegalCharacters) != std::string::npos))
        ask("FILEWIN_ILLEGALCHAR", PopupFlag::Cancel);
    else if (!existing || askAboutFile("FILEWIN_SAVEEXISTS", PopupFlag::Cancel) == 0)
        finish(target);
}

int FileWindow::ask(std::string_view key, PopupFlags flags)
{
    Popup popup(m_engine);
    popup.load(key, {.file = kEngineTexts, .flags = flags});
    return popup.run();
}

Status loadFileWindowTexts(Engine& engine)
{
    SectionTextFile texts(engine);
    if (!texts.openSection(kEngineTexts, "FILEWIN"))
        return Status::FileNotFound;
    // A missing first line and an empty one both count as failure.
    return texts.nextLine().value_or("").empty() ? Status::Failed : Status::Ok;
}

} // namespace engine
