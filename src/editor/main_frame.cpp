/*
 * Builds the editor's main window around one document and one map view, and turns menu, toolbar,
 * drop and close events into calls on them. Actions are made first, then the menus, then the bars,
 * because the later steps look up actions that the earlier ones stored in m_actions. Handlers
 * change the document or the view; updateCommandStates and updateStatusPanes then copy the
 * resulting state back into check marks, enabled flags and panes. New, Open, the recent files,
 * drops and closing first pass canReplaceDocument, which gives the user the chance to save or
 * stay.
 */
#include "editor/main_frame.h"

#include "base/files.h"
#include "base/path_resolver.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/dialogs/scenario_properties_dialog.h"
#include "editor/map/map_view.h"
#include "editor/pages/rules_sheet.h"
#include "editor/splash_window.h"
#include "editor/toolbar_icons.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace editor {

// Keys of m_actions. Toolbar and StatusBar are stored by createMenus and the others by
// createActions. The recent files and the entries of the rules pages have no key: the former live
// in m_recentActions, the latter just in their menu.
enum class CMainFrame::Command {
    New,
    Open,
    Save,
    SaveAs,
    Revert,
    Exit,
    Undo,
    Cut,
    Copy,
    Paste,
    Toolbar,
    StatusBar,
    Grid,
    GridCoordinates,
    FoodShieldIcons,
    CleanMap,
    SelectTerrain,
    SelectResource,
    SelectOverlay,
    Size1,
    Size2,
    Size3,
    Size4,
    PolarIceCaps,
    GenerateMap,
    ClearMap,
    EditRules,
    ClearRules,
    RestoreDefaultRules,
    ScenarioProperties,
    Options,
    NoMap,
    UseDefaultRules,
    About,
    ContextHelp,
};

namespace {

// Both the number of menu slots that createMenus makes and the length to which rememberFile cuts
// the stored list, so the two cannot drift apart.
constexpr int kRecentFiles = 4;
constexpr const char* kFilter = "Orv3 Scenario Files (*.bic)";
constexpr const char* kRecentKey = "Recent File List";
// Holds the bar layout: closeEvent writes it and the constructor restores it.
constexpr const char* kStateKey = "Settings/State";
/// The folder of scenarios that the game lists, in the player's folder and in the data folder.
constexpr const char* kScenariosFolder = "Scenarios";

/// The prompt for the status bar, then the tip for the toolbar.
struct CommandText {
    const char* text;
    const char* prompt;
};

struct PageCommand {
    const char* text;
    const char* prompt;
};

/// The Rules menu's own entries, in the menu's order, with the chooser's index of their page.
struct RulesMenuEntry {
    // An ampersand marks the letter that picks the entry from the keyboard, so "Citi&zens..."
    // answers to Z.
    const char* text;
    const char* prompt;
    // The same number indexes PageNames, the chooser's items and the pages of the rules sheet; a
    // change of order in one of them needs the same change in the others.
    int page;
};

constexpr RulesMenuEntry kRulesMenu[] = {
    {"Citi&zens...", "Edit the various types of citizens\nEdit Citizens", 0},
    {"Or&velandas...", "Edit the various orvelandas\nEdit Orvelandas", 1},
    {"Orvelanda &Advances...", "Edit the different orvelanda advances\nEdit Advances", 2},
    {"Combat E&xperience...", "Edit the different experience levels\nEdit Experience Levels", 3},
    {"&Culture...", "Edit culture settings\nEdit Culture", 4},
    {"&Difficulty Levels...", "Edit the different difficulty levels\nEdit Difficulty Levels", 5},
    {"Di&plomats and Spies...", "Edit the different espionage missions\nEdit Espionage Missions", 6},
    {"&Eras...", "Edit the different eras\nEdit Eras", 7},
    {"General &Settings...", "Edit general game settings\nEdit General Settings", 8},
    {"&Governments...", "Edit the different governments\nEdit Governments", 9},
    {"&Improvements and Wonders...", "Edit the various improvements, wonders and small wonders\nEdit Improvements", 10},
    {"Natural &Resources...", "Edit the goods, luxuries, and resources\nEdit Resources", 11},
    {"&Terrain...", "Edit the terrain type attributes\nEdit Terrain", 12},
    {"&Units...", "Edit the different unit stats\nEdit Units", 13},
    {"Worker &Jobs...", "Edit the worker actions\nEdit Worker Jobs", 14},
    {"&World Sizes...", "Edit the default world sizes\nEdit World Size", 15},
};

// Splits a prompt at its first line break: "Create a new scenario\nNew" gives the status tip
// "Create a new scenario" and the tooltip "New".
void setPrompt(QAction* action, const char* prompt)
{
    const QString text = QString::fromUtf8(prompt);
    // Without a line break this is -1, and left(-1) returns the whole text, so such a prompt still
    // becomes the status tip in full.
    const qsizetype split = text.indexOf('\n');
    action->setStatusTip(text.left(split));
    // What the context help tells of a button or a menu item.
    action->setWhatsThis(text.left(split));
    // With no second part the tooltip is left unset, and Qt then derives one from the action's own
    // text.
    if (split >= 0)
        action->setToolTip(text.mid(split + 1));
}

/// Menus whose greyed items are still highlighted under the pointer, so that the status bar tells what they do.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // A non-zero answer to this hint lets the pointer make a disabled item the active one,
        // which is what sends its status tip to the status bar.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

/// A pane of the status bar: while disabled it keeps its text but shows only its frame.
class StatusPane : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The frame's paint routine draws the border without the label's text. Since the text stays
    // stored, enabling the pane again brings it back without a new setText, and updateStatusPanes
    // relies on that.
    void paintEvent(QPaintEvent* event) override
    {
        if (isEnabled())
            QLabel::paintEvent(event);
        else
            QFrame::paintEvent(event);
    }
};

QString titleFor(const COrv3EditDoc& document)
{
    return QStringLiteral("Orv3Edit - %1").arg(QString::fromStdString(document.GetTitle()));
}

} // namespace

// The list is built once, on the first call, and translated at that moment. A name's position is
// its page number, and OnRulesEdit takes the list's size as the upper bound of valid pages.
const QStringList& CMainFrame::PageNames()
{
    static const QStringList names = {tr("Citizens"),
                                      tr("Orvelandas"),
                                      tr("Orvelanda Advances"),
                                      tr("Combat Experience"),
                                      tr("Culture"),
                                      tr("Difficulty Levels"),
                                      tr("Diplomats and Spies"),
                                      tr("Eras"),
                                      tr("General Settings"),
                                      tr("Governments"),
                                      tr("Improvements and Wonders"),
                                      tr("Natural Resources"),
                                      tr("Terrain"),
                                      tr("Units"),
                                      tr("Worker Jobs"),
                                      tr("World Sizes")};
    return names;
}

// The document receives the frame as its host, through which it shows messages, asks about saving
// and reports a new title or map. The view gets the document and is a child of the frame, so Qt
// deletes it with the frame.
CMainFrame::CMainFrame(const base::PathResolver& files) : m_files(files), m_document(files, *this)
{
    m_view = new COrv3EditView(m_document, files, this);
    setCentralWidget(m_view);
    setAcceptDrops(true);
    setWindowIcon(icons::program());
    createActions();
    createMenus();
    createBars();
    // Panes and check marks are both read from the view, so one signal refreshes both.
    connect(m_view, &COrv3EditView::statusChanged, this, [this] {
        updateStatusPanes();
        updateCommandStates();
    });
    // Must come after createBars, because Qt matches the saved layout to existing bars by object
    // name. On a first run the value is an empty array, which restoreState rejects, and the
    // default layout stays.
    restoreState(QSettings().value(kStateKey).toByteArray());
    // The two bars show and hide together, as the Toolbar item says, however they were left.
    setContextMenuPolicy(Qt::NoContextMenu);
    // isHidden tells whether a bar was hidden explicitly. isVisible would be false for every bar
    // here, since the frame itself has not been shown yet.
    const bool barsShown = !findChild<QToolBar*>(QStringLiteral("toolbar"))->isHidden();
    // Set directly, because the setChecked below emits nothing when the mark already has that
    // value. If the saved layout had the toolbar shown and the chooser hidden, the mark would stay
    // on and the chooser would stay hidden.
    findChild<QToolBar*>(QStringLiteral("pages"))->setHidden(!barsShown);
    action(Command::Toolbar)->setChecked(barsShown);
}

CMainFrame::~CMainFrame() = default;

// Returns false when the named file cannot be opened or no new document can be made; main then
// gives up. It skips canReplaceDocument because nothing has been edited yet.
bool CMainFrame::Start(const QString& file)
{
    m_view->LoadTerrainArt();
    if (!file.isEmpty())
        return OpenFile(file);
    return m_document.OnNewDocument();
}

// Actions

void CMainFrame::createActions()
{
    // Makes an action owned by the frame and files it under its command, where action() finds it
    // later. It connects nothing: the returned pointer goes to `on` for a handler, or is disabled
    // on the spot.
    const auto add = [this](Command command, const QString& text, const char* prompt, const QKeySequence& keys = {}) {
        auto* created = new QAction(text, this);
        if (!keys.isEmpty())
            created->setShortcut(keys);
        setPrompt(created, prompt);
        m_actions[command] = created;
        return created;
    };
    // The handler is copied into the connection, so it outlives this function. The refresh runs
    // after the handler has returned, and for a handler that opens a modal dialog that means after
    // the dialog has closed, so marks and panes show the final state.
    const auto on = [this](QAction* created, auto handler) {
        connect(created, &QAction::triggered, this, [this, handler] {
            handler();
            updateCommandStates();
            updateStatusPanes();
        });
    };
    QStyle* look = style();

    on(add(Command::New, tr("&New"), "Create a new scenario\nNew", QKeySequence::New), [this] { OnFileNew(); });
    on(add(Command::Open, tr("&Open..."), "Open an existing scenario\nOpen", QKeySequence::Open),
       [this] { OnFileOpen(); });
    on(add(Command::Save, tr("&Save"), "Save the active scenario\nSave", QKeySequence::Save), [this] { OnFileSave(); });
    on(add(Command::SaveAs, tr("Save &As..."), "Save the active scenario with a new name\nSave As"),
       [this] { OnFileSaveAs(); });
    on(add(Command::Revert, tr("Re&vert to saved"),
           "Undo all changes to the scenario and revert to the last version\nRevert to Saved"),
       [this] { OnFileRevert(); });
    // Goes through closeEvent, so leaving by the menu saves the layout and asks about unsaved
    // changes just as the window's close button does.
    on(add(Command::Exit, tr("E&xit"), "Quit the application; prompts to save documents\nExit"), [this] { close(); });
    action(Command::New)->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    action(Command::Open)->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    action(Command::Save)->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));

    // Nothing in the editor cuts, copies, pastes or undoes, so these stay disabled.
    add(Command::Undo, tr("&Undo"), "Undo the last action\nUndo", QKeySequence::Undo)->setEnabled(false);
    add(Command::Cut, tr("Cu&t"), "Cut the selection and put it on the Clipboard\nCut", QKeySequence::Cut)
        ->setEnabled(false);
    add(Command::Copy, tr("&Copy"), "Copy the selection and put it on the Clipboard\nCopy", QKeySequence::Copy)
        ->setEnabled(false);
    add(Command::Paste, tr("&Paste"), "Insert Clipboard contents\nPaste", QKeySequence::Paste)->setEnabled(false);
    action(Command::Cut)->setIcon(icons::cut());
    action(Command::Copy)->setIcon(icons::copy());
    action(Command::Paste)->setIcon(icons::paste());

    on(add(Command::Grid, tr("&Grid"), "Show or hide the map grid\nToggle Grid", QKeySequence(tr("Ctrl+G"))),
       [this] { m_view->OnViewGrid(); });
    on(add(Command::GridCoordinates, tr("Grid &Coordinates"), "Show or hide the grid coordinates\nToggle Grid Coords",
           QKeySequence(tr("Ctrl+Shift+G"))),
       [this] { m_view->OnViewGridCoordinates(); });
    on(add(Command::FoodShieldIcons, tr("&Food/Shield Icons"),
           "Show or hide food and shield icons on the map\nToggle Food/Shield Icons", QKeySequence(tr("Ctrl+F"))),
       [this] { m_view->OnViewFoodShieldIcons(); });
    on(add(Command::CleanMap, tr("Clean &Map"), "Show map with or without man-made improvements\nClean Map",
           QKeySequence(tr("Ctrl+Shift+M"))),
       [this] { m_view->OnViewCleanMap(); });
    action(Command::Grid)->setIcon(icons::grid());

    on(add(Command::SelectTerrain, tr("&Terrain..."), "Select a terrain type to place on the map\nSelect Terrain",
           QKeySequence(tr("T"))),
       [this] { m_view->OnMapSelectTerrain(); });
    on(add(Command::SelectResource, tr("&Resource..."),
           "Select a natural resource to place on the map\nSelect Resource", QKeySequence(tr("R"))),
       [this] { m_view->OnMapSelectResource(); });
    on(add(Command::SelectOverlay, tr("&Overlay..."), "Select an overlay to place on the map\nSelect Overlay",
           QKeySequence(tr("O"))),
       [this] { m_view->OnMapSelectOverlay(); });
    action(Command::SelectTerrain)->setIcon(icons::terrainBrush());
    action(Command::SelectResource)->setIcon(icons::resourceBrush());
    action(Command::SelectOverlay)->setIcon(icons::overlayBrush());

    // A row's index is the size handed to SetBrushSize and also the radius in its prompt. The side
    // is twice the radius plus one: index 2 gives 2 * 2 + 1 = 5, hence 5x5.
    const CommandText sizes[] = {
        {"1x1", "Select a 1-tile terrain brush\nSize 1 - 1x1 (Radius 0)"},
        {"3x3", "Select a terrain brush with a 1-tile radius\nSize 2 - 3x3 (Radius 1)"},
        {"5x5", "Select a terrain brush with a 2-tile radius\nSize 2 - 5x5 (Radius 2)"},
        {"7x7", "Select a terrain brush with a 3-tile radius\nSize 4 - 7x7 (Radius 3)"},
    };
    const Command sizeCommands[] = {Command::Size1, Command::Size2, Command::Size3, Command::Size4};
    // Both tables have four rows, so kBrushSizes must not exceed four. The shortcut is one more
    // than the index: size 0 is on key 1 and size 3 on key 4.
    for (int size = 0; size < COrv3EditView::kBrushSizes; ++size) {
        QAction* created =
            add(sizeCommands[size], tr(sizes[size].text), sizes[size].prompt, QKeySequence(QString::number(size + 1)));
        created->setCheckable(true);
        created->setIcon(icons::brushSize(size));
        on(created, [this, size] { m_view->SetBrushSize(size); });
    }
    on(add(Command::PolarIceCaps, tr("&Polar Ice Caps"), "Toggle polar ice caps on this map\nToggle Polar Ice Caps"),
       [this] { m_view->OnMapPolarIceCaps(); });
    on(add(Command::GenerateMap, tr("&Generate Map..."), "Generate a random map\nGenerate Map"),
       [this] { m_view->OnMapGenerate(); });
    on(add(Command::ClearMap, tr("&Clear Map..."), "Clear the map to the selected terrain item\nClear map"),
       [this] { m_view->OnMapClear(); });
    action(Command::GenerateMap)->setIcon(icons::generateMap());

    // The page is read when the command runs, so it is the one then selected in the chooser, not
    // the one selected when the action was made.
    on(add(Command::EditRules, tr("Edit &Rules..."), "Edit the selected page\nEdit Rules", QKeySequence(tr("Ctrl+R"))),
       [this] { OnRulesEdit(GetPageSel()); });
    add(Command::ClearRules, tr("&Clear Rules"), "Clear all rules\nClear Rules")->setEnabled(false);
    on(add(Command::RestoreDefaultRules, tr("Restore &Default Rules"),
           "Reload the default rules\nRestore Default Rules"),
       [this] { OnRulesRestoreDefaults(); });

    on(add(Command::ScenarioProperties, tr("&Properties..."), "Edit scenario properties\nScenario Properties",
           QKeySequence(tr("Alt+Return"))),
       [this] { OnScenarioProperties(); });
    action(Command::ScenarioProperties)->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
    on(add(Command::Options, tr("&Options..."), "Advanced options\nOptions"), [this] { OnToolsOptions(); });
    on(add(Command::NoMap, tr("No &Map"), "There is no map in this scenario\nNo Map"),
       [this] { m_document.ToggleNoMap(); });
    on(add(Command::UseDefaultRules, tr("Use &Default Rules"),
           "Use the default rules for this scenario\nUse Default Rules"),
       [this] { OnToolsUseDefaultRules(); });

    on(add(Command::About, tr("&About Orv3Edit..."),
           "Display program information, version number and copyright\nAbout"),
       [this] { OnAppAbout(); });
    action(Command::About)->setIcon(look->standardIcon(QStyle::SP_MessageBoxInformation));
    // The next click on a button or menu item then shows the text that setPrompt stored as its
    // "What's This" help.
    on(add(Command::ContextHelp, tr("What's &This?"), "Display help for clicked on buttons, menus and windows\nHelp",
           QKeySequence(tr("Shift+F1"))),
       [] { QWhatsThis::enterWhatsThisMode(); });
    action(Command::ContextHelp)->setIcon(icons::contextHelp());

    // Menus show check marks, not pictures.
    for (const auto& [command, created] : m_actions)
        created->setIconVisibleInMenu(false);
    // Qt flips the mark of a checkable action as soon as it is triggered, before the handler runs.
    // The refresh in `on` then sets the mark from the document or the view, so a command that
    // changed nothing does not leave a wrong mark behind.
    for (const Command checkable : {Command::Grid, Command::GridCoordinates, Command::FoodShieldIcons,
                                    Command::CleanMap, Command::PolarIceCaps, Command::NoMap, Command::UseDefaultRules,
                                    Command::SelectTerrain, Command::SelectResource, Command::SelectOverlay})
        action(checkable)->setCheckable(true);
    // The brushes and the brush sizes are each one choice of several: their items carry radio marks.
    for (const std::initializer_list<Command> choices :
         {std::initializer_list<Command>{Command::SelectTerrain, Command::SelectResource, Command::SelectOverlay},
          std::initializer_list<Command>{Command::Size1, Command::Size2, Command::Size3, Command::Size4}}) {
        auto* group = new QActionGroup(this);
        // Optional exclusivity allows a group with no mark at all. Clicking the brush already in
        // use takes its mark away for a moment, and updateCommandStates may clear one item before
        // it marks another; the view's state decides what is marked in the end.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const Command choice : choices)
            group->addAction(action(choice));
    }
}

void CMainFrame::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({action(Command::New), action(Command::Open)});
    file->addSeparator();
    file->addActions({action(Command::Save), action(Command::SaveAs)});
    file->addSeparator();
    file->addAction(action(Command::Revert));
    file->addSeparator();
    // The slots are made once and start hidden. Later changes of the list just refill, show or
    // hide them, so the menu is never rebuilt.
    for (int index = 0; index < kRecentFiles; ++index) {
        auto* recent = new QAction(this);
        recent->setStatusTip(tr("Open this document"));
        recent->setVisible(false);
        // The path is read from the action at the click, so this one connection serves whatever
        // file updateRecentFiles has last put in the slot.
        connect(recent, &QAction::triggered, this, [this, recent] {
            if (canReplaceDocument())
                OpenFile(recent->data().toString());
            updateCommandStates();
        });
        m_recentActions << recent;
        file->addAction(recent);
    }
    file->addSeparator();
    file->addAction(action(Command::Exit));
    // Has to follow the loop above, since it indexes m_recentActions up to kRecentFiles.
    updateRecentFiles();

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(action(Command::Undo));
    edit->addSeparator();
    edit->addActions({action(Command::Cut), action(Command::Copy), action(Command::Paste)});

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // These two are created here to take their place in the menu, but they become checkable and
    // get their handlers in createBars, once the bars they control exist.
    m_actions[Command::Toolbar] = view->addAction(tr("&Toolbar"));
    m_actions[Command::StatusBar] = view->addAction(tr("&Status Bar"));
    view->addSeparator();
    view->addActions({action(Command::Grid), action(Command::GridCoordinates)});
    view->addSeparator();
    view->addActions({action(Command::FoodShieldIcons), action(Command::CleanMap)});

    QMenu* map = menuBar()->addMenu(tr("&Map"));
    QMenu* brushType = map->addMenu(tr("Select &Brush Type"));
    brushType->addActions(
        {action(Command::SelectTerrain), action(Command::SelectResource), action(Command::SelectOverlay)});
    QMenu* brushSize = map->addMenu(tr("Terrain Brush &Size"));
    brushSize->addActions(
        {action(Command::Size1), action(Command::Size2), action(Command::Size3), action(Command::Size4)});
    map->addSeparator();
    map->addAction(action(Command::PolarIceCaps));
    map->addSeparator();
    map->addActions({action(Command::GenerateMap), action(Command::ClearMap)});

    QMenu* rules = menuBar()->addMenu(tr("&Rules"));
    rules->addAction(action(Command::EditRules));
    QMenu* pages = rules->addMenu(tr("&Edit"));
    for (const RulesMenuEntry& entry : kRulesMenu) {
        QAction* page = pages->addAction(tr(entry.text));
        setPrompt(page, entry.prompt);
        // Copied so that the connection keeps the page number itself and not a reference to the
        // loop's entry.
        const int index = entry.page;
        connect(page, &QAction::triggered, this, [this, index] {
            OnRulesEdit(index);
            updateCommandStates();
        });
        // The pages have no state of their own: whenever updateCommandStates enables or disables
        // Edit Rules, its changed signal carries the new state to each page entry. With the entry
        // as the context object, the connection ends when the entry is destroyed.
        connect(action(Command::EditRules), &QAction::changed, page,
                [this, page] { page->setEnabled(action(Command::EditRules)->isEnabled()); });
    }
    rules->addSeparator();
    rules->addAction(action(Command::ClearRules));
    rules->addSeparator();
    rules->addAction(action(Command::RestoreDefaultRules));

    QMenu* scenario = menuBar()->addMenu(tr("&Scenario"));
    scenario->addAction(action(Command::ScenarioProperties));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->addAction(action(Command::Options));
    tools->addSeparator();
    tools->addActions({action(Command::NoMap), action(Command::UseDefaultRules)});

    // Context help is on the toolbar and Shift+F1; there is no help file for a menu item to open.
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(action(Command::About));

    // Brings the items up to date just before they are seen, which covers changes made along paths
    // that did not call the update themselves.
    for (QMenu* menu : {file, edit, view, map, rules, scenario, tools, help})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
    // QWidget::setStyle does not take ownership, so the style is made a child of the frame, which
    // then deletes it.
    auto* menuStyle = new MenuStyle;
    menuStyle->setParent(this);
    // A style set on a widget does not pass to its children, so the submenus are listed beside the
    // top-level menus.
    for (QMenu* menu : {file, edit, view, map, brushType, brushSize, rules, pages, scenario, tools, help})
        menu->setStyle(menuStyle);
}

void CMainFrame::createBars()
{
    auto* tools = new QToolBar(tr("Toolbar"), this);
    // saveState and restoreState identify a bar by this name and the constructor looks it up by
    // it. Changing the name breaks that lookup and loses the bar's saved position.
    tools->setObjectName(QStringLiteral("toolbar"));
    tools->setIconSize(QSize(16, 15));
    tools->addActions({action(Command::New), action(Command::Open), action(Command::Save)});
    tools->addSeparator();
    tools->addActions({action(Command::Cut), action(Command::Copy), action(Command::Paste)});
    tools->addSeparator();
    tools->addAction(action(Command::Grid));
    tools->addSeparator();
    tools->addActions({action(Command::SelectTerrain), action(Command::SelectResource), action(Command::SelectOverlay),
                       action(Command::Size1), action(Command::Size2), action(Command::Size3), action(Command::Size4),
                       action(Command::GenerateMap)});
    tools->addSeparator();
    tools->addAction(action(Command::ScenarioProperties));
    tools->addSeparator();
    tools->addActions({action(Command::About), action(Command::ContextHelp)});
    addToolBar(Qt::TopToolBarArea, tools);

    // The rules-page chooser shares the top with the toolbar, and hides with it.
    auto* chooser = new QToolBar(tr("Rules"), this);
    chooser->setObjectName(QStringLiteral("pages"));
    auto* edit = new QPushButton(tr("Edit:"), chooser);
    // Like the toolbar's other buttons it takes no keyboard focus from the map.
    edit->setFocusPolicy(Qt::NoFocus);
    // The button is a separate widget and not the action itself, so it copies the action's tips
    // here and follows its enabled state through the connection below.
    edit->setStatusTip(action(Command::EditRules)->statusTip());
    edit->setToolTip(action(Command::EditRules)->toolTip());
    connect(edit, &QPushButton::clicked, this, [this] { OnRulesEdit(GetPageSel()); });
    connect(action(Command::EditRules), &QAction::changed, edit,
            [this, edit] { edit->setEnabled(action(Command::EditRules)->isEnabled()); });
    m_pageCombo = new QComboBox(chooser);
    // Filled in the order of PageNames, so an item's index is the page number that OnRulesEdit
    // expects.
    m_pageCombo->addItems(PageNames());
    // Makes room for all the names, so the list opens without scrolling.
    m_pageCombo->setMaxVisibleItems(static_cast<int>(PageNames().size()));
    m_pageCombo->setStatusTip(edit->statusTip());
    // activated comes from a choice by the user, even of the item already selected, and not from
    // setCurrentIndex. That is why OnRulesEdit can call SetPageSel at its end without opening the
    // sheet again.
    connect(m_pageCombo, &QComboBox::activated, this, [this](int page) { OnRulesEdit(page); });
    // Choosing a page opens the sheet, so the chooser is there only while the rules can be edited.
    connect(action(Command::EditRules), &QAction::changed, m_pageCombo,
            [this] { m_pageCombo->setEnabled(action(Command::EditRules)->isEnabled()); });
    chooser->addWidget(edit);
    chooser->addWidget(m_pageCombo);
    addToolBar(Qt::TopToolBarArea, chooser);

    QAction* toolbar = action(Command::Toolbar);
    toolbar->setCheckable(true);
    // Checked before toggled is connected, so this first mark does not yet act on the bars.
    toolbar->setChecked(true);
    setPrompt(toolbar, "Show or hide the toolbar\nToggle ToolBar");
    // Both bars hang on this one signal. The constructor sets the mark after restoring the layout,
    // and hiding the toolbar hides the chooser along with it.
    connect(toolbar, &QAction::toggled, this, [tools, chooser](bool shown) {
        tools->setVisible(shown);
        chooser->setVisible(shown);
    });
    QAction* status = action(Command::StatusBar);
    status->setCheckable(true);
    status->setChecked(true);
    setPrompt(status, "Show or hide the status bar\nToggle StatusBar");
    connect(status, &QAction::toggled, statusBar(), &QWidget::setVisible);

    // Makes a sunken pane whose minimum width fits a sample text, so that the panes do not shift
    // as coordinates or names change. Permanent widgets sit at the right end of the status bar,
    // and the temporary prompts do not cover them.
    const auto pane = [this](const QString& widest) {
        auto* label = new StatusPane(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The 8 extra pixels leave room for the frame around the text.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 8);
        statusBar()->addPermanentWidget(label);
        return label;
    };
    m_brushPane = pane(QStringLiteral("Brush: mmmmmmmmmmmmmmmmm,9"));
    m_terrainPane = pane(QStringLiteral("mmmmmmmmmmmmmmmmm"));
    m_positionPane = pane(QStringLiteral("X:999,Y:999"));
    m_seedPane = pane(QStringLiteral("Seed:9999999999"));
    // The idle text sits under the prompts, so it comes back whenever a prompt goes.
    statusBar()->addWidget(new QLabel(tr("Ready"), this), 1);
}

// Derives the enabled flags and check marks afresh from the document and the view and changes
// neither, so it may be called at any time and as often as needed. Code that changes something
// read here should call it afterwards, or the toolbar stays out of date until the next call.
void CMainFrame::updateCommandStates()
{
    // Counts tiles and does not ask HasMap, which drives the No Map mark further down; the map
    // commands need tiles to work on.
    const bool hasMap = m_document.Map().tileCount() > 0;
    const core::RuleSet& rules = m_document.Rules();
    const bool terrains = rules.terrainCount() > 0;
    const bool worldSizes = rules.worldSizeCount() > 0;
    const bool terrainBrush = m_view->CurrentBrush() == BrushKind::Terrain;

    // Needs both a file to go back to and something to undo: a new scenario that was never saved
    // keeps this disabled even after edits.
    action(Command::Revert)->setEnabled(!m_document.GetPathName().empty() && m_document.IsModified());
    action(Command::Grid)->setChecked(m_view->IsGridOn());
    action(Command::GridCoordinates)->setChecked(m_view->IsGridCoordinatesOn());
    action(Command::FoodShieldIcons)->setChecked(m_view->IsFoodShieldIconsOn());
    action(Command::CleanMap)->setChecked(m_view->IsCleanMapOn());

    // A brush needs a map to paint on and something to paint with: with a map but no goods in the
    // rules, the resource brush is off while the overlay brush stays on.
    action(Command::SelectTerrain)->setEnabled(hasMap && terrains);
    action(Command::SelectResource)->setEnabled(hasMap && rules.goodCount() > 0);
    action(Command::SelectOverlay)->setEnabled(hasMap);
    action(Command::SelectTerrain)->setChecked(terrainBrush);
    action(Command::SelectResource)->setChecked(m_view->CurrentBrush() == BrushKind::Resource);
    action(Command::SelectOverlay)->setChecked(m_view->CurrentBrush() == BrushKind::Overlay);
    const Command sizes[] = {Command::Size1, Command::Size2, Command::Size3, Command::Size4};
    // The sizes can be chosen for the terrain brush alone, but the mark shows the size stored in
    // the slot of the current brush, so it can move when the brush changes.
    for (int size = 0; size < COrv3EditView::kBrushSizes; ++size) {
        action(sizes[size])->setEnabled(terrainBrush);
        action(sizes[size])->setChecked(m_view->Slot(m_view->CurrentBrush()).size == size);
    }
    action(Command::PolarIceCaps)->setEnabled(hasMap);
    // The flag is consulted only when there is a map, so an empty one shows no mark.
    action(Command::PolarIceCaps)->setChecked(hasMap && m_document.Map().wrapFlags.has(core::WrapFlag::IceCaps));
    action(Command::GenerateMap)->setEnabled(hasMap && worldSizes);
    // Asks for everything that generating needs and for a terrain as well, since the map is
    // cleared to a selected item.
    action(Command::ClearMap)->setEnabled(hasMap && terrains && worldSizes);

    // This line also drives the chooser, its button and the Rules > Edit entries, which listen to
    // this action's changed signal.
    action(Command::EditRules)->setEnabled(!m_document.UsesDefaultRules());
    action(Command::RestoreDefaultRules)->setEnabled(!m_document.UsesDefaultRules());
    action(Command::NoMap)->setChecked(!m_document.HasMap());
    action(Command::UseDefaultRules)->setChecked(m_document.UsesDefaultRules());
    action(Command::UseDefaultRules)->setEnabled(!m_document.IsDefaultRulesDocument());
}

void CMainFrame::updateStatusPanes()
{
    const bool hasMap = m_document.Map().tileCount() > 0;
    const bool overMap = m_view->IsMouseOverMap();
    m_brushPane->setText(m_view->BrushText());
    // With no value the old text stays in the pane; the seed below is treated the same way. What
    // the user sees is decided by the enabled state, since a disabled pane draws no text.
    if (const std::optional<QString> terrain = m_view->TerrainTextUnderMouse())
        m_terrainPane->setText(*terrain);
    m_terrainPane->setEnabled(overMap);
    m_positionPane->setText(m_view->PositionTextUnderMouse());
    m_positionPane->setEnabled(overMap);
    if (const std::optional<QString> seed = m_view->SeedText())
        m_seedPane->setText(*seed);
    m_seedPane->setEnabled(hasMap);
}

// Recent files

void CMainFrame::updateRecentFiles()
{
    // Read anew from the settings each time, so the menu shows what rememberFile last stored.
    const QStringList files = QSettings().value(kRecentKey).toStringList();
    for (int index = 0; index < kRecentFiles; ++index) {
        QAction* recent = m_recentActions[index];
        recent->setVisible(index < files.size());
        // Undoes the greyed state that the placeholder below may have left on the first slot.
        recent->setEnabled(true);
        if (index < files.size()) {
            // The number is the keyboard choice and the folder is left out: the first slot with
            // "/maps/north.bic" reads "&1 north.bic". The full path goes into the action's data,
            // from which the click handler takes it.
            recent->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(QFileInfo(files[index]).fileName()));
            recent->setData(files[index]);
        }
    }
    // With no file opened yet the list's place shows greyed.
    if (files.isEmpty()) {
        // Borrows the first slot, which the loop has just hidden, and drops any path it held.
        QAction* placeholder = m_recentActions.front();
        placeholder->setText(tr("Recent File"));
        placeholder->setData(QVariant());
        placeholder->setEnabled(false);
        placeholder->setVisible(true);
    }
}

// Moves a file to the front of the stored list. With a, b, c, d stored, opening c gives c, a, b,
// d, while opening e gives e, a, b, c and drops d.
void CMainFrame::rememberFile(const QString& path)
{
    QSettings settings;
    QStringList files = settings.value(kRecentKey).toStringList();
    // Made absolute so that a relative path from the command line matches its earlier entry and
    // still works when the editor is next started from another folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFiles)
        files.removeLast();
    settings.setValue(kRecentKey, files);
    updateRecentFiles();
}

// The page chooser

int CMainFrame::GetPageSel() const
{
    // A value of -1, Qt's answer for no selection, is acceptable to OnRulesEdit, which then opens
    // the sheet without setting a start page.
    return m_pageCombo->currentIndex();
}

void CMainFrame::SetPageSel(int page)
{
    m_pageCombo->setCurrentIndex(page);
}

// What the document asks

void CMainFrame::showMessage(const std::string& text, Icon icon)
{
    // The text is taken as UTF-8. Text from the rules is Windows-1252 and would have to be
    // converted before it comes here.
    const QString message = QString::fromStdString(text);
    switch (icon) {
    case Icon::Error: QMessageBox::critical(this, tr("Orv3Edit"), message); break;
    case Icon::Warning: QMessageBox::warning(this, tr("Orv3Edit"), message); break;
    case Icon::Information: QMessageBox::information(this, tr("Orv3Edit"), message); break;
    }
}

// Yes is the default button. Escape counts as Cancel, so dismissing the question never discards
// changes.
DocumentHost::SaveAnswer CMainFrame::askSaveChanges(const std::string& title)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Orv3Edit"), tr("Save changes to %1?").arg(QString::fromStdString(title)),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Yes;
    return answer == QMessageBox::No ? SaveAnswer::No : SaveAnswer::Cancel;
}

// Picks the folder in which a file dialog starts. The folder of the open file comes first; without
// one, saving goes to the player's own folder, and opening goes there too if it holds scenarios,
// otherwise to the shipped folder.
QString CMainFrame::ScenarioFolder(FileUse use) const
{
    if (!m_document.GetPathName().empty())
        return QFileInfo(QString::fromStdString(m_document.GetPathName())).absolutePath();
    const QString own = ownScenarioFolder();
    if (use == FileUse::Save) {
        // Created now so that the dialog has an existing folder to start in; mkpath also succeeds
        // when the folder is already there.
        QDir().mkpath(own);
        return own;
    }
    const QString shipped = shippedScenarioFolder();
    const bool ownScenarios = !QDir(own).entryList({QStringLiteral("*.bic")}, QDir::Files).isEmpty();
    // The condition groups as (ownScenarios || shipped.isEmpty()). An own folder without .bic
    // files is still chosen when there is no shipped folder, so the result is not left empty for
    // want of one.
    return ownScenarios || shipped.isEmpty() ? own : shipped;
}

QString CMainFrame::ownScenarioFolder() const
{
    // Falls back to a plain join with the user folder when the resolver offers no path for
    // writing. The folder need not exist yet; callers check or create it.
    return QString::fromStdString(
        m_files.pathForWriting(kScenariosFolder).value_or(m_files.userFolder() + "/" + kScenariosFolder));
}

// Compares names without regard to case, since the folder may be spelled "SCENARIOS" on a file
// system that tells the two apart. Returns the path with the spelling found on disk, or an empty
// string when there is no such folder.
QString CMainFrame::shippedScenarioFolder() const
{
    const QDir data(QString::fromStdString(m_files.dataFolder()));
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare(QLatin1String(kScenariosFolder), Qt::CaseInsensitive) == 0)
            return data.filePath(name);
    return {};
}

// Serves both opening and saving; an empty result means that nothing was chosen. Opening accepts
// existing files only, while saving accepts a new name too.
QString CMainFrame::chooseScenarioFile(FileUse use)
{
    QFileDialog dialog(this, use == FileUse::Save ? tr("Save As") : tr("Open"), ScenarioFolder(use), tr(kFilter));
    dialog.setAcceptMode(use == FileUse::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(use == FileUse::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added when the typed name has no suffix, so "north" is returned as "north.bic".
    dialog.setDefaultSuffix(QStringLiteral("bic"));
    // setSidebarUrls replaces the whole list, so the places already there are fetched first and
    // the scenario folders are appended. Folders that do not exist are left out.
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& folder : {ownScenarioFolder(), shippedScenarioFolder()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            places << QUrl::fromLocalFile(folder);
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

std::string CMainFrame::chooseSavePath()
{
    return chooseScenarioFile(FileUse::Save).toStdString();
}

// A new title can come with a new path, and Revert depends on the path, so the commands are
// refreshed too.
void CMainFrame::titleChanged()
{
    setWindowTitle(titleFor(m_document));
    updateCommandStates();
}

// The new map may have no tiles where the old one had some, or the reverse, which switches the map
// commands.
void CMainFrame::mapReplaced()
{
    m_view->ResetView();
    updateCommandStates();
}

void CMainFrame::updateViews()
{
    m_view->ResetBrushes();
    // A scroll area draws its contents on its viewport, so the repaint is asked of that widget and
    // not of the view itself.
    m_view->viewport()->update();
}

// Files

bool CMainFrame::canReplaceDocument()
{
    // An unmodified document passes without a question. Otherwise the document asks, and a result
    // of 0 means that the current document must stay. Callers have to stop on false before they
    // touch the document.
    return !m_document.IsModified() || m_document.PromptSaveChanges() != 0;
}

// Replaces the document without asking, so callers with a document to lose must call
// canReplaceDocument first. A file that fails to open is not put on the recent list.
bool CMainFrame::OpenFile(const QString& path)
{
    // Override cursors form a stack, so this call needs exactly one restore. The restore comes
    // before the result is looked at, so it happens on failure as well.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = m_document.OnOpenDocument(path.toStdString());
    QApplication::restoreOverrideCursor();
    if (opened)
        rememberFile(path);
    return opened;
}

void CMainFrame::OnFileNew()
{
    if (canReplaceDocument())
        m_document.OnNewDocument();
}

void CMainFrame::OnFileOpen()
{
    if (!canReplaceDocument())
        return;
    // By now the question about the old document is settled, but that document is still loaded;
    // cancelling this dialog leaves it in place.
    const QString path = chooseScenarioFile(FileUse::Open);
    if (!path.isEmpty())
        OpenFile(path);
}

// A scenario without a path goes to Save As, which also puts it on the recent list. Returns
// whether the file was written.
bool CMainFrame::OnFileSave()
{
    if (m_document.GetPathName().empty())
        return OnFileSaveAs();
    return m_document.SaveBic(m_document.GetPathName());
}

bool CMainFrame::OnFileSaveAs()
{
    const std::string path = chooseSavePath();
    // The order matters: a cancelled dialog must not reach SaveBic with an empty path, and a
    // failed write must not reach the recent list.
    if (path.empty() || !m_document.SaveBic(path))
        return false;
    rememberFile(QString::fromStdString(path));
    return true;
}

void CMainFrame::OnFileRevert()
{
    // The question appears only when some section has changed. Any answer but Yes, including
    // closing the box, keeps the edits.
    if (m_document.IsSectionModified(kAllModified)) {
        const QString question =
            tr("%1 has changed. Are you sure you want to revert to the previously saved version and lose all changes?")
                .arg(QString::fromStdString(m_document.GetPathName()));
        if (QMessageBox::question(this, tr("Orv3Edit"), question) != QMessageBox::Yes)
            return;
    }
    m_document.RevertToSaved();
    // Drops view state that belonged to the map before the revert.
    m_view->ResetView();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Stored before the question, so the layout is kept whatever the answer; if the user stays,
    // the next close writes it again.
    QSettings().setValue(kStateKey, saveState());
    if (canReplaceDocument())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any dragged URL is welcomed here; whether it is a local file is tested when it is dropped.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts, since the frame holds one document: of three dropped files the
    // first is opened, and if that one is not local nothing happens.
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    if (canReplaceDocument())
        OpenFile(urls.front().toLocalFile());
    updateCommandStates();
}

// Rules, scenario and tools

void CMainFrame::OnRulesEdit(int page)
{
    // Repeats what the disabled commands already enforce, so a direct call cannot open the sheet
    // on the default rules either.
    if (m_document.UsesDefaultRules())
        return;
    CPropSheetRules sheet(m_document, this, &m_view->Art());
    // A page outside the list is not an error: the sheet opens on the page it starts with by
    // itself.
    if (page >= 0 && page < PageNames().size())
        sheet.SetStartPage(page);
    sheet.exec();
    // Read after the sheet has closed, so the chooser takes over whatever page the sheet now
    // reports and the next Edit starts from there.
    SetPageSel(sheet.StartPage());
    // The goods may have changed under the map's resources.
    ItemRef goods;
    goods.SetValue("GOOD", 1);
    // Sent before the brushes are reset and the map is repainted, so that both work on a document
    // that already knows of the change.
    m_document.QueryItem(REQ_RULES_CHANGED, goods, kScopeAll);
    m_view->ResetBrushes();
    m_view->viewport()->update();
    // Back to the map, whose keys scroll it, rather than to the chooser that opened the sheet.
    m_view->setFocus();
}

void CMainFrame::OnRulesRestoreDefaults()
{
    // The && skips the question when the rules are unchanged, as there is then nothing to lose.
    if (m_document.IsSectionModified(kRulesModified) &&
        QMessageBox::question(
            this, tr("Orv3Edit"),
            tr("Are you sure you want to restore the default rules and lose all changes to the rules?")) !=
            QMessageBox::Yes)
        return;
    m_document.RestoreDefaultRules();
    m_view->ResetBrushes();
}

void CMainFrame::OnToolsUseDefaultRules()
{
    // The command works both ways, but only the switch to the default rules loses edits, so the
    // question is limited to that direction and to rules that were changed.
    if (!m_document.UsesDefaultRules() && m_document.IsSectionModified(kRulesModified) &&
        QMessageBox::question(
            this, tr("Orv3Edit"),
            tr("Are you sure you want to use the default rules? (All changes to the rules will be lost).")) !=
            QMessageBox::Yes)
        return;
    m_document.ToggleUseDefaultRules();
    m_view->ResetBrushes();
    // Tested after the toggle, so the warning appears when the rules have just become editable and
    // not when they have been given up.
    if (!m_document.UsesDefaultRules())
        QMessageBox::information(this, tr("Orv3Edit"),
                                 tr("Rules Editor Enabled: Use caution as changes made using the rules editor can "
                                    "have unpredictable results."));
}

void CMainFrame::OnToolsOptions()
{
    COptionsDlg dialog(m_view->RandomizesBonusGrassland(), this);
    dialog.exec();
    // The result of exec plays no part: the value is taken from the dialog however it was closed.
    m_view->SetRandomizeBonusGrassland(dialog.GetRandomizeBonusGrassland());
}

void CMainFrame::OnScenarioProperties()
{
    CScenarioPropsDlg dialog(m_document, this);
    dialog.exec();
    // The scroll ranges are brought up to date before the repaint, so the map is drawn at a
    // position that is valid for its current size.
    m_view->UpdateScrollSizes();
    m_view->viewport()->update();
}

// The splash is a child of the frame, so Qt deletes it with the frame at the latest. main calls
// this after showing the frame, whose place the splash is shown over.
void CMainFrame::ShowSplash()
{
    (new CSplashWnd(this))->ShowOverParent();
}

void CMainFrame::OnAppAbout()
{
    QMessageBox about(this);
    about.setWindowTitle(tr("About Orv3Edit"));
    about.setIconPixmap(windowIcon().pixmap(32, 32));
    about.setText(tr("Orv3Edit Version 1.06"));
    const QString notice = tr("Made by the Orvelanda III team.");
    // The minor number is padded with zeros to two digits: a major of 3 and a minor of 7 would
    // read "3.07".
    about.setInformativeText(tr("BIC File Version %1.%2")
                                 .arg(core::VersionRecord::kMajorVersion)
                                 .arg(core::VersionRecord::kMinorVersion, 2, 10, QLatin1Char('0')) +
                             "\n" + notice);
    // The box wraps its lines narrower than the notice, which would leave a word alone on a line.
    if (auto* lines = about.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        lines->setMinimumWidth(lines->fontMetrics().horizontalAdvance(notice) + 8);
    about.exec();
}

} // namespace editor
